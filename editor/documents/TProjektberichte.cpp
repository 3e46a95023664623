/*
 * Lays out the landscape reports of a project: setting values for radiators or underfloor heating,
 * room heat loads and the shopping list. ErstelleProjektbericht registers the data sets, then one
 * layout function adds a page with title band, table and footer. Texts in square brackets are
 * filled from those data sets while printing, so the field names must match their columns. What
 * depends on the printed record is decided in beforePrint handlers, which reach cells by the names
 * given during layout. A handler for table rows must be attached right after Tabelle, as it goes
 * to the page's last band.
 */
#include "editor/documents/TProjektberichte.h"

#include "editor/documents/Adresszeilen.h"
#include "editor/rooms/HeizkreisAnzeige.h"

#include <QColor>

#include <algorithm>
#include <memory>
#include <vector>

using namespace platform::report;

namespace {

const QColor cNavy(0, 0, 128);
const QString sAnderer = QStringLiteral("Anderer Hersteller");

// Reads a number written with comma or point: "1,5" gives 1.5. Empty or unreadable text gives 0,
// which the row handlers below treat as nothing to print.
double Zahl(const QVariant& v) {
    return v.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// ---- Blocks of label and value lines in the title band ---------------------------------------------

struct TZeile {
    QString sLabel;
    QString sWert;    // text with [fields]
    QString sFormat;
    QString sEinheit;
    QString sName;    // items: <name>.Label, <name>.Wert, <name>.Einheit
};

// A line of the title blocks: 8 pt text needs 12.4 units.
constexpr qreal kZeile = 13;
// The smallest size an address line is shrunk to before it is broken into lines (as the table's
// rows print): a planner's long name or street stays readable.
constexpr qreal kKleinsteAdresse = 7;

// A line of an address column: no smaller than kKleinsteAdresse, in lines beyond that, and the
// lines under it move down with it.
Item& Adresszeile(Item& i) {
    return i.shrinksTo(kKleinsteAdresse).flowing();
}

// A heading and its lines at (x, y); returns the y below the block. bFliessend: the block lies
// under an address column and moves down when its lines break.
qreal Block(Band& b, qreal x, qreal y, qreal fLabel, qreal fWert, const QString& sTitel,
            const std::vector<TZeile>& zeilen, bool bFliessend = false) {
    // Hands the item through untouched unless the block flows, so one set of calls below serves
    // fixed and flowing blocks.
    const auto fliesst = [bFliessend](Item& i) -> Item& { return bFliessend ? Adresszeile(i) : i; };
    if (!sTitel.isEmpty()) {
        // One line height for each line of the heading: two line breaks, as in the heading over
        // the circuit's heat load, give 13 * 3 = 39.
        const qreal h = 13 * qreal(sTitel.count(QLatin1Char('\n')) + 1);
        fliesst(b.addText({x, y, 360, h}, sTitel)).bold().literal().aligned(Qt::AlignLeft | Qt::AlignTop);
        y += h;
    }
    for (const TZeile& z : zeilen) {
        Item& l = fliesst(b.addText({x, y, fLabel, kZeile}, z.sLabel)).literal();
        // Numbers right-aligned in the value column; texts run on over the unit's place.
        const bool bZahl = !z.sFormat.isEmpty();
        // A value without format and unit is plain text and gets 100 units more, taking the room
        // the unit would have used; with fWert 45 it is 145 wide.
        Item& w = fliesst(b.addText({x + fLabel, y, bZahl || !z.sEinheit.isEmpty() ? fWert : fWert + 100, kZeile},
                                    z.sWert))
                      .formatted(z.sFormat);
        if (bZahl)
            w.aligned(Qt::AlignRight | Qt::AlignVCenter);
        Item& e = fliesst(b.addText({x + fLabel + fWert + 2, y, 60, kZeile}, z.sEinheit)).literal();
        // Lines without a name stay anonymous and cannot be reached by name from a beforePrint
        // handler.
        if (!z.sName.isEmpty()) {
            l.named(z.sName + QStringLiteral(".Label"));
            w.named(z.sName + QStringLiteral(".Wert"));
            e.named(z.sName + QStringLiteral(".Einheit"));
        }
        y += kZeile;
    }
    // The 4 units are the gap to the next block. A heading of one line with five lines under it
    // uses 13 + 5 * 13 + 4 = 82.
    return y + 4;
}

// A mark field ("x" in a small box) followed by its text.
void Marke(Band& b, qreal x, qreal y, const QString& sFeld, const QString& sText) {
    b.addText({x, y + 1, 11, kZeile - 2}, QStringLiteral("[Kreis.") + sFeld + QLatin1Char(']'))
        .framed()
        .aligned(Qt::AlignCenter)
        .pointSize(7);
    b.addText({x + 15, y, 120, kZeile}, sText).literal();
}

// The circuit's name as its record holds it: a rename in the tree is stored there at once, while
// the heating-surface rows keep the name of the last calculation (and a list may have no row).
QString Kreisname(const TDruckDaten& d) {
    return d.kreis ? d.kreis->sHKName : QString();
}

// The title line: the fixed title (navy), the project name and the circuit's name.
void Titelzeile(Band& b, const QString& sTitel, const TDruckDaten& d, qreal fBreite) {
    // literal() keeps square brackets in a project's name from being taken for a field; the name
    // is put in as text here, not looked up during printing.
    b.addText({0, 0, fBreite, 18},
              sTitel + QLatin1Char(' ') + d.projekt.sProjektname + QStringLiteral("    Heizkreis: ") + Kreisname(d) +
                  QStringLiteral("   "))
        .literal()
        .bold()
        .pointSize(11)
        .textColor(cNavy)
        .named(QStringLiteral("Titel"));
}

// Issuer, applicant and building blocks (one line each) from x = 0; returns the y below.
// A name left empty prints no lone comma: the pair joins only its parts that hold text. A line
// too long for its column breaks and pushes the lines under it down.
qreal Adressen(Band& b, qreal y, const TQOR_DatenZeile& projekt, bool bMitGebaeudedaten) {
    const qreal w = 170;
    // yA runs down the left column and yG, further below, down the building column; both start at
    // y, so the columns stand side by side.
    qreal yA = y;
    // Writes one line and moves yy on. Headings are bold and fixed text; bWoertlich gives fixed
    // text without bold, for names already joined by NameVorname, which must not be read as
    // expressions.
    auto zeile = [&b, w](qreal& yy, const QString& t, bool bFett = false, bool bWoertlich = false) {
        Item& i = Adresszeile(b.addText({0, yy, w, kZeile}, t));
        if (bFett)
            i.bold();
        if (bFett || bWoertlich)
            i.literal();
        yy += kZeile;
    };
    zeile(yA, QStringLiteral("Aussteller"), true);
    zeile(yA, QStringLiteral("[Daten.FirmaAus]"));
    zeile(yA, NameVorname(projekt.sNameAus, projekt.sVornameAus), false, true);
    zeile(yA, QStringLiteral("[Daten.StrasseAus]"));
    zeile(yA, QStringLiteral("[Daten.PLZAus] [Daten.OrtAus]"));
    zeile(yA, QStringLiteral("[Daten.TelAus]"));
    yA += 4;
    zeile(yA, QStringLiteral("Antragsteller"), true);
    zeile(yA, QStringLiteral("[Daten.TitelEig]"));
    zeile(yA, NameVorname(projekt.sNameEig, projekt.sVornameEig), false, true);
    zeile(yA, QStringLiteral("[Daten.StrasseEig]"));
    zeile(yA, QStringLiteral("[Daten.PLZEig] [Daten.OrtEig]"));
    zeile(yA, QStringLiteral("[Daten.TelEig]"));
    qreal yG = y;
    const qreal x = 180;
    Adresszeile(b.addText({x, yG, 200, kZeile}, QStringLiteral("Gebäude"))).bold().literal();
    yG += kZeile;
    Adresszeile(b.addText({x, yG, 200, kZeile}, QStringLiteral("[Daten.StrasseObj]")));
    yG += kZeile;
    Adresszeile(b.addText({x, yG, 200, kZeile}, QStringLiteral("[Daten.PLZObj] [Daten.OrtObj]")));
    yG += kZeile;
    // The block hangs under address lines that may break, so it is told to flow and moves down
    // with them.
    if (bMitGebaeudedaten)
        yG = Block(b, x, yG, 110, 40, {},
                   {{QStringLiteral("Baujahr:"), QStringLiteral("[Daten.BjGebaeude]"), {}, {}, {}},
                    {QStringLiteral("Außentemperatur:"), QStringLiteral("[Daten.KlimaTempObj]"), {}, QStringLiteral("°C"), {}}},
                   true);
    // Counts the planned lines only; those that break push others down while printing. Twelve
    // lines and the gap give 160, so from y = 26 the left column ends at 186.
    return std::max(yA, yG);
}

// ---- Columns of the master rows -----------------------------------------------------------------

struct TSpalte {
    QString sTitel; // empty title (QString()): the header of the column before spans this one too
    qreal fBreite;
    QString sFeld;  // text with [fields]
    QString sFormat = {};
    QString sName = {};
    Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
};

// A heading over the next iSpalten columns. The groups take the columns in order, so their counts
// have to add up to the number of columns, or the tail stays without a heading.
struct TGruppe {
    QString sTitel;
    int iSpalten;
};

constexpr qreal kKopf = 40;
constexpr qreal kGruppe = 14;

// The last column (width 0) takes what the page leaves.
void Tabelle(ReportPage& p, const QString& sDatensatz, const std::vector<TGruppe>& gruppen,
             std::vector<TSpalte> spalten) {
    qreal fSumme = 0;
    // A last column of width 0 adds nothing to the sum, and what the sum leaves of the page
    // becomes its width, at least 40. spalten is taken by value, so the caller's list keeps the 0;
    // it must hold at least one column for back().
    for (const TSpalte& s : spalten)
        fSumme += s.fBreite;
    if (spalten.back().fBreite <= 0)
        spalten.back().fBreite = std::max<qreal>(40, p.contentUnits().width() - fSumme);
    Band& kopf = p.addBand(BandKind::ColumnHeader, kGruppe + kKopf);
    qreal x = 0;
    size_t s = 0;
    for (const TGruppe& g : gruppen) {
        qreal w = 0;
        for (int i = 0; i < g.iSpalten && s + size_t(i) < spalten.size(); ++i)
            w += spalten[s + size_t(i)].fBreite;
        kopf.addText({x, 0, w, kGruppe}, g.sTitel).literal().bold().framed().filled(QColor(230, 230, 230));
        x += w;
        s += size_t(g.iSpalten);
    }
    x = 0;
    // Header cells are built per title, not per column. A null title joins the column to the one
    // before: 92, 22 and 24 under the room's name make one cell of 138. The test is isNull, so an
    // empty but non-null string would get a cell of its own.
    for (size_t i = 0; i < spalten.size();) {
        qreal w = spalten[i].fBreite;
        size_t j = i + 1;
        while (j < spalten.size() && spalten[j].sTitel.isNull())
            w += spalten[j++].fBreite;
        kopf.addText({x, kGruppe, w, kKopf}, spalten[i].sTitel)
            .literal()
            .framed()
            .wrapped()
            .aligned(Qt::AlignCenter)
            .pointSize(6.5);
        x += w;
        i = j;
    }
    // Prints once per record of sDatensatz. It is the last band added here, and the callers rely
    // on that when they attach beforePrint to p.bands.back().
    Band& zeile = p.addBand(BandKind::MasterData, 13, sDatensatz);
    x = 0;
    for (const TSpalte& sp : spalten) {
        Item& i = zeile.addText({x, 0, sp.fBreite, 13}, sp.sFeld)
                      .formatted(sp.sFormat)
                      .framed()
                      .fitsBand()
                      .wrapped()
                      .aligned(sp.ausrichtung)
                      .pointSize(7);
        if (!sp.sName.isEmpty())
            i.named(sp.sName);
        x += sp.fBreite;
    }
}

const Qt::Alignment kRechts = Qt::AlignRight | Qt::AlignVCenter;

void Fusszeile(ReportPage& p, qreal fBreite) {
    Band& f = p.addBand(BandKind::PageFooter, 17);
    f.addLine({0, 2}, {fBreite, 2}, 0.5);
    f.addText({0, 4, 130, kZeile}, QStringLiteral("Datum [Daten.PDatum]"));
    f.addText({140, 4, 220, kZeile}, QStringLiteral("Heizkreis: [Kreis.HKName]"));
    f.addText({370, 4, 480, kZeile}, QStringLiteral("Objekt: [Daten.StrasseObj] [Daten.PLZObj] [Daten.OrtObj]"));
    f.addText({fBreite - 120, 4, 120, kZeile}, QStringLiteral("Seite [Page]/[TotalPages]")).aligned(kRechts);
}

// With bNurMitText the whole band vanishes when the circuit has no remarks, heading included; the
// shopping list passes false and prints the heading in either case.
void Bemerkungen(ReportPage& p, qreal fBreite, bool bNurMitText) {
    Band& b = p.addBand(BandKind::Summary, 30);
    b.addText({0, 6, 120, kZeile}, QStringLiteral("Bemerkungen")).bold().literal();
    b.addText({0, 6 + kZeile, fBreite, kZeile}, QStringLiteral("[Kreis.Anmerkungen]")).wrapped();
    if (bNurMitText)
        b.beforePrint = [](BandPrint& bp) { bp.visible = !bp.text(QStringLiteral("Kreis.Anmerkungen")).isEmpty(); };
}

// The warnings the circuit's stored values carry, as its page lists them under "Wichtige
// Hinweise" (KreisWarnungen: a flow temperature above the circuit's maximum, an underfloor
// circuit's pressure warnings). No band when there is none.
void WichtigeHinweise(ReportPage& p, qreal fBreite, const TDruckDaten& d) {
    const QStringList sl = d.kreis ? KreisWarnungen(*d.kreis) : QStringList();
    if (sl.isEmpty())
        return;
    // The band grows with the number of warnings, 18 + 13 * n, and their lines start at 19, one
    // below the other.
    Band& b = p.addBand(BandKind::Summary, 18 + kZeile * qreal(sl.size()));
    b.addText({0, 6, 200, kZeile}, QStringLiteral("Wichtige Hinweise")).bold().literal();
    for (int i = 0; i < sl.size(); ++i)
        b.addText({0, 6 + kZeile * qreal(i + 1), fBreite, kZeile}, sl.at(i)).literal().wrapped().textColor(Qt::red);
}

// A cell of a table row printed empty: its frame stays, so the row's lines run through.
void Leere(BandPrint& bp, const QString& sName) {
    Item& i = bp.item(sName);
    i.text.clear();
    i.expressions = false;
}

// The entry sAnderer names no definite manufacturer, so the handlers leave the name out on its
// rows; upper and lower case make no difference.
bool IstAndererHersteller(const BandPrint& bp) {
    return bp.text(QStringLiteral("Ventile.VHersteller")).compare(sAnderer, Qt::CaseInsensitive) == 0;
}

// ---- Setting values (radiators and underfloor heating) ---------------------------------------------

void Einstellwerte(Report& r, const TDruckDaten& d, bool bFBH) {
    // The title band holds the address and building columns at 0 and 180, the pump figures at 380
    // and temperatures and valves at 720; the table follows. bFBH changes labels, columns and the
    // row handler.
    ReportPage& p = r.addPage(QPageLayout::Landscape);
    const qreal fBreite = p.contentUnits().width();
    Band& t = p.addBand(BandKind::ReportTitle, 215);
    Titelzeile(t, QStringLiteral(" Ergebnis der optimierten Hydraulik  -  Projekt:"), d, fBreite);
    const qreal y0 = 26;
    Adressen(t, y0, d.projekt, true);
    // The circuit's figure counts each room's ventilation at the building's tightness: it is not
    // the rooms' sum, and its heading says so (in the building column's width).
    Block(t, 180, y0 + 5 * kZeile + 8, 90, 40,
          QStringLiteral("Heizlast des Heizkreises\n(Lüftung nach\nGebäudedichtheit)"),
          {{QStringLiteral("Grundfläche:"), QStringLiteral("[Kreis.Flaeche]"), QStringLiteral("%2.0f"), QStringLiteral("m²"), {}},
           {QStringLiteral("Heizlast:"), QStringLiteral("[Kreis.BerechnRaumHeizL]"), QStringLiteral("%2.1f"), QStringLiteral("kW"), {}},
           {QStringLiteral("Spez. Heizlast:"), QStringLiteral("[Kreis.SpezRaumHeizL]"), QStringLiteral("%2.0f"), QStringLiteral("W/m²"), {}}},
          true);

    // Pump and other figures; the labels' column holds "Druckverlust Sondereinbauten:".
    constexpr qreal fLabel = 180, fWert = 45;
    qreal x = 380, y = y0;
    y = Block(t, x, y, fLabel, fWert, QStringLiteral("Optimierte Pumpeneinstellung"),
              {{QStringLiteral("Pumpentyp:"), QStringLiteral("[Kreis.PTyp]"), {}, {}, QStringLiteral("PTyp")},
               {QStringLiteral("Hersteller, Modell:"), QStringLiteral("[Kreis.PHersteller]"), {}, {}, QStringLiteral("Hersteller")},
               {QStringLiteral("Erforderliche Förderhöhe:"), QStringLiteral("[Kreis.FoerderhPumpeErf]"), QStringLiteral("%2.0f"),
                QStringLiteral("mbar /"), {}},
               {QStringLiteral("Gewählte Förderhöhe:"), QStringLiteral("[Kreis.FoerderhPumpeGew]"), QStringLiteral("%2.0f"),
                QStringLiteral("mbar /"), {}},
               {QStringLiteral("Volumenstrom:"), QStringLiteral("[Kreis.VolStrom]"), QStringLiteral("%2.0f"), QStringLiteral("l/h"), {}}});
    // The head in metres beside "mbar /".
    // The pump's texts start after their short labels, so that a catalogue's long names have room.
    for (Item& i : t.items)
        if (i.name == u"PTyp.Wert" || i.name == u"Hersteller.Wert")
            i.rect = QRectF(x + 100, i.rect.top(), 235, kZeile);
    for (const auto& [iZeile, sFeld] : {std::pair{3, "FoerderhPumpeErfM"}, std::pair{4, "FoerderhPumpeGewM"}}) {
        const qreal yy = y0 + iZeile * kZeile;
        t.addText({x + fLabel + fWert + 34, yy, 40, kZeile}, QStringLiteral("[Kreis.%1]").arg(QLatin1String(sFeld)))
            .formatted(QStringLiteral("%2.2f"))
            .aligned(kRechts);
        t.addText({x + fLabel + fWert + 76, yy, 20, kZeile}, QStringLiteral("m")).literal();
    }
    // The pump's label text holds the pump type's item for the central-pump rule.
    const qreal ySonst = y;
    // The first line has a label and no value of its own. When nothing splits the pressure, the
    // handler below moves the value of the Nach line up beside it and hides the Vor line.
    y = Block(t, x, y, fLabel, fWert, QStringLiteral("Sonstiges"),
              {{QStringLiteral("Druckverlust Sondereinbauten:"), {}, {}, {}, QStringLiteral("SonderEB")},
               {bFBH ? QStringLiteral("vor Differenzdruckregler:") : QStringLiteral("vor DDR/ÜS-/SR-Ventil:"),
                QStringLiteral("[Kreis.SonderEBDruckVor]"), QStringLiteral("%2.0f"), QStringLiteral("mbar"), QStringLiteral("Vor")},
               {bFBH ? QStringLiteral("nach Differenzdruckregler:") : QStringLiteral("nach DDR/ÜS-/SR-Ventil:"),
                QStringLiteral("[Kreis.SonderEBDruckNach]"), QStringLiteral("%2.0f"), QStringLiteral("mbar"), QStringLiteral("Nach")},
               {QStringLiteral("Längster Strang:"), QStringLiteral("[Kreis.MaxLaenge]"), QStringLiteral("%2.0f"), QStringLiteral("m"), {}},
               {QStringLiteral("Heizkreis-Dimensionierung:"), QStringLiteral("[Kreis.HKDimFaktor]"), QStringLiteral("%2.2f"), {}, {}},
               {{}, QStringLiteral("[Kreis.HKDimText]"), {}, {}, {}}});

    // The third column starts at the top again; from here y is moved on by hand between the blocks
    // and marks, each step adding the height just used.
    x = 720;
    y = y0;
    y = Block(t, x, y, 95, 40, QStringLiteral("Optimiertes Temperaturniveau des Heizkreises"),
              {{QStringLiteral("Vorlauf:"), QStringLiteral("[Kreis.GewVorlaufTemp]"), QStringLiteral("%2.0n"), QStringLiteral("°C"), {}},
               {QStringLiteral("Rücklauf:"), QStringLiteral("[Kreis.RuecklaufTemp]"), QStringLiteral("%2.0n"), QStringLiteral("°C"), {}},
               {QStringLiteral("Steilheit:"), QStringLiteral("[Kreis.Steil]"), {}, {}, QStringLiteral("Steil")},
               {QStringLiteral("Parallelverschiebung:"), QStringLiteral("[Kreis.Paral]"), {}, {}, QStringLiteral("Paral")}});
    t.addText({x, y, 300, kZeile}, QStringLiteral("ganzjähriger Brennwertbetrieb für Energieträger:")).literal();
    y += kZeile;
    Marke(t, x, y, QStringLiteral("BWOel"), QStringLiteral("Öl"));
    Marke(t, x + 60, y, QStringLiteral("BWGas"), QStringLiteral("Gas"));
    Marke(t, x + 120, y, QStringLiteral("BWPel"), QStringLiteral("Pellets"));
    Marke(t, x + 190, y, QStringLiteral("NTReady"), QStringLiteral("NT-ready"));
    y += kZeile + 4;
    t.addText({x, y, 300, kZeile}, QStringLiteral("Differenzdruckregler")).bold().literal();
    y += kZeile;
    Marke(t, x, y, QStringLiteral("DDRVorh"), QStringLiteral("Differenzdruckregler"));
    y += kZeile;
    y = Block(t, x, y, 95, 40, {},
              {{QStringLiteral("Einstellwert:"), QStringLiteral("[Kreis.DDRVon]"), QStringLiteral("%2.0f"), QStringLiteral("mbar"), {}},
               {QStringLiteral("Druckverlust:"), QStringLiteral("[Kreis.DDRPVerl]"), QStringLiteral("%2.0f"), QStringLiteral("mbar"), {}}});
    t.addText({x, y, 300, kZeile}, QStringLiteral("Überstromventil / Strangregulierventil")).bold().literal();
    y += kZeile;
    Marke(t, x, y, QStringLiteral("UebVorh"), QStringLiteral("Überstromventil"));
    y += kZeile;
    y = Block(t, x, y, 95, 40, {},
              {{QStringLiteral("Ansprechwert:"), QStringLiteral("[Kreis.AnsprDr]"), QStringLiteral("%2.0f"), QStringLiteral("mbar"), {}}});
    Marke(t, x, y, QStringLiteral("StrRegVorh"), QStringLiteral("Strangregulierventil"));
    y += kZeile;
    y = Block(t, x, y, 95, 40, {},
              {{QStringLiteral("kv-Wert:"), QStringLiteral("[Kreis.StrRegKV]"), QStringLiteral("%2.2f"), QStringLiteral("m³/h"), {}}});
    // The right column ends at y = 254, so the band becomes 258 high and not 215; otherwise the
    // table would begin across the last lines.
    t.height = std::max(t.height, y + 4); // a gap before the table

    // ySonst is the block's heading at 108, which puts this line at 121 and the lines Vor and Nach
    // at 134 and 147.
    const qreal yEinzeilig = ySonst + kZeile; // the line of "Druckverlust Sondereinbauten:"
    // yEinzeilig is captured by value, because the handler runs while printing, after this
    // function has returned. The lines Steil and Paral are laid out above and hidden here whatever
    // the circuit holds.
    t.beforePrint = [yEinzeilig](BandPrint& bp) {
        bp.item(QStringLiteral("Steil.Label")).visible = false;
        bp.item(QStringLiteral("Steil.Wert")).visible = false;
        bp.item(QStringLiteral("Paral.Label")).visible = false;
        bp.item(QStringLiteral("Paral.Wert")).visible = false;
        // A circuit marked x here prints the fixed text in place of its pump type, and expressions
        // are switched off so that it is printed as text.
        if (bp.text(QStringLiteral("Kreis.Strang")) == u"x") {
            bp.item(QStringLiteral("PTyp.Wert")).text = QStringLiteral("Zentrale Pumpe für mehrere Heizkreise");
            bp.item(QStringLiteral("PTyp.Wert")).expressions = false;
        }
        // One pressure beside the label unless a regulator or valve splits it before and after.
        const qreal yNach = bp.item(QStringLiteral("Nach.Wert")).rect.top();
        // Starts from the single-line state: the whole Vor line and the label of Nach are hidden,
        // and the value and unit of Nach go up from 147 to 121. yNach keeps the old place for
        // zweizeilig.
        for (const char* n : {"Vor.Label", "Vor.Wert", "Vor.Einheit", "Nach.Label"})
            bp.item(QString::fromLatin1(n)).visible = false;
        bp.item(QStringLiteral("Nach.Wert")).rect.moveTop(yEinzeilig);
        bp.item(QStringLiteral("Nach.Einheit")).rect.moveTop(yEinzeilig);
        // Undoes the single-line state: shows the hidden items, puts the value and unit back at
        // yNach and names both lines after the device.
        auto zweizeilig = [&bp, yNach](const QString& sVor, const QString& sNach) {
            for (const char* n : {"Vor.Label", "Vor.Wert", "Vor.Einheit", "Nach.Label"})
                bp.item(QString::fromLatin1(n)).visible = true;
            bp.item(QStringLiteral("Nach.Wert")).rect.moveTop(yNach);
            bp.item(QStringLiteral("Nach.Einheit")).rect.moveTop(yNach);
            bp.item(QStringLiteral("Vor.Label")).text = sVor;
            bp.item(QStringLiteral("Nach.Label")).text = sNach;
        };
        // The three tests are independent and later ones overwrite the labels: with a regulator
        // and an overflow valve both marked, the lines name the overflow valve.
        if (bp.text(QStringLiteral("Kreis.DDRVorh")) == u"x")
            zweizeilig(QStringLiteral("vor Differenzdruckregler"), QStringLiteral("nach Differenzdruckregler"));
        if (bp.text(QStringLiteral("Kreis.UebVorh")) == u"x")
            zweizeilig(QStringLiteral("vor Überstromventil"), QStringLiteral("nach Überstromventil"));
        if (bp.text(QStringLiteral("Kreis.StrRegVorh")) == u"x")
            zweizeilig(QStringLiteral("vor Strangregulierventil"), QStringLiteral("nach Strangregulierventil"));
    };

    const QString V = QStringLiteral("[Ventile.%1]");
    auto f = [&V](const char* s) { return V.arg(QLatin1String(s)); };
    // The seven room columns are common to both variants; nRaum below must be kept equal to their
    // number, the two untitled ones included.
    std::vector<TSpalte> sp{
        {QStringLiteral("Nr."), 22, QStringLiteral("[Line]"), {}, {}, kRechts},
        {QStringLiteral("Ge-\nschoss"), 34, f("Geschoss")},
        {QStringLiteral("Raum-\nbezeichnung"), 92, f("RaumName")},
        {QString(), 22, f("WNr")},
        {QString(), 24, f("RNr")},
        {QStringLiteral("Beheizte\nFläche \n[m²]"), 44, f("Flaeche"), {}, {}, kRechts},
        {QStringLiteral("Anteil.\nHeizlast\n[W]"), 42, f("AnteilRHL"), {}, {}, kRechts},
    };
    // The radiator and valve columns hold the catalogue's names on one line
    // ("Flachheizkörper (Beispiel) /22/600/1000", "DN 15").
    if (!bFBH) {
        sp.push_back({QStringLiteral("Heizkörpertyp"), 192, f("HKKomplett")});
        sp.push_back({QStringLiteral("tr \n[°C]"), 28, f("RuecklTemp"), {}, {}, kRechts});
        sp.push_back({QStringLiteral("Norm-\nLeistung\n75/65/ti"), 44, f("NormLeistungKor"), QStringLiteral("%2.0f"), {}, kRechts});
        sp.push_back({QStringLiteral("Ver-\nhältnis\nQHK/QR"), 42, f("Ueberdim"), {}, {}, kRechts});
        sp.push_back({QStringLiteral("Ventil-\nhersteller"), 70, f("VHersteller"), {}, QStringLiteral("VHersteller")});
        sp.push_back({QStringLiteral("Ventiltyp"), 70, f("VTyp")});
        sp.push_back({QStringLiteral("DN"), 34, f("VAnschluss")});
        sp.push_back({QStringLiteral("Entf.\nzur\nPumpe"), 34, f("Entfernung"), {}, {}, kRechts});
        sp.push_back({QStringLiteral("dp\n[mbar]"), 34, f("Dpv"), QStringLiteral("%2.0f"), {}, kRechts});
        sp.push_back({QStringLiteral("Durch-\nfluss \n[l/h]"), 38, f("M_str"), QStringLiteral("%2.0f"), {}, kRechts});
        sp.push_back({QStringLiteral("kv-\nWert \n[m³/h]"), 38, f("Kv"), {}, {}, kRechts});
        sp.push_back({QStringLiteral("Vorein-\nstell-\nwert"), 38, f("Ve"), {}, {}, kRechts});
        sp.push_back({QStringLiteral("Bemerkung"), 0, f("VeText")});
    } else {
        sp.push_back({QStringLiteral("tr \n[°C]"), 28, f("RuecklTemp"), {}, {}, kRechts});
        sp.push_back({QStringLiteral("Norm-\nLeistung\n50/40/ti"), 44, f("NormLeistungKor"), QStringLiteral("%2.0f"), {}, kRechts});
        sp.push_back({QStringLiteral("Ver-\nhältnis\nQFBH/QR"), 46, f("Ueberdim"), {}, {}, kRechts});
        sp.push_back({QStringLiteral("Verteiler"), 86, f("Verteiler")});
        sp.push_back({QStringLiteral("Verteiler-\nhersteller"), 70, f("VHersteller")});
        sp.push_back({QStringLiteral("Verteiler-\ntyp"), 70, f("VertTyp")});
        // VAnschluss is printed as the pipe length in this variant; the radiator table prints the
        // same field as DN.
        sp.push_back({QStringLiteral("Rohr-\nlänge\n[m]"), 36, f("VAnschluss"), {}, {}, kRechts});
        sp.push_back({QStringLiteral("dp\n[mbar]"), 34, f("Dpv"), QStringLiteral("%2.0f"), {}, kRechts});
        // One heading spans both flow columns, 36 + 36 = 72 units, because the next title is null;
        // its text names the two units side by side.
        sp.push_back({QStringLiteral("Durchfluss \n[l/h]      [l/min]"), 36, f("M_str"), QStringLiteral("%2.0f"), {}, kRechts});
        sp.push_back({QString(), 36, f("M_str_min"), QStringLiteral("%2.2f"), {}, kRechts});
        sp.push_back({QStringLiteral("kv-\nWert \n[m³/h]"), 38, f("Kv"), {}, {}, kRechts});
        sp.push_back({QStringLiteral("Vorein-\nstell-\nwert"), 38, f("VeFBH"), {}, {}, kRechts});
        sp.push_back({QStringLiteral("Bemerkung"), 0, f("VeText")});
    }
    const int nRaum = 7;
    // The last group takes what remains: 20 columns less 7 and 4 give 9 in either variant. A
    // column added at the end of sp therefore needs no change here, one added to the middle group
    // does.
    if (bFBH)
        Tabelle(p, QStringLiteral("Ventile"),
                {{QStringLiteral("Raumdaten"), nRaum},
                 {QStringLiteral("Daten der Fußbodenheizung"), 4},
                 {QStringLiteral(" Verteilerventile - Ermittlung der Voreinstellwerte"), int(sp.size()) - nRaum - 4}},
                sp);
    else
        Tabelle(p, QStringLiteral("Ventile"),
                {{QStringLiteral("Raumdaten"), nRaum},
                 {QStringLiteral("Heizkörperdaten"), 4},
                 {QStringLiteral("Thermostatventile - Ermittlung der Voreinstellwerte"), int(sp.size()) - nRaum - 4}},
                sp);
    // Set now, while back() is still the table's row band; the next calls add further bands. The
    // underfloor table gives VHersteller no item name, so the handler is attached for radiators
    // only.
    if (!bFBH)
        p.bands.back().beforePrint = [](BandPrint& bp) {
            if (IstAndererHersteller(bp))
                Leere(bp, QStringLiteral("VHersteller"));
        };
    WichtigeHinweise(p, fBreite, d);
    Bemerkungen(p, fBreite, true);
    Fusszeile(p, fBreite);
}

// ---- Room heat load ----------------------------------------------------------------------------------

// The lines of the heat-load report, read by column name when the layout asks: the room's fields,
// then its surface's, then the variant's U-value, conductivity and thickness. A room without
// envelope rows prints its surface columns empty. A line is a room and one of its surfaces;
// nothing is copied per line.
DataSet RaeumeDatensatz(const QList<TBerichtsRaum>& raeume, bool bIst) {
    // Surface fields get small numbers, so a request costs one hash lookup and a switch instead of
    // a row of string comparisons.
    enum TFeld { HR, KZ_Neu, Nettoflaeche, Temp, Tran, WLGPauschal, UWert, WLS, Dicke };
    static const QHash<QString, int> flaechenfelder{
        {QStringLiteral("HR"), HR},       {QStringLiteral("KZ_Neu"), KZ_Neu},
        {QStringLiteral("Nettoflaeche"), Nettoflaeche}, {QStringLiteral("Temp"), Temp},
        {QStringLiteral("Tran"), Tran},   {QStringLiteral("WLGPauschal"), WLGPauschal},
        {QStringLiteral("UWert"), UWert}, {QStringLiteral("WLS"), WLS},
        {QStringLiteral("Dicke"), Dicke}};
    struct TZeile {
        const TBerichtsRaum* raum;
        const TBerichtsFlaeche* flaeche; // none for a room without envelope rows
    };
    // The list is put into shared storage first, since the rows below keep raw pointers into it.
    // The lambda holds both shared pointers, so the raw ones stay valid as long as the data set's
    // value function lives.
    auto daten = std::make_shared<const QList<TBerichtsRaum>>(raeume);
    auto zeilen = std::make_shared<std::vector<TZeile>>();
    for (const TBerichtsRaum& r : *daten) {
        // A room with three surfaces makes three lines and a room without any still makes one, so
        // it is not lost from the report.
        if (r.flaechen.isEmpty())
            zeilen->push_back({&r, nullptr});
        for (const TBerichtsFlaeche& f : r.flaechen)
            zeilen->push_back({&r, &f});
    }
    // An invalid variant is kept for unknown names; a known column without a value becomes an
    // empty text instead.
    const auto leer = [](const QVariant& v) { return v.isValid() ? v : QVariant(QString()); };
    DataSet ds;
    ds.rows = int(zeilen->size());
    ds.value = [daten, zeilen, bIst, leer](int iZeile, const QString& sFeld) -> QVariant {
        const TZeile& z = (*zeilen)[size_t(iZeile)];
        // The room's columns are asked first: a name found there is answered from the room even if
        // a surface has a field of that name.
        if (const int i = BerichtsSpalte<TQOR_VolumenZeile>(sFeld); i >= 0)
            return leer(Spaltenwert(z.raum->raum, i));
        const auto it = flaechenfelder.constFind(sFeld);
        if (it == flaechenfelder.constEnd())
            return {};
        if (!z.flaeche)
            return QString();
        const TBerichtsFlaeche& f = *z.flaeche;
        switch (*it) {
        case HR:
            return f.sHR;
        case KZ_Neu:
            return f.sKZ_Neu;
        case Nettoflaeche:
            return f.sNettoflaeche;
        case Temp:
            return f.sTemp;
        case Tran:
            return f.sTran;
        // Not a printed column: the row handler asks for it to decide whether the conductivity is
        // shown.
        case WLGPauschal:
            return f.iWLGPauschal ? QVariant(*f.iWLGPauschal) : QVariant(QString());
        // The flag picks the variant: the text sKMittel for the existing state, the optional dUSan
        // for the renovated one, which prints empty while unset.
        case UWert:
            if (bIst)
                return f.sKMittel;
            return f.dUSan ? QVariant(*f.dUSan) : QVariant(QString());
        case WLS:
            if (bIst)
                return f.sWLZ;
            // The whole number is divided by 1000 to give W/mK: 35 becomes 0.035.
            return f.iWLGPauschal ? QVariant(double(*f.iWLGPauschal) / 1000.0) : QVariant(QString());
        default: // Dicke
            if (!bIst)
                return f.sDaemstaerkeSan;
            // The stored text is multiplied by 100 for the column in cm, "0,12" giving 12; the
            // renovated thickness above is passed on as it is stored.
            return f.sDaemmstaerke.isEmpty() ? QVariant(QString()) : QVariant(Zahl(f.sDaemmstaerke) * 100);
        }
    };
    return ds;
}

// Builds the heat-load page for the existing (bIst) or the renovated state. The flag changes what
// the data set returns for U-value, conductivity and thickness, two column headings and one rule
// of the row handler; the layout is otherwise the same.
void Raumheizlast(Report& r, const TDruckDaten& d, bool bIst) {
    r.dataSets.insert(QStringLiteral("Raeume"), RaeumeDatensatz(d.raeume, bIst));

    ReportPage& p = r.addPage(QPageLayout::Landscape);
    const qreal fBreite = p.contentUnits().width();
    Band& t = p.addBand(BandKind::ReportTitle, 130);
    t.addText({0, 0, fBreite, 18},
              QStringLiteral(" Raumweise Heizlastberechnung in Anlehnung an DIN EN/TS 12831 (Verfahren B gemäß VdZ-Formular)"))
        .literal()
        .bold()
        .pointSize(11)
        .textColor(cNavy)
        .named(QStringLiteral("Titel"));
    t.addText({0, 20, fBreite, 14},
              QStringLiteral(" Projekt: ") + d.projekt.sProjektname + QStringLiteral("    Heizkreis: ") + Kreisname(d) +
                  QStringLiteral("   "))
        .literal()
        .bold();
    const qreal y0 = 40;
    Block(t, 0, y0, 140, 170, QStringLiteral("Gebäude"),
          {{QStringLiteral("Straße:"), QStringLiteral("[Daten.StrasseObj]"), {}, {}, {}},
           {QStringLiteral("PLZ, Ort:"), QStringLiteral("[Daten.PLZObj] [Daten.OrtObj]"), {}, {}, {}},
           {QStringLiteral("Normaußentemperatur:"), QStringLiteral("[Daten.KlimaTempObj]"), {}, {}, {}}});
    // The circuit's figures (ventilation at the building's tightness), as in the setting values.
    Block(t, 340, y0, 205, 40, QStringLiteral("Heizlast des Heizkreises (Lüftung nach Gebäudedichtheit)"),
          {{QStringLiteral("Heizlast für Lüftungswärmeverluste:"), QStringLiteral("[Kreis.HeizlastLuefV]"), QStringLiteral("%2.1f"),
            QStringLiteral("kW"), QStringLiteral("Luef")},
           {QStringLiteral("Heizlast für Transmissionsverluste:"), QStringLiteral("[Kreis.HeizlastTransV]"), QStringLiteral("%2.1f"),
            QStringLiteral("kW"), QStringLiteral("Trans")},
           {QStringLiteral("Wärmebrückenzuschlag:"), QStringLiteral("[Kreis.TranWBR]"), QStringLiteral("%2.1f"), QStringLiteral("kW"),
            QStringLiteral("WBR")}});
    // Placed by hand under the block's last line: heading and three lines end at 40 + 4 * 13 = 92,
    // and x = 485 lies 60 units left of the value column.
    t.addText({340 + 205 - 60, y0 + 4 * kZeile, 140, kZeile}, QStringLiteral("([Daten.WBRZuschlag] W/m²K)"))
        .named(QStringLiteral("WBR.Zuschlag"));
    // Without a heading the block starts one line lower, at 53, level with the first value line of
    // the block to its left.
    Block(t, 760, y0 + kZeile, 95, 45, {},
          {{QStringLiteral("Grundfläche:"), QStringLiteral("[Kreis.Flaeche]"), QStringLiteral("%2.0f"), QStringLiteral("m²"), {}},
           {QStringLiteral("Heizlast:"), QStringLiteral("[Kreis.BerechnRaumHeizL]"), QStringLiteral("%2.1f"), QStringLiteral("kW"), {}},
           {QStringLiteral("Spez. Heizlast:"), QStringLiteral("[Kreis.SpezRaumHeizL]"), QStringLiteral("%2.0f"), QStringLiteral("W/m²"), {}}});
    t.beforePrint = [](BandPrint& bp) {
        const bool bDIN = bp.text(QStringLiteral("Daten.DIN")) == u"1";
        if (bDIN)
            bp.item(QStringLiteral("Titel")).text =
                QStringLiteral(" Raumweise Heizlastberechnung in Anlehnung an DIN/TS 12831 (Verfahren B gemäß VdZ-Formular)");
        // The thermal bridge items are shown for DIN alone. This comes before the test for manual
        // input, which hides them again, so the order of the two must stay.
        for (const char* n : {"WBR.Label", "WBR.Wert", "WBR.Einheit", "WBR.Zuschlag"})
            bp.item(QString::fromLatin1(n)).visible = bDIN;
        if (bp.text(QStringLiteral("Kreis.CBManEingabe")) == u"x")
            for (const char* z : {"Luef", "Trans", "WBR"})
                for (const char* n : {".Label", ".Wert", ".Einheit", ".Zuschlag"})
                    bp.item(QString::fromLatin1(z) + QString::fromLatin1(n)).visible = false;
    };

    const QString R = QStringLiteral("[Raeume.%1]");
    auto f = [&R](const char* s) { return R.arg(QLatin1String(s)); };
    // Fifteen room columns, then eight of the surface. The room cells other than the running
    // number carry a name, because the row handler empties them on the repeated lines of a room.
    std::vector<TSpalte> sp{
        {QStringLiteral("Nr."), 20, QStringLiteral("[Line]"), {}, {}, kRechts},
        {QStringLiteral("Ge-\nschoss"), 34, f("Geschoss"), {}, QStringLiteral("Geschoss")},
        {QStringLiteral("Raum-\nbezeichnung"), 110, f("RaumName"), {}, QStringLiteral("RaumName")},
        {QString(), 20, f("WNr"), {}, QStringLiteral("WNr")},
        {QString(), 24, f("RNr"), {}, QStringLiteral("RNr")},
        {QStringLiteral("Beheizte\nFläche \n[m²]"), 42, f("Flaeche"), {}, QStringLiteral("Flaeche"), kRechts},
        {QStringLiteral("Volumen\n\n[m³]"), 44, f("Volumen"), QStringLiteral("%2.0f"), QStringLiteral("Volumen"), kRechts},
        {QStringLiteral("Raum-\nTemp.\n[°C]"), 36, f("Raumtemperatur"), QStringLiteral("%2.1f"), QStringLiteral("Raumtemperatur"), kRechts},
        {QStringLiteral("Lüftungs-\nverluste\n[W]"), 48, f("HeizlastLuefV"), {}, QStringLiteral("HeizlastLuefV"), kRechts},
        {QStringLiteral("Transm.-\nverluste\n[W]"), 48, f("HeizlastTransV"), {}, QStringLiteral("HeizlastTransV"), kRechts},
        {QStringLiteral("WBR.-\nZuschlag\n[W]"), 46, f("TranWBR"), {}, QStringLiteral("TranWBR"), kRechts},
        {QStringLiteral("Heizlast\n(berechn.)\n[W]"), 50, f("BerechnRaumHeizL"), {}, QStringLiteral("BerechnRaumHeizL"), kRechts},
        {QStringLiteral("Heizlast\n(man.)\n[W]"), 42, f("ManHeizLast"), {}, QStringLiteral("ManHeizLast"), kRechts},
        {QStringLiteral("Manuelle\nEingabe"), 46, f("CBManEingabe"), {}, QStringLiteral("CBManEingabe"), Qt::AlignCenter},
        {QStringLiteral("Spez.\nRHzLast\n[W/m²]"), 42, f("SpezRaumHeizL"), QStringLiteral("%2.1f"), QStringLiteral("SpezRaumHeizL"), kRechts},
        {QStringLiteral("HR"), 24, f("HR")},
        {QStringLiteral("Bau-\nteil-\ntyp"), 30, f("KZ_Neu")},
        {QStringLiteral("Fläche\n(netto)\n[m²]"), 40, f("Nettoflaeche"), QStringLiteral("%2.1f"), {}, kRechts},
        {bIst ? QStringLiteral("U-Wert\nIst\n[W/m²K]") : QStringLiteral("U-Wert\nSan\n[W/m²K]"), 42, f("UWert"),
         QStringLiteral("%2.2f"), {}, kRechts},
        {QStringLiteral("Dämmung\nWLS\n[W/mK]"), 52, f("WLS"), {}, QStringLiteral("WLS"), kRechts},
        {bIst ? QStringLiteral("Dicke\nIst\n[cm]") : QStringLiteral("Dicke\nSan\n[cm]"), 36, f("Dicke"), {}, QStringLiteral("Dicke"), kRechts},
        {QStringLiteral("Temperatur\nangrenzend\n[°C]"), 58, f("Temp"), {}, {}, kRechts},
        {QStringLiteral("Transm.-\nverlust\n[W]"), 0, f("Tran"), QStringLiteral("%2.0f"), {}, kRechts},
    };
    // 15 is the number of room columns in sp and has to change with them; the surface group gets
    // the rest, 23 - 15 = 8.
    Tabelle(p, QStringLiteral("Raeume"), {{QStringLiteral("Raumdaten"), 15}, {QStringLiteral("    Bauteildaten"), int(sp.size()) - 15}}, sp);
    // Room columns once per room: by its identifier, so that two rooms of one name keep theirs.
    auto sVorher = std::make_shared<QString>();
    // The last room's identifier must outlive single calls, and copies of the handler have to see
    // the same one; hence the shared string captured by the lambda.
    p.bands.back().beforePrint = [sVorher, bIst](BandPrint& bp) {
        static const char* const raum[] = {"Geschoss", "RaumName", "WNr", "RNr", "Flaeche", "Volumen", "Raumtemperatur",
                                           "HeizlastLuefV", "HeizlastTransV", "TranWBR", "BerechnRaumHeizL",
                                           "ManHeizLast", "CBManEingabe", "SpezRaumHeizL"};
        // A new pass over the rows begins; nothing may be left from the last room of a pass
        // before.
        if (bp.line == 1)
            sVorher->clear();
        const QString sRaum = bp.text(QStringLiteral("Raeume.RaumID"));
        // Lines of one room follow each other, as RaeumeDatensatz lays them out. With three
        // surfaces the room's cells are filled on the first line and empty on the next two, while
        // the running number goes on counting.
        if (bp.line > 1 && sRaum == *sVorher) {
            for (const char* n : raum)
                Leere(bp, QString::fromLatin1(n));
        } else {
            *sVorher = sRaum;
            // Manual or calculated, a room shows one kind of heat load: with the mark x the four
            // calculated cells are emptied, otherwise the manual one is.
            if (bp.text(QStringLiteral("Raeume.CBManEingabe")) == u"x") {
                for (const char* n : {"HeizlastLuefV", "HeizlastTransV", "TranWBR", "BerechnRaumHeizL"})
                    Leere(bp, QString::fromLatin1(n));
            } else {
                Leere(bp, QStringLiteral("ManHeizLast"));
            }
            // Zero or less prints as an empty cell; Zahl gives 0 for empty text too. The test sits
            // inside the branch because repeated lines are empty already.
            if (Zahl(bp.value(QStringLiteral("Raeume.HeizlastLuefV"))) <= 0)
                Leere(bp, QStringLiteral("HeizlastLuefV"));
        }
        if (Zahl(bp.value(QStringLiteral("Raeume.Dicke"))) <= 0)
            Leere(bp, QStringLiteral("Dicke"));
        // In the renovated state the conductivity comes from WLGPauschal, so a missing or zero
        // value empties the cell; the existing state prints its stored text unchanged.
        if (!bIst && Zahl(bp.value(QStringLiteral("Raeume.WLGPauschal"))) <= 0)
            Leere(bp, QStringLiteral("WLS"));
    };
    Fusszeile(p, fBreite);
}

// ---- Shopping list ---------------------------------------------------------------------------------

void Einkaufsliste(Report& r, const TDruckDaten& d) {
    ReportPage& p = r.addPage(QPageLayout::Landscape);
    const qreal fBreite = p.contentUnits().width();
    Band& t = p.addBand(BandKind::ReportTitle, 190);
    Titelzeile(t, QStringLiteral("Einkaufsliste  -  Projekt:"), d, fBreite);
    Adressen(t, 26, d.projekt, false);
    const QString V = QStringLiteral("[Ventile.%1]");
    auto f = [&V](const char* s) { return V.arg(QLatin1String(s)); };
    std::vector<TSpalte> sp{
        {QStringLiteral("Nr."), 22, QStringLiteral("[Line]"), {}, {}, kRechts},
        {QStringLiteral("Ge-\nschoss"), 40, f("Geschoss")},
        {QStringLiteral("Raum-\nbezeichnung"), 110, f("RaumName")},
        {QString(), 24, f("WNr")},
        {QString(), 24, f("RNr")},
        {QStringLiteral("Beheizte\nFläche \n[m²]"), 46, f("Flaeche"), {}, {}, kRechts},
        {QStringLiteral("Raum-\nHeizlast\n[W]"), 46, f("RHL"), {}, {}, kRechts},
        {QStringLiteral("Heizkörpertyp"), 192, f("HKKomplett")},
        {QStringLiteral("Kauf?"), 34, f("HKEinkaufNeu"), {}, {}, Qt::AlignCenter},
        {QStringLiteral("Ventil-\nhersteller"), 100, f("VHersteller"), {}, QStringLiteral("VHersteller")},
        {QStringLiteral("Ventiltyp"), 100, f("VTyp")},
        {QStringLiteral("DN"), 36, f("VAnschluss")},
        {QStringLiteral("Kauf?"), 34, f("VEEinkaufNeu"), {}, {}, Qt::AlignCenter},
        {QStringLiteral("Bemerkung"), 0, f("VeText")},
    };
    // 7, 2 and 5 add up to the 14 columns of sp; a new column means a new count here.
    Tabelle(p, QStringLiteral("Ventile"),
            {{QStringLiteral("Raumdaten"), 7}, {QStringLiteral("Heizkörperdaten"), 2}, {QStringLiteral("Thermostatventile"), 5}}, sp);
    // Attached right after Tabelle, before Bemerkungen adds another band. Here the cell is hidden
    // as an item, not emptied as in the setting values.
    p.bands.back().beforePrint = [](BandPrint& bp) {
        if (IstAndererHersteller(bp))
            bp.item(QStringLiteral("VHersteller")).visible = false;
    };
    Bemerkungen(p, fBreite, false);
    Fusszeile(p, fBreite);
}

} // namespace

// Puts one report together from data already read: the data sets common to the reports first, then
// by eBericht the title and the layout function that fills the page.
Report ErstelleProjektbericht(TProjektbericht eBericht, const TDruckDaten& d) {
    Report r;
    r.addDataSet(QStringLiteral("Daten"), BerichtsDatensatz(QList<TQOR_DatenZeile>{d.projekt}));
    // Kreis is registered even without a circuit, then with no rows, so that its fields refer to a
    // known data set.
    r.addDataSet(QStringLiteral("Kreis"), d.kreis ? BerichtsDatensatz(QList<TQOR_VolumenZeile>{*d.kreis}) : DataSet::fromRecords({}));
    r.addDataSet(QStringLiteral("Ventile"), BerichtsDatensatz(d.ventile));
    // There is no default: a new value of TProjektbericht without a case here would return a
    // report without pages.
    switch (eBericht) {
    case TProjektbericht::Einstellwerte:
        r.title = QStringLiteral("Einstellwerte");
        Einstellwerte(r, d, false);
        break;
    case TProjektbericht::EinstellwerteFBH:
        r.title = QStringLiteral("Einstellwerte Fußbodenheizung");
        Einstellwerte(r, d, true);
        break;
    case TProjektbericht::RaumheizlastIst:
    case TProjektbericht::RaumheizlastSan:
        r.title = QStringLiteral("Raumheizlast");
        Raumheizlast(r, d, eBericht == TProjektbericht::RaumheizlastIst);
        break;
    case TProjektbericht::Einkaufsliste:
        r.title = QStringLiteral("Einkaufsliste");
        Einkaufsliste(r, d);
        break;
    }
    return r;
}
