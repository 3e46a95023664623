/*
 * Works on the row list of the envelope table: inserting, copying, moving, searching and turning
 * orientations, with a few helpers for texts, the export name and the window position. The row
 * functions change the list in place and hand back the index where the affected row now stands.
 * Inserting and moving keep SpNr in step with the position, on which the sort in VerschiebeZeile
 * relies.
 */
#include "editor/envelope/Zeilenoperationen.h"

#include "editor/envelope/Speicherpruefung.h"
#include "common/Laufnummer.h"
#include "common/TBib.h"
#include "common/TIoDataQor.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

// Row i gets number i + 1; rows before iAb keep theirs.
void NummeriereAb(TFlaechenZeilen& zeilen, int iAb) {
    for (int i = std::max(0, iAb); i < zeilen.size(); ++i)
        zeilen[i].Text(SpNr) = LfdNrText(i + 1);
}

bool IstROoderHK(const QString& sKZ) {
    return sKZ == QLatin1String("RO") || sKZ == QLatin1String("HK");
}

// An index outside the list gives an empty code, so callers may ask for neighbours past the end.
QString KZBei(const TFlaechenZeilen& zeilen, int i) {
    return i >= 0 && i < zeilen.size() ? zeilen.at(i).KZ() : QString();
}

} // namespace

int FuegeZeileEin(TFlaechenZeilen& zeilen, int iAktuell, const TNeueZeileSchluessel& k) {
    // The new row goes below the current one. With five rows, current row 1 gives index 2; the
    // last row, or no current row (-1), appends at index 5.
    const int iNeu = iAktuell >= 0 && iAktuell < zeilen.size() - 1 ? iAktuell + 1 : int(zeilen.size());
    zeilen.insert(iNeu, NeueEditorZeile(k));
    NummeriereAb(zeilen, iNeu);
    return iNeu;
}

// iQuelle must be an existing row. The new row always lands behind it, so the source keeps its
// index during the insertion.
int KopiereZeile(TFlaechenZeilen& zeilen, int iQuelle, const TNeueZeileSchluessel& k) {
    const int iNeu = FuegeZeileEin(zeilen, iQuelle, k);
    // Taken only after the insertion, which may move the list's storage and leave an older
    // reference dangling.
    const TFlaechenZeile& q = zeilen.at(iQuelle);
    TFlaechenZeile z = q;
    // Number and ID come from the freshly made row, so the copy does not repeat those of its
    // source.
    z.Text(SpNr) = zeilen.at(iNeu).Text(SpNr);
    z.Text(SpID) = zeilen.at(iNeu).Text(SpID);
    // No tick is copied except SpAbziehen, which is also set when the source has only a text in
    // that cell.
    z.aHaken = {};
    z.aHaken[SpAbziehen] = q.Haken(SpAbziehen) || !q.Text(SpAbziehen).isEmpty();
    zeilen[iNeu] = z;
    return iNeu;
}

// Looks at the two rows below an "FA" row and returns 0 to 2: FA, RO, HK gives 2. Both places are
// checked independently, so FA, WA, HK gives 1.
int FensterKopieSchritte(const TFlaechenZeilen& zeilen, int iKopie) {
    if (KZBei(zeilen, iKopie) != QLatin1String("FA"))
        return 0;
    return int(IstROoderHK(KZBei(zeilen, iKopie + 1))) + int(IstROoderHK(KZBei(zeilen, iKopie + 2)));
}

// Exchanges the numbers of two rows and lets the sort carry the rows along. Moving index 2 by -1
// swaps the numbers 3 and 2 and returns 1. A target outside the list, or a direction of 0, changes
// nothing and returns i.
int VerschiebeZeile(TFlaechenZeilen& zeilen, int i, int iRichtung) {
    const int j = i + iRichtung;
    if (i < 0 || i >= zeilen.size() || j < 0 || j >= zeilen.size() || iRichtung == 0)
        return i;
    // The sort covers the whole table, so numbers out of step with their positions would move
    // other rows as well.
    SchreibeLfdNr(zeilen);
    std::swap(zeilen[i].Text(SpNr), zeilen[j].Text(SpNr));
    // The running numbers sort as numbers: past 999 rows their texts would not.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const TFlaechenZeile& a, const TFlaechenZeile& b) {
        return a.Text(SpNr).toInt() < b.Text(SpNr).toInt();
    });
    return j;
}

bool TabelleHatKZ(const TFlaechenZeilen& zeilen, const QString& sKZ) {
    return std::any_of(zeilen.begin(), zeilen.end(), [&](const TFlaechenZeile& z) { return z.KZ() == sKZ; });
}

// Searches below the current row first and then from the top, so repeated calls go round all
// matches. The current row itself is found last, when no other row has the code.
std::optional<int> SucheKZ(const TFlaechenZeilen& zeilen, int iAktuell, const QString& sKZ) {
    for (int i = std::max(0, iAktuell + 1); i < zeilen.size(); ++i)
        if (zeilen.at(i).KZ() == sKZ)
            return i;
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen.at(i).KZ() == sKZ)
            return i;
    return std::nullopt;
}

QString NichtGefundenText(const QString& sKZ) {
    return sKZ + QStringLiteral(" nicht gefunden !");
}

