// The heating-curve report: the four variants as one layout with two switches, the value handler
// with its units, and the page's button writing the PDF under its binding name.

#include "editor/heatcurve/THeizkurve.h"
#include "editor/heatcurve/THeizkurvenbericht.h"
#include "editor/heatcurve/Waermeerzeuger.h"

#include "common/TBib.h"
#include "editor/frame/TFrmVol.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportOutput.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Widgets.h"

#include "tests/editor/heatcurve/HeizkurveFixture.h"
#include "tests/support/BerichtPruefung.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/Kind.h"

#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace F = HeizkurveFixture;
using namespace platform::report;

namespace {

// Checks the report in three stages. The functions that choose the variant and supply the values
// are called directly; then reports built from the sample data of Werte and Kurve are laid out in
// memory or exported, and the PDF is read back as text, word positions and pictures. The last
// tests open the editor window on the fixture project and print through the page's button, with
// the shell call intercepted so that the path of the PDF can be picked up.
TEST(Heizkurvenbericht, VariantByMakeAndHeatPump) {
    struct Fall {
        const char* sHersteller;
        const char* sEintrag;
        THeizkurvenVariante v;
    };
    // The make is compared with its case: "vaillant" gets the Viessmann layout. The heat pump is
    // looked for in the whole entry, so "Kessel; Wärmepumpe Nord>>>Einzel" counts as one although
    // the word stands in the circuit's name. An empty entry has no heat pump.
    const Fall faelle[] = {
        {"Vaillant", "Gas-Brennwertkessel; Strang Nord>>>Zentral", THeizkurvenVariante::Vaillant},
        {"Vaillant", "Wärmepumpe; HK EG>>>Einzel", THeizkurvenVariante::VaillantWP},
        {"Viessmann", "Kessel; Wärmepumpe Nord>>>Einzel", THeizkurvenVariante::ViessmannWP},
        {"Viessmann", "Kessel; HK EG>>>Mischer", THeizkurvenVariante::Viessmann},
        {"vaillant", "", THeizkurvenVariante::Viessmann},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(HeizkurvenVariante(QString::fromUtf8(f.sHersteller), QString::fromUtf8(f.sEintrag)), f.v)
            << f.sHersteller << " " << f.sEintrag;
}

// Sample values as the page would hand them over: bare numbers as text with a decimal comma. The
// units are added by HeizkurvenWert, so none may stand here.
THeizkurvenWerte Werte() {
    THeizkurvenWerte w;
    w.sProjekt = QStringLiteral("Haus Linde");
    w.sAdresse = QStringLiteral("Lindenweg 3, 12345 Musterstadt");
    w.sDatum = QStringLiteral("15.12.2026");
    w.sEintrag = F::sWPEintrag;
    w.sHeizkurve = QStringLiteral("0,9");
    w.sAussen = QStringLiteral("-12");
    w.sRaumSoll = QStringLiteral("20,8");
    w.sHeizgrenz = QStringLiteral("15");
    w.sVLMax = QStringLiteral("55");
    w.sVLMin = QStringLiteral("25");
    w.sWPkW = QStringLiteral("5");
    w.sHzLast = QStringLiteral("10");
    w.sZuschlag1 = QStringLiteral("0,5");
    w.sZuschlag2 = QStringLiteral("1");
    w.sBetrieb = BetriebsText(false, false, false, true);
    w.sDA = QStringLiteral("98,5");
    return w;
}

TEST(Heizkurvenbericht, ValuesCarryTheirUnitsAndUnknownNamesStay) {
    const THeizkurvenWerte w = Werte();
    struct Fall {
        const char* sName;
        const char* sOhneWP; // "?" = left unchanged
        const char* sMitWP;
    };
    // The generator is answered only without a heat pump, the power, surcharge, operation and
    // coverage values only with one. Names are matched with their case, so "datum" is unknown
    // while "DATUM" is not.
    const Fall faelle[] = {
        {"Projektbezeichnung", "Haus Linde", "Haus Linde"},
        {"ADRESSE", "Lindenweg 3, 12345 Musterstadt", "Lindenweg 3, 12345 Musterstadt"},
        {"DATUM", "15.12.2026", "15.12.2026"},
        {"HEIZKURVE", "0,9", "0,9"},
        {"AUSSENTEMP", "-12°C", "-12°C"},
        {"RAUMSOLL", "20,8°C", "20,8°C"},
        {"HEIZGRENZ", "15°C", "15°C"},
        {"VLMAX", "55°C", "55°C"},
        {"VLMIN", "25°C", "25°C"},
        {"WAERMEERZ", "Wärmepumpe; Wärmepumpe EG>>>Einzel", "?"},
        {"WPKW", "?", "5 kW"},
        {"HZLAST", "?", "10 kW"},
        {"ZUSCHL1", "?", "0,5 kW"},
        {"ZUSCHL2", "?", "1 kW"},
        {"BETRIEB", "?", "teilparallel"},
        {"DAA", "?", "98,5%"},
        {"datum", "?", "?"},
        {"Page", "?", "?"},
    };
    for (const Fall& f : faelle)
        for (const auto& [v, sErwartet] : {std::pair{THeizkurvenVariante::Viessmann, f.sOhneWP},
                                           std::pair{THeizkurvenVariante::VaillantWP, f.sMitWP}}) {
            // Filled beforehand with the mark the table uses for "unchanged": if the handler does
            // not know the name in this variant, the question mark is still there afterwards.
            QVariant wert(QStringLiteral("?"));
            HeizkurvenWert(v, w, QString::fromLatin1(f.sName), wert);
            EXPECT_EQ(wert.toString(), QString::fromUtf8(sErwartet)) << f.sName;
        }
    EXPECT_EQ(BetriebsText(false, false, false, false), QString());
    EXPECT_EQ(BetriebsText(true, false, false, false), QStringLiteral("monovalent"));
}

// The file goes with the temporary folder, so the caller must read it while dir still exists.
QString Pdf(const Report& r, QTemporaryDir& dir, const char* sName) {
    const QString s = dir.filePath(QString::fromLatin1(sName));
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a failed export the path is returned all the same.
    EXPECT_TRUE(exportPdf(prepareReport(r), s));
    return s;
}

// A plain picture of the given size and colour (the chart, the title picture).
QImage Bild(int w, int h, Qt::GlobalColor farbe) {
    QImage i(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    i.fill(farbe);
    return i;
}

// The curve of the worked example: slope 0,9 around 20,8 °C, clamped to 30 … 55 °C.
THeizkurvenDiagramm Kurve() {
    THeizkurvenDiagramm d;
    // A point is the outdoor temperature followed by the flow temperature: 35 °C flow at 10 °C
    // outside, 30 °C at 15 °C.
    d.linien.push_back({Qt::green, {{10, 35}, {15, 30}}});
    d.linien.push_back({QColor(255, 128, 64), {{-20, 55}, {-10, 55}, {0, 46}}});
    d.linien.push_back({Qt::red, {{-20, 80}, {-15, 70}}}); // above the axis: cut at 75
    return d;
}

TEST(Heizkurvenbericht, HeatPumpRowsAndTitlePictureBySwitch) {
    const THeizkurvenDiagramm kurve = Kurve();
    QImage titel(340, 128, QImage::Format_RGB32);
    titel.fill(Qt::darkCyan);
    QTemporaryDir dir;
    const QString sWP = Pdf(ErstelleHeizkurvenbericht(THeizkurvenVariante::VaillantWP, Werte(), kurve, titel), dir, "wp.pdf");
    const QString t = pdfText(sWP);
    for (const char* s : {"15.12.2026", "Projektbezeichnung:", "Haus Linde", "Lindenweg 3, 12345 Musterstadt",
                          "Benötigte Reglereinstellung:", "Heizkurve:", "0,9", "Außentemperatur:", "-12°C",
                          "Raumsolltemperatur:", "20,8°C", "Ermittlung Bivalenzpunkt (Temperatur):",
                          "Nennleistung Wärmepumpe:", "5 kW", "Gebäudeheizlast:", "10 kW", "Zuschlag 1:", "0,5 kW",
                          "Betrieb:", "teilparallel", "Deckungsanteil:", "98,5%",
                          "Grafische Darstellung der individuellen Heizkurve:", "Seite 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // The heat-pump layout leaves out the generator's row; the name of the heat pump is not
    // printed there.
    EXPECT_FALSE(t.contains(QStringLiteral("Wärmeerzeuger")));
    EXPECT_EQ(pdfImages(sWP).size(), 1); // the title picture; the chart is drawn

    // The same values, curve and title picture as before, so whatever differs comes from the
    // variant alone.
    const QString sVI = Pdf(ErstelleHeizkurvenbericht(THeizkurvenVariante::Viessmann, Werte(), kurve, titel), dir, "vi.pdf");
    const QString tv = pdfText(sVI);
    EXPECT_TRUE(tv.contains(QStringLiteral("Wärmeerzeuger")));
    EXPECT_TRUE(tv.contains(F::sWPEintrag));
    EXPECT_FALSE(tv.contains(QStringLiteral("Deckungsanteil:")));
    // The title picture was passed in here too and must be dropped; the chart adds no picture
    // either, since it is drawn.
    EXPECT_TRUE(pdfImages(sVI).isEmpty());
}

// A long generator entry has the room of the value column and the labels' right: it is not cut.
TEST(Heizkurvenbericht, ALongGeneratorEntryFitsItsValueRow) {
    THeizkurvenWerte w = Werte();
    w.sEintrag = QStringLiteral("Gas-Brennwertkessel; Heizkreis Obergeschoss Nord>>>Einzel");
    const PreparedReport r = prepareReport(ErstelleHeizkurvenbericht(THeizkurvenVariante::Viessmann, w, Kurve(), {}));
    ASSERT_EQ(r.pageCount(), 1);
    // Without this flag the test would also pass if no item carried the entry and the loop
    // compared nothing.
    bool bGefunden = false;
    for (const PlacedItem& i : r.pages.front().items)
        if (i.text == w.sEintrag) {
            bGefunden = true;
            // Serves only as a measuring device: with its resolution set to the report's units per
            // inch, the font metrics come out in the same units as the item's rectangle. The
            // resolution is given in dots per metre, so 96 units per inch make 96 / 0.0254,
            // rounded 3780.
            QImage geraet(10, 10, QImage::Format_RGB32);
            geraet.setDotsPerMeterX(qRound(kUnitsPerInch / 0.0254));
            geraet.setDotsPerMeterY(qRound(kUnitsPerInch / 0.0254));
            // The text needs its own width plus the gap on both sides to stand uncut in its box.
            EXPECT_LE(QFontMetricsF(r.styleOf(i).font, &geraet).horizontalAdvance(i.text) + 2 * kTextGapX, i.rect.width());
        }
    EXPECT_TRUE(bGefunden);
}

// The chart's labels are text on the page: every 5 K from 20 to 75 °C in one column beside the
// plot, bottom to top, and every 5 K from -20 to 20 °C in one row under it, left to right.
TEST(Heizkurvenbericht, ChartAxesArePrintedWholeAsText) {
    QTemporaryDir dir;
    const QString sPdf = Pdf(ErstelleHeizkurvenbericht(THeizkurvenVariante::Viessmann, Werte(), Kurve(), {}), dir, "k.pdf");
    const QList<PdfPage> seiten = pdfWords(sPdf);
    ASSERT_EQ(seiten.size(), 1);
    const PdfPage& s = seiten.front();
    const QRectF titel = s.find(QStringLiteral("Grafische Darstellung der individuellen Heizkurve:"));
    ASSERT_FALSE(titel.isEmpty());
    EXPECT_FALSE(s.find(QStringLiteral("Vorlauftemperatur [°C]")).isEmpty());
    const QRectF fuss = s.find(QStringLiteral("Außentemperatur [°C]"));
    ASSERT_FALSE(fuss.isEmpty());
    // The words below the chart's heading bar.
    const auto unterTitel = [&](const QString& t, qreal yMin) {
        // Positions grow down the page, so a larger top lies further below. The whole word must
        // match: "20,8°C" is not taken for the label 20. If nothing is found, the empty rectangle
        // makes the caller's ASSERT fail.
        for (const PdfWord& w : s.words)
            if (w.text == t && w.box.top() > yMin)
                return w.box;
        return QRectF();
    };
    QRectF vorher;
    QRectF unten; // the lowest label, at the bottom of the plot
    // Runs upwards from 20, so each label must end above the top of the one before it.
    for (int v = 20; v <= 75; v += 5) {
        const QRectF r = unterTitel(QString::number(v), titel.bottom());
        ASSERT_FALSE(r.isEmpty()) << v;
        if (!vorher.isEmpty()) {
            EXPECT_NEAR(r.right(), vorher.right(), 1) << v << " right-aligned in one column";
            EXPECT_LT(r.bottom(), vorher.top()) << v << " above the one before";
        }
        vorher = r;
        // Set in the first pass only and so stays at the label 20, the foot of the column.
        if (unten.isEmpty())
            unten = r;
    }
    QRectF links;
    for (int t = -20; t <= 20; t += 5) {
        // Searches from the middle of the lowest flow-temperature label. That label's own top lies
        // above this limit, so the 20 of the outdoor axis is found and not the 20 of the column
        // beside the plot.
        const QRectF r = unterTitel(QString::number(t), unten.center().y());
        ASSERT_FALSE(r.isEmpty()) << t;
        EXPECT_LT(r.bottom(), fuss.top()) << t;
        if (!links.isEmpty()) {
            EXPECT_NEAR(r.center().y(), links.center().y(), 1) << t;
            // Starting right of the previous label's end also rules out overlapping labels.
            EXPECT_GT(r.left(), links.right()) << t;
        }
        links = r;
    }
}

TEST(Heizkurvenbericht, LongGeneratorEntriesStandWholeInEveryVariant) {
    const THeizkurvenDiagramm kurve = Kurve();
    const QImage titel = Bild(340, 128, Qt::darkCyan);
    QTemporaryDir dir;
    // A 43-character entry at its size; a longer one of the planner's smaller, still whole.
    const QString sLang = QStringLiteral("Gas-Brennwertkessel; Heizkreis Süd>>>Einzel");
    const QString sSehrLang =
        QStringLiteral("Gas-Brennwertkessel im Heizraum des Nachbarhauses; Heizkreis Fußbodenheizung Süd>>>Mischer");
    // Two entries in four variants make eight layouts. The heat-pump ones get the long entry as
    // well, although they do not print it, and must still come out as defined.
    for (const QString& sEintrag : {sLang, sSehrLang})
        for (const THeizkurvenVariante v : {THeizkurvenVariante::Vaillant, THeizkurvenVariante::VaillantWP,
                                            THeizkurvenVariante::Viessmann, THeizkurvenVariante::ViessmannWP}) {
            SCOPED_TRACE(int(v));
            THeizkurvenWerte w = Werte();
            w.sEintrag = sEintrag;
            const PreparedReport p = prepareReport(ErstelleHeizkurvenbericht(v, w, kurve, titel));
            // Only the very long entry is named as an exception. The 43-character one is not, so a
            // smaller font for it would be reported here.
            EXPECT_EQ(NichtWieDefiniert(p, {sSehrLang}), QStringList());
            // The heat-pump variants have no generator row, so there is no position to look up.
            if (IstWPVariante(v))
                continue;
            // One file name for every pass; each PDF is read before the next pass overwrites it.
            const QString sPdf = dir.filePath(QStringLiteral("h.pdf"));
            ASSERT_TRUE(exportPdf(p, sPdf));
            const QList<PdfPage> seiten = pdfWords(sPdf);
            ASSERT_EQ(seiten.size(), 1);
            // The entry's box: from the labels' column (260 units, 10 mm margin) to the right margin.
            const QRectF zeile = seiten[0].find(QStringLiteral("Wärmeerzeuger"));
            ASSERT_FALSE(zeile.isEmpty());
            // Report units are 1/96 inch, PDF positions are points of 1/72 inch: 260 units become
            // 195 points.
            const double pt = 72.0 / 96.0;
            // The left edge is 10 mm, about 28.3 points, plus 195, so about 223 points. The width
            // is the paper less both margins and the label column. Four points of slack above and
            // below allow for the entry's box being a little taller than the label's.
            const QRectF box(mmToUnits(10) * pt + 260 * pt, zeile.top() - 4, (p.pages[0].paper.width() - mmToUnits(20) - 260) * pt,
                             zeile.height() + 8);
            EXPECT_TRUE(seiten[0].standsIn(sEintrag, box)) << qPrintable(sEintrag);
        }
}

// The window on the fixture project, with printing led into a list instead of a viewer.
class HeizkurvenberichtFenster : public EditorFensterTest {
protected:
    HeizkurvenberichtFenster() {
        F::Schreibe(QStringLiteral("qor_temp"));
        rec.sProjektID = F::sPjId;
        // The colon is there on purpose: it cannot stay in a Windows file name, and the first test
        // expects an underscore in its place.
        rec.sProjektName = QStringLiteral("Heizkurve: Musterweg");
        rec.dAussenTempNorm = -12;
        Oeffne();
        // Takes the place of opening the PDF, so no viewer starts during the test; true tells the
        // caller that opening worked.
        platform::setShellHook([this](const QString& s, const QStringList&) {
            geoeffnet << s;
            return true;
        });
    }
    // The hook is global and holds a pointer to this fixture, so it must be gone before the object
    // is.
    ~HeizkurvenberichtFenster() override { platform::setShellHook({}); }
    // The page shown, the boiler's entry chosen and its report printed (not archived).
    void DruckeKessel() {
        frm->show();
        platform::activatePage(frm->TabProjekt);
        platform::activatePage(frm->TabHeizkurve);
        THeizkurve& h = *frm->Teil<THeizkurve>();
        auto* cb = Kind<QComboBox>(h, "CBWaermeerzHK");
        // Found by the stored entry and not by the visible text, which words the generator
        // differently.
        cb->setCurrentIndex(cb->findData(F::sKesselEintrag));
        // Called directly, so the page takes over the new entry whichever signal of the box it
        // listens to.
        h.CBWaermeerzHKChange();
        // The answer has to be ready before the click, because the question comes up while the
        // button's handler is still running.
        hook.answer(platform::Answer::No);
        Kind<QPushButton>(h, "BtnDruckHzKurve1")->click();
    }
    // Changes a circuit record of the project before the page reads it.
    static void AendereKreis(const QString& sHKID, const std::function<void(TQOR_VolumenZeile&)>& aendere) {
        namespace V = Spalten::QOR_Volumen;
        // Empty room and record identifiers pick the circuit's own record and not one of its
        // rooms. The result is used unchecked, so sHKID must name a circuit of the fixture.
        TQOR_VolumenZeile k = *LeseErsteZeile<TQOR_VolumenZeile>(
            QStringLiteral("qor_temp"), {{V::PjID, F::sPjId}, {V::HKID, sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
        aendere(k);
        // The row is found again by these four columns, so the function passed in must not change
        // them.
        AendereZeile(QStringLiteral("qor_temp"), k, {V::PjID, V::HKID, V::RaumID, V::ID});
    }
    // The paths handed to the shell, in the order of the prints.
    QStringList geoeffnet;
};

TEST_F(HeizkurvenberichtFenster, TheButtonWritesTheBitmapAndThePdfUnderItsName) {
    frm->show();
    platform::activatePage(frm->TabProjekt);
    platform::activatePage(frm->TabHeizkurve);
    THeizkurve& h = *frm->Teil<THeizkurve>();
    // Nothing was chosen: the page comes up with the heat pump's entry, on which the file name and
    // the contents below rest.
    ASSERT_EQ(Kind<QComboBox>(h, "CBWaermeerzHK")->currentData().toString(), F::sWPEintrag);
    hook.answer(platform::Answer::No);
    Kind<QPushButton>(h, "BtnDruckHzKurve1")->click();
    // The name is put together from the project name, the project identifier, the circuit and the
    // kind of entry. From "Wärmepumpe; Wärmepumpe EG>>>Einzel" the part before the semicolon is
    // left out and >>> becomes a hyphen.
    const QString sDok = QStringLiteral("Heizkurve_ Musterweg-Heizkurve-ID") + F::sPjId +
                         QStringLiteral("-Wärmepumpe EG-Einzel.pdf");
    const QString sPfad = tmp.file(QStringLiteral("PDFDrucke/") + sDok);
    EXPECT_EQ(geoeffnet, QStringList{sPfad});
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Information")});
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("Heizkurve.bmp"))));
    const QString t = pdfText(sPfad);
    EXPECT_TRUE(t.contains(QStringLiteral("Nennleistung Wärmepumpe:"))) << qPrintable(t);
    // Compared with the label on the page and not with a fixed number: paper and screen must show
    // the same slope.
    EXPECT_TRUE(t.contains(Kind<QLabel>(h, "LabReglerVaillant")->text()));
    EXPECT_TRUE(t.contains(QStringLiteral("teilparallel")));
    // The question was answered with No, so the archive folder must not hold a copy.
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("PDFArchiv/") + sDok)));
}

// A print after choosing another entry documents that entry's circuit: its stored slope and shift,
// not those the page showed for the entry before.
TEST_F(HeizkurvenberichtFenster, APrintAfterChoosingTheBoilerDocumentsTheBoilersSettings) {
    // Both values differ from those of the heat pump, which the page shows first, so the text of
    // the PDF tells whose settings were printed.
    AendereKreis(F::sNord, [](TQOR_VolumenZeile& k) {
        k.dSteigungHK = 1.05;
        k.dRSollTemp = 19.9;
    });
    DruckeKessel();
    ASSERT_EQ(geoeffnet.size(), 1);
    const QString t = pdfText(geoeffnet.front());
    EXPECT_TRUE(t.contains(QStringLiteral("1,05"))) << qPrintable(t);
    EXPECT_TRUE(t.contains(QStringLiteral("19,9°C"))) << qPrintable(t);
    // 20,8 °C belongs to the entry shown before; finding it here would mean the page had kept old
    // settings.
    EXPECT_FALSE(t.contains(QStringLiteral("20,8°C"))) << qPrintable(t);
    EXPECT_TRUE(t.contains(ErzeugerAnzeige(F::sKesselEintrag))) << qPrintable(t);
}

// The report names the generator in words, as the page does, and draws the curve whole: a riser
// at 88 °C lifts the chart's axis to 90 °C on the page and on paper.
TEST_F(HeizkurvenberichtFenster, TheReportNamesTheGeneratorInWordsAndKeepsACurveAbove75OnItsChart) {
    // Set on Strang Süd although the entry names Strang Nord: the central entry covers both risers
    // and takes the higher flow temperature, so the 88 must reach the report.
    AendereKreis(F::sSued, [](TQOR_VolumenZeile& k) { k.sGewVorlaufTemp = QStringLiteral("88"); });
    DruckeKessel();
    ASSERT_EQ(geoeffnet.size(), 1);
    const QString t = pdfText(geoeffnet.front());
    EXPECT_TRUE(t.contains(QStringLiteral("Gas-Brennwertkessel – Heizkreis Strang Nord und alle Stränge ohne Mischer")))
        << qPrintable(t);
    EXPECT_FALSE(t.contains(QStringLiteral(">>>"))) << qPrintable(t);
    EXPECT_TRUE(t.contains(QStringLiteral("88°C"))) << qPrintable(t);
    // The flow-temperature axis reads up to 90 in steps of 5, over the curve's 88 °C.
    const QList<PdfPage> w = pdfWords(geoeffnet.front());
    ASSERT_EQ(w.size(), 1);
    const QRectF achse = w[0].find(QStringLiteral("Vorlauftemperatur [°C]"));
    ASSERT_FALSE(achse.isEmpty());
    QStringList beschriftung;
    // Picks out the axis column by position: below the axis heading and ending no more than 40
    // points right of the heading's left edge. Numbers elsewhere on the page stay out.
    for (const PdfWord& p : w[0].words)
        if (p.box.top() > achse.bottom() && p.box.right() < achse.left() + 40)
            beschriftung << p.text;
    EXPECT_TRUE(beschriftung.contains(QStringLiteral("90"))) << qPrintable(beschriftung.join(QLatin1Char(' ')));
    EXPECT_TRUE(beschriftung.contains(QStringLiteral("80"))) << qPrintable(beschriftung.join(QLatin1Char(' ')));
    // 88 is taken up to the next step of 5, and the axis ends there: 90 is printed, 95 is not.
    EXPECT_FALSE(beschriftung.contains(QStringLiteral("95"))) << qPrintable(beschriftung.join(QLatin1Char(' ')));
}

} // namespace
