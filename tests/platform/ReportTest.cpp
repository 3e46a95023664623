/*
 * Checks the path of a report from its definition to paper. The layout tests build a Report out of
 * pages, bands and items, turn it into a PreparedReport with prepareReport and inspect the placed
 * items; the PDF tests go on through exportPdf and read words, fonts or pixels back from the
 * written file. Printing and the preview window start from the same PreparedReport. Hooks stand in
 * for renaming, write permission, printer, message boxes and dialogs; they reach beyond the object
 * under test, so they are either scoped or cleared by hand. Placed rectangles are in 1/96 inch
 * from the paper's corner, while words read from a PDF are in points.
 */
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"
#include "platform/sys/Files.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"

#include "tests/support/PdfText.h"
#include "tests/support/SampleReport.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform::report;

namespace {

// Units (1/96 inch) to PDF points (1/72 inch).
double pt(double units) {
    return units * 72.0 / 96.0;
}

QString tempPath(const QTemporaryDir& dir, const QString& name) {
    return dir.filePath(name);
}

} // namespace

TEST(ReportFormat, FormatsNumbersWithTheDecimalComma) {
    struct Fall {
        QVariant value;
        const char* format;
        const char* expected;
    };
    // In text a dot is a grouping mark when a comma follows ("1.234,5" is 1234,5) and a decimal
    // point when none does ("12.35" is 12,35). The double nearest to 12.35 lies slightly below it,
    // so rounding the binary value to one digit would give 12,3; the expected 12,4 needs rounding
    // by the decimal digits. The "n" formats group thousands, the "f" formats do not.
    const Fall faelle[] = {
        {1234.5, "%2.0f", "1235"},              // half away from zero
        {1234.5, "%2.0n", "1.235"},
        {-1234.5, "%2.0n", "-1.235"},
        {1234567.891, "%2.2n", "1.234.567,89"},
        {999.5, "%2.0n", "1.000"},
        {QStringLiteral("12,35"), "%2.1f", "12,4"}, // decimal-comma text as stored
        {QStringLiteral("12.35"), "%2.1f", "12,4"},
        {QStringLiteral("1.234,5"), "%2.1f", "1234,5"},
        {7, "%2.1f", "7,0"},
        {0.5, "%2.2f", "0,50"},
        {-0.3, "%2.0f", "0"},                   // never "-0"
        {QStringLiteral(""), "%2.1f", ""},      // empty stays empty, not 0
        {QStringLiteral("x"), "%2.0f", "x"},    // marks print as they are
        {12.5, "", "12,5"},                     // no format: the digits it needs
        {QStringLiteral("Abc"), "", "Abc"},
        {100, "%5.3x", "100"},                  // unknown format
        {QVariant(), "%2.0f", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(formatValue(f.value, QString::fromLatin1(f.format)), QString::fromUtf8(f.expected))
            << f.value.toString().toStdString() << " " << f.format;
}

TEST(ReportFormat, FieldsInBracketsAreAnsweredOrLeftAsWritten) {
    // The resolver gives three kinds of answer. 1.25 is a number and takes the format, giving 1,3
    // because halves round away from zero. A null QString still makes a valid QVariant, so the
    // field counts as answered and prints as nothing. An invalid QVariant means the name is
    // unknown, and the brackets stay in the text.
    const auto resolve = [](const QString& name) -> QVariant {
        if (name == u"A")
            return 1.25;
        if (name == u"Leer")
            return QString();
        return {};
    };
    struct Fall {
        const char* text;
        const char* expected;
    };
    // Brackets also occur as ordinary text, such as the unit in "[m²]", so an unknown name must
    // come out unchanged. In "[[A]]" the inner pair is the field and the outer pair remains; an
    // opening bracket without its partner is plain text.
    const Fall faelle[] = {
        {"[A] und [B]", "1,3 und [B]"},
        {"Fläche [m²]", "Fläche [m²]"},
        {"[[A]]", "[1,3]"},
        {"ohne Klammern", "ohne Klammern"},
        {"offen [A", "offen [A"},
        {"[]", "[]"},
        {"<[Leer]>", "<>"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(expandFields(QString::fromUtf8(f.text), QStringLiteral("%2.1f"), resolve), QString::fromUtf8(f.expected))
            << f.text;
}

TEST(ReportLayout, MasterRowsRunOverPagesWithHeaderFooterAndPageCount) {
    const PreparedReport p = prepareReport(sampleRoomReport(100));
    // Three pages guarantee a middle page besides the first and the last one, and make the access
    // to page 1 below valid. The check is fatal because the rest of the test relies on it.
    ASSERT_GE(p.pageCount(), 3);
    const int n = p.pageCount();
    for (int i = 0; i < n; ++i) {
        // The page total in the footer can only be known once the whole report is laid out, so
        // finding it on the first page shows that it is filled in afterwards.
        const QStringList t = p.pageTexts(i);
        EXPECT_TRUE(t.contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(n))) << i;
        EXPECT_TRUE(t.contains(QStringLiteral("Raum-\nbezeichnung"))) << "column header on page " << i;
    }
    // The title once, on the first page; the summary once, after the last row.
    EXPECT_TRUE(p.pageTexts(0).contains(QStringLiteral(" Raumweise Heizlastberechnung (Beispiel)  -  Projekt: Haus Linde")));
    // QStringList::contains compares whole entries. Joining the texts turns this into a search for
    // a part of any of them, so a title with different wording around it would be found too.
    EXPECT_FALSE(p.pageTexts(1).join(QLatin1Char('|')).contains(QStringLiteral("Raumweise")));
    const QStringList last = p.pageTexts(n - 1);
    EXPECT_TRUE(last.contains(QStringLiteral("100")));
    // indexOf gives -1 for a text that is not there. The row number 100 was found just above, so
    // its index is at least 0, and this one comparison proves both that the sum is printed and
    // that it comes after the last row.
    EXPECT_GT(last.indexOf(QStringLiteral("Summe der Raumheizlasten: %1 W").arg(
                  formatValue(QVariant([] {
                      double s = 0;
                      for (const QVariantHash& h : sampleRooms(100))
                          s += h.value(QStringLiteral("BerechnRaumHeizL")).toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
                      return s;
                  }()), QStringLiteral("%2.0n")))),
              last.indexOf(QStringLiteral("100")));
    // Every row once, numbered without a gap.
    int rows = 0;
    for (int i = 0; i < n; ++i)
        for (const PlacedItem& item : p.pages[size_t(i)].items)
            if (item.kind == ItemKind::Text && item.text == QString::number(rows + 1) &&
                item.rect.width() == kSampleWidthNr)
                ++rows;
    EXPECT_EQ(rows, 100);
    // Nothing below the footer's top or beyond the paper.
    for (const PreparedPage& page : p.pages)
        for (const PlacedItem& item : page.items)
            EXPECT_LE(item.rect.bottom(), page.paper.height() - mmToUnits(10) + 0.01);
}

TEST(ReportLayout, HooksHideChangeAndMoveItemsPerRow) {
    Report r;
    // The four records cover one case each: a maker to hide, a repeated name with a maker to show,
    // the maker to hide in capitals, and a row that disappears altogether.
    r.addDataSet(QStringLiteral("D"), DataSet::fromRecords({
                                          {{QStringLiteral("Name"), QStringLiteral("A")}, {QStringLiteral("Hersteller"), QStringLiteral("Anderer Hersteller")}},
                                          {{QStringLiteral("Name"), QStringLiteral("A")}, {QStringLiteral("Hersteller"), QStringLiteral("Beispiel")}},
                                          {{QStringLiteral("Name"), QStringLiteral("B")}, {QStringLiteral("Hersteller"), QStringLiteral("ANDERER HERSTELLER")}},
                                          {{QStringLiteral("Name"), QStringLiteral("weg")}, {QStringLiteral("Hersteller"), QString()}},
                                      }));
    ReportPage& page = r.addPage();
    Band& row = page.addBand(BandKind::MasterData, 16, QStringLiteral("D"));
    row.addText({0, 0, 30, 16}, QStringLiteral("[Line]"));
    row.addText({30, 0, 100, 16}, QStringLiteral("[D.Name]")).named(QStringLiteral("Name"));
    row.addText({130, 0, 100, 16}, QStringLiteral("[D.Hersteller]")).named(QStringLiteral("Hersteller"));
    // The hook keeps the name of the preceding row here by reference, so this variable has to
    // outlive prepareReport, which runs the hook row by row in record order.
    QString previous;
    row.beforePrint = [&previous](BandPrint& b) {
        // Returning early leaves the remembered name alone, so a hidden row does not count as the
        // preceding one.
        if (b.text(QStringLiteral("D.Name")) == u"weg") {
            b.visible = false;
            return;
        }
        // Room columns once per room; maker hidden for "Anderer Hersteller" in any case.
        b.item(QStringLiteral("Name")).visible = b.text(QStringLiteral("D.Name")) != previous;
        previous = b.text(QStringLiteral("D.Name"));
        if (b.text(QStringLiteral("D.Hersteller")).compare(QStringLiteral("Anderer Hersteller"), Qt::CaseInsensitive) == 0)
            b.item(QStringLiteral("Hersteller")).visible = false;
        // Asking for an item that the band does not have is allowed, and what is written to it has
        // no effect: the text does not show up in the expected list.
        b.item(QStringLiteral("gibt es nicht")).text = QStringLiteral("geht ins Leere");
        // Lines count from 1, so this is the second record, the one whose maker stays visible. The
        // position is relative to the band, which is why the check at the end adds the left margin
        // of 10 mm to 300.
        if (b.line == 2)
            b.item(QStringLiteral("Hersteller")).rect.moveLeft(300);
    };
    Band& summary = page.addBand(BandKind::Summary, 16);
    summary.addText({0, 0, 100, 16}, QStringLiteral("versteckt"));
    summary.beforePrint = [](BandPrint& b) { b.visible = false; };
    // A child band goes with the band before it. The summary is hidden by its hook, so this text
    // must be missing from the result as well.
    page.addBand(BandKind::Child, 16).addText({0, 0, 100, 16}, QStringLiteral("Kind des Versteckten"));

    const PreparedReport p = prepareReport(r);
    ASSERT_EQ(p.pageCount(), 1);
    // Comparing the whole list checks order and absence together. Row 1 gives "1" and "A", row 2
    // gives "2" and "Beispiel" without the repeated name, row 3 gives "3" and "B", and row 4
    // nothing. That puts "Beispiel" at index 3, which the lines below use.
    EXPECT_EQ(p.pageTexts(0), (QStringList{QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("2"),
                                           QStringLiteral("Beispiel"), QStringLiteral("3"), QStringLiteral("B")}));
    const PlacedItem& moved = p.pages[0].items[3];
    EXPECT_EQ(moved.text, QStringLiteral("Beispiel"));
    EXPECT_DOUBLE_EQ(moved.rect.left(), mmToUnits(10) + 300);
}

TEST(ReportLayout, WrappedTextStretchesTheRowAndItsFramesJoin) {
    Report r;
    const QString lang = QStringLiteral("Ein langer Text, der in der schmalen Spalte auf mehrere Zeilen umbrechen muss, "
                                        "damit er ganz zu lesen ist.");
    r.addDataSet(QStringLiteral("D"), DataSet::fromRecords({{{QStringLiteral("T"), QStringLiteral("kurz")}},
                                                            {{QStringLiteral("T"), lang}}}));
    ReportPage& page = r.addPage();
    Band& row = page.addBand(BandKind::MasterData, 16, QStringLiteral("D"));
    // This cell never needs more than one line itself. It is here to show that fitsBand takes over
    // the height its wrapped neighbour needs, so that the frames end on the same line.
    row.addText({0, 0, 40, 16}, QStringLiteral("[Line]")).framed().fitsBand();
    row.addText({40, 0, 120, 16}, QStringLiteral("[D.T]")).wrapped().framed().fitsBand();
    const PreparedReport p = prepareReport(r);
    const auto& items = p.pages[0].items;
    // Two cells for each of two rows: items 0 and 1 are the short row, 2 and 3 the long one. The
    // indices below depend on this order.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_DOUBLE_EQ(items[0].rect.height(), 16);
    EXPECT_GT(items[3].rect.height(), 3 * 12.0); // several lines
    EXPECT_DOUBLE_EQ(items[2].rect.height(), items[3].rect.height());
    // The second row begins exactly where the first one ends, leaving no gap between the frames.
    EXPECT_DOUBLE_EQ(items[2].rect.top(), items[0].rect.bottom());
}

TEST(ReportLayout, VariablesDataSetsAndBuiltInNames) {
    Report r;
    // A data set without records still answers for its fields: [Leer.Name] prints as nothing. That
    // differs from [Daten.Fehlt], a field missing from an existing record, which stays in its
    // brackets.
    r.addDataSet(QStringLiteral("Leer"), DataSet{0, [](int, const QString&) { return QVariant(); }});
    r.addDataSet(QStringLiteral("Daten"), DataSet::fromRecords({{{QStringLiteral("Name"), QStringLiteral("Linde")}}}));
    QStringList asked;
    // Leaving value untouched is how the callback says that it does not know a name; the field
    // then stays as written. The list of names shows which lookups get this far.
    r.variables = [&asked](const QString& name, QVariant& value) {
        asked << name;
        if (name == u"DATUM")
            value = QStringLiteral("01.02.2024");
    };
    ReportPage& page = r.addPage();
    Band& title = page.addBand(BandKind::ReportTitle, 20);
    title.addText({0, 0, 500, 16}, QStringLiteral("[DATUM] [UNBEKANNT] [Leer.Name]|[Daten.Name] [Daten.Fehlt] [Page]/[TotalPages]"));
    title.addText({0, 16, 500, 16}, QStringLiteral("[DATUM] wörtlich")).literal();
    const PreparedReport p = prepareReport(r);
    EXPECT_EQ(p.pageTexts(0), (QStringList{QStringLiteral("01.02.2024 [UNBEKANNT] |Linde [Daten.Fehlt] 1/1"),
                                           QStringLiteral("[DATUM] wörtlich")}));
    EXPECT_TRUE(asked.contains(QStringLiteral("UNBEKANNT")));
    // A field that a data set answers must not reach the callback, so a variable cannot take its
    // place.
    EXPECT_FALSE(asked.contains(QStringLiteral("Daten.Name")));
}

TEST(ReportLayout, PagePictureAndFieldsPositionedOverIt) {
    Report r;
    int loaded = 0;
    // Counts the calls so that the test can tell a reused picture from one loaded again for the
    // second page, which asks for the same name.
    r.pictures = [&loaded](const QString& name) {
        ++loaded;
        QImage i(1586, 2250, QImage::Format_RGB32);
        i.fill(name == u"Formular.Seite1" ? Qt::white : Qt::red);
        return i;
    };
    for (int n = 0; n < 2; ++n) {
        // The margins are not zero on purpose. 2.65 mm are about 10 units, so an overlay wrongly
        // placed from the margin instead of the paper's edge would miss the positions checked
        // below.
        ReportPage& form = r.addPage(QPageLayout::Portrait, {2.65, 1.32, 2.65, 2.65});
        form.pictureName = QStringLiteral("Formular.Seite1");
        // An overlay band of height 0 still places its items; their position does not depend on
        // the band's height.
        form.addBand(BandKind::Overlay, 0).addText({210, 220, 163, 16}, QStringLiteral("Muster, Max"));
    }
    const PreparedReport p = prepareReport(r);
    ASSERT_EQ(p.pageCount(), 2);
    EXPECT_EQ(loaded, 1); // once per name
    const PreparedPage& page = p.pages[0];
    // The picture comes first in the list and the field after it, and the picture covers the whole
    // paper, margins included.
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[0].kind, ItemKind::Picture);
    EXPECT_EQ(page.items[0].rect, QRectF(QPointF(0, 0), page.paper));
    // Positions over a page picture are given on a grid of 793 by 1125, half the picture's pixel
    // size, and scaled to the paper separately in each direction. On A4, at about 793.7 by 1122.5
    // units, 220 down becomes roughly 219.5.
    EXPECT_NEAR(page.items[1].rect.left(), 210 * page.paper.width() / 793, 1e-9);
    EXPECT_NEAR(page.items[1].rect.top(), 220 * page.paper.height() / 1125, 1e-9);
}

TEST(ReportPdf, TextIsSearchableInDejaVuAtItsPlace) {
    QTemporaryDir dir;
    const QString file = tempPath(dir, QStringLiteral("Bericht.pdf"));
    const PreparedReport p = prepareReport(sampleRoomReport(60));
    QString cause;
    ASSERT_TRUE(exportPdf(p, file, &cause)) << cause.toStdString();

    const QStringList pages = pdfPages(file);
    ASSERT_EQ(pages.size(), p.pageCount());
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Raumweise Heizlastberechnung (Beispiel)")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Projekt: Haus Linde")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Normaußentemperatur:")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("-12 °C")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Küche 1.01")));
    // QString::arg replaces each occurrence of the same marker, so one argument fills both
    // numbers, as the last page needs.
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Seite %1 von %1").arg(p.pageCount())));
    for (const QString& f : pdfFonts(file))
        EXPECT_TRUE(f.contains(QStringLiteral("DejaVuSans")) && f.endsWith(QStringLiteral(" yes"))) << f.toStdString();
    // The loop above would pass without checking anything if the list of fonts were empty.
    EXPECT_FALSE(pdfFonts(file).isEmpty());

    // Row 20: heat load 227 + 2143 W, printed "2.370".
    const QList<PdfPage> words = pdfWords(file);
    ASSERT_EQ(words.size(), p.pageCount());
    EXPECT_NEAR(words[0].size.width(), 841.89, 0.5); // A4 landscape, in whole points
    EXPECT_NEAR(words[0].size.height(), 595.28, 0.5);
    // Index 19 is row 20, since the records count from 0. The row is expected on the first page,
    // where its words are looked up.
    const QVariantHash room = sampleRooms(60).at(19);
    const QString load = formatValue(room.value(QStringLiteral("BerechnRaumHeizL")), QStringLiteral("%2.0n"));
    // The dot proves that the value is large enough to be grouped, so the search below really
    // covers the thousands separator.
    ASSERT_TRUE(load.contains(QLatin1Char('.'))) << load.toStdString();
    const QRectF name = words[0].find(room.value(QStringLiteral("RaumName")).toString());
    ASSERT_FALSE(name.isEmpty());
    // The room name starts in its column (left margin 10 mm, then the column, then the text gap).
    EXPECT_NEAR(name.left(), pt(mmToUnits(10) + kSampleColumnRaum + kTextGapX), 1.0);
    // The heat load stands right-aligned in its column, on the same line.
    const QRectF value = [&] {
        for (const PdfWord& w : words[0].words)
            if (w.text == load && qAbs(w.box.center().y() - name.center().y()) < 2)
                return w.box;
        return QRectF();
    }();
    ASSERT_FALSE(value.isEmpty()) << load.toStdString();
    // 70 is the width of the column. Right-aligned text ends one text gap before the column's
    // right edge, so that edge is measured and not the left one, which moves with the number of
    // digits.
    EXPECT_NEAR(value.right(), pt(mmToUnits(10) + kSampleColumnHeizlast + 70 - kTextGapX), 1.5);
}

