// The radiator catalogue QOR_HK_Main on the radiator page: the construction list, the set-up of a
// row for its construction (sketch, type and dimension lists, colours), the completeness test, the
// output look-up, the change of construction and the 90/70/20 conversion.

#include "editor/surfaces/THeizflaechen.h"

#include "editor/surfaces/TFrmErf9070.h"
#include "editor/surfaces/Ventiltypen.h"
#include "editor/surfaces/Ventilvokabular.h"
#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "schema/Spalten.h"
#include "platform/db/Statement.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Plain, case-sensitive substring test. Construction names overlap, so one name can pass several
// tests: "Flachrohr-Radiator" also contains "Flach". Callers therefore exclude the longer word or
// test it later. The word is read as UTF-8 because "Röhren" is among those searched for.
bool Hat(const QString& s, const char* sWort) {
    return s.contains(QString::fromUtf8(sWort));
}

// A dimension cell that enters a look-up must be a plain number; another text matches nothing.
bool IstZahl(const QString& s) {
    // Accepts "600", "12,5", ",5" and surrounding blanks; rejects an empty text, "600 mm" and
    // "1.200,5". Being static, the pattern is built only once, although it runs for each catalogue
    // row.
    static const QRegularExpression zahl(QStringLiteral(R"(^\s*[+-]?(\d+([.,]\d*)?|[.,]\d+)\s*$)"));
    return zahl.match(s).hasMatch();
}

// Compares as numbers, not as text, so a different spelling of the same value can still match.
// Only the catalogue side is checked here; the caller must have passed sZelle through IstZahl
// first.
bool GleicheZahl(const QString& sKatalog, const QString& sZelle) {
    return IstZahl(sKatalog) && TBib::Text2Zahl(sKatalog) == TBib::Text2Zahl(sZelle);
}

} // namespace

// The signals stay blocked while the list is emptied and refilled, since adding items to an empty
// combo can select the first one, which would look like a choice by the user. The former selection
// is lost.
void THeizflaechen::FuelleListe(QComboBox* pListe, const QStringList& slWerte) {
    const QSignalBlocker block(pListe);
    pListe->clear();
    pListe->addItems(slWerte);
}

// ---- Catalogue -------------------------------------------------------------------------------------------

const QList<THKKatalogZeile>* THeizflaechen::Katalog(const QString& sBauart, const QString& sFehlertext) {
    // Each construction is read from the database once and then served from m_katalog. The result
    // points into that container, so callers use it at once and do not keep it.
    auto it = m_katalog.constFind(sBauart);
    if (it != m_katalog.constEnd())
        return &*it;
    QList<THKKatalogZeile> zeilen;
    // A failed read returns before the insert and leaves nothing in the cache, so the next call
    // tries again. A successful read without rows is cached as an empty list, which is not the
    // same as nullptr.
    if (!platform::db::runShowingErrors({sFehlertext},
                                        [&] { zeilen = LeseHKKatalog(frm.sAliasMain, sBauart); }))
        return nullptr;
    return &*m_katalog.insert(sBauart, zeilen);
}

// The distinct values of one field over the catalogue rows of a construction that pass the filter,
// in catalogue order.
QStringList THeizflaechen::KatalogWerte(const QString& sBauart, const QString& sFehlertext,
                                        QString THKKatalogZeile::*pFeld,
                                        const std::function<bool(const THKKatalogZeile&)>& filter) {
    // An unreadable catalogue and a filter that nothing passes both give an empty list; in the
    // first case the error has already been shown.
    QStringList sl;
    const QList<THKKatalogZeile>* k = Katalog(sBauart, sFehlertext);
    if (!k)
        return sl;
    // An empty filter lets all rows through and must be tested first, because calling an empty
    // std::function throws. Values are distinct as text, so two spellings of one number both
    // appear.
    for (const THKKatalogZeile& z : *k)
        if ((!filter || filter(z)) && !sl.contains(z.*pFeld))
            sl << z.*pFeld;
    return sl;
}

