/*
 * Carries a surface row between its stored form and the text cells of the grid, and classifies
 * stored rows by origin and variant. Loading goes through ZeileAusDatensatz, which converts units
 * and fills defaults; saving goes through DatensatzAusZeile, which turns the cells back into
 * fields on top of the row stored before. In between, cell writes through SetzeZelle and
 * SetzeHaken note real changes in a TZellAenderungen when the caller passes one.
 * SpeichernVorbereiten brings hidden cells into line with the visible ones before a save, but
 * DatensatzAusZeile reads the visible cells and does not depend on it.
 */
#include "editor/envelope/Flaechenzeile.h"

#include "editor/envelope/Kennzeichen.h"
#include "editor/envelope/Zeilenvorgaben.h"
#include "common/Laufnummer.h"
#include "common/TBib.h"

#include <cmath>

namespace {

// A missing value becomes empty text, which IntAusText turns back into a missing value, so NULL
// and 0 stay distinct over a load and save.
QString IntText(const std::optional<qint64>& i) {
    return i ? QString::number(*i) : QString();
}

QString ZahlText(const std::optional<double>& d) {
    return d ? TBib::FloatToStr(*d) : QString();
}

// Text that is not a whole number, such as "12,5", gives nullopt just as empty text does.
std::optional<qint64> IntAusText(const QString& s) {
    bool bOk = false;
    const qint64 i = s.trimmed().toLongLong(&bOk);
    return bOk ? std::optional<qint64>(i) : std::nullopt;
}

// Only blank text gives nullopt. Unreadable text goes through Text2Zahl and becomes 0, unlike in
// IntAusText.
std::optional<double> ZahlAusText(const QString& s) {
    return s.trimmed().isEmpty() ? std::nullopt : std::optional<double>(TBib::Text2Zahl(s));
}

// The conductivity of the renovation as the table holds it: thousandths, the nearest integer.
std::optional<qint64> WLGTausendstel(const QString& sWLS) {
    if (sWLS.trimmed().isEmpty())
        return std::nullopt;
    // "0,035" gives 35. The product can land just beside the whole number in floating point, so
    // cutting off the decimals instead of rounding could lose a thousandth.
    return qint64(std::llround(TBib::Text2Zahl(sWLS) * 1000));
}

} // namespace

double TFlaechenZeile::Zahl(int iSpalte) const {
    return TBib::Text2Zahl(Text(iSpalte));
}

void TZellAenderungen::Merke(int iZeile, int iSpalte) {
    // Row and column share one key, which is unique as long as the column is below
    // iAnzFlaechenSpalten: with 72 columns, row 2, column 5 gives 149. Enthaelt has to build it
    // the same way.
    const qint64 k = qint64(iZeile) * iAnzFlaechenSpalten + iSpalte;
    if (m_schluessel.contains(k))
        return;
    m_schluessel.insert(k);
    m_zellen.append({iZeile, iSpalte});
}

// Cells new to this list are appended in the other list's order; those already noted keep their
// earlier place.
void TZellAenderungen::Merke(const TZellAenderungen& andere) {
    for (const TZelle& z : andere.Zellen())
        Merke(z.iZeile, z.iSpalte);
}

bool TZellAenderungen::Enthaelt(int iZeile, int iSpalte) const {
    return m_schluessel.contains(qint64(iZeile) * iAnzFlaechenSpalten + iSpalte);
}

bool SetzeZelle(TFlaechenZeilen& zeilen, int iZeile, int iSpalte, const QString& sText,
                TZellAenderungen* pAend) {
    QString& s = zeilen[iZeile].Text(iSpalte);
    // The texts are compared, not their values: replacing "1,0" with "1,00" counts as a change and
    // is noted.
    if (s == sText)
        return false;
    s = sText;
    if (pAend)
        pAend->Merke(iZeile, iSpalte);
    return true;
}

// Only the tick is written. The " -" that loading puts into a ticked SpAbziehen cell is text and
// needs its own SetzeZelle. A tick and a text changed in the same cell are noted as one cell.
bool SetzeHaken(TFlaechenZeilen& zeilen, int iZeile, int iSpalte, bool bHaken, TZellAenderungen* pAend) {
    bool& b = zeilen[iZeile].aHaken[size_t(iSpalte)];
    if (b == bHaken)
        return false;
    b = bHaken;
    if (pAend)
        pAend->Merke(iZeile, iSpalte);
    return true;
}

