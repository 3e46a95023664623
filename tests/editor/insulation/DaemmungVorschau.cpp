// Shows the editor window on the insulation project of DaemmungFixture.h (walls, a window and a
// cellar ceiling) for a look under a real X server: daemmung_vorschau (daemmung_vorschau --kfw:
// the package confirmation). Not a test; the temporary program folder goes when the window closes.
#include "common/TIoDataQor.h"
#include "editor/frame/TFrmVol.h"
#include "editor/insulation/TFrmSetKfW.h"
#include "tests/editor/insulation/DaemmungFixture.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velqor"));
    // "--kfw": the confirmation of a package alone (the page offers no package button).
    if (argc > 1 && QByteArray(argv[1]) == "--kfw") {
        TFrmSetKfW dlg(nullptr);
        dlg.SetzePaket(QStringLiteral("EnEV-Paket"));
        dlg.show();
        return app.exec();
    }
    TempProgramFolder ordner(TempProgramFolder::Databases::WithMasterData);
    ordner.declareAliases();
    EditorFormate formate;
    DaemmungFixture::Schreibe(QStringLiteral("qor_temp"));
    TIoDataQor rec;
    rec.iToDo = 2;
    rec.sProjektID = DaemmungFixture::sPj;
    rec.sProjektName = QStringLiteral("Dämmung Lindenweg");
    rec.dAussenTempNorm = -12;
    TFrmVol frm(&rec);
    frm.show();
    return app.exec();
}