void THeizflaechen::LadeCBBauart() {
    QStringList sl;
    // After a failed query the routine goes on: the items already in the list are collected below
    // and put back sorted, so they are not lost.
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff! LadeCBBauart\n")}, [&] {
        namespace K = Spalten::QOR_HK_Main;
        platform::db::Statement st(frm.sAliasMain,
                                   platform::db::sqlText("SELECT DISTINCT", K::Bauart, "FROM", K::Tabelle));
        for (st.exec(); st.next();)
            sl << st.text(0);
    });
    // The list keeps itself sorted; the routine runs once per window and adds to what is there.
    for (int i = 0; i < CBBauart->count(); ++i)
        sl << CBBauart->itemText(i);
    std::sort(sl.begin(), sl.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    FuelleListe(CBBauart, sl);
}

// ---- Setting a row up for its construction -----------------------------------------------------------

void THeizflaechen::HKZeileEinrichten(const QString& sBauart, int iZeile, const QString& sTyp) {
    // The lists are shared by all rows of the grid and hold the choices of the row set up last, so
    // each of them is refilled or emptied here.
    SetzeHKBild(sBauart, iZeile);
    LadeCBTypHK(sBauart, iZeile);
    SetzeBauhoeheHK(sBauart, iZeile, sTyp);
    // These constructions are offered a fixed grid of lengths, 300 to 3000 in steps of 50, which
    // makes 55 entries. All others, such as "Konvektor in Nische" or the flat-tube radiators, get
    // the lengths of their catalogue rows. "Flachrohr" needs its own exclusion because it contains
    // "Flach".
    if ((Hat(sBauart, "Flach") || Hat(sBauart, "Konvektor ohne") || Hat(sBauart, "Konvektor mit") ||
         Hat(sBauart, "Konvektor - Bod")) &&
        !Hat(sBauart, "Flachrohr")) {
        QStringList sl;
        for (int l = 300; l <= 3000; l += 50)
            sl << QString::number(l);
        FuelleListe(CBLaengeHK, sl);
    } else {
        SetzeBaulaengeHK(sBauart, iZeile);
    }
    // The depth list looks at the colour of the height cell. As the row is painted only at the
    // end, it sees the colour the cell had on entry.
    SetzeBautiefeHK(sBauart, iZeile);
    // Without a niche the list is emptied, or it would still offer the niche heights of another
    // row.
    if (Hat(sBauart, "Nische"))
        SetzeNischenhoeheHK(sBauart, iZeile);
    else
        FuelleListe(CBNischenhoeheHK, {});
    FaerbeHKZeile(sBauart, iZeile);
}

// The tests run from general to special and a later hit replaces an earlier one, so their order
// matters. "Flachrohr-Radiator" first gets ImFLP through "Flach" and then ImST. A name that
// matches nothing keeps ImFLP.
void THeizflaechen::SetzeHKBild(const QString& sBauart, int iZeile) {
    QString s = QStringLiteral("ImFLP");
    if (Hat(sBauart, "Flach"))
        s = Hat(sBauart, "glatt") ? QStringLiteral("ImFLG") : QStringLiteral("ImFLP");
    if (Hat(sBauart, "Guss"))
        s = QStringLiteral("ImGU");
    if (Hat(sBauart, "Handtuch"))
        s = QStringLiteral("ImHT");
    if (Hat(sBauart, "Stahl") || Hat(sBauart, "Flachrohr") || Hat(sBauart, "THERMAL"))
        s = QStringLiteral("ImST");
    if (Hat(sBauart, "Röhren"))
        s = QStringLiteral("ImRO");
    if (Hat(sBauart, "Fensterbank"))
        s = QStringLiteral("ImFBR");
    // Inside the convector block the last hit wins too: "Konvektor in Nische" goes from ImKOS to
    // ImKIN, and "Bodenkanal" would override both other variants.
    if (Hat(sBauart, "Konvektor")) {
        s = QStringLiteral("ImKOS");
        if (Hat(sBauart, "Nische"))
            s = QStringLiteral("ImKIN");
        if (Hat(sBauart, "mit Strahl"))
            s = QStringLiteral("ImKMS");
        if (Hat(sBauart, "Bodenkanal"))
            s = QStringLiteral("ImKBA");
    }
    GrdHK->setCellColor(HKSpalte::Skizze, iZeile, HKFarbe::Weiss);
    GrdHK->setPicture(HKSpalte::Skizze, iZeile, HKBild(s));
}

