#include "tests/app/ZweiProjekteFixture.h"

#include "app/TFrmDirAuswahl.h"
#include "platform/sys/Files.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <zip.h>

#include <sys/resource.h>

#include <optional>

namespace {

const QString sArchivP = QStringLiteral("Altbau Süd-ID73000000000001.zip");

QStringList NamenImArchiv(const QString& sPfad) {
    QStringList l;
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(sPfad).constData(), ZIP_RDONLY, &code);
    if (!za)
        return l;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i)
        l << QString::fromUtf8(zip_get_name(za, static_cast<zip_uint64_t>(i), 0));
    zip_discard(za);
    l.sort();
    return l;
}

// An archive our packer would never write.
void BaueArchiv(const QString& sPfad, const QList<QPair<QByteArray, QByteArray>>& eintraege) {
    QDir().mkpath(QFileInfo(sPfad).absolutePath());
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(sPfad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, inhalt] : eintraege) {
        zip_source_t* src = zip_source_buffer(za, inhalt.constData(), zip_uint64_t(inhalt.size()), 0);
        ASSERT_GE(zip_file_add(za, name.constData(), src, ZIP_FL_ENC_RAW), 0) << zip_strerror(za);
    }
    ASSERT_EQ(zip_close(za), 0) << zip_strerror(za);
}

