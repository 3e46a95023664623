// Shows the envelope editor on a room with a few stored surfaces and the catalogue library in the
// program folder, for a look under a real X server: huelle_vorschau. Not a test; prints the
// temporary program folder, which goes when the window closes.
#include "editor/envelope/TFrmMain.h"

#include "common/Zeilenschreiber.h"
#include "common/TIoDataQor.h"
#include "tests/editor/envelope/Huellzeilen.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

// Builds a surface of room R1 in project P1. One area serves as gross and net, and one U-value
// fills both sKWert and sKMittel, so the row is consistent without any calculation. The texts are
// read as UTF-8 because of the umlauts.
TQOR_Kor_MastdatZeile Flaeche(const char* sID, const char* sKZ, const char* sHR, const char* sBrutto,
                              const char* sBeschreibung, const char* sU) {
    TQOR_Kor_MastdatZeile z = Huellsatz("P1", "R1", sID);
    z.sKZ_Neu = QString::fromUtf8(sKZ);
    z.sHR = QString::fromUtf8(sHR);
    z.sBruttoflaeche = QString::fromUtf8(sBrutto);
    z.sNettoflaeche = QString::fromUtf8(sBrutto);
    z.sBeschreibung = QString::fromUtf8(sBeschreibung);
    z.sKWert = QString::fromUtf8(sU);
    z.sKMittel = QString::fromUtf8(sU);
    z.sGrenztAn = QStringLiteral("Außenluft");
    z.sAZ = QStringLiteral("1");
    z.sDaemmstaerke = QStringLiteral("0,12");
    z.sWLZ = QStringLiteral("0,035");
    z.sProzentsatzneu = QStringLiteral("100");
    // The last three digits of the identifier become the running number, so "20000000000014" gives
    // "014" and numbers follow the order of the identifiers as long as these end in consecutive
    // digits.
    z.sLfdNr0 = QString::fromUtf8(sID).right(3);
    return z;
}

} // namespace

// Sets up a temporary program folder, fills it and opens the editor on it. The order counts: the
// aliases must be declared before rows are inserted under "qor_temp", and the rows must be stored
// before the window is built on the room. The window is declared last and so destroyed first,
// while the folder and the record it works on still exist.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velqor"));
    TempProgramFolder ordner(TempProgramFolder::Databases::WithMasterData);
    ordner.declareAliases();
    EditorFormate formate;
    // The catalogue library has to lie in the program folder under this name before the editor
    // opens.
    QFile::copy(QStringLiteral(QOR_BIN_DIR "/Ostrel.so"), ordner.file(QStringLiteral("Ostrel.so")));
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_Kor_MastdatZeile>{Flaeche("20000000000001", "WA", "S", "12", "Außenwand Ziegel", "1,4"),
                                                Flaeche("20000000000002", "WA", "N", "10", "Außenwand Ziegel", "1,4"),
                                                Flaeche("20000000000003", "FA", "S", "2", "Fenster Holz", "2,8"),
                                                Flaeche("20000000000004", "DA", "", "20", "Dach Sparren", "0,9"),
                                                Flaeche("20000000000005", "WA", "O", "8", "Außenwand Ziegel", "1,4"),
                                                Flaeche("20000000000006", "FA", "O", "1,5", "Fenster Holz", "2,8"),
                                                Flaeche("20000000000007", "WA", "W", "9", "Außenwand Bims", "1,1"),
                                                Flaeche("20000000000008", "FA", "W", "1,5", "Fenster Kunststoff", "1,3"),
                                                Flaeche("20000000000009", "TA", "N", "2", "Haustür Holz", "2,5"),
                                                Flaeche("20000000000010", "WA", "N", "4", "Außenwand Ziegel", "1,4"),
                                                Flaeche("20000000000011", "FA", "N", "1", "Fenster Holz", "2,8"),
                                                Flaeche("20000000000012", "DA", "", "6", "Dach Sparren", "0,9"),
                                                Flaeche("20000000000013", "WA", "S", "3", "Außenwand Bims", "1,1"),
                                                Flaeche("20000000000014", "FA", "S", "1", "Fenster Kunststoff", "1,3")});
    // The same components in another room, saved after the grid had formatted their U-values:
    // the re-use list shows each component once.
    QList<TQOR_Kor_MastdatZeile> andere{Flaeche("20000000000015", "WA", "S", "12", "Außenwand Ziegel", "1,40"),
                                        Flaeche("20000000000016", "FA", "S", "2", "Fenster Holz", "2,80")};
    // Flaeche puts every row into R1, so the room is changed afterwards; the loop needs the
    // reference, as a copy would leave the list unchanged.
    for (TQOR_Kor_MastdatZeile& z : andere)
        z.sRaumID = QStringLiteral("R2");
    FuegeZeilenEin(QStringLiteral("qor_temp"), andere);
    std::printf("%s\n", qPrintable(ordner.path()));
    // Output to a pipe or file is buffered, and exec blocks until the window closes. Without the
    // flush the path would arrive only when the folder is about to go.
    std::fflush(stdout);
    TIoDataQor rec;
    HuellRaum(rec);
    // The record is passed by pointer and must outlive the window, which its earlier declaration
    // ensures.
    TFrmMain frm(nullptr, &rec, QStringLiteral("qor_main"), QStringLiteral("Projekt Musterweg"), QStringLiteral("2.1"),
                 true);
    frm.show();
    return app.exec();
}