// The types are fixed here and do not come from the catalogue. Constructions without "Flach", and
// the flat-tube radiator, end with an empty list.
void THeizflaechen::LadeCBTypHK(const QString& sBauart, int) {
    QStringList sl;
    if (Hat(sBauart, "Flach") && !Hat(sBauart, "Flachrohr-Radiator")) {
        sl << QStringLiteral("10") << QStringLiteral("11") << QStringLiteral("12") << QStringLiteral("20")
           << QStringLiteral("21") << QStringLiteral("22");
        if (Hat(sBauart, "profiliert"))
            sl << QStringLiteral("23");
        sl << QStringLiteral("30") << QStringLiteral("33");
    }
    // These names contain "Flach" as well, so the general list has already been filled; it is
    // replaced, not extended. A "WP-Flach" construction ends with "22" alone.
    if (Hat(sBauart, "WP-Flach"))
        sl = QStringList{QStringLiteral("22")};
    if (Hat(sBauart, "Flach-Austausch"))
        sl = QStringList{QStringLiteral("12"), QStringLiteral("22"), QStringLiteral("33")};
    // The list keeps itself sorted.
    sl.sort();
    FuelleListe(CBTypHK, sl);
}

// For names with "Flach" only catalogue rows of exactly this type count, compared as text; an
// empty sTyp keeps only rows without a type. The heights thus depend on the type and must be
// loaded again when it changes.
void THeizflaechen::SetzeBauhoeheHK(const QString& sBauart, int, const QString& sTyp) {
    const bool bTyp = Hat(sBauart, "Flach");
    FuelleListe(CBHoeheHK, KatalogWerte(sBauart, QStringLiteral("Fehler beim DB-Zugriff-SetzeBauhoeheHK !"),
                                        &THKKatalogZeile::sBauhoehe,
                                        [&](const THKKatalogZeile& z) { return !bTyp || z.sTyp == sTyp; }));
}

void THeizflaechen::SetzeNischenhoeheHK(const QString& sBauart, int) {
    FuelleListe(CBNischenhoeheHK,
                KatalogWerte(sBauart, QStringLiteral("Fehler beim DB-Zugriff-SetzeNischenhoeheHK!"),
                             &THKKatalogZeile::sNischenhoehe, {}));
}

void THeizflaechen::SetzeBautiefeHK(const QString& sBauart, int iZeile) {
    const QString sHoehe = GrdHK->cell(HKSpalte::Hoehe, iZeile);
    // The height narrows the depths only if it is filled and white. A grey height, as in a niche
    // convector, is no input for this construction.
    const bool bHoehe = !sHoehe.isEmpty() && GrdHK->cellColor(HKSpalte::Hoehe, iZeile) == HKFarbe::Weiss;
    FuelleListe(CBTiefeHK, KatalogWerte(sBauart, QStringLiteral("Fehler beim DB-Zugriff-SetzeBautiefeHK !"),
                                        &THKKatalogZeile::sBautiefe, [&](const THKKatalogZeile& z) {
                                            // With a white height of "600" only depths from
                                            // catalogue rows of height 600 remain, with an empty
                                            // one all depths, and with a text such as "abc" none.
                                            return !bHoehe ||
                                                   (IstZahl(sHoehe) && GleicheZahl(z.sBauhoehe, sHoehe));
                                        }));
}

void THeizflaechen::SetzeBaulaengeHK(const QString& sBauart, int) {
    FuelleListe(CBLaengeHK, KatalogWerte(sBauart, QStringLiteral("Fehler beim DB-Zugriff-SetzeBaulaengeHK !"),
                                         &THKKatalogZeile::sBaulaenge, {}));
}

// ---- Colours and state of a row ---------------------------------------------------------------------