TEST(ReportPdf, FormFieldLandsOnItsPlaceOverThePagePicture) {
    Report r;
    QImage form(1586, 2250, QImage::Format_RGB32);
    form.fill(Qt::white);
    ReportPage& page = r.addPage();
    // Setting the picture directly needs no pictures callback, and the field is scaled from the
    // same 793 by 1125 grid as with a named picture.
    page.picture = form;
    page.addBand(BandKind::Overlay, 0).addText({701, 395, 12, 16}, QStringLiteral("x"));
    QTemporaryDir dir;
    const QString file = tempPath(dir, QStringLiteral("Formular.pdf"));
    ASSERT_TRUE(exportPdf(prepareReport(r), file));
    const QList<PdfPage> words = pdfWords(file);
    ASSERT_EQ(words.size(), 1);
    const QRectF x = words[0].find(QStringLiteral("x"));
    ASSERT_FALSE(x.isEmpty());
    // The factor goes from the form's grid straight to PDF points of an A4 page. 701 alone lands
    // at about 526 points, and the text gap is added before scaling because it belongs to the grid
    // as well.
    EXPECT_NEAR(x.left(), (701 + kTextGapX) * 595.28 / 793, 1.0);
    // The box is 16 high, so its middle lies 8 below the top: 403 on the grid, about 301.6 points
    // on the page.
    EXPECT_NEAR(x.center().y(), (395 + 8) * 841.89 / 1125, 2.0);
}