QByteArray Lies(const QString& sPfad) {
    QFile f(sPfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList ArchivInhaltP() {
    QStringList l;
    for (const TProjektTabelle& t : ProjektTabellen)
        l << QString(t.sTabelle);
    l << QStringLiteral("73000000000001_Plan_73000000000001.pdf")
      << QStringLiteral("Angebot_73000000000001.pdf");
    l.sort();
    return l;
}

bool LogEnthaelt(const QByteArray& log, const char* sText) {
    return QString::fromUtf8(log).contains(QString::fromUtf8(sText));
}

// Every file and folder below a folder with its checksum, the logs left out: "byte-identical".
QMap<QString, QByteArray> Pruefsummen(const QString& sOrdner) {
    QMap<QString, QByteArray> m;
    QDirIterator it(sOrdner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir basis(sOrdner);
    while (it.hasNext()) {
        const QString sPfad = it.next();
        const QString sRel = basis.relativeFilePath(sPfad);
        if (sRel.endsWith(QLatin1String(".log")))
            continue;
        m[sRel] = it.fileInfo().isDir() ? QByteArray("/")
                                        : QCryptographicHash::hash(Lies(sPfad), QCryptographicHash::Sha256);
    }
    return m;
}

} // namespace

// Unpacks an archive into a fresh folder to look at its files.
class ExportImportTest : public ZweiProjekteTest {
protected:
    QString Entpacke(const QString& sArchiv) {
        auto d = std::make_unique<QTemporaryDir>();
        EXPECT_TRUE(fenster->ZipAufruf(sArchiv, d->path(), 2)) << qPrintable(sArchiv);
        const QString s = d->path();
        entpackt.push_back(std::move(d));
        return s;
    }
    void TearDown() override {
        for (const auto& d : entpackt)
            for (const TProjektTabelle& t : ProjektTabellen)
                platform::db::closeFile(d->path() + QLatin1Char('/') + t.sTabelle);
        ZweiProjekteTest::TearDown();
    }
    std::vector<std::unique_ptr<QTemporaryDir>> entpackt;
};

TEST_F(ExportImportTest, ExportThenImportGivesAnEqualProjectUnderANewId) {
    QDir().mkpath(tmp.file(QStringLiteral("Ablage")));
    Waehle(sP);
    {
        const platform::DialogHookGuard g(DateiWahl(tmp.file(QStringLiteral("Ablage/meins.zip"))));
        FensterKind<QAction>(*fenster, "Export")->trigger();
    }
    const QString sName = QStringLiteral("meins-ID") + sP + QStringLiteral(".zip");
    const QString sArchiv = tmp.file(QStringLiteral("QorExp/") + sName);
    const QString sKopie = tmp.file(QStringLiteral("Ablage/") + sName);
    ASSERT_TRUE(QFileInfo::exists(sArchiv));
    ASSERT_TRUE(QFileInfo::exists(sKopie));
    EXPECT_EQ(Lies(sArchiv), Lies(sKopie));
    EXPECT_EQ(NamenImArchiv(sArchiv), ArchivInhaltP());
    // Gathered in a folder of its own that is gone: nothing is left beside the archives.
    EXPECT_EQ(QDir(tmp.file(QStringLiteral("QorExp"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{sName});
    // Each table file holds exactly P's rows.
    const QString sInhalt = Entpacke(sArchiv);
    for (const TProjektTabelle& t : ProjektTabellen) {
        const QString sDatei = sInhalt + QLatin1Char('/') + t.sTabelle;
        EXPECT_EQ(Zeilen(sDatei, platform::db::plainTableName(t.sTabelle)),
                  ProjektZeilen(QStringLiteral("qor_temp"), t, sP).size())
            << t.sTabelle.data();
        EXPECT_EQ(ProjektZeilen(sDatei, t, sP), ProjektZeilen(QStringLiteral("qor_temp"), t, sP))
            << t.sTabelle.data();
        platform::db::closeFile(sDatei);
    }
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_TRUE(FensterKind<QGroupBox>(*fenster, "GBExport")->isVisibleTo(fenster.get()));
    EXPECT_EQ(FensterKind<QProgressBar>(*fenster, "PBExport")->value(), 100);
    EXPECT_TRUE(FensterKind<QPushButton>(*fenster, "BtnExpOK")->isEnabled());
    EXPECT_EQ(FensterKind<QPlainTextEdit>(*fenster, "MemoExportStatus")->toPlainText(),
              QStringLiteral("Export erfolgreich!\n\nExport-Verzeichnis: ") +
                  tmp.file(QStringLiteral("Ablage")));
    const QByteArray exportLog = tmp.readFile(QStringLiteral("Export.log"));
    EXPECT_TRUE(LogEnthaelt(exportLog, "Exportiere Projekt...")) << exportLog.constData();
    EXPECT_TRUE(LogEnthaelt(exportLog, "Export erfolgreich!"));
    FensterKind<QPushButton>(*fenster, "BtnExpOK")->click();
    EXPECT_FALSE(FensterKind<QGroupBox>(*fenster, "GBExport")->isVisibleTo(fenster.get()));

    // The copy outside the import folder is brought into it and imported from there.
    {
        const platform::DialogHookGuard g(DateiWahl(sKopie));
        FensterKind<QAction>(*fenster, "Import")->trigger();
    }
    const QStringList ids = KnotenIDs();
    ASSERT_EQ(ids.size(), 3);
    const QString sNeu = ids.last();
    ASSERT_EQ(sNeu.size(), 14);
    EXPECT_NE(sNeu, sP);
    ErwarteGleichesProjekt(sNeu);
    EXPECT_EQ(tmp.readFile(QStringLiteral("PDFArchiv/Angebot_") + sNeu + QStringLiteral(".pdf")),
              "%PDF-1.4 Angebot");
    EXPECT_EQ(tmp.readFile(QStringLiteral("PDFArchiv/") + sNeu + QStringLiteral("_Plan_") + sP +
                           QStringLiteral(".pdf")),
              "%PDF-1.4 Plan");
    // The tree shows the name the project row holds, as after a restart.
    EXPECT_EQ(KnotenVon(sNeu)->text(0), QStringLiteral("Altbau Süd"));
    EXPECT_EQ(TMainForm1::KnotenID(FensterKind<QTreeWidget>(*fenster, "Tree1")->currentItem()), sNeu);
    EXPECT_EQ(fenster->pIoDataMev->LeseProjektID(), sNeu);
    EXPECT_EQ(FensterKind<QLabel>(*fenster, "LabAnz")->text(), QStringLiteral("3"));
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Import"));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Import erfolgreich.\n\nImportdatei: \n") + sArchiv);
    const QByteArray importLog = tmp.readFile(QStringLiteral("Import.log"));
    for (const char* s :
         {"Importieren...", "Kopieren erfolgreich.", "Projekt-ID: 73000000000001", "Kobzip.so vorhanden",
          "QOR_HeizLastR.DB vorhanden", "Tabellen-Feldanzahl im Import ok.", "Delta: 0",
          "Dokumente erfolgreich kopiert.", "Import erfolgreich"})
        EXPECT_TRUE(LogEnthaelt(importLog, s)) << s;
}

TEST_F(ExportImportTest, TypedArchiveNamesGetTheIdAndTheEnding) {
    const QString sMitID = QStringLiteral("-ID") + sP + QStringLiteral(".zip");
    const struct {
        QString sGetippt;
        QString sDatei;
    } faelle[] = {
        {QStringLiteral("meins"), QStringLiteral("meins") + sMitID},
        {QStringLiteral("meins.zip"), QStringLiteral("meins") + sMitID},
        {QStringLiteral("gross.ZIP"), QStringLiteral("gross") + sMitID},
        {QStringLiteral("x.zip.alt"), QStringLiteral("x") + sMitID},
        {QStringLiteral("Eigen-ID") + sP + QStringLiteral(".ZIP"), QStringLiteral("Eigen") + sMitID},
        {QStringLiteral("Ohne-ID"), QStringLiteral("Ohne-ID.zip")},
    };
    QDir().mkpath(tmp.file(QStringLiteral("Ablage")));
    Waehle(sP);
    for (const auto& f : faelle) {
        const platform::DialogHookGuard g(DateiWahl(tmp.file(QStringLiteral("Ablage/") + f.sGetippt)));
        fenster->ExportClick();
        EXPECT_TRUE(QFileInfo::exists(tmp.file(QStringLiteral("Ablage/") + f.sDatei)))
            << qPrintable(f.sGetippt);
        EXPECT_TRUE(QFileInfo::exists(tmp.file(QStringLiteral("QorExp/") + f.sDatei)))
            << qPrintable(f.sGetippt);
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(ExportImportTest, EveryTableIsInTheArchiveAndStaleFilesAreNot) {
    // Q has no rows in some tables; the user keeps a folder named like its ID beside the archives:
    // it is neither packed nor emptied.
    tmp.writeFile(QStringLiteral("QorExp/") + sQ + QStringLiteral("/Alt_") + sQ + QStringLiteral(".pdf"),
                  "alt");
    tmp.writeFile(QStringLiteral("QorExp/") + sQ + QStringLiteral("/Unter/x.txt"), "alt");
    const auto vorher = Pruefsummen(tmp.file(QStringLiteral("QorExp/") + sQ));
    EXPECT_EQ(fenster->ExportiereProjekt(QStringLiteral("Q"), sQ, true, tmp.file(QStringLiteral("QorExp"))),
              1);
    EXPECT_EQ(Pruefsummen(tmp.file(QStringLiteral("QorExp/") + sQ)), vorher);
    QStringList erwartet;
    for (const TProjektTabelle& t : ProjektTabellen)
        erwartet << QString(t.sTabelle);
    erwartet << QStringLiteral("Bericht_") + sQ + QStringLiteral(".pdf");
    erwartet.sort();
    EXPECT_EQ(NamenImArchiv(tmp.file(QStringLiteral("QorExp/Q-ID") + sQ + QStringLiteral(".zip"))), erwartet);
    const QString sLeer = Entpacke(tmp.file(QStringLiteral("QorExp/Q-ID") + sQ + QStringLiteral(".zip"))) +
                          QStringLiteral("/QOR_HK_Ventile.DB");
    EXPECT_EQ(Zeilen(sLeer, QStringLiteral("QOR_HK_Ventile")), 0);
    platform::db::closeFile(sLeer);
}

TEST_F(ExportImportTest, CancelledExportOrRootWritesOnlyTheLog) {
    Waehle(sP);
    {
        const platform::DialogHookGuard g([](QDialog&) -> std::optional<int> { return QDialog::Rejected; });
        fenster->ExportClick();
    }
    EXPECT_FALSE(FensterKind<QGroupBox>(*fenster, "GBExport")->isVisibleTo(fenster.get()));
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("QorExp/") + sArchivP)));
    EXPECT_TRUE(LogEnthaelt(tmp.readFile(QStringLiteral("Export.log")), "Exportiere Projekt..."));

    FensterKind<QTreeWidget>(*fenster, "Tree1")
        ->setCurrentItem(FensterKind<QTreeWidget>(*fenster, "Tree1")->topLevelItem(0));
    QFile::remove(tmp.file(QStringLiteral("Export.log")));
    fenster->ExportClick();
    EXPECT_TRUE(QFileInfo::exists(tmp.file(QStringLiteral("Export.log"))));
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("QorExp/") + sArchivP)));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(ExportImportTest, ExportOfAllProjectsWritesOneArchiveEachIntoTheChosenFolder) {
    const QString sOrdner = tmp.file(QStringLiteral("Alle"));
    QDir().mkpath(sOrdner);
    const platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
        auto* f = qobject_cast<TFrmDirAuswahl*>(&d);
        if (!f)
            return QDialog::Rejected;
        EXPECT_EQ(f->Verzeichnis(), tmp.file(QStringLiteral("QorExp")));
        f->SetzeVerzeichnis(sOrdner);
        f->BitBtnUVClick(); // a new subfolder "Export" below it becomes the choice
        f->BitBtn2Click();
        return QDialog::Accepted;
    });
    QDir().mkpath(tmp.file(QStringLiteral("QorExp")));
    FensterKind<QAction>(*fenster, "ExportAll")->trigger();

    const QString sBasis = sOrdner + QStringLiteral("/Export");
    EXPECT_EQ(NamenImArchiv(sBasis + QLatin1Char('/') + sArchivP), ArchivInhaltP());
    EXPECT_TRUE(QFileInfo::exists(sBasis + QStringLiteral("/Neubau Nord-ID") + sQ + QStringLiteral(".zip")));
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Export"));
    const QString sStriche(25, QLatin1Char('-'));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Export erfolgreich.\n\nAnzahl der exportierten Projekte: 2\n\n") + sStriche +
                  QStringLiteral("\nExport-Verzeichnis:\n") + sStriche + QLatin1Char('\n') + sBasis +
                  QLatin1Char('\n'));
    EXPECT_EQ(FensterKind<QLabel>(*fenster, "PnlStatus")->text(),
              QStringLiteral("Export aller Projekte abgeschlossen."));
}

