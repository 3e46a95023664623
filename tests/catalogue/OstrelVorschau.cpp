// Shows the catalogue dialog of Ostrel.so on a temporary program folder with the shipped
// catalogue, a few own and historical components: for a look at the window under a real X server.
//   ostrel_vorschau [dialog|liste|fenster] [Bauteil] [Startcode] [Alias]
// The own-component editor zyr.so lies beside the catalogue; an alias other than qor_main (it
// names the same tables) shows the menu "Detailiert".
#include "catalogue/Ostrel.h"

#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/sys/Formats.h"
#include "schema/Spalten.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace Z = Spalten::ZYR_Istb;

// The order matters: the folder, its aliases and the extra rows must exist before the library is
// called, since the dialog reads them. The exit code is 1 only if the library cannot be loaded;
// the result of the dialog or list is just printed.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velqor"));
    TempProgramFolder ordner(TempProgramFolder::Databases::WithMasterData);
    ordner.declareAliases();
    platform::processFormats().decimalSeparator = QLatin1Char(',');
    // Adds one row to the component table; the year 1984 is the same for all of them.
    const auto eigenes = [](const char* code, const char* bauteil, const char* text, double u, double g,
                            const char* hist, const char* herkunft) {
        platform::db::insertRow(QStringLiteral("qor_main"), Z::Tabelle,
                                {{Z::Code, QString::fromUtf8(code)},
                                 {Z::Bauteil, QString::fromUtf8(bauteil)},
                                 {Z::Beschreibung, QString::fromUtf8(text)},
                                 {Z::Erstellungszeitraum, QStringLiteral("1984")},
                                 {Z::KWert, u},
                                 {Z::GWert, g},
                                 {Z::HistKz, QString::fromUtf8(hist)},
                                 {Z::Herkunft, QString::fromUtf8(herkunft)}});
    };
    // The four rows differ in what the dialog can tell apart: a mark of origin "M" or none, a
    // historical mark "H1", and a window, the only one with a g-value.
    eigenes("M-0001", "Außenwand", "Eigene Außenwand: Kalksandstein 24 cm, WDVS 12 cm", 0.28, 0, "", "M");
    eigenes("M-0002", "Außenwand", "Eigene Außenwand: Holzständer mit Zellulose", 0.22, 0, "", "");
    eigenes("H-0001", "Außenwand", "Historisch: Fachwerk mit Lehmausfachung", 1.6, 0, "H1", "");
    eigenes("M-0003", "Fenster", "Eigenes Fenster: Holz, Zweischeiben-Isolierglas", 2.7, 0.75, "", "M");

    QFile::copy(QStringLiteral(QOR_BIN_DIR "/zyr.so"), ordner.file(QStringLiteral("zyr.so")));
    const QByteArray alias = argc > 4 ? QByteArray(argv[4]) : QByteArray("qor_main");
    platform::db::declareAlias(QString::fromUtf8(alias), ordner.file(QStringLiteral("database_qor/main")));

    // RTLD_NOW resolves all functions at once, so a missing symbol is reported here and not in the
    // middle of the dialog.
    void* h = dlopen(QOR_BIN_DIR "/Ostrel.so", RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    const QString sArt = argc > 1 ? QString::fromUtf8(argv[1]) : QStringLiteral("dialog");
    const QByteArray bauteil = argc > 2 ? QByteArray(argv[2]) : QByteArray("Außenwand");
    int r = 0;
    // Every first argument other than "liste" takes the dialog branch.
    if (sArt == QLatin1String("liste")) {
        static char liste[OSTREL_LISTE_PUFFER] = {};
        auto f = reinterpret_cast<TStartDialogListe>(dlsym(h, "_StartDialogListe"));
        r = f(0, 0, 0, "D", "D", alias.constData(), liste);
        std::printf("Ergebnis %d:\n%s", r, liste);
    } else {
        // The buffer works both ways: it brings in the start code and is printed after the call as
        // the answer. Copying at most size - 1 characters into a zeroed buffer keeps the final
        // zero even for an overlong argument.
        char code[OSTREL_CODE_PUFFER] = {};
        if (argc > 3)
            std::strncpy(code, argv[3], sizeof code - 1);
        auto f = reinterpret_cast<TStartDialog3>(dlsym(h, "_StartDialog3"));
        r = f(0, 0, 0, bauteil.constData(), "D", "D", alias.constData(), code);
        std::printf("Ergebnis %d: %s\n", r, code);
    }
    // The function pointers are invalid from here on, so the library is closed only after the last
    // call.
    dlclose(h);
    return 0;
}