TEST(ReportPdf, FailedExportKeepsTheEarlierFileAndLeavesNothingPartial) {
    QTemporaryDir dir;
    const QString file = tempPath(dir, QStringLiteral("Bericht.pdf"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alte Fassung");
    old.close();
    const PreparedReport p = prepareReport(sampleRoomReport(5));

    QString cause;
    // A failing rename stops the export at the moment the new file should take the old one's
    // place, the last point at which the earlier file could be lost. No fatal check stands between
    // setting and clearing the hook: it would leave the test early with the hook still set.
    platform::setRenameHook([](const QString&, const QString&) { return false; });
    EXPECT_FALSE(exportPdf(p, file, &cause));
    platform::setRenameHook({});
    EXPECT_FALSE(cause.isEmpty());
    QFile check(file);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("alte Fassung"));
    // The exact list of files shows that nothing half-written stays next to the old report.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Bericht.pdf")});

    platform::setWritableCheck([](const QString&) { return false; });
    EXPECT_FALSE(exportPdf(p, file, &cause));
    // Cleared before the next two exports, which have to reach the missing directory and the real
    // file.
    platform::setWritableCheck({});
    EXPECT_EQ(cause, QStringLiteral("Keine Schreibberechtigung (Verzeichnis oder Datei schreibgeschützt)."));

    EXPECT_FALSE(exportPdf(p, dir.filePath(QStringLiteral("fehlt/Bericht.pdf")), &cause));
    EXPECT_EQ(cause, QStringLiteral("Das Verzeichnis existiert nicht."));

    // A good export replaces the earlier file, readable by the owner only.
    EXPECT_TRUE(exportPdf(p, file, &cause));
    EXPECT_TRUE(pdfText(file).contains(QStringLiteral("Haus Linde")));
    EXPECT_EQ(QFile::permissions(file) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Bericht.pdf")});
}

TEST(ReportPrint, GoesThroughTheSinkThatTestsReplace) {
    QTemporaryDir dir;
    PrinterHook printer(dir.filePath(QStringLiteral("Drucker")));
    const PreparedReport p = prepareReport(sampleRoomReport(80));
    {
        // The inner hook takes over while it is in scope, and its end hands printing back to the
        // outer one. The single job found in the outer hook below is therefore the second print
        // alone.
        PrinterHook inner(dir.filePath(QStringLiteral("Innen")));
        ASSERT_TRUE(printReport(p));
        EXPECT_EQ(inner.jobs().size(), 1);
    }
    ASSERT_TRUE(printReport(p));
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(printer.jobs()[0].title, QStringLiteral("Raumheizlast Beispiel"));
    EXPECT_EQ(printer.jobs()[0].pages, p.pageCount());
    EXPECT_EQ(pdfPages(printer.jobs()[0].file).size(), p.pageCount());
    QString cause;
    // A report without pages is refused with a reason instead of being sent as an empty job.
    EXPECT_FALSE(printReport(PreparedReport(), &cause));
    EXPECT_FALSE(cause.isEmpty());
}

TEST(ReportPreviewWindow, PagesPrintsAndExports) {
    QTemporaryDir dir;
    PrinterHook printer(dir.filePath(QStringLiteral("Drucker")));
    platform::MessageHook boxes;
    const PreparedReport p = prepareReport(sampleRoomReport(80));
    ReportPreview preview(p);
    preview.setExportPath(dir.filePath(QStringLiteral("Vorschlag.pdf")));
    // Label and buttons are looked up by object name, so renaming one of them in the window breaks
    // this test.
    const auto* label = preview.findChild<QLabel*>(QStringLiteral("LabSeite"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Seite 1 von %1").arg(p.pageCount()));
    preview.findChild<QPushButton*>(QStringLiteral("BtnNaechsteSeite"))->click();
    EXPECT_EQ(label->text(), QStringLiteral("Seite 2 von %1").arg(p.pageCount()));
    preview.findChild<QPushButton*>(QStringLiteral("BtnLetzteSeite"))->click();
    // currentPage counts from 0 while the label counts from 1. On the last page the button for the
    // next page has to be disabled.
    EXPECT_EQ(preview.currentPage(), p.pageCount() - 1);
    EXPECT_FALSE(preview.findChild<QPushButton*>(QStringLiteral("BtnNaechsteSeite"))->isEnabled());
    for (int z = 0; z < 7; ++z)
        preview.setZoomChoice(z); // renders at every zoom
    const auto* view = preview.findChild<QLabel*>(QStringLiteral("ImSeite"));
    EXPECT_FALSE(view->pixmap().isNull());

    preview.findChild<QPushButton*>(QStringLiteral("BtnDrucken"))->click();
    EXPECT_EQ(printer.jobs().size(), 1);

    // Export: the file dialog offers the suggested file and the chosen one is written.
    const QString chosen = dir.filePath(QStringLiteral("Gewaehlt.pdf"));
    QString offered;
    {
        // The guard answers the dialog in place of a user: it notes the file offered, selects
        // another one and accepts. Selecting must come before accepting, because the preview takes
        // the path from the dialog. The block ends the guard right after the click.
        platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            auto* f = qobject_cast<QFileDialog*>(&d);
            if (!f)
                return std::nullopt;
            offered = f->selectedFiles().value(0);
            f->selectFile(chosen);
            return QDialog::Accepted;
        });
        preview.findChild<QPushButton*>(QStringLiteral("BtnExport"))->click();
    }
    EXPECT_EQ(offered, dir.filePath(QStringLiteral("Vorschlag.pdf")));
    EXPECT_TRUE(pdfText(chosen).contains(QStringLiteral("Haus Linde")));
    // No message may have appeared so far. This also lets the check further down expect exactly
    // one caption, that of the failed export.
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A failed export says so and keeps the window.
    EXPECT_FALSE(preview.exportTo(dir.filePath(QStringLiteral("fehlt/x.pdf"))));
    ASSERT_EQ(boxes.captions(), QStringList{QStringLiteral("Fehler")});
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("Das Verzeichnis existiert nicht.")));
}