void THeizflaechen::FaerbeHKZeile(const QString& sBauart, int iZeile) {
    platform::Grid& g = *GrdHK;
    const auto farbe = [&](int c, const QColor& f) { g.setCellColor(c, iZeile, f); };
    const QString sEntf = g.cell(HKSpalte::Entfernung, iZeile);
    // Any other text, an empty one included, leaves the cell's present colour alone.
    // CBEntfHKChange uses the same mapping, so a change belongs in both places.
    if (sEntf == QLatin1String("nah"))
        farbe(HKSpalte::Entfernung, HKFarbe::Orange);
    else if (sEntf == QLatin1String("mittel"))
        farbe(HKSpalte::Entfernung, HKFarbe::Gelb);
    else if (sEntf == QLatin1String("fern") || sEntf == QLatin1String("weit"))
        farbe(HKSpalte::Entfernung, HKFarbe::Hellblau);
    farbe(HKSpalte::Trenner, HKFarbe::Schwarz);

    // The colours carry meaning: LiesHKZeile passes white on as a flag for each dimension, and
    // HKFehlendeSpalte uses it to choose between length and depth. The type and most dimensions
    // start grey, and the rules below whiten what the construction uses.
    for (int c : {HKSpalte::Typ, HKSpalte::Laenge, HKSpalte::Nischenhoehe, HKSpalte::Glieder})
        farbe(c, HKFarbe::Grau);
    farbe(HKSpalte::Hoehe, HKFarbe::Weiss);
    farbe(HKSpalte::Tiefe, HKFarbe::Weiss);
    farbe(HKSpalte::Exponent, HKFarbe::Hellgelb);
    g.setCellReadOnly(HKSpalte::Exponent, iZeile, true);

    const bool bManuell = g.checked(HKSpalte::Manuell, iZeile);
    // Type and dimensions are edited through their lists (or as text in a manual row).
    for (int c = HKSpalte::Typ; c <= HKSpalte::Glieder; ++c)
        g.setCellReadOnly(c, iZeile, false);
    // A manual row opens output and exponent for typing and whitens all type and dimension cells.
    // The construction rules follow and win: in a manual flat radiator row the depth still turns
    // grey. The loop relies on the columns from Typ to Glieder being adjacent.
    if (bManuell) {
        farbe(HKSpalte::Leistung, HKFarbe::Weiss);
        g.setCellReadOnly(HKSpalte::Leistung, iZeile, false);
        g.setCellReadOnly(HKSpalte::Exponent, iZeile, false);
        for (int c = HKSpalte::Typ; c <= HKSpalte::Glieder; ++c)
            farbe(c, HKFarbe::Weiss);
        farbe(HKSpalte::Exponent, HKFarbe::Weiss);
    } else {
        farbe(HKSpalte::Leistung, HKFarbe::Hellgelb);
        g.setCellReadOnly(HKSpalte::Leistung, iZeile, true);
    }

    if (Hat(sBauart, "Flach")) {
        farbe(HKSpalte::Typ, HKFarbe::Weiss);
        farbe(HKSpalte::Laenge, HKFarbe::Weiss);
        farbe(HKSpalte::Tiefe, HKFarbe::Grau);
    }
    // Must follow the "Flach" block, which also matches this name and has just painted the type
    // white and the depth grey; both are reversed here.
    if (Hat(sBauart, "Flachrohr-Radiator")) {
        farbe(HKSpalte::Typ, HKFarbe::Grau);
        for (int c : {HKSpalte::Laenge, HKSpalte::Tiefe, HKSpalte::Glieder})
            farbe(c, HKFarbe::Weiss);
    }
    if (Hat(sBauart, "Handtuch")) {
        farbe(HKSpalte::Laenge, HKFarbe::Weiss);
        farbe(HKSpalte::Tiefe, HKFarbe::Grau);
    }
    if (Hat(sBauart, "Guss-Radiator") || Hat(sBauart, "Stahl-Radiator") || Hat(sBauart, "THERMAL") ||
        Hat(sBauart, "Röhren-Radiator"))
        farbe(HKSpalte::Glieder, HKFarbe::Weiss);
    if (Hat(sBauart, "Fensterbank"))
        farbe(HKSpalte::Laenge, HKFarbe::Weiss);
    if (Hat(sBauart, "Konvektor")) {
        farbe(HKSpalte::Laenge, HKFarbe::Weiss);
        // In a niche the niche height takes the place of the height, so the two cells swap their
        // colours.
        if (Hat(sBauart, "Nische")) {
            farbe(HKSpalte::Hoehe, HKFarbe::Grau);
            farbe(HKSpalte::Nischenhoehe, HKFarbe::Weiss);
        }
    }

    for (int c : {HKSpalte::VHersteller, HKSpalte::VTyp, HKSpalte::VAnschluss})
        farbe(c, HKFarbe::Hellgruen);
    // Besides painting, this writes a value: a built-in valve or a connection fitting dictates its
    // connection text. With other valve types the cell keeps its content.
    const QString sVTyp = g.cell(HKSpalte::VTyp, iZeile);
    if (IstEinbauventil(sVTyp))
        g.setCell(HKSpalte::VAnschluss, iZeile, sEinbauventil);
    else if (IstAnschlussarmatur(sVTyp))
        g.setCell(HKSpalte::VAnschluss, iZeile, sAnschlussarmatur);
    for (int c : {HKSpalte::VBauform, HKSpalte::VVoreinst, HKSpalte::VKauf, HKSpalte::HKKauf})
        farbe(c, HKFarbe::Hellgruen);
}