void SpalteFormatieren(TFlaechenZeilen& zeilen, int iSpalte, TZellAenderungen* pAend) {
    for (int i = 0; i < zeilen.size(); ++i)
        SetzeZelle(zeilen, i, iSpalte, FormatiereZelle(iSpalte, zeilen.at(i).Text(iSpalte)), pAend);
}

void SpaltenFormatieren(TFlaechenZeilen& zeilen, TZellAenderungen* pAend) {
    for (int c : kFormatierteSpalten)
        SpalteFormatieren(zeilen, c, pAend);
}

QString FlaechenformMarke(int iFormel) {
    return iFormel == 0 || iFormel == 1 ? QString() : QStringLiteral("x");
}

int FormelNummer(const QString& sFormel) {
    bool bOk = false;
    const int i = sFormel.trimmed().toInt(&bOk);
    return bOk ? i : 0;
}

// The order of the steps matters, since later ones read cells filled earlier. Some conversions do
// not reverse on saving: a stored thickness of 0,126 m is rounded to 0,13, shown as 13 and stored
// as 0,13.
TFlaechenZeile
ZeileAusDatensatz(const TQOR_Kor_MastdatZeile& d, int iGridZeile, int iZiel,
                  const std::function<QString(const QString& sBauteilcode)>& fnKatalogBeschreibung) {
    TFlaechenZeile z;
    auto t = [&z](int c) -> QString& { return z.Text(c); };
    t(SpArt) = d.sBau_Art;
    t(SpKZAlt) = d.sKZ;
    t(SpKZ) = d.sKZ_Neu;
    // Older rows carry only the catalogue's form of the code.
    if (t(SpKZ).isEmpty())
        t(SpKZ) = KZUmsetzenIWU(t(SpKZAlt), QStringLiteral("VonIWU"));
    t(SpHR) = d.sHR;
    t(SpBezeichnung) = d.sBeschreibung;
    t(SpBauteilcode) = d.sBauteilbezeichnung;
    t(SpUmfang) = d.sUmfang;
    t(SpManUmfang) = d.sManUmfang;
    t(SpC) = d.sC;
    t(SpAlpha) = d.sAlpha;
    t(SpParentID) = d.sParent_ID;
    // The catalogue text lands in the cell like a typed one, so a later save stores it as the
    // row's own description.
    if (t(SpBezeichnung).isEmpty() && !t(SpBauteilcode).isEmpty() && fnKatalogBeschreibung) {
        const QString s = fnKatalogBeschreibung(t(SpBauteilcode));
        if (!s.isEmpty())
            t(SpBezeichnung) = s;
    }
    t(SpAZ) = d.sAZ == QLatin1String("0") ? QString() : d.sAZ;
    t(SpBreite) = d.sBreite;
    t(SpHoehe) = d.sHoehe;
    t(SpFaktor) = d.sFaktorFl.isEmpty() ? QStringLiteral("1,25") : d.sFaktorFl;
    t(SpBrutto) = d.sBruttoflaeche;
    // Both areas must be in their cells before the next check. With no gross area and a net area
    // of 12,5 the gross cell gets 12,5, and saving stores what that cell then holds.
    t(SpNetto) = d.sNettoflaeche;
    // A row stored without a gross area shows its net area as the gross area.
    if (!(z.Zahl(SpBrutto) > 0) && z.Zahl(SpNetto) > 0)
        t(SpBrutto) = t(SpNetto);
    // Saving reads the tick; the text is only the visible sign of it.
    if (d.sAbziehen == QLatin1String("1")) {
        z.aHaken[SpAbziehen] = true;
        t(SpAbziehen) = QStringLiteral(" -");
    }
    z.aHaken[SpManUWert] = d.sManUWert == QLatin1String("x");
    t(SpUWert) = d.sKMittel;
    t(SpFx) = d.sFWert;
    // Needs the code in its cell, so it must stay below the code's fallback.
    FaktorInZeile(z, iZiel);
    t(SpNeigung) = d.sNeigung;
    t(SpGWert) = d.sGWert;
    t(SpFf) = d.sRahmenanteil;
    t(SpFs) = d.sQWert;
    t(SpFc) = d.sFC;
    t(SpAnbauAbzug) = d.sAnbauAbzug;
    // The table holds metres, the grid whole centimetres.
    t(SpWDIst) = TBib::FloatToStr(TBib::Runde2(TBib::Text2Zahl(d.sDaemmstaerke)) * 100);
    t(SpWLSIst) = d.sWLZ;
    t(SpFX) = d.sFX;
    t(SpGrenztAn) = d.sGrenztAn == QLatin1String("unbeh. Dachgeschoss") ? QStringLiteral("unbeh. Dachboden")
                                                                        : d.sGrenztAn;
    z.aHaken[SpManTemp] = d.sManTemp == QLatin1String("x");
    t(SpTemp) = d.sTemp;
    t(SpTran) = d.sTran;
    // The table holds the conductivity in thousandths.
    t(SpWLSSan) = TBib::FloatToStr(double(d.iWLGPauschal.value_or(0)) * 0.001);
    t(SpWDSan) = d.sDaemstaerkeSan;
    t(SpUSan) = ZahlText(d.dUSan);
    t(SpID) = d.sID;
    t(SpNummer) = d.sNummer;
    t(SpNr) = LfdNrText(iGridZeile);
    t(SpIndexVar) = IntText(d.iIndexVar);
    t(SpVerschVer) = d.sVerschattung_Ver;
    t(SpVerschHor) = d.sVerschattung_Hor;
    t(SpVerschSei) = d.sVerschattung_Sei;
    t(SpKWert) = d.sKWert;
    t(SpKWert2) = d.sKWert2;
    t(SpProzent) = d.sProzentsatzneu;
    t(SpKommentar) = d.sKommentar;
    // The same field as in SpWDSan: this cell holds the loaded copy until SpeichernVorbereiten
    // overwrites it with the visible value.
    t(SpDaemmSan) = d.sDaemstaerkeSan;
    t(SpLage) = d.sLage;
    t(SpDetails) = d.sDetails;
    t(SpEigenerText) = d.sEigenerTextSan;
    t(SpVollkosten) = d.sVollkosten;
    t(SpMehrkosten) = d.sMehrkosten;
    t(SpFoerderung) = d.sFoerderung;
    t(SpKostenPauschal) = d.sKostenPauschal;
    t(SpWLGSan) = IntText(d.iWLGPauschal);
    t(SpKostenfaktor) = IntText(d.iKostenfaktor);
    t(SpNotRel) = d.sNotRel4San;
    t(SpVolID) = d.sVol_ID;
    // Empty text for NULL matters here, because ZeilenArt tells a missing number from 0.
    t(SpAutoKorFl) = IntText(d.iAutoKorFl);
    t(SpHKID) = d.sHKID;
    t(SpRaumID) = d.sRaumID;
    t(SpTranWBR) = ZahlText(d.dTranWBR);
    t(SpSparrenhoehe) = d.sSparrenhoehe;
    t(SpSparrenbreite) = d.sSparrenbreite;
    t(SpSparrenabstand) = d.sSparrenabstand;
    // Must follow the assignment of SpNr; it keeps the loaded number even if SpNr is changed
    // later.
    t(SpNrGeladen) = t(SpNr);
    // The marker cannot be turned back into a number, so the number gets its own cell, the one
    // that is saved. Shape 3 gives "x" and "3"; an empty or unreadable shape gives no marker and
    // "0".
    const int iFormel = FormelNummer(d.sFormel);
    t(SpFormel) = FlaechenformMarke(iFormel);
    t(SpFormelNr) = QString::number(iFormel);
    return z;
}