TEST(ReportPreviewWindow, ShowPreviewRunsModallyThroughTheDialogHook) {
    bool seen = false;
    // The hook's answer becomes the result of the modal run, so the test does not wait for a user.
    // It also sees the dialog itself, and the cast confirms that it is the preview.
    platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
        seen = dynamic_cast<ReportPreview*>(&d) != nullptr;
        return QDialog::Accepted;
    });
    EXPECT_EQ(showPreview(prepareReport(sampleRoomReport(3))), QDialog::Accepted);
    EXPECT_TRUE(seen);
}

// ---- Texts fit their boxes: smaller or in lines, never cut ------------------------------------------

namespace {

// Units on the paper to PDF points.
QRectF inPoints(const QRectF& units) {
    return QRectF(pt(units.x()), pt(units.y()), pt(units.width()), pt(units.height()));
}

// The placed text item of that text on the first page.
const PlacedItem* placed(const PreparedReport& p, const QString& text) {
    for (const PlacedItem& i : p.pages[0].items)
        if (i.kind == ItemKind::Text && i.text == text)
            return &i;
    return nullptr;
}

} // namespace

TEST(ReportFit, LongTextsAreShrunkOrWrappedAndStandWholeInTheirBoxes) {
    struct Fall {
        const char* sFall;
        QRectF box;
        const char* sText;
        qreal points;
        bool wrapped;       // the item wraps by definition (a table cell that grows)
        bool rightAligned;
        bool shrunk;        // expected: printed smaller
        bool inLines;       // expected: broken into lines by the layout
    };
    // Wrapping by definition and breaking by the layout are separate things: "113" sits in a
    // wrapping cell but is only made smaller, while the single long word is made smaller and still
    // needs breaking. The last row is the counterexample that must not be touched.
    const Fall faelle[] = {
        {"a generator entry longer than its right-aligned value box", {458, 0, 260, 18},
         "Gas-Brennwertkessel Baujahr 2019; Heizkreis Süd>>>Einzel", 10, false, true, true, false},
        {"a three-digit room number in a narrow growing cell", {0, 30, 18, 13}, "113", 7, true, false, true, false},
        {"a capital umlaut in a box lower than its line", {0, 50, 60, 12}, "Öl", 8, false, false, true, false},
        {"a label one colon too wide", {0, 70, 95, 12}, "Außentemperatur:", 8, false, false, true, false},
        {"one word too long for its growing cell even small", {100, 30, 30, 13}, "Überdimensionierungsfaktor", 7,
         true, false, true, true},
        {"a sentence far too long for its box", {100, 90, 80, 14},
         "Zentrale Pumpe für mehrere Heizkreise mit Differenzdruckregler", 8, false, false, true, true},
        {"a text that fits keeps its size", {300, 90, 200, 14}, "Heizkreis: HK 1", 8, false, false, false, false},
    };
    Report r;
    ReportPage& page = r.addPage(QPageLayout::Portrait);
    Band& band = page.addBand(BandKind::ReportTitle, 150);
    for (const Fall& f : faelle) {
        // The definitions share one band without overlapping, so a box that grows does not have to
        // push another one. Literal keeps the texts free of field lookup, and they can be found
        // again unchanged.
        Item& i = band.addText(f.box, QString::fromUtf8(f.sText)).literal().pointSize(f.points);
        if (f.wrapped)
            i.wrapped();
        if (f.rightAligned)
            i.aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
    const PreparedReport p = prepareReport(r);
    ASSERT_EQ(p.pageCount(), 1);
    // The streamed message is evaluated only when the check fails, so first() is not called on an
    // empty list.
    EXPECT_TRUE(overfullTexts(p).isEmpty()) << overfullTexts(p).first().text.toStdString();

    QTemporaryDir dir;
    const QString file = tempPath(dir, QStringLiteral("Passen.pdf"));
    ASSERT_TRUE(exportPdf(p, file));
    const QList<PdfPage> words = pdfWords(file);
    ASSERT_EQ(words.size(), 1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sFall);
        const QString text = QString::fromUtf8(f.sText);
        const PlacedItem* i = placed(p, text);
        ASSERT_NE(i, nullptr);
        const qreal size = p.styleOf(*i).font.pointSizeF();
        // Compares two truth values, so it fails both when a text that should shrink keeps its
        // size and when one that fits is made smaller.
        EXPECT_EQ(size < f.points, f.shrunk) << size;
        // On a page without a picture there is a lower limit to shrinking; a text that does not
        // fit at that size is broken into lines instead.
        EXPECT_GE(size, f.points * kMinShrink - 1e-9);
        const auto fitted = std::find_if(p.fittedTexts.begin(), p.fittedTexts.end(),
                                         [&](const TextFit& t) { return t.text == text; });
        // A text is listed exactly when the layout changed it, by size or by breaking. The entry
        // must agree with the style of the placed item, as both describe the same result.
        EXPECT_EQ(fitted != p.fittedTexts.end(), f.shrunk || f.inLines);
        if (fitted != p.fittedTexts.end()) {
            EXPECT_EQ(fitted->wrapped, f.inLines);
            EXPECT_DOUBLE_EQ(fitted->definedPointSize, f.points);
            EXPECT_DOUBLE_EQ(fitted->pointSize, size);
        }
        // Every word of the text is drawn inside its box: nothing runs over the edge and is cut.
        EXPECT_TRUE(words[0].standsIn(text, inPoints(i->rect))) << qPrintable(text);
        // Broken lines need more room, so here the box itself grows. Over a page picture it must
        // not, as a later test checks.
        if (f.inLines) {
            EXPECT_GT(i->rect.height(), f.box.height());
        }
    }
}