TEST_F(ExportImportTest, MissingArchiverOrExportIsAFailureNeverASuccess) {
    // An archiver without its exports: the loader's text, then the failure.
    ASSERT_TRUE(QFile::remove(tmp.file(QStringLiteral("Kobzip.so"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QOR_KOBZIP_OHNE_EXPORTE), tmp.file(QStringLiteral("Kobzip.so"))));
    EXPECT_EQ(fenster->ExportiereProjekt(QStringLiteral("P"), sP, true, tmp.file(QStringLiteral("QorExp"))),
              -1);
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("GetLastError")});
    EXPECT_TRUE(FensterKind<QPushButton>(*fenster, "BtnExpOK")->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("QorExp/P-ID") + sP + QStringLiteral(".zip"))));
    // The export of all projects stops at the first and names it.
    hook.clear();
    {
        const platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            if (auto* f = qobject_cast<TFrmDirAuswahl*>(&d))
                f->BitBtn2Click();
            return QDialog::Accepted;
        });
        fenster->ExportAllClick();
    }
    ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("GetLastError"), QStringLiteral("Export")}));
    EXPECT_TRUE(hook.shown().at(1).text.startsWith(
        QStringLiteral("Fehler beim Export aller Projekte.\n\nDer Fehler trat bei folgendem Projekt "
                       "auf:\nAltbau Süd,  ID: ") +
        sP + QLatin1Char('\n')));
    EXPECT_TRUE(LogEnthaelt(tmp.readFile(QStringLiteral("Export.log")), "siehe Export.log"));

    // No archiver at all: nothing packed or unpacked, and the user is told which file is missing.
    ASSERT_TRUE(QFile::remove(tmp.file(QStringLiteral("Kobzip.so"))));
    hook.clear();
    EXPECT_EQ(fenster->ExportiereProjekt(QStringLiteral("P"), sP, true, tmp.file(QStringLiteral("QorExp"))),
              -1);
    const QString sFehlt =
        QStringLiteral("Die Archiv-Bibliothek 'Kobzip.so' fehlt im Programmverzeichnis oder "
                       "kann nicht geladen werden:\n") +
        tmp.path();
    ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Fehler")});
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Das Archiv konnte nicht erstellt werden:\n\n") + sFehlt);
    hook.clear();
    const QStringList vorher = Bestand();
    tmp.writeFile(QStringLiteral("QorExp/P-ID") + sP + QStringLiteral(".zip"), "PK");
    {
        const platform::DialogHookGuard g(
            DateiWahl(tmp.file(QStringLiteral("QorExp/P-ID") + sP + QStringLiteral(".zip"))));
        fenster->ImportClick();
    }
    EXPECT_EQ(Bestand(), vorher);
    ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("Fehler"), QStringLiteral("Import")}));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Das Archiv konnte nicht entpackt werden:\n\n") + sFehlt);
    EXPECT_TRUE(hook.shown().at(1).text.startsWith(QStringLiteral("Fehler beim Import!")));
    EXPECT_TRUE(hook.shown().at(1).text.endsWith(QStringLiteral("Weitere Details siehe Datei 'Import.log'")));
    EXPECT_TRUE(LogEnthaelt(tmp.readFile(QStringLiteral("Import.log")), "Kobzip.so nicht vorhanden"));
}