void SpeichernVorbereiten(TFlaechenZeilen& zeilen, TZellAenderungen* pAend) {
    for (int i = 0; i < zeilen.size(); ++i) {
        const TFlaechenZeile& z = zeilen.at(i);
        if (z.Text(SpKZAlt).isEmpty())
            SetzeZelle(zeilen, i, SpKZAlt, KZUmsetzenIWU(z.KZ(), QStringLiteral("NachIWU")), pAend);
        // Read again through the list, not through z: a write in SetzeZelle may detach a shared
        // list, and z would then still refer to the old data.
        SetzeZelle(zeilen, i, SpDaemmSan, zeilen.at(i).Text(SpWDSan), pAend);
        SetzeZelle(zeilen, i, SpWLGSan, IntText(WLGTausendstel(zeilen.at(i).Text(SpWLSSan))), pAend);
    }
}

std::optional<TQOR_Kor_MastdatZeile> DatensatzAusZeile(const TFlaechenZeile& z,
                                                       const TQOR_Kor_MastdatZeile* pGespeichert) {
    // Text2Zahl would quietly turn unreadable text into 0 and overwrite the stored thickness,
    // hence the refusal before anything is built. Blank text passes and is stored as 0.
    // SpeichereRaumFlaechen throws on the nullopt.
    const QString& sDicke = z.Text(SpWDIst);
    if (!sDicke.trimmed().isEmpty() && !TBib::IstZahl(sDicke))
        return std::nullopt;
    // Starting from the stored row also lets SpeichereRaumFlaechen compare the result with it and
    // skip the update when nothing differs.
    TQOR_Kor_MastdatZeile d = pGespeichert ? *pGespeichert : TQOR_Kor_MastdatZeile{};
    auto t = [&z](int c) { return z.Text(c); };
    d.sBau_Art = t(SpArt);
    d.sKZ_Neu = t(SpKZ);
    d.sKZ = t(SpKZAlt).isEmpty() ? KZUmsetzenIWU(t(SpKZ), QStringLiteral("NachIWU")) : t(SpKZAlt);
    d.sHR = t(SpHR);
    d.sBeschreibung = t(SpBezeichnung);
    d.sAZ = t(SpAZ);
    d.sBreite = t(SpBreite);
    d.sHoehe = t(SpHoehe);
    d.sFaktorFl = t(SpFaktor);
    d.sBruttoflaeche = t(SpBrutto);
    d.sNettoflaeche = t(SpNetto);
    d.sBauteilbezeichnung = t(SpBauteilcode);
    d.sUmfang = t(SpUmfang);
    // The deduction is stored in two notations, "1"/"0" here and "x"/empty below. Loading reads
    // only this one, so both must be set from the same tick.
    d.sAbziehen = z.Haken(SpAbziehen) ? QStringLiteral("1") : QStringLiteral("0");
    d.sAbziehen4P = z.Haken(SpAbziehen) ? QStringLiteral("x") : QString();
    d.sKWert = t(SpKWert);
    d.sKWert2 = t(SpKWert2);
    d.sManUWert = z.Haken(SpManUWert) ? QStringLiteral("x") : QString();
    d.sKMittel = t(SpUWert);
    d.sFWert = t(SpFx);
    d.sNeigung = t(SpNeigung);
    d.sGWert = t(SpGWert);
    d.sRahmenanteil = t(SpFf);
    d.sQWert = t(SpFs);
    d.sFC = t(SpFc);
    d.sAnbauAbzug = t(SpAnbauAbzug);
    d.sFX = t(SpFX);
    d.sGrenztAn = t(SpGrenztAn);
    d.sManTemp = z.Haken(SpManTemp) ? QStringLiteral("x") : QString();
    d.sTemp = t(SpTemp);
    d.sTran = t(SpTran);
    // The renovation values the planner sees are the ones stored.
    d.iWLGPauschal = WLGTausendstel(t(SpWLSSan));
    d.sDaemstaerkeSan = t(SpWDSan);
    d.dUSan = ZahlAusText(t(SpUSan));
    // Written whatever the stored row held, so a row with another value here counts as changed at
    // its next save.
    d.sFW = QStringLiteral("0,9");
    // The grid shows centimetres, the table holds metres.
    d.sDaemmstaerke = TBib::FloatToStr(TBib::Text2Zahl(sDicke) * 0.01);
    d.sWLZ = t(SpWLSIst);
    // SpeichereRaumFlaechen puts the stored mark back for its comparison, so that the mark alone
    // does not cause a full update.
    d.sGeloescht.clear();
    d.sID = t(SpID);
    d.sNummer = t(SpNummer);
    // LeseRaumFlaechen reads the room ordered by this column.
    d.sLfdNr0 = t(SpNr);
    d.sProzentsatzneu = t(SpProzent);
    if (d.sLfdNr2.isEmpty())
        d.sLfdNr2 = QStringLiteral("999");
    if (d.sLfdNr3.isEmpty())
        d.sLfdNr3 = QStringLiteral("999");
    // An empty or unreadable variant is stored as 0, the actual state, whereas the cost factor and
    // AutoKorFl below stay NULL.
    d.iIndexVar = IntAusText(t(SpIndexVar)).value_or(0);
    d.sVerschattung_Ver = t(SpVerschVer);
    d.sVerschattung_Hor = t(SpVerschHor);
    d.sVerschattung_Sei = t(SpVerschSei);
    d.sFormel = t(SpFormelNr);
    d.sManUmfang = t(SpManUmfang);
    d.sC = t(SpC);
    d.sAlpha = t(SpAlpha);
    d.sParent_ID = t(SpParentID);
    d.sKommentar = t(SpKommentar);
    d.sLage = t(SpLage);
    d.sDetails = t(SpDetails);
    d.sEigenerTextSan = t(SpEigenerText);
    d.sVollkosten = t(SpVollkosten);
    d.sMehrkosten = t(SpMehrkosten);
    d.sFoerderung = t(SpFoerderung);
    d.sKostenPauschal = t(SpKostenPauschal);
    d.iKostenfaktor = IntAusText(t(SpKostenfaktor));
    d.sNotRel4San = t(SpNotRel);
    d.sVol_ID = t(SpVolID);
    d.sHKID = t(SpHKID);
    d.sRaumID = t(SpRaumID);
    d.dTranWBR = ZahlAusText(t(SpTranWBR));
    d.iAutoKorFl = IntAusText(t(SpAutoKorFl));
    d.sSparrenhoehe = t(SpSparrenhoehe);
    d.sSparrenbreite = t(SpSparrenbreite);
    d.sSparrenabstand = t(SpSparrenabstand);
    return d;
}