// A column of lines whose texts may be long (an address): each shrinks to no less than its smallest
// size and then breaks into lines; the lines under it move down with it, the items beside it stay,
// and the band grows to hold them.
TEST(ReportFit, AFlowingColumnBreaksAtItsSmallestSizeAndPushesItsLinesDown) {
    Report r;
    ReportPage& page = r.addPage(QPageLayout::Portrait);
    Band& band = page.addBand(BandKind::ReportTitle, 40);
    // Too long for 120 units even at 7 points, which forces the step from shrinking to breaking.
    const QString sLang = QStringLiteral("Müller-Lüdenscheidt-Hohenstein, Karl-Theodor Maria Friedrich");
    band.addText({0, 0, 120, 13}, QStringLiteral("Antragsteller")).literal().bold().shrinksTo(7).flowing();
    band.addText({0, 13, 120, 13}, sLang).literal().shrinksTo(7).flowing();
    band.addText({0, 26, 120, 13}, QStringLiteral("Obere Hauptstraße 1")).literal().shrinksTo(7).flowing();
    // Starts at the same height as the street but is not flowing, so it shows that only the column
    // moves.
    band.addText({130, 26, 120, 13}, QStringLiteral("Gebäude")).literal();
    page.addBand(BandKind::Summary, 13).addText({0, 0, 120, 13}, QStringLiteral("Darunter")).literal();
    const PreparedReport p = prepareReport(r);
    EXPECT_TRUE(overfullTexts(p).isEmpty());
    const PlacedItem* name = placed(p, sLang);
    const PlacedItem* strasse = placed(p, QStringLiteral("Obere Hauptstraße 1"));
    const PlacedItem* gebaeude = placed(p, QStringLiteral("Gebäude"));
    const PlacedItem* darunter = placed(p, QStringLiteral("Darunter"));
    // Checks the pointers together before they are used; the test stops here if one of the texts
    // was not placed.
    ASSERT_TRUE(name && strasse && gebaeude && darunter);
    EXPECT_DOUBLE_EQ(p.styleOf(*name).font.pointSizeF(), 7);
    EXPECT_TRUE(p.styleOf(*name).wordWrap);
    EXPECT_GT(name->rect.height(), 13);
    // As defined, the street begins where the name ends, at 13 + 13 = 26. That contact has to
    // survive the name's growth, without overlap or gap.
    EXPECT_NEAR(strasse->rect.top(), name->rect.bottom(), 1e-9);
    // The street only moves. It fits as it is and keeps the default size of 8 points, although it
    // is allowed to shrink to 7.
    EXPECT_DOUBLE_EQ(p.styleOf(*strasse).font.pointSizeF(), 8);
    EXPECT_NEAR(gebaeude->rect.top(), name->rect.top() + 13, 1e-9) << "beside the column, it stays";
    // The street's defined bottom is 39 in a band of 40, so a push of more than one unit takes it
    // past the band's edge. The summary stays clear of it only if the band grows too.
    EXPECT_GE(darunter->rect.top(), strasse->rect.bottom() - 1e-9);
}