// Bad and hostile archives and descriptors: a clear message each; the databases, the documents,
// the archive folder and the user's folders byte-identical to before, the tree unchanged.
TEST_F(ExportImportTest, BadInputIsRefusedAndChangesNothing) {
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("Gut"), sP, true, tmp.file(QStringLiteral("QorExp"))),
              1);
    const QString sGut = tmp.file(QStringLiteral("QorExp/Gut-ID") + sP + QStringLiteral(".zip"));
    const QString sArbeit = Entpacke(sGut);
    auto Boese = [&](const QString& s) { return tmp.file(QStringLiteral("Boese/") + s); };
    QDir().mkpath(Boese(QString()));
    // Folders of the user named like the project's ID, beside the archives.
    tmp.writeFile(QStringLiteral("Boese/") + sP + QStringLiteral("/Eigenes.txt"), "meins");
    tmp.writeFile(QStringLiteral("QorExp/") + sP + QStringLiteral("/Eigenes.txt"), "meins");

    // The archive's files with one table file changed, packed again as "<name>-ID<P>.zip".
    auto Abgewandelt = [&](const QString& sName, const QString& sTabelle, const QStringList& sql) {
        const QString sOrdner = tmp.file(QStringLiteral("Bau/") + sName);
        QDir().mkpath(sOrdner);
        for (const QString& s : QDir(sArbeit).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(sArbeit + QLatin1Char('/') + s, sOrdner + QLatin1Char('/') + s));
        const QString sDatei = sOrdner + QLatin1Char('/') + sTabelle;
        if (sql.isEmpty()) {
            tmp.writeFile(QStringLiteral("Bau/") + sName + QLatin1Char('/') + sTabelle,
                          "kein SQLite, nur Text");
        } else {
            for (const QString& s : sql)
                platform::db::Query(sDatei, s).execSql();
            platform::db::closeFile(sDatei);
        }
        ASSERT_TRUE(fenster->ZipAufruf(Boese(sName + QStringLiteral("-ID") + sP + QStringLiteral(".zip")),
                                       sOrdner, 1));
    };
    // An entry that would leave the target folder.
    BaueArchiv(Boese(QStringLiteral("Pfad-ID") + sP + QStringLiteral(".zip")),
               {{"QOR_Daten.DB", Lies(sArbeit + QStringLiteral("/QOR_Daten.DB"))}, {"../x", "boese"}});
    // Cut off in the middle.
    QByteArray inhalt = Lies(sGut);
    inhalt.truncate(inhalt.size() / 2);
    tmp.writeFile(QStringLiteral("Boese/Kurz-ID") + sP + QStringLiteral(".zip"), inhalt);
    // Written by a newer release: a table has a column more, or one under another name; or a
    // table file the engine cannot read.
    Abgewandelt(QStringLiteral("Neu"), QStringLiteral("QOR_Daten.DB"),
                {QStringLiteral("ALTER TABLE QOR_Daten ADD COLUMN Zukunft CHAR(5)")});
    Abgewandelt(QStringLiteral("NeuVolumen"), QStringLiteral("QOR_Volumen.DB"),
                {QStringLiteral("ALTER TABLE QOR_Volumen ADD COLUMN Zukunft CHAR(5)")});
    Abgewandelt(QStringLiteral("NeuHeizlast"), QStringLiteral("QOR_HeizLastR.DB"),
                {QStringLiteral("ALTER TABLE QOR_HeizLastR ADD COLUMN Zukunft CHAR(5)")});
    const QString sSpalte = platform::db::columnNames(sArbeit + QStringLiteral("/QOR_Kor_Mastdat.DB"),
                                                      QStringLiteral("QOR_Kor_Mastdat"))
                                .last();
    platform::db::closeFile(sArbeit + QStringLiteral("/QOR_Kor_Mastdat.DB"));
    Abgewandelt(QStringLiteral("Spalte"), QStringLiteral("QOR_Kor_Mastdat.DB"),
                {QStringLiteral("ALTER TABLE QOR_Kor_Mastdat RENAME COLUMN %1 TO Anders").arg(sSpalte)});
    Abgewandelt(QStringLiteral("Muell"), QStringLiteral("QOR_SonderEB.DB"), {});
    // Hostile: a view that never ends in place of the table, a trigger, a virtual table, a computed
    // column, a table of another name.
    Abgewandelt(
        QStringLiteral("Sicht"), QStringLiteral("QOR_Daten.DB"),
        {QStringLiteral("DROP TABLE QOR_Daten"),
         QStringLiteral("CREATE VIEW QOR_Daten AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                        "FROM n) SELECT '") +
             sP + QStringLiteral("' AS ID, i AS Projektname FROM n")});
    Abgewandelt(QStringLiteral("Trigger"), QStringLiteral("QOR_Volumen.DB"),
                {QStringLiteral("CREATE TRIGGER t AFTER UPDATE ON QOR_Volumen BEGIN SELECT 1; END")});
    Abgewandelt(QStringLiteral("Virtuell"), QStringLiteral("QOR_HK_Ventile.DB"),
                {QStringLiteral("DROP TABLE QOR_HK_Ventile"),
                 QStringLiteral("CREATE VIRTUAL TABLE QOR_HK_Ventile USING fts4(PjId)")});
    Abgewandelt(QStringLiteral("Berechnet"), QStringLiteral("QOR_Daten.DB"),
                {QStringLiteral("ALTER TABLE QOR_Daten ADD COLUMN Teuer CHAR(5) AS (zeroblob(1000000000))")});
    Abgewandelt(QStringLiteral("Fremd"), QStringLiteral("QOR_Daten.DB"),
                {QStringLiteral("CREATE TABLE Boese (x CHAR(5))")});
    // Renamed: the ID in the name is not the project's.
    ASSERT_TRUE(QFile::copy(sGut, Boese(QStringLiteral("Umbenannt-ID73000000009999.zip"))));
    ASSERT_TRUE(QFile::copy(sGut, Boese(QStringLiteral("kurz.zip"))));
    ASSERT_TRUE(QFile::copy(sGut, Boese(QStringLiteral("Name-IDabcdefghijklmn.zip"))));
    tmp.writeFile(QStringLiteral("Boese/Alt.exp"), "Projektname=Alt\nID=abc\n");
    tmp.writeFile(QStringLiteral("Boese/Pfad.exp"), "Projektname=Alt\nID=../../../../tmp\n");

    const QString sHoeher =
        QStringLiteral("Import von Projekten höherer Software-Stände wird nicht unterstützt.");
    auto Fremd = [](const char* sTabelle) {
        return QStringLiteral("Das Archiv wird nicht importiert: Die Tabellendatei '%1' enthält Objekte")
            .arg(QLatin1String(sTabelle));
    };
    const QString sMitP = QStringLiteral("-ID") + sP + QStringLiteral(".zip");
    const struct {
        QString sDatei;
        QString sCaption;
        QString sText; // the start of the first box
    } faelle[] = {
        {QStringLiteral("Pfad") + sMitP, QStringLiteral("Fehler"),
         QStringLiteral(
             "Das Archiv konnte nicht entpackt werden:\n\nArchiv enthält einen unzulässigen Pfad: ../x")},
        {QStringLiteral("Kurz") + sMitP, QStringLiteral("Fehler"),
         QStringLiteral("Das Archiv konnte nicht entpackt werden:\n\nArchiv beschädigt oder unvollständig")},
        {QStringLiteral("Neu") + sMitP, QStringLiteral("Hinweis"), sHoeher},
        {QStringLiteral("NeuVolumen") + sMitP, QStringLiteral("Hinweis"), sHoeher},
        {QStringLiteral("NeuHeizlast") + sMitP, QStringLiteral("Hinweis"), sHoeher},
        {QStringLiteral("Spalte") + sMitP, QStringLiteral("Hinweis"), sHoeher},
        {QStringLiteral("Muell") + sMitP, QStringLiteral("Hinweis"), sHoeher},
        {QStringLiteral("Sicht") + sMitP, QStringLiteral("Fehler"), Fremd("QOR_Daten.DB")},
        {QStringLiteral("Trigger") + sMitP, QStringLiteral("Fehler"), Fremd("QOR_Volumen.DB")},
        {QStringLiteral("Virtuell") + sMitP, QStringLiteral("Fehler"), Fremd("QOR_HK_Ventile.DB")},
        {QStringLiteral("Berechnet") + sMitP, QStringLiteral("Fehler"), Fremd("QOR_Daten.DB")},
        {QStringLiteral("Fremd") + sMitP, QStringLiteral("Fehler"), Fremd("QOR_Daten.DB")},
        {QStringLiteral("Umbenannt-ID73000000009999.zip"), QStringLiteral("Hinweis"),
         QStringLiteral("Keine neue ID erhalten...")},
        {QStringLiteral("kurz.zip"), QStringLiteral("Hinweis"), QStringLiteral("Keine neue ID erhalten...")},
        {QStringLiteral("Name-IDabcdefghijklmn.zip"), QStringLiteral("Hinweis"),
         QStringLiteral("Keine neue ID erhalten...")},
        {QStringLiteral("Alt.exp"), QStringLiteral("Hinweis"), QStringLiteral("Keine neue ID erhalten...")},
        {QStringLiteral("Pfad.exp"), QStringLiteral("Hinweis"), QStringLiteral("Keine neue ID erhalten...")},
    };
    const QStringList vorher = Bestand();
    const auto dateien = Pruefsummen(tmp.path());
    const QStringList knoten = KnotenIDs();
    for (const auto& f : faelle) {
        hook.clear();
        {
            const platform::DialogHookGuard g(DateiWahl(Boese(f.sDatei)));
            fenster->ImportClick();
        }
        EXPECT_EQ(Bestand(), vorher) << qPrintable(f.sDatei);
        EXPECT_EQ(Pruefsummen(tmp.path()), dateien) << qPrintable(f.sDatei);
        EXPECT_EQ(KnotenIDs(), knoten) << qPrintable(f.sDatei);
        ASSERT_EQ(hook.shown().size(), 2) << qPrintable(f.sDatei + hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(hook.shown().at(0).caption, f.sCaption) << qPrintable(f.sDatei);
        EXPECT_TRUE(hook.shown().at(0).text.startsWith(f.sText))
            << qPrintable(f.sDatei + hook.shown().at(0).text);
        EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("Import"));
        EXPECT_TRUE(hook.shown().at(1).text.startsWith(QStringLiteral("Fehler beim Import!")))
            << qPrintable(f.sDatei);
    }
    EXPECT_TRUE(
        LogEnthaelt(tmp.readFile(QStringLiteral("Import.log")), "Tabellen-Feldanzahl im Import zu hoch."));
}