bool THeizflaechen::HKZeileVollstaendig(const QString&, int iZeile) const {
    return HKFehlendeSpalte(iZeile) < 0;
}

// A row is complete with its construction and either height and length or depth, or (a convector
// in a niche) length, depth and niche height, or (manual) its output. Otherwise the first cell the
// way the row is given still needs.
int THeizflaechen::HKFehlendeSpalte(int iZeile) const {
    const auto voll = [&](int c) { return !GrdHK->cell(c, iZeile).isEmpty(); };
    if (!voll(HKSpalte::Bauart))
        return HKSpalte::Bauart;
    if (voll(HKSpalte::Hoehe) && (voll(HKSpalte::Laenge) || voll(HKSpalte::Tiefe)))
        return -1;
    // The whole name is compared here, not a part of it as in the colouring, so only this exact
    // construction can be complete without a height.
    const bool bNische = GrdHK->cell(HKSpalte::Bauart, iZeile) == QLatin1String("Konvektor in Nische");
    const int nische[] = {HKSpalte::Laenge, HKSpalte::Tiefe, HKSpalte::Nischenhoehe};
    if (bNische && std::all_of(std::begin(nische), std::end(nische), voll))
        return -1;
    if (GrdHK->checked(HKSpalte::Manuell, iZeile))
        return voll(HKSpalte::Leistung) ? -1 : HKSpalte::Leistung;
    // At least one of the three is empty, since the all_of test above has failed, so the search
    // always finds a column to dereference.
    if (bNische)
        return *std::find_if_not(std::begin(nische), std::end(nische), voll);
    if (!voll(HKSpalte::Hoehe))
        return HKSpalte::Hoehe;
    // Reached with a height but neither length nor depth. The white cell decides: a flat radiator
    // is asked for its length, a cast-iron one, whose length is grey, for its depth.
    return GrdHK->cellColor(HKSpalte::Laenge, iZeile) == HKFarbe::Weiss ? HKSpalte::Laenge : HKSpalte::Tiefe;
}

// ---- Output ---------------------------------------------------------------------------------------------

THKZeile THeizflaechen::LiesHKZeile(int iZeile) const {
    const auto zelle = [&](int c) { return GrdHK->cell(c, iZeile); };
    const auto weiss = [&](int c) { return GrdHK->cellColor(c, iZeile) == HKFarbe::Weiss; };
    THKZeile z;
    z.sBauart = zelle(HKSpalte::Bauart);
    z.sTyp = zelle(HKSpalte::Typ);
    z.sBauhoehe = zelle(HKSpalte::Hoehe);
    z.sBaulaenge = zelle(HKSpalte::Laenge);
    z.sBautiefe = zelle(HKSpalte::Tiefe);
    z.sNischenhoehe = zelle(HKSpalte::Nischenhoehe);
    z.sGliederzahl = zelle(HKSpalte::Glieder);
    // The flags are read from the painted cells, so the row must have been through FaerbeHKZeile
    // for its present construction.
    z.weiss.bTyp = weiss(HKSpalte::Typ);
    z.weiss.bBauhoehe = weiss(HKSpalte::Hoehe);
    z.weiss.bBaulaenge = weiss(HKSpalte::Laenge);
    z.weiss.bBautiefe = weiss(HKSpalte::Tiefe);
    z.weiss.bNischenhoehe = weiss(HKSpalte::Nischenhoehe);
    z.weiss.bGliederzahl = weiss(HKSpalte::Glieder);
    // A look-up in mode 1 writes these two cells, so a later look-up gets its results back as
    // input.
    z.sLeistungProMeter = zelle(HKSpalte::ProMeter);
    z.sLeistungProGlied = zelle(HKSpalte::ProGlied);
    return z;
}