TEST(ReportFit, TextsOverAPagePictureKeepTheirBoxes) {
    // Fields of a printed form: the drawing's lines lie around each box, so a long text is printed
    // smaller and in lines inside it (below kMinShrink where it must), never in a grown box.
    struct Fall {
        const char* sFall;
        QRectF box;
        const char* sText;
        bool inLines;
    };
    const Fall faelle[] = {
        {"a name too long for one line even small", {285, 512, 139, 16.4},
         "Heizkreis Fußbodenheizung Obergeschoss Süd", true},
        {"one long word and more", {438, 512, 136, 16.4}, "Fußbodenheizungsverteilerkreis Dachgeschoss Westen", true},
        {"a name a little too long", {586, 512, 134, 16.4}, "Heizkreis Dachgeschoss", false},
    };
    Report r;
    ReportPage& page = r.addPage();
    page.picture = QImage(793, 1125, QImage::Format_RGB32);
    page.picture.fill(Qt::white);
    Band& b = page.addBand(BandKind::Overlay, 0);
    for (const Fall& f : faelle)
        b.addText(f.box, QString::fromUtf8(f.sText)).literal().pointSize(9);
    const PreparedReport p = prepareReport(r);
    EXPECT_TRUE(overfullTexts(p).isEmpty());
    QTemporaryDir dir;
    const QString file = tempPath(dir, QStringLiteral("Formular.pdf"));
    ASSERT_TRUE(exportPdf(p, file));
    const QList<PdfPage> words = pdfWords(file);
    ASSERT_EQ(words.size(), 1);
    // Converts the form's grid to units on the paper, as the layout does, so that the boxes can be
    // compared in the same measure.
    const qreal sx = p.pages[0].paper.width() / 793, sy = p.pages[0].paper.height() / 1125;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sFall);
        const QString text = QString::fromUtf8(f.sText);
        const PlacedItem* i = placed(p, text);
        ASSERT_NE(i, nullptr);
        const QRectF box(f.box.x() * sx, f.box.y() * sy, f.box.width() * sx, f.box.height() * sy);
        // The height must equal the scaled box even for the texts broken into lines; this is what
        // separates form fields from items on an ordinary page.
        EXPECT_NEAR(i->rect.height(), box.height(), 1e-9);
        const auto fitted = std::find_if(p.fittedTexts.begin(), p.fittedTexts.end(),
                                         [&](const TextFit& t) { return t.text == text; });
        // All three texts are too long at 9 points, so each must have an entry. The check is fatal
        // because the iterator is used right after it.
        ASSERT_NE(fitted, p.fittedTexts.end());
        EXPECT_EQ(fitted->wrapped, f.inLines);
        EXPECT_LT(fitted->pointSize, 9);
        EXPECT_TRUE(words[0].standsIn(text, inPoints(box), 0)) << qPrintable(text);
    }
}

