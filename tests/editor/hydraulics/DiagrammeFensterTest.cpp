// The result diagrams in the real editor window: the circuit's charts after a calculation, the
// diagram page with its circuit list, range check, clipboard and report page; the replacement
// counts' buttons and the scheme grid on the clipboard.

#include "editor/hydraulics/TDiagramme.h"

#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"
#include "editor/rooms/RaeumeDienst.h"
#include "platform/chart/BarChart.h"
#include "platform/report/ReportPreview.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/BerichtPruefung.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtAusgabe.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace F = HeizkreisFixture;

namespace {

// Drives the diagram functions through the real editor window by clicking its buttons and reading
// back charts, message boxes, clipboard, bitmap files and exported PDFs. The fixture writes two
// circuits and opens the window. Tests of calculated charts then select a circuit, run one timer
// tick and press the results button, since the charts and replacement counts come from that
// calculation. Boxes collect in the shared hook, which has to be cleared between steps because the
// checks compare the complete list of captions. Paths handed to the shell collect in a list of
// their own.
const QString sTemp = QStringLiteral("qor_temp");

class DiagrammeFenster : public EditorFensterTest {
protected:
    DiagrammeFenster() {
        F::Schreibe(sTemp);
        // A second circuit whose name begins with the first one's.
        TQOR_VolumenZeile k = F::Kreis();
        // The copy needs its own ID to be a separate circuit. With the longer name beside it, a
        // lookup by prefix would fit both circuits, so only a comparison of the whole name finds
        // the right one.
        k.sHKID = QStringLiteral("73717800000019");
        k.sHKName = F::sHKName + QStringLiteral(" 2");
        FuegeZeilenEin(sTemp, QList<TQOR_VolumenZeile>{k});
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
        rec.dAussenTempNorm = -12;
        Oeffne();
        // Files the editor wants opened are only noted here, and true reports success, so no
        // external program starts during a test.
        platform::setShellHook([this](const QString& s, const QStringList&) {
            geoeffnet << s;
            return true;
        });
    }
    // The hook captures this and would outlive the fixture, so it has to be taken out before the
    // object is gone.
    ~DiagrammeFenster() override { platform::setShellHook({}); }
    // Brings the window to a calculated circuit and leaves the hook empty for the caller. A fatal
    // assertion leaves only this helper, and the calling test still runs on.
    void Berechne() {
        ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(F::sHKID));
        // The tick is called directly, so the test doesn't depend on the timer's interval or on a
        // running event loop.
        frm->Timer1Timer();
        Kind<QPushButton>(*frm, "BtnErgebnisse")->click();
        ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        hook.clear();
    }
    // Expects exactly one box since the last clear, so a caller must have emptied the hook first.
    // The image check only proves a new copy if the clipboard was cleared before the click.
    void ErwarteKopiert() {
        EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
        ASSERT_FALSE(hook.shown().isEmpty());
        EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("In die Zwischenablage kopiert."));
        EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
        hook.clear();
    }
    QStringList geoeffnet;
    // Gives null when the window has no child of this type and name, and callers dereference the
    // result unchecked.
    template <class W> W* Element(const char* sName) { return frm->findChild<W*>(QString::fromLatin1(sName)); }
    // Turns each bar into "label=value" in chart order, so one list comparison covers labels,
    // values and order. QString::number keeps six significant digits, so smaller differences don't
    // show.
    QStringList Balken(const char* sChart) {
        QStringList l;
        for (const auto& [s, d] : Element<platform::BarChart>(sChart)->bars())
            l << s + QLatin1Char('=') + QString::number(d);
        return l;
    }
};

