#include "tests/app/AppTestHilfe.h"

#include "platform/sys/ProgramFolder.h"

#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

QString Fehlt(const QString& sTabelle, const QString& sAlias) {
    return QStringLiteral("Ihre Installation ist unvollständig ! \n\n---> Fehlende Tabelle: ") + sTabelle +
           QStringLiteral("; Alias: ") + sAlias + QStringLiteral("; ");
}

void ZeileAnhaengen(const QString& sAlias, const QString& sTabelle, const QString& sSpalte,
                    const QString& sWert) {
    Query q(sAlias, QStringLiteral("SELECT * FROM %1").arg(sTabelle));
    q.open();
    q.append();
    q.setField(sSpalte, sWert);
    q.post();
}

} // namespace

TEST(DatenbankEinrichten, OwnLayoutDeclaresFiveAliasesAndThePassword) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    struct Fall {
        QString alias;
        QString member;
        QString ordner;
    };
    const Fall faelle[] = {
        {QStringLiteral("qor_projdat"), w->sAliasProjdat, QStringLiteral("database_qor/projdat")},
        {QStringLiteral("qor_main"), w->sAliasMain, QStringLiteral("database_qor/main")},
        {QStringLiteral("qor_temp"), w->sAliasTemp, QStringLiteral("database_qor/temp")},
        {QStringLiteral("qor_leer"), w->sAliasLeer, QStringLiteral("database_qor/DBLEER")},
        {QStringLiteral("qor_inakt"), w->sAliasInakt, QString()},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.member, f.alias);
        ASSERT_TRUE(aliasExists(f.alias)) << f.alias.toStdString();
        EXPECT_EQ(aliasFolder(f.alias),
                  QDir::cleanPath(f.ordner.isEmpty() ? tmp.path() : tmp.file(f.ordner)));
    }
    EXPECT_EQ(sessionPassword(), QStringLiteral("Malvek5"));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST(DatenbankEinrichten, FoldersAreFoundWithoutRegardToCase) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    ASSERT_TRUE(QDir(tmp.path()).rename(QStringLiteral("database_qor"), QStringLiteral("DATABASE_QOR")));
    ASSERT_TRUE(QDir(tmp.file(QStringLiteral("DATABASE_QOR")))
                    .rename(QStringLiteral("temp"), QStringLiteral("Temp")));
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    EXPECT_EQ(aliasFolder(QStringLiteral("qor_temp")), tmp.file(QStringLiteral("DATABASE_QOR/Temp")));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST(DatenbankEinrichten, MissingTemplateFolderGivesNoTemplateAliasAndTheStartGoesOn) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    ASSERT_TRUE(QDir(tmp.file(QStringLiteral("database_qor/DBLEER"))).removeRecursively());
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();

    EXPECT_FALSE(aliasExists(QStringLiteral("qor_leer")));
    EXPECT_EQ(w->sAliasLeer, QStringLiteral("qor_leer"));
    // Each of the 13 template tables is reported; nothing else (no upgrade of a template, no
    // template comparison).
    EXPECT_EQ(hook.shown().size(), 13);
    for (const platform::ShownMessage& m : hook.shown()) {
        EXPECT_EQ(m.caption, QStringLiteral("Fehler"));
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("Alias: qor_leer; "))) << m.text.toStdString();
    }
    EXPECT_FALSE(w->PnlInstallation->isHidden());
    EXPECT_EQ(w->LabAnz->text(), QStringLiteral("0"));
    // The check never creates the database it misses.
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("database_qor/DBLEER"))));
}

TEST(DatenbankEinrichten, WithoutOwnMainFolderTheSiblingAliasesAreUsed) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    ASSERT_TRUE(QDir(tmp.file(QStringLiteral("database_qor/main"))).removeRecursively());
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    EXPECT_EQ(w->sAliasMain, QStringLiteral("nuvtal_main"));
    EXPECT_EQ(w->sAliasProjdat, QStringLiteral("nuvtal_projdat"));
    EXPECT_EQ(w->sAliasTemp, QStringLiteral("nuvtal_temp"));
    EXPECT_TRUE(w->sAliasLeer.isEmpty());
    EXPECT_TRUE(w->sAliasInakt.isEmpty());
    for (const char* a : {"qor_main", "qor_temp", "qor_projdat", "qor_leer", "qor_inakt"})
        EXPECT_FALSE(aliasExists(QString::fromLatin1(a))) << a;
    // The sibling's databases are not set up here: its tables are reported missing (8 + 13), the
    // template has no alias in this layout, the insulation tables are there; then the project
    // list cannot be read (its box and the engine's).
    ASSERT_EQ(hook.shown().size(), 23);
    EXPECT_EQ(hook.shown().first().text,
              Fehlt(QStringLiteral("QOR_Bilder.DB"), QStringLiteral("nuvtal_main")));
    EXPECT_EQ(hook.shown().at(20).text,
              Fehlt(QStringLiteral("QOR_HeizLastR.DB"), QStringLiteral("nuvtal_temp")));
    EXPECT_EQ(hook.shown().at(21).text, QStringLiteral("Fehler beim DB-Zugriff !"));
    EXPECT_EQ(hook.shown().at(22).caption, QStringLiteral("SQL Error"));
    EXPECT_EQ(w->LabAnz->text(), QStringLiteral("0"));
}