TEST(ReportFit, ACapitalUmlautKeepsItsDotsInALowBox) {
    // "Öl" and "Ol" in the same low box must look different on paper: the dots are drawn.
    QTemporaryDir dir;
    QImage seiten[2];
    int n = 0;
    // The order matters below: picture 0 shows the umlaut, picture 1 the plain letter. Box, size
    // and position are the same for both, so a difference can only come from the text.
    for (const QString& text : {QStringLiteral("Öl"), QStringLiteral("Ol")}) {
        Report r;
        ReportPage& page = r.addPage(QPageLayout::Portrait);
        page.addBand(BandKind::ReportTitle, 40).addText({0, 10, 40, 12}, text).literal().pointSize(8);
        const QString file = tempPath(dir, QStringLiteral("U%1.pdf").arg(n));
        ASSERT_TRUE(exportPdf(prepareReport(r), file));
        seiten[n] = pdfPageImage(file, 1, 300);
        ASSERT_FALSE(seiten[n].isNull());
        ++n;
    }
    // The box on the paper at 300 dpi, with a few dots around it.
    const qreal dots = 300.0 / kUnitsPerInch;
    // The item sits 10 units below the top margin, which is added before scaling. With 96 units to
    // the inch there are 3.125 dots per unit, so the box measures 125 by 37.5 dots before it is
    // widened to whole pixels and given its border.
    const QRect box = QRectF(mmToUnits(10) * dots, (mmToUnits(10) + 10) * dots, 40 * dots, 12 * dots)
                          .toAlignedRect()
                          .adjusted(-4, -4, 4, 4);
    EXPECT_NE(seiten[0].copy(box), seiten[1].copy(box));
    // The dots lie above the O's top, inside the box.
    const auto dunkelOben = [&](const QImage& i) {
        int dunkel = 0;
        for (int y = box.top(); y < box.top() + box.height() / 3 + 4; ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                dunkel += qGray(i.pixel(x, y)) < 128 ? 1 : 0;
        return dunkel;
    };
    EXPECT_GT(dunkelOben(seiten[0]), dunkelOben(seiten[1]));
}