// The test for 100 comes first, so a row added in the editor keeps its kind even with a real body
// identifier.
TZeilenArt ZeilenArt(const TQOR_Kor_MastdatZeile& d) {
    if (d.iAutoKorFl == 100)
        return TZeilenArt::ImEditor;
    // The last condition asks whether a number is present, not whether it is non-zero: Vol_ID
    // "0007" with AutoKorFl 0 is Generiert, with NULL it is Importiert.
    if (!d.sVol_ID.isEmpty() && d.sVol_ID != QLatin1String("0000") && d.iAutoKorFl)
        return TZeilenArt::Generiert;
    return TZeilenArt::Importiert;
}

TFlaechenZeile NeueEditorZeile(const TNeueZeileSchluessel& k) {
    TFlaechenZeile z;
    z.Text(SpID) = k.sID;
    z.Text(SpIndexVar) = QString::number(k.iIndexVar);
    z.Text(SpAZ) = QStringLiteral("1");
    z.Text(SpNummer) = k.sProjektID;
    z.Text(SpVolID) = k.sVolumenID;
    z.Text(SpHKID) = k.sHKID;
    z.Text(SpRaumID) = k.sRaumID;
    // "0000" counts as an identifier here and leads to ImEditor in ZeilenArt. Without any
    // identifier the cell stays empty, is saved as NULL, and the row counts as Importiert.
    if (!k.sVolumenID.isEmpty())
        z.Text(SpAutoKorFl) = QStringLiteral("100");
    z.Text(SpArt) = QStringLiteral("HH");
    return z;
}

TQOR_Kor_MastdatZeile NeuerImportDatensatz() {
    TQOR_Kor_MastdatZeile d;
    d.sBau_Art = QStringLiteral("HH");
    d.sManUWert = QStringLiteral("x");
    // Set explicitly, because NULL would load as empty text and IstIstzustand looks for "0".
    d.iIndexVar = 0;
    // An empty factor would be loaded as "1,25".
    d.sFaktorFl = QStringLiteral("1");
    return d;
}

// A missing variant counts as the actual state. The "--" is looked for in the catalogue code, not
// in sKZ_Neu; such rows outlast the sweep, and SpeichereRaumFlaechen carries them over even when
// no grid row holds them.
bool WirdLoeschMarkiert(const TQOR_Kor_MastdatZeile& d) {
    return d.iIndexVar.value_or(0) == 0 && d.sKZ != QLatin1String("--");
}

// Not the opposite of WirdLoeschMarkiert: for a "--" row of the actual state both return false.
bool IstFremdeVariante(const TQOR_Kor_MastdatZeile& d) {
    return d.iIndexVar.value_or(0) != 0;
}
