// Shows the editor window on a project with one room described by three bodies (a room, a
// projection and a heated cellar part) for a look under a real X server: koerper_vorschau. Not a
// test; prints the temporary program folder, which goes when the window closes.
#include "common/Tabellenzeilen.h"
#include "common/TIoDataQor.h"
#include "editor/frame/TFrmVol.h"
#include "editor/volume/KoerperSaetze.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>

#include <cstdio>

namespace {

TKoerperZeile Koerper(const char* sID, const char* sLfdNr, const char* sCode, const char* sHiRi,
                      std::initializer_list<const char*> masse, const QString& sPj) {
    TKoerperZeile z;
    z.sID = QString::fromUtf8(sID);
    z.sLfdNr = QString::fromUtf8(sLfdNr);
    z.sKoerper = QString::fromUtf8(sCode);
    z.sPjId = sPj;
    z.sTyp = QStringLiteral("HH");
    z.sAZ = QStringLiteral("1");
    z.sHiRi = QString::fromUtf8(sHiRi);
    int c = KoerperSpalte::A;
    for (const char* m : masse)
        z.SetzeText(c++, QString::fromUtf8(m));
    return z;
}

} // namespace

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
                           {Koerper("K0000000000001", "001", "40", "N", {"4", "5", "", "", "", "", "2,5"}, sPj),
                            Koerper("K0000000000002", "002", "11", "S", {"4", "1,5", "2,75"}, sPj),
                            Koerper("K0000000000003", "003", "13", "O", {"3", "2", "2,5"}, sPj)});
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