QString DreheHiRi45(const QString& sHR) {
    static const std::array<QLatin1String, 8> kRose = {
        QLatin1String("N"), QLatin1String("NO"), QLatin1String("O"), QLatin1String("SO"),
        QLatin1String("S"), QLatin1String("SW"), QLatin1String("W"), QLatin1String("NW")};
    // The remainder closes the circle: NW at index 7 leads to index 0, N. A text outside the eight
    // directions gives an empty one.
    for (size_t i = 0; i < kRose.size(); ++i)
        if (sHR == kRose[i])
            return kRose[(i + 1) % kRose.size()];
    return QString();
}

// Three steps turn N into SO. The result is true for an odd number of steps, which swaps main and
// diagonal directions; an even number keeps each in its group. A cell with any other text is
// emptied, even by a full turn of eight steps.
bool DreheHimmelsrichtungen(TFlaechenZeilen& zeilen, int iSchritte, TZellAenderungen* pAend) {
    if (iSchritte <= 0)
        return false;
    for (int i = 0; i < zeilen.size(); ++i) {
        QString s = zeilen.at(i).Text(SpHR);
        for (int n = 0; n < iSchritte; ++n)
            s = DreheHiRi45(s);
        SetzeZelle(zeilen, i, SpHR, s, pAend);
    }
    return iSchritte % 2 == 1;
}

QString AnzahlText(int iZeilen) {
    return QStringLiteral(" Anzahl der Datensätze: ") + QString::number(iZeilen);
}

QString UebergabeWerteText(const TIoDataQor& io) {
    const QString sTrenner = QStringLiteral("------------------------------\n");
    QString s;
    // The labels are padded by hand to the same width so that the values line up in a fixed-width
    // font.
    auto zeile = [&s](const char* sName, const QString& sWert) {
        s += QString::fromUtf8(sName) + sWert + QLatin1Char('\n');
    };
    auto zahl = [](double d) { return TBib::FloatToStr(d); };
    s += sTrenner;
    s += QStringLiteral("Übergabe-Werte:  \n");
    s += sTrenner;
    zeile("Projektnummer    :  ", io.sProjektID);
    zeile("Projektdatum     :  ", io.sProjektDatum);
    zeile("Ziel(1-3)        :  ", QString::number(io.iZiel));
    zeile("ToDo(1,2)        :  ", QString::number(io.iToDo));
    s += sTrenner;
    zeile("Volumen-ID       :  ", io.sVolumenID.str());
    zeile("Korrektumodus    :  ", QString::number(io.bKorrekturmodus));
    zeile("Fenstermodus     :  ", QString::number(io.bFenstermodus));
    s += sTrenner;
    zeile("Variante(0,2,3)  :  ", QString::number(io.iVariante));
    zeile("IndexVar         :  ", QString::number(io.iIndexVar));
    zeile("Bauweise(1-2)    :  ", QString::number(io.iBauweise));
    s += sTrenner;
    zeile("AN               :  ", zahl(io.dAN));
    zeile("Volumen V        :  ", zahl(io.dVolumenV));
    zeile("Anzahl Geschosse :  ", zahl(io.dAnzGeschosse));
    s += sTrenner;
    zeile("Volumen berechnet:  ", zahl(io.dVolumenBerechnet));
    zeile("Volumen manuell  :  ", zahl(io.dVolumenManuell));
    zeile("Volumen aus Tab. :  ", zahl(io.dVolumenTabelle));
    zeile("Auswahl(1-3)     :  ", QString::number(io.iVolumenAuswahl));
    s += sTrenner;
    return s;
}

QString ExportDateiname(const QString& sRaumName) {
    // The tree lists rooms under four characters of blanks and middle dots, then "storey: ".
    QString sRaum = sRaumName;
    // "····EG: Bad" becomes "EG Bad". A storey name containing a blank does not match; the text
    // then stays whole, and its colon is replaced further down.
    static const QRegularExpression reBaum(QStringLiteral("^[ \\x{00B7}]{4}(\\S+): "));
    if (const QRegularExpressionMatch m = reBaum.match(sRaum); m.hasMatch()) {
        sRaum = m.captured(1) + QLatin1Char(' ') + sRaum.mid(m.capturedLength());
        sRaum.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" "));
    }
    QString s = QStringLiteral("Hüllflächen ") + sRaum.trimmed();
    // Replaces control characters and those Windows forbids in file names one for one: "Bad/WC"
    // becomes "Bad_WC".
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    // The 80 characters include the prefix. Trimming follows the cut, which may fall right behind
    // a blank.
    return s.left(80).trimmed();
}

// Centres editor and neighbour as one block: a screen of 1600 with widths 1100 and 300 gives 100.
// From 1920 on there is no value.
std::optional<int> LinkerRandMitNachbar(int iBildschirmBreite, int iEditorBreite, int iNachbarBreite) {
    const int iBreite = std::min(iBildschirmBreite, 1920);
    if (iBreite >= 1920)
        return std::nullopt;
    // A narrow screen would put the editor's left part off the screen: it starts at its edge then.
    return std::max(0, (iBreite - iEditorBreite - iNachbarBreite) / 2);
}
