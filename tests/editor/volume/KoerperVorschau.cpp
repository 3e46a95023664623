// Shows the editor window on a project with one room described by three bodies (a room, a
// projection and a heated cellar part) for a look under a real X server: koerper_vorschau. Not a
// test; prints the temporary program folder, which goes when the window closes.
#include "common/Zeilenschreiber.h"
#include "common/TIoDataQor.h"
#include "editor/frame/TFrmVol.h"
#include "editor/volume/KoerperSaetze.h"
#include "tests/editor/volume/Koerperbeispiel.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velqor"));
    TempProgramFolder ordner(TempProgramFolder::Databases::WithMasterData);
    ordner.declareAliases();
    EditorFormate formate;
    const QString sAlias = QStringLiteral("qor_temp");
    const QString sPj = QStringLiteral("73717845296789"), sHK = QStringLiteral("73717800000101"),
                  sRaum = QStringLiteral("73717800000201");
    TQOR_VolumenZeile kreis;
    kreis.sPjID = sPj;
    kreis.sHKID = sHK;
    kreis.sHKName = QStringLiteral("Nord");
    TQOR_VolumenZeile raum;
    raum.sPjID = sPj;
    raum.sHKID = sHK;
    raum.sRaumID = sRaum;
    raum.sRaumName = QStringLiteral("Wohnen");
    raum.sGeschoss = QStringLiteral("EG");
    raum.sRaumtemperatur = QStringLiteral("20");
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{kreis, raum});
    SpeichereKoerperZeilen(sAlias, {sPj, sHK, sRaum},
                           {KoerperBeispiel(sPj, "K0000000000001", "001", "40", {"4", "5", "", "", "", "", "2,5"}, "N", "1"),
                            KoerperBeispiel(sPj, "K0000000000002", "002", "11", {"4", "1,5", "2,75"}, "S", "1"),
                            KoerperBeispiel(sPj, "K0000000000003", "003", "13", {"3", "2", "2,5"}, "O", "1")});
    std::printf("%s\n", qPrintable(ordner.path()));
    std::fflush(stdout);
    TIoDataQor rec;
    rec.iToDo = 2;
    rec.sProjektID = sPj;
    rec.sProjektName = QStringLiteral("Körper Musterweg");
    rec.dAussenTempNorm = -12;
    TFrmVol frm(&rec);
    frm.show();
    return app.exec();
}