TEST_F(ExportImportTest, EndingsInCapitalsAndDescriptorsAreRecognised) {
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("Gut"), sP, true, tmp.file(QStringLiteral("QorExp"))),
              1);
    const QString sGut = tmp.file(QStringLiteral("QorExp/Gut-ID") + sP + QStringLiteral(".zip"));
    // A descriptor names a folder of table files beside it.
    const QString sOrdner = tmp.file(QStringLiteral("Alt/") + sP);
    QDir().mkpath(sOrdner);
    const QString sArbeit = Entpacke(sGut);
    for (const QString& s : QDir(sArbeit).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(sArbeit + QLatin1Char('/') + s, sOrdner + QLatin1Char('/') + s.toLower()));
    tmp.writeFile(QStringLiteral("Alt/Projekt.EXP"),
                  "Kunde=x\nProjektname=Beschrieben\nID=" + sP.toLatin1() + "\n");
    ASSERT_TRUE(QFile::copy(sGut, tmp.file(QStringLiteral("Gross-ID") + sP + QStringLiteral(".ZIP"))));

    for (const QString& sDatei : {tmp.file(QStringLiteral("Gross-ID") + sP + QStringLiteral(".ZIP")),
                                  tmp.file(QStringLiteral("Alt/Projekt.EXP")), sGut}) {
        hook.clear();
        ASSERT_TRUE(fenster->ImportiereProjekt(sDatei))
            << qPrintable(sDatei + hook.captions().join(QLatin1Char('|')));
        EXPECT_TRUE(hook.shown().isEmpty());
        ErwarteGleichesProjekt(KnotenIDs().last());
    }
    const QStringList ids = KnotenIDs();
    ASSERT_EQ(ids.size(), 5);
    EXPECT_EQ(ids.mid(2).removeDuplicates(), 0);
    // Each shows the name its project row holds, whatever the file was called.
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(KnotenVon(ids.at(i))->text(0), QStringLiteral("Altbau Süd"));
}

