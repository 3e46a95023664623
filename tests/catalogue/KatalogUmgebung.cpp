/*
 * Sets up a temporary program folder for catalogue tests and fills it with data. The constructor
 * comes first, because it declares the aliases through which Typologie and Eigenes insert their
 * rows into qor_main. SchreibeParadox needs no instance: it turns a table into row text and has
 * the converter process write the Paradox file. Log reads back what the catalogue wrote to its log
 * in the same folder.
 */
#include "tests/catalogue/KatalogUmgebung.h"

#include "catalogue/ParadoxZeilen.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "schema/Spalten.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace I = Spalten::Ist_baut;
namespace Z = Spalten::ZYR_Istb;

KatalogUmgebung::KatalogUmgebung(TempProgramFolder::Databases db) : ordner(db) {
    ordner.declareAliases();
    // The second argument names the link: it sits at the top of the program folder, while
    // Katalogordner lies two levels below.
    QFile::link(QStringLiteral(QOR_BIN_DIR "/qor_paradox"), ordner.file(QStringLiteral("qor_paradox")));
}

QString KatalogUmgebung::Katalogordner() const {
    return ordner.file(QStringLiteral("database_qor/main"));
}

void KatalogUmgebung::Typologie(const QString& sCode, const QString& sBauteil, const QString& sBeschreibung,
                                const QString& sKennung, const QVariant& kWert, const QVariant& gWert,
                                const QByteArray& bild) {
    platform::db::insertRow(QStringLiteral("qor_main"), I::Tabelle,
                            {{I::Code, sCode},
                             {I::Bauteil, sBauteil},
                             {I::Beschreibung, sBeschreibung},
                             {I::Erstellungszeitraum, QStringLiteral("bis 1918")},
                             {I::KWert, kWert},
                             {I::GWert, gWert},
                             {I::Bauteilskizze, bild},
                             {I::Kennung, sKennung}});
}

void KatalogUmgebung::Eigenes(const QString& sCode, const QString& sBauteil, const QString& sBeschreibung,
                              const QString& sHistKz, const QString& sText1, const QVariant& gWert,
                              const QString& sHerkunft) {
    // KWert is fixed at 0.9 for each own component; a test that needs another value must change it
    // afterwards.
    platform::db::insertRow(QStringLiteral("qor_main"), Z::Tabelle,
                            {{Z::Code, sCode},
                             {Z::Bauteil, sBauteil},
                             {Z::Beschreibung, sBeschreibung},
                             {Z::KWert, 0.9},
                             {Z::GWert, gWert},
                             {Z::HistKz, sHistKz},
                             {Z::Text1, sText1},
                             {Z::Herkunft, sHerkunft}});
}

bool KatalogUmgebung::SchreibeParadox(const QString& sDatei, const TParadoxTabelle& tabelle,
                                      QString* pFehler) {
    // Removed with the row text on return, so it has to outlive the converter run.
    QTemporaryDir tmp;
    const QString sZeilen = tmp.filePath(QStringLiteral("zeilen.txt"));
    QFile f(sZeilen);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(ParadoxZeilenText(tabelle));
    // Closing flushes the buffered text before the other process opens the file.
    f.close();
    QProcess p;
    p.start(QStringLiteral(QOR_BIN_DIR "/qor_paradox"), {QStringLiteral("--schreiben"), sDatei, sZeilen});
    p.waitForFinished();
    if (pFehler)
        *pFehler = QString::fromUtf8(p.readAllStandardError());
    // The exit code only counts after a normal exit, so a crash is ruled out first.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QStringList KatalogUmgebung::Log() const {
    // Skipping empty parts drops the piece after the final newline: "a\nb\n" gives two lines, not
    // three.
    return QString::fromUtf8(ordner.readFile(QStringLiteral("OstrelLog.log")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
