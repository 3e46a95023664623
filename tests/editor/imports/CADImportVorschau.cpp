// Shows the editor window on the heating-curve project of HeizkurveFixture.h with the menu entry
// "Import CAD aus XML-Datei" and tamber.so in the program folder, for a walk under a real X
// server: cad_vorschau. The file dialog opens in the folder of the tests' sample house. Not a
// test; the temporary program folder goes when the window closes.
#include "common/TIoDataQor.h"
#include "editor/frame/TFrmVol.h"
#include "tests/editor/heatcurve/HeizkurveFixture.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velqor"));
    TempProgramFolder ordner(TempProgramFolder::Databases::WithMasterData);
    ordner.declareAliases();
    EditorFormate formate;
    HeizkurveFixture::Schreibe(QStringLiteral("qor_temp"));
    ordner.writeFile(QStringLiteral("Qor_P.ini"), "QOR-Anwenderspezifische Einstellungen\nRWert=1,0\nAWert=0,2\n"
                                                  "Flaechenfaktor=1,25\nVorgabeMassenStromV=2,0\nShowCADImport=1\n");
    QFile::copy(QStringLiteral(QOR_TAMBER), ordner.file(QStringLiteral("tamber.so")));
    // The component's file dialog starts in the home folder.
    qputenv("HOME", QFile::encodeName(QStringLiteral(QOR_TAMBER_TESTDATEN)));
    TIoDataQor rec;
    rec.iToDo = 2;
    rec.sProjektID = HeizkurveFixture::sPjId;
    rec.sProjektName = QStringLiteral("CAD Musterweg");
    rec.dAussenTempNorm = -12;
    TFrmVol frm(&rec);
    frm.show();
    return app.exec();
}