// A failure at any statement of the import leaves everything as it was; where the failure falls
// into the column check only, the import goes on and completes.
TEST_F(ExportImportTest, FailureAtAnyStatementOfTheImportLeavesEverythingAsBefore) {
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("Gut"), sP, true, tmp.file(QStringLiteral("QorExp"))),
              1);
    const QString sGut = tmp.file(QStringLiteral("QorExp/Gut-ID") + sP + QStringLiteral(".zip"));
    QStringList vorher = Bestand();
    QStringList dokumente = Dokumente();
    int iFehlschlaege = 0;
    for (int n = 0;; ++n) {
        ASSERT_LT(n, 300);
        hook.clear();
        const int iKnoten = int(KnotenIDs().size());
        platform::db::injectFailureAfter(n);
        const bool bOk = fenster->ImportiereProjekt(sGut);
        platform::db::injectFailureAfter(-1);
        const bool bFehlerGemeldet = hook.captions().contains(QStringLiteral("SQL Error"));
        if (bOk) {
            ASSERT_EQ(KnotenIDs().size(), iKnoten + 1);
            ErwarteGleichesProjekt(KnotenIDs().last());
            if (!bFehlerGemeldet)
                break; // past the import's last statement
            vorher = Bestand();
            dokumente = Dokumente();
            continue;
        }
        ++iFehlschlaege;
        ASSERT_EQ(Bestand(), vorher) << "statement " << n;
        ASSERT_EQ(Dokumente(), dokumente) << "statement " << n;
        ASSERT_EQ(KnotenIDs().size(), iKnoten);
    }
    EXPECT_GT(iFehlschlaege, 10);
}

