// End to end in the real editor window: a calculated circuit's setting values leave through the
// results page's button as a PDF in both folders and are listed on "Erstellte Dokumente".

#include "editor/documents/TDokumente.h"

#include "common/Tabellenzeilen.h"
#include "editor/documents/Dokumentname.h"
#include "editor/rooms/RaeumeDienst.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Grid.h"

#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtAusgabe.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace F = HeizkreisFixture;
namespace HV = Spalten::QOR_HK_Ventile;

namespace {

const QString sTemp = QStringLiteral("qor_temp");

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
    frm->Timer1Timer();
    auto* rechne = Element<QPushButton>("BtnErgebnisse");
    ASSERT_TRUE(rechne && rechne->isEnabled());
    rechne->click();
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    const auto a = LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000031")}});
    ASSERT_FALSE(a->sVe.isEmpty());

    hook.answer(platform::Answer::Yes);
    Element<QPushButton>("BtnDruckEinstell")->click();
    const QString sDok = DokumentName(rec.sProjektName, F::sHKName, Berichtswort::Einstellwerte, F::sPjId);
    const QString sDrucke = tmp.file(QStringLiteral("PDFDrucke/") + sDok);
    const QString sArchiv = tmp.file(QStringLiteral("PDFArchiv/") + sDok);
    EXPECT_EQ(geoeffnet, QStringList{sDrucke});
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Information")});
    const QString sText = pdfText(sArchiv);
    for (const QString& s : {F::sHKName, QStringLiteral("Wohnen"), QStringLiteral("Kind"), QStringLiteral("Hobby"),
                             QStringLiteral("Thermostatventile - Ermittlung der Voreinstellwerte"), a->sVe})
        EXPECT_TRUE(sText.contains(s)) << qPrintable(s);
    EXPECT_TRUE(QFile::exists(sDrucke));

    frm->PageControl1->setCurrentWidget(frm->TabDok);
    auto* grd = Element<platform::Grid>("GrdDok");
    ASSERT_EQ(grd->rows(), 2);
    EXPECT_EQ(grd->cell(0, 1), sDok);
}

} // namespace