TEST(Installationspruefung, TwoMissingTablesGiveTwoBoxesTwoLogLinesOnePanel) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    tmp.declareAliases();
    dropTable(QStringLiteral("qor_main"), QStringLiteral("QOR_WP_DA"));
    dropTable(QStringLiteral("wdm"), QStringLiteral("WDM_UMax"));
    closeConnections();
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();

    const QString sMain = Fehlt(QStringLiteral("QOR_WP_DA.DB"), QStringLiteral("qor_main"));
    const QString sWdm = Fehlt(QStringLiteral("WDM_UMax.DB"), QStringLiteral("database_wdm"));
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).text, sMain);
    EXPECT_EQ(hook.shown().at(1).text, sWdm);
    EXPECT_EQ(hook.captions(), QStringList({QStringLiteral("Fehler"), QStringLiteral("Fehler")}));
    EXPECT_FALSE(w->PnlInstallation->isHidden());
    EXPECT_EQ(w->PnlInstallation->text(),
              QStringLiteral("Bitte die Installation auf Vollständigkeit prüfen!"));

    const QStringList& log = w->slStarterLog;
    ASSERT_EQ(log.size(), 7);
    EXPECT_EQ(log.at(0), QString(50, QLatin1Char('-')));
    EXPECT_EQ(log.at(1), QStringLiteral("Velqor.exe -> Version: ( ") + QStringLiteral(QOR_FILE_VERSION) +
                             QStringLiteral(" )"));
    EXPECT_EQ(log.at(2), QString(50, QLatin1Char('-')));
    EXPECT_TRUE(log.at(3).endsWith(QStringLiteral(": Checke Tabellen...")));
    EXPECT_TRUE(log.at(4).endsWith(QStringLiteral(": ") + sMain));
    EXPECT_TRUE(log.at(5).endsWith(QStringLiteral(": ") + sWdm));
    EXPECT_TRUE(log.at(6).endsWith(QStringLiteral(": Fertig: Checke Tabellen...")));
    // A timed line starts with the date in the program's format.
    EXPECT_TRUE(QDate::fromString(log.at(3).left(10), QStringLiteral("dd.MM.yyyy")).isValid())
        << log.at(3).toStdString();

    const QString sDatei = QString::fromUtf8(tmp.readFile(QStringLiteral("QOR_Starter.log")));
    EXPECT_TRUE(sDatei.contains(QStringLiteral("Fertig: Checke Tabellen...")));
    EXPECT_TRUE(sDatei.contains(QStringLiteral("---> Fehlende Tabelle: WDM_UMax.DB; Alias: database_wdm; ")));
}

TEST(Installationspruefung, VersionOfTheEditorLibraryIsComparedWhenItHasOne) {
    struct Fall {
        QByteArray datei; // content of qor_dll.so; empty: no file
        bool gleich;
    };
    const QByteArray sMarke = QByteArrayLiteral("\x7f"
                                                "ELF....@(#)QORFILEVERSION=");
    const Fall faelle[] = {
        {QByteArray(), true},
        {sMarke + QByteArrayLiteral(QOR_FILE_VERSION) + '\0', true},
        {sMarke + QByteArrayLiteral("0.9.0.1") + '\0', false},
        {QByteArrayLiteral("keine Versionsangabe"), true},
    };
    for (const Fall& f : faelle) {
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        if (!f.datei.isEmpty())
            tmp.writeFile(QStringLiteral("qor_dll.so"), f.datei);
        platform::MessageHook hook;
        auto w = NeuesHauptfenster();
        EXPECT_EQ(w->bVersionGleich, f.gleich);
        if (f.gleich) {
            EXPECT_TRUE(hook.shown().isEmpty());
            continue;
        }
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(
            hook.shown().at(0).text,
            QStringLiteral("Die Versionen zwischen Projektverwaltung und DLL sind unterschiedlich!\n\n"));
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
        EXPECT_TRUE(w->slStarterLog.at(3).endsWith(QStringLiteral(": Versionen UNGLEICH!!!")));
        // The start goes on.
        EXPECT_TRUE(w->slStarterLog.last().endsWith(QStringLiteral("Fertig: Checke Tabellen...")));
    }
}

TEST(Installationspruefung, UnwritableLogAndMissingProjectFolderDoNotStopTheStart) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    // A folder in the place of the log file: the log cannot be written.
    QDir().mkpath(tmp.file(QStringLiteral("QOR_Starter.log")));
    ASSERT_TRUE(QDir(tmp.file(QStringLiteral("database_qor/temp"))).removeRecursively());
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    // The 13 project tables are reported; the upgrade does not repeat it for every column; the
    // project list says once that it cannot be read.
    ASSERT_EQ(hook.shown().size(), 15);
    for (const platform::ShownMessage& m : hook.shown().mid(0, 13))
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("Alias: qor_temp; "))) << m.text.toStdString();
    EXPECT_EQ(hook.shown().at(13).text, QStringLiteral("Fehler beim DB-Zugriff !"));
    EXPECT_EQ(hook.shown().at(14).caption, QStringLiteral("SQL Error"));
    EXPECT_EQ(w->LabAnz->text(), QStringLiteral("0"));
    EXPECT_TRUE(w->slStarterLog.last().endsWith(QStringLiteral("Fertig: Checke Tabellen...")));
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("database_qor/temp"))));
}