// A copy to the chosen place that fails (here: the last rename refused, as on a full or
// read-only disk; or the folder is gone) is a failure with its cause, and an archive of the same
// name that lies there stays as it was.
TEST_F(ExportImportTest, FailedCopyOfTheExportIsReportedAndKeepsTheOldArchive) {
    tmp.writeFile(QStringLiteral("Ablage/meins-ID") + sP + QStringLiteral(".zip"), "altes Archiv");
    struct Haken {
        Haken() {
            platform::setRenameHook(
                [](const QString&, const QString& sZu) { return !sZu.contains(QLatin1String("/Ablage/")); });
        }
        ~Haken() { platform::setRenameHook({}); }
    };
    const struct {
        QString sGewaehlt;
        bool bHaken;
        QString sUrsache;
    } faelle[] = {
        {QStringLiteral("Ablage/meins.zip"), true, QString()},
        {QStringLiteral("Fehlt/meins.zip"), false, QStringLiteral("Das Verzeichnis existiert nicht.")},
    };
    Waehle(sP);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sGewaehlt.toStdString());
        hook.clear();
        const auto vorher = Pruefsummen(tmp.file(QStringLiteral("Ablage")));
        {
            std::optional<Haken> haken;
            if (f.bHaken)
                haken.emplace();
            const platform::DialogHookGuard g(DateiWahl(tmp.file(f.sGewaehlt)));
            fenster->ExportClick();
        }
        ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Fehler")});
        const QString sText = hook.shown().at(0).text;
        EXPECT_TRUE(sText.startsWith(QStringLiteral("Das Archiv konnte nicht nach\n"))) << qPrintable(sText);
        const QString sMitte = QFileInfo(f.sGewaehlt).path() + QStringLiteral("/meins-ID") + sP +
                               QStringLiteral(".zip\ngeschrieben werden:\n\n");
        EXPECT_TRUE(sText.contains(sMitte)) << qPrintable(sText);
        EXPECT_GT(sText.size() - sText.indexOf(sMitte), sMitte.size()) << "no cause";
        if (!f.sUrsache.isEmpty()) {
            EXPECT_TRUE(sText.endsWith(sMitte + f.sUrsache)) << qPrintable(sText);
        }
        EXPECT_EQ(FensterKind<QPlainTextEdit>(*fenster, "MemoExportStatus")->toPlainText(),
                  QStringLiteral("Fehler beim Export aufgetreten!"));
        EXPECT_TRUE(FensterKind<QPushButton>(*fenster, "BtnExpOK")->isEnabled());
        EXPECT_EQ(Pruefsummen(tmp.file(QStringLiteral("Ablage"))), vorher);
        EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("Fehlt"))));
    }
    EXPECT_EQ(tmp.readFile(QStringLiteral("Ablage/meins-ID") + sP + QStringLiteral(".zip")), "altes Archiv");
    EXPECT_TRUE(LogEnthaelt(tmp.readFile(QStringLiteral("Export.log")), "Kopieren nicht erfolgreich: "));
}

// The export of all projects into a folder that holds the user's folders named like project IDs
// leaves them byte-identical; its status names this export's folder, not an earlier one.
TEST_F(ExportImportTest, ExportOfAllKeepsTheUsersFoldersAndNamesItsOwnFolder) {
    QDir().mkpath(tmp.file(QStringLiteral("Frueher")));
    Waehle(sP);
    {
        const platform::DialogHookGuard g(DateiWahl(tmp.file(QStringLiteral("Frueher/x.zip"))));
        fenster->ExportClick();
    }
    ASSERT_TRUE(FensterKind<QPlainTextEdit>(*fenster, "MemoExportStatus")
                    ->toPlainText()
                    .endsWith(tmp.file(QStringLiteral("Frueher"))));
    for (const QString& s : {sP, sQ}) {
        tmp.writeFile(QStringLiteral("Ablage/") + s + QStringLiteral("/Eigenes.txt"), "meins");
        tmp.writeFile(QStringLiteral("Ablage/") + s + QStringLiteral("/QOR_Daten.DB"), "meine Datei");
    }
    const auto vorher = Pruefsummen(tmp.file(QStringLiteral("Ablage")));
    {
        const platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            auto* f = qobject_cast<TFrmDirAuswahl*>(&d);
            if (!f)
                return QDialog::Rejected;
            f->SetzeVerzeichnis(tmp.file(QStringLiteral("Ablage")));
            f->BitBtn2Click();
            return QDialog::Accepted;
        });
        fenster->ExportAllClick();
    }
    auto nachher = Pruefsummen(tmp.file(QStringLiteral("Ablage")));
    EXPECT_TRUE(nachher.remove(sArchivP));
    EXPECT_TRUE(nachher.remove(QStringLiteral("Neubau Nord-ID") + sQ + QStringLiteral(".zip")));
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(NamenImArchiv(tmp.file(QStringLiteral("Ablage/") + sArchivP)), ArchivInhaltP());
    EXPECT_EQ(FensterKind<QPlainTextEdit>(*fenster, "MemoExportStatus")->toPlainText(),
              QStringLiteral("Export erfolgreich!\n\nExport-Verzeichnis: ") +
                  tmp.file(QStringLiteral("Ablage")));
}