TEST_F(DiagrammeFenster, CalculatedCircuitShowsItsChartsAndTheDiagramPageFiltersAndPrints) {
    ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(F::sHKID));
    frm->Timer1Timer();
    Element<QPushButton>("BtnErgebnisse")->click();
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    // Four radiators with their oversizing, largest first; three rooms by specific load.
    const QStringList ueberD = Balken("DBChart2");
    ASSERT_EQ(ueberD.size(), 4);
    EXPECT_EQ(Balken("DBChart1").size(), 3);

    // The diagram page: the current circuit by its whole name, its rows without the range.
    platform::activatePage(frm->TabProjekt);
    platform::activatePage(Kind<QWidget>(*frm, "TabDrucken"));
    platform::activatePage(Kind<QWidget>(*frm, "TabDiagramme"));
    auto* kreise = Element<QComboBox>("CBHK4UD");
    ASSERT_EQ(kreise->count(), 3);
    EXPECT_EQ(kreise->currentText(), F::sHKName);
    // Without a range the page must show the same bars in the same order as the circuit's own
    // chart, which makes ueberD the reference for the junk inputs below.
    EXPECT_EQ(Balken("DBChart4"), ueberD);

    // Junk in a range combo, also what a number reading of Qt or C would take: the field's box
    // alone (no database error), and the chart stays.
    auto* von = Element<QComboBox>("CBFilter1");
    auto* bis = Element<QComboBox>("CBFilter2");
    // One handler checks both fields. Each field is emptied again after its turn, so that the box
    // seen for the second one can't come from junk left in the first.
    for (QComboBox* feld : {von, bis})
        for (const char* sText : {"1;DROP", "inf", "nan", "-inf", "1e999"}) {
            hook.clear();
            feld->setEditText(QString::fromLatin1(sText));
            frm->Teil<TDiagramme>()->CBFilter1Change();
            EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")}) << sText;
            ASSERT_FALSE(hook.shown().isEmpty()) << sText;
            EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Ungültige Eingabe im Feld: Wertebereich.")) << sText;
            EXPECT_EQ(Balken("DBChart4"), ueberD) << sText;
            feld->setEditText(QString());
        }
    // The decimal comma must be read as 1.5, and the bound itself is excluded: a bar of exactly
    // 1.5 has to go. The upper field is empty at this point.
    von->setEditText(QStringLiteral("1,5"));
    frm->Teil<TDiagramme>()->CBFilter1Change();
    for (const QString& s : Balken("DBChart4"))
        EXPECT_GT(s.section(QLatin1Char('='), 1).toDouble(), 1.5) << qPrintable(s);

    // The last junk input's box is still recorded here and would spoil the comparison with a
    // single caption.
    hook.clear();
    Element<QPushButton>("BitBtn23")->click();
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("In die Zwischenablage kopiert."));

    // The report page in the preview, exported as a PDF; its bitmap is gone afterwards.
    const QString sPdf = tmp.file(QStringLiteral("Diagramm-Test.pdf"));
    // The expectations inside the dialog callback run only if a preview opens. Without this flag a
    // button that did nothing would skip them unnoticed.
    bool bVorschau = false;
    {
        platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            if (auto* p = dynamic_cast<platform::report::ReportPreview*>(&d)) {
                bVorschau = true;
                EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("UeberDim.bmp"))));
                EXPECT_EQ(NichtWieDefiniert(p->report()), QStringList());
                EXPECT_TRUE(p->exportTo(sPdf));
            }
            return 0;
        });
        // The click returns only after the callback has answered the preview, so the bitmap has to
        // exist inside the callback and be gone after this block.
        Element<QPushButton>("BtnDruckUeberD1")->click();
    }
    ASSERT_TRUE(bVorschau);
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("UeberDim.bmp"))));
    const QString t = pdfText(sPdf);
    for (const QString& s : {QStringLiteral("Grafische Darstellung der Überdimensionierung der Heizkörper"),
                             QStringLiteral("Projektbezeichnung:"), QStringLiteral("Abgleich Musterstraße"),
                             QStringLiteral("Filter: Heizkreis: #") + F::sHKName, QStringLiteral("Seite 1")})
        EXPECT_TRUE(t.contains(s)) << qPrintable(s);
    // The chart is the only image on the page.
    EXPECT_EQ(pdfImages(sPdf).size(), 1);
}

TEST_F(DiagrammeFenster, ReplacementCountsReportShowsTheChartWithoutFilterLine) {
    Berechne();
    const QString sBmp = tmp.file(QStringLiteral("AnzHKZumTausch.bmp"));
    const QString sPdf = tmp.file(QStringLiteral("AnzHK-Test.pdf"));
    bool bVorschau = false;
    {
        platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            if (auto* p = dynamic_cast<platform::report::ReportPreview*>(&d)) {
                bVorschau = true;
                EXPECT_TRUE(QFile::exists(sBmp));
                EXPECT_EQ(NichtWieDefiniert(p->report()), QStringList());
                EXPECT_TRUE(p->exportTo(sPdf));
            }
            return 0;
        });
        // This report has a bitmap name of its own, and its page must carry no filter line, unlike
        // the oversizing report.
        Kind<QPushButton>(*frm, "BitBtn29")->click();
    }
    ASSERT_TRUE(bVorschau);
    EXPECT_FALSE(QFile::exists(sBmp));
    const QString t = pdfText(sPdf);
    for (const QString& s : {QStringLiteral("Anzahl zu tauschender Heizkörper, ja nach Vorlauftemperatur"),
                             QStringLiteral("Projektbezeichnung:"), QStringLiteral("Abgleich Musterstraße"),
                             QStringLiteral("Seite 1")})
        EXPECT_TRUE(t.contains(s)) << qPrintable(s);
    EXPECT_FALSE(t.contains(QStringLiteral("Filter:")));
    EXPECT_EQ(pdfImages(sPdf).size(), 1);
}

TEST_F(DiagrammeFenster, ReplacementCountsGoToABitmapAndToTheClipboard) {
    Berechne();
    Kind<QPushButton>(*frm, "BitBtn27")->click();
    const QString sBmp = tmp.file(QStringLiteral("AnzHKTausch.bmp"));
    EXPECT_FALSE(QImage(sBmp).isNull());
    // The bitmap is written first and its path then passed to the shell, once. Unlike the reports'
    // bitmaps it stays on disk after the click.
    EXPECT_EQ(geoeffnet, QStringList{sBmp});
    QGuiApplication::clipboard()->clear();
    Kind<QPushButton>(*frm, "BitBtn28")->click();
    // Also shows that saving the bitmap raised no box, as the hook was last cleared in Berechne.
    ErwarteKopiert();
}

TEST_F(DiagrammeFenster, SchemeGridGoesToTheClipboard) {
    QGuiApplication::clipboard()->clear();
    // The grid is copied straight after opening, with no circuit selected or calculated by the
    // test.
    Kind<QToolButton>(*frm, "BtnUebersicht2ClpB")->click();
    ErwarteKopiert();
}

} // namespace