double THeizflaechen::HKLeistungErmitteln(const QString& sBauart, int iZeile, int iModus) {
    THKZeile z = LiesHKZeile(iZeile);
    // The caller's construction takes precedence over the cell, so that the row data and the
    // catalogue rows belong to the same one.
    z.sBauart = sBauart;
    const QList<THKKatalogZeile>* k =
        Katalog(sBauart, QStringLiteral("Fehler beim DB-Zugriff-HKLeistungErmitteln!"));
    // Zero here means that the catalogue could not be read; the error has been shown and the row's
    // cells stay as they are.
    if (!k)
        return 0;
    // The leading :: picks the free function; without it the name would find this method, whose
    // parameters differ.
    const THKLeistung e = ::HKLeistungErmitteln(z, iModus, *k);
    // Only mode 1 changes the row, and only if the result asks for it. The output itself is just
    // returned; putting it into the grid is left to the caller.
    if (iModus == 1 && e.bZellenSetzen) {
        GrdHK->setCell(HKSpalte::Exponent, iZeile, e.sExponent);
        GrdHK->setCell(HKSpalte::ProMeter, iZeile, e.sLeistungProMeter);
        GrdHK->setCell(HKSpalte::ProGlied, iZeile, e.sLeistungProGlied);
    }
    return e.dLeistungW;
}

// ---- Change of construction, conversion ----------------------------------------------------------------

void THeizflaechen::CBBauartChange() {
    const int r = AktuelleZeile();
    if (r < 1)
        return;
    const QString sBauart = CBBauart->currentText();
    GrdHK->setCell(HKSpalte::Bauart, r, sBauart);
    // Everything that belonged to the former construction goes, including the two cells handed
    // back to the look-up. It must happen before the set-up below: with the height empty, the
    // depth list is not narrowed by an old value.
    for (int c :
         {HKSpalte::Typ, HKSpalte::Hoehe, HKSpalte::Laenge, HKSpalte::Tiefe, HKSpalte::Nischenhoehe,
          HKSpalte::Glieder, HKSpalte::Leistung, HKSpalte::Exponent, HKSpalte::ProMeter, HKSpalte::ProGlied})
        GrdHK->setCell(c, r, QString());
    {
        // The flag marks the tick as changed by the program. Its former value is restored, not
        // simply false, so an outer caller that has set it keeps it. The tick goes before the
        // set-up because FaerbeHKZeile would otherwise paint the row as manual.
        const bool bVorher = m_bHakenIntern;
        m_bHakenIntern = true;
        GrdHK->setChecked(HKSpalte::Manuell, r, false);
        m_bHakenIntern = bVorher;
    }
    HKZeileEinrichten(sBauart, r, GrdHK->cell(HKSpalte::Typ, r));
    // An estimate made by BtnVLClick no longer fits the changed radiators.
    LabVL->setText(QStringLiteral("-"));
    LabUeb->setText(QStringLiteral("-"));
    GrdHKClick(nullptr);
}

void THeizflaechen::BtnUmrechn9070Click(QObject*) {
    // Only manual rows are converted, since in the others the output is read-only.
    const int r = AktuelleZeile();
    if (r < 1 || !GrdHK->checked(HKSpalte::Manuell, r))
        return;
    TFrmErf9070 dlg(&frm.Fenster());
    const QRect f = frm.Fenster().frameGeometry();
    // 150 pixels below the window's top edge and centred across it: with a window at 100, 1200
    // wide, and a dialog 400 wide, the left edge is 100 + 800 / 2 = 500.
    dlg.SetzePosition(f.top() + 150, f.left() + (f.width() - dlg.width()) / 2);
    dlg.SetzeLeistungen(GrdHK->cell(HKSpalte::Leist9070, r), GrdHK->cell(HKSpalte::Leistung, r));
    platform::execModal(dlg);
    // Both outputs are taken over and saved at once only with result 1; otherwise the row stays
    // unchanged.
    if (dlg.iErgebnis == 1) {
        GrdHK->setCell(HKSpalte::Leist9070, r, dlg.Leistung90());
        GrdHK->setCell(HKSpalte::Leistung, r, dlg.Leistung75());
        BtnHKVSaveClick(nullptr);
    }
}