// The export status takes no room from the screen: on a 1024 x 700 screen the window keeps its
// size while the group is shown, maximized too, and "Neu", "Löschen", "Suchen" and the status line
// stay on the screen; closing the group leaves the size as it was.
TEST_F(ExportImportTest, WindowKeepsItsSizeOnALowScreenWhileTheExportStatusShows) {
    fenster.reset();
    platform::setScreenSizeOverride(QSize(1024, 700));
    fenster = NeuesHauptfenster();
    fenster->show();
    QCoreApplication::processEvents();
    QDir().mkpath(tmp.file(QStringLiteral("Ablage")));
    const QRect bildschirm = platform::availableScreenArea(fenster.get());
    // Title bar and frame of the window manager (the offscreen platform draws none).
    const int iRahmen = 30;
    for (int iSchliessen = 0; iSchliessen < 2; ++iSchliessen) {
        const QSize groesse = fenster->size();
        ASSERT_LE(groesse.height() + iRahmen, bildschirm.height());
        Waehle(sP);
        {
            const platform::DialogHookGuard g(DateiWahl(tmp.file(QStringLiteral("Ablage/x.zip"))));
            fenster->ExportClick();
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(FensterKind<QGroupBox>(*fenster, "GBExport")->isVisible());
        EXPECT_EQ(fenster->size(), groesse) << iSchliessen;
        // Maximized the window is as high as the screen: its least height must fit.
        EXPECT_LE(fenster->minimumSizeHint().height() + iRahmen, bildschirm.height()) << iSchliessen;
        EXPECT_LE(fenster->minimumHeight() + iRahmen, bildschirm.height()) << iSchliessen;
        const QList<QWidget*> sichtbar{FensterKind<QToolButton>(*fenster, "BtnNew"),
                                       FensterKind<QToolButton>(*fenster, "BtnDelete"),
                                       FensterKind<QToolButton>(*fenster, "BtnSuche"),
                                       FensterKind<QLabel>(*fenster, "PnlStatus"),
                                       FensterKind<QPushButton>(*fenster, "BtnStart"),
                                       FensterKind<QPushButton>(*fenster, "BtnExpOK"),
                                       FensterKind<QPlainTextEdit>(*fenster, "MemoExportStatus")};
        for (QWidget* w : sichtbar) {
            const QRect r(w->mapTo(fenster.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
            EXPECT_TRUE(fenster->rect().contains(r)) << w->objectName().toStdString() << " " << iSchliessen;
        }
        if (iSchliessen == 0)
            FensterKind<QPushButton>(*fenster, "BtnExpOK")->click();
        else
            fenster->Tree1Click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(FensterKind<QGroupBox>(*fenster, "GBExport")->isVisible());
        EXPECT_EQ(fenster->size(), groesse) << iSchliessen;
    }
    platform::clearScreenSizeOverride();
    EXPECT_TRUE(hook.shown().isEmpty());
}

// After an import the window shows the imported project at once: its documents and the number of
// projects, without selecting it again.
TEST_F(ExportImportTest, ImportedProjectIsShownWithItsDocumentsAtOnce) {
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("Altbau"), sP, true, tmp.file(QStringLiteral("QorExp"))),
              1);
    Waehle(sQ);
    fenster->Tree1Click();
    const int iDok =
        FensterKind<QTabWidget>(*fenster, "PGProjekt")->indexOf(FensterKind<QWidget>(*fenster, "TSDok"));
    ASSERT_EQ(FensterKind<QTabWidget>(*fenster, "PGProjekt")->tabText(iDok), QStringLiteral("Dokumente (1)"));
    {
        const platform::DialogHookGuard g(
            DateiWahl(tmp.file(QStringLiteral("QorExp/Altbau-ID") + sP + QStringLiteral(".zip"))));
        fenster->ImportClick();
    }
    const QString sNeu = KnotenIDs().last();
    ASSERT_NE(sNeu, sP);
    EXPECT_EQ(TMainForm1::KnotenID(FensterKind<QTreeWidget>(*fenster, "Tree1")->currentItem()), sNeu);
    EXPECT_EQ(FensterKind<QTabWidget>(*fenster, "PGProjekt")->tabText(iDok), QStringLiteral("Dokumente (2)"));
    QStringList dokumente;
    for (int r = 1; r < FensterKind<platform::Grid>(*fenster, "GrdDok")->rows(); ++r)
        dokumente << FensterKind<platform::Grid>(*fenster, "GrdDok")->cell(0, r);
    dokumente.sort();
    EXPECT_EQ(dokumente, (QStringList{sNeu + QStringLiteral("_Plan_") + sP + QStringLiteral(".pdf"),
                                      QStringLiteral("Angebot_") + sNeu + QStringLiteral(".pdf")}));
    EXPECT_EQ(FensterKind<QLabel>(*fenster, "LabAnz")->text(), QStringLiteral("3"));
    EXPECT_EQ(FensterKind<QLineEdit>(*fenster, "EdPName")->text(), QStringLiteral("Altbau Süd"));
    // The status line speaks of the shown project, not of the list loaded before the import.
    EXPECT_EQ(FensterKind<QLabel>(*fenster, "PnlStatus")->text(), TMainForm1::sHinweisProjektOeffnen);
}

// 100,000 copies of the project row under the project's key (100 MB): the import reads the one
// row it takes, not all of them.
TEST_F(ExportImportTest, ManyRowsUnderOneKeyAreNotAllLoaded) {
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("Gut"), sP, true, tmp.file(QStringLiteral("QorExp"))),
              1);
    const QString sArbeit = Entpacke(tmp.file(QStringLiteral("QorExp/Gut-ID") + sP + QStringLiteral(".zip")));
    {
        platform::db::Query q(
            sArbeit + QStringLiteral("/QOR_Daten.DB"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 100000) INSERT INTO QOR_Daten (ID, PBeschr) SELECT :id, "
                           "printf('%.1000c', 'x') FROM n"));
        q.bind(QStringLiteral(":id"), sP);
        q.execSql();
        platform::db::closeFile(sArbeit + QStringLiteral("/QOR_Daten.DB"));
    }
    const QString sViel = tmp.file(QStringLiteral("Viel-ID") + sP + QStringLiteral(".zip"));
    ASSERT_TRUE(fenster->ZipAufruf(sViel, sArbeit, 1));
    rusage vorher{};
    getrusage(RUSAGE_SELF, &vorher);
    ASSERT_TRUE(fenster->ImportiereProjekt(sViel)) << qPrintable(hook.captions().join(QLatin1Char('|')));
    rusage nachher{};
    getrusage(RUSAGE_SELF, &nachher);
    EXPECT_LT(nachher.ru_maxrss - vorher.ru_maxrss, 64 * 1024) << "KiB more at the peak";
    const QString sNeu = KnotenIDs().last();
    EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"),
                     QStringLiteral("QOR_Daten WHERE ID = '") + sNeu + QLatin1Char('\'')),
              1);
    ErwarteGleichesProjekt(sNeu);
}
