// End to end in the real editor window: a calculated circuit's setting values leave through the
// results page's button as a PDF in both folders and are listed on "Erstellte Dokumente".

#include "editor/documents/TDokumente.h"

#include "common/Tabellenzeilen.h"
#include "editor/documents/Dokumentname.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"

#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtAusgabe.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

namespace F = HeizkreisFixture;
namespace HV = Spalten::QOR_HK_Ventile;

namespace {

const QString sTemp = QStringLiteral("qor_temp");

// Opens the editor on a project whose circuit is already in the database, so the rows and the
// project's identifier must be set before Oeffne. The shell hook notes each path that would be
// opened and reports success, so no viewer starts. It captures the fixture, and the destructor
// therefore takes it out again.
class DokumenteFenster : public EditorFensterTest {
protected:
    DokumenteFenster() {
        F::Schreibe(sTemp);
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
        rec.dAussenTempNorm = -12;
        Oeffne();
        platform::setShellHook([this](const QString& s, const QStringList&) {
            geoeffnet << s;
            return true;
        });
    }
    ~DokumenteFenster() override { platform::setShellHook({}); }
    template <class W> W* Element(const char* sName) { return frm->findChild<W*>(QString::fromLatin1(sName)); }

    QStringList geoeffnet;
};

TEST_F(DokumenteFenster, CalculatedSettingValuesAreWrittenArchivedAndListed) {
    ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(F::sHKID));
    // The timer's handler is called directly instead of waiting for it to fire; the results button
    // is then expected to be enabled.
    frm->Timer1Timer();
    auto* rechne = Element<QPushButton>("BtnErgebnisse");
    ASSERT_TRUE(rechne && rechne->isEnabled());
    rechne->click();
    // A box at this point means the calculation complained. Its captions go into the failure text,
    // and the test stops because the later checks need a result.
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    // The setting value is read back from the database and looked for in the PDF below, which ties
    // the printed report to the stored result without fixing a number here.
    const auto a = LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000031")}});
    ASSERT_FALSE(a->sVe.isEmpty());

    // The answer has to be ready before the click, because the question about archiving comes up
    // while the click is still being handled.
    hook.answer(platform::Answer::Yes);
    Element<QPushButton>("BtnDruckEinstell")->click();
    const QString sDok = DokumentName(rec.sProjektName, F::sHKName, Berichtswort::Einstellwerte, F::sPjId);
    const QString sDrucke = tmp.file(QStringLiteral("PDFDrucke/") + sDok);
    const QString sArchiv = tmp.file(QStringLiteral("PDFArchiv/") + sDok);
    // The working copy is the one opened, not the archived file. The text is read from the archive
    // below, so both copies are covered.
    EXPECT_EQ(geoeffnet, QStringList{sDrucke});
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Information")});
    const QString sText = pdfText(sArchiv);
    for (const QString& s : {F::sHKName, QStringLiteral("Wohnen"), QStringLiteral("Kind"), QStringLiteral("Hobby"),
                             QStringLiteral("Thermostatventile - Ermittlung der Voreinstellwerte"), a->sVe})
        EXPECT_TRUE(sText.contains(s)) << qPrintable(s);
    EXPECT_TRUE(QFile::exists(sDrucke));

    frm->PageControl1->setCurrentWidget(frm->TabDok);
    auto* grd = Element<platform::Grid>("GrdDok");
    // The header and the one document just archived.
    ASSERT_EQ(grd->rows(), 2);
    EXPECT_EQ(grd->cell(0, 1), sDok);
}

// A circuit renamed in the tree after its calculation: every circuit report printed at once names
// it as the tree now does, in its title and its footer, the shopping list without a row to buy too.
TEST_F(DokumenteFenster, ReportsAfterARenameInTheTreeNameTheCircuitAsItIsNow) {
    ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(F::sHKID));
    frm->Timer1Timer();
    Element<QPushButton>("BtnErgebnisse")->click();
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));

    THeizkreiseRaeume& r = *frm->Teil<THeizkreiseRaeume>();
    auto* baum = Kind<platform::Tree>(r, "Tree1");
    QTreeWidgetItem* k = baum->findNode(F::sHKID);
    ASSERT_TRUE(k);
    const QString sNeu = QStringLiteral("HK Heizkörper");
    k->setText(0, sNeu);
    // The item already carries the new name; the handler is called directly and gets the old one
    // as its second argument.
    r.Tree1Edited(k, F::sHKName);

    const struct {
        const char* sKnopf;
        QString sWort;
        const char* sTitel;
    } faelle[] = {
        {"BtnDruckEinstell", Berichtswort::Einstellwerte, "Ergebnis der optimierten Hydraulik"},
        {"BtnDruckRHzL", Berichtswort::Raumheizlast, "Raumweise Heizlastberechnung"},
        {"BtnDruckEinkauf", Berichtswort::Einkaufsliste, "Einkaufsliste"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sKnopf);
        // Emptied for each button, so that the single entry checked below belongs to this report
        // and not to the one before.
        geoeffnet.clear();
        // With No nothing is archived, but the report is still written and opened. The text is
        // therefore read from the opened path.
        hook.answer(platform::Answer::No);
        Element<QPushButton>(f.sKnopf)->click();
        ASSERT_EQ(geoeffnet.size(), 1);
        // The file name has to carry the new circuit name as well, not only the printed text.
        EXPECT_EQ(QFileInfo(geoeffnet.front()).fileName(),
                  DokumentName(rec.sProjektName, sNeu, f.sWort, F::sPjId));
        const QString sText = pdfText(geoeffnet.front());
        EXPECT_TRUE(sText.contains(QString::fromUtf8(f.sTitel))) << qPrintable(sText);
        // The title and the footer.
        EXPECT_GE(sText.count(QStringLiteral("Heizkreis: ") + sNeu), 2) << qPrintable(sText);
        // This needs an old name that is no part of the new one or of other text in the report;
        // keep that in mind when changing the fixture's names.
        EXPECT_FALSE(sText.contains(F::sHKName)) << qPrintable(sText);
    }
}

} // namespace