TEST(FehlendeTabellen, InsulationAndHeatLoadTablesComeBackFromTheTemplate) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    tmp.declareAliases();
    dropTable(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daemmen"));
    ZeileAnhaengen(QStringLiteral("qor_temp"), QStringLiteral("QOR_HeizLastR"), QStringLiteral("ID"),
                   QStringLiteral("73717845296789"));
    closeConnections();
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tableExists(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daemmen.DB")));
    EXPECT_EQ(columnNames(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daemmen")),
              columnNames(QStringLiteral("qor_leer"), QStringLiteral("QOR_Daemmen")));
    // A table that is there is never replaced.
    EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_HeizLastR")), 1);
}

TEST(FehlendeTabellen, CopyOfOneTableByItsBasePaths) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    const QString sLeer = tmp.path() + QStringLiteral("/DATABASE_QOR/DBLeer/");
    const QString sTemp = tmp.path() + QStringLiteral("/DATABASE_QOR/Temp/");
    const QString sTemp_ = QStringLiteral("qor_temp");
    ZeileAnhaengen(sTemp_, QStringLiteral("QOR_Heizkurven"), QStringLiteral("Hersteller"),
                   QStringLiteral("A"));
    ZeileAnhaengen(QStringLiteral("qor_leer"), QStringLiteral("QOR_Heizkurven1"),
                   QStringLiteral("Hersteller"), QStringLiteral("B"));

    // Without overwriting, a table that is there stays as it is.
    EXPECT_TRUE(w->KopiereTabellenDateien(sLeer + QStringLiteral("QOR_Heizkurven"),
                                          sTemp + QStringLiteral("QOR_Heizkurven"), false));
    EXPECT_EQ(Zeilen(sTemp_, QStringLiteral("QOR_Heizkurven")), 1);
    // With overwriting, it is replaced by the source, rows included.
    EXPECT_TRUE(w->KopiereTabellenDateien(sLeer + QStringLiteral("QOR_Heizkurven"),
                                          sTemp + QStringLiteral("QOR_Heizkurven"), true));
    EXPECT_EQ(Zeilen(sTemp_, QStringLiteral("QOR_Heizkurven")), 0);
    EXPECT_TRUE(w->KopiereTabellenDateien(sLeer + QStringLiteral("qor_heizkurven1"),
                                          sTemp + QStringLiteral("QOR_Heizkurven1"), true));
    Query q(sTemp_, QStringLiteral("SELECT * FROM QOR_Heizkurven1"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldText(QStringLiteral("Hersteller")), QStringLiteral("B"));

    // Nothing at the source is no failure; a missing target folder is.
    EXPECT_TRUE(w->KopiereTabellenDateien(sLeer + QStringLiteral("Gibtsnicht"),
                                          sTemp + QStringLiteral("Gibtsnicht"), true));
    EXPECT_TRUE(w->KopiereTabellenDateien(tmp.path() + QStringLiteral("/kein_ordner/QOR_Heizkurven"),
                                          sTemp + QStringLiteral("QOR_Heizkurven"), true));
    EXPECT_FALSE(w->KopiereTabellenDateien(sLeer + QStringLiteral("QOR_Heizkurven"),
                                           tmp.path() + QStringLiteral("/kein_ordner/QOR_Heizkurven"), true));
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("kein_ordner"))));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST(FehlendeTabellen, FailedReplacementKeepsTheOldTableWhole) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    auto w = NeuesHauptfenster();
    const QString sQuelle = tmp.path() + QStringLiteral("/database_qor/DBLEER/QOR_Heizkurven");
    const QString sZiel = tmp.path() + QStringLiteral("/database_qor/temp/QOR_Heizkurven");
    // A failure at every point of the copy: it either fails and leaves the old table, or it
    // succeeds completely.
    int iFehlgeschlagen = 0;
    int iGelungen = 0;
    for (int i = 0; i < 12; ++i) {
        ZeileAnhaengen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Heizkurven"),
                       QStringLiteral("Hersteller"), QStringLiteral("alt"));
        const int iVorher = Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Heizkurven"));
        injectFailureAfter(i);
        const bool bOk = w->KopiereTabellenDateien(sQuelle, sZiel, true);
        injectFailureAfter(-1);
        ASSERT_TRUE(tableExists(QStringLiteral("qor_temp"), QStringLiteral("QOR_Heizkurven"))) << i;
        EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Heizkurven")), bOk ? 0 : iVorher)
            << i;
        ++(bOk ? iGelungen : iFehlgeschlagen);
    }
    EXPECT_GT(iFehlgeschlagen, 2);
    EXPECT_GT(iGelungen, 0);
}
