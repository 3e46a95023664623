// Shows the editor window on the heating-curve project of HeizkurveFixture.h (two boiler risers and
// a heat pump) for a look under a real X server: heizkurve_vorschau. With the argument "heizkreis"
// it shows the radiator circuit of HeizkreisFixture.h, ready for a calculation. Not a test; the
// temporary program folder goes when the window closes.
#include "common/TIoDataQor.h"
#include "editor/frame/TFrmVol.h"
#include "tests/editor/heatcurve/HeizkurveFixture.h"
#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velqor"));
    TempProgramFolder ordner(TempProgramFolder::Databases::WithMasterData);
    ordner.declareAliases();
    EditorFormate formate;
    HeizkurveFixture::Schreibe(QStringLiteral("qor_temp"));
    // The object and its climate station, for the heat-load estimate of the help menu.
    TQOR_DatenZeile daten;
    daten.sID = HeizkurveFixture::sPjId;
    daten.sProjektname = QStringLiteral("Heizkurve Musterweg");
    daten.sStrasseObj = QStringLiteral("Lindenweg 3");
    daten.sPLZObj = QStringLiteral("01099");
    daten.sOrtObj = QStringLiteral("Dresden");
    daten.sKlimaOrtObj = QStringLiteral("Dresden-Klotzsche");
    daten.sKlimaTempObj = QStringLiteral("-12");
    daten.sKlimaOrtPLZ = QStringLiteral("01099");
    FuegeZeilenEin<TQOR_DatenZeile>(QStringLiteral("qor_temp"), {daten});
    TIoDataQor rec;
    rec.iToDo = 2;
    rec.sProjektID = HeizkurveFixture::sPjId;
    rec.sProjektName = QStringLiteral("Heizkurve Musterweg");
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("heizkreis")) {
        HeizkreisFixture::Schreibe(QStringLiteral("qor_temp"));
        rec.sProjektID = HeizkreisFixture::sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
    }
    rec.dAussenTempNorm = -12;
    TFrmVol frm(&rec);
    frm.show();
    return app.exec();
}
