#include "tests/app/ZweiProjekteFixture.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Schreibschutz.h"

#include "common/Projekttext.h"
#include "common/Tabellenzeilen.h"

#include "app/TFrmDirAuswahl.h"
#include "platform/sys/Files.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTabWidget>
#include <QToolButton>

#include <zip.h>

#include <sys/resource.h>

#include <functional>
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
    // The unpacked archive's files in sArbeit, one table file changed, packed into sZip (its
    // files gathered in the folder "Bau/<sName>").
    void Umgepackt(const QString& sArbeit, const QString& sName, const QString& sZip, const QString& sTabelle,
                   const std::function<void(const QString& sDatei)>& aendere) {
        const QString sOrdner = tmp.file(QStringLiteral("Bau/") + sName);
        QDir().mkpath(sOrdner);
        for (const QString& s : QDir(sArbeit).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(sArbeit + QLatin1Char('/') + s, sOrdner + QLatin1Char('/') + s));
        aendere(sOrdner + QLatin1Char('/') + sTabelle);
        QDir().mkpath(QFileInfo(sZip).absolutePath());
        ASSERT_TRUE(fenster->ZipAufruf(sZip, sOrdner, 1));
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
    auto Umgebaut = [&](const QString& sName, const QString& sTabelle,
                        const std::function<void(const QString& sDatei)>& aendere) {
        Umgepackt(sArbeit, sName, Boese(sName + QStringLiteral("-ID") + sP + QStringLiteral(".zip")),
                  sTabelle, aendere);
    };
    auto Abgewandelt = [&](const QString& sName, const QString& sTabelle, const QStringList& sql) {
        Umgebaut(sName, sTabelle, [&](const QString& sDatei) {
            if (sql.isEmpty()) {
                QFile f(sDatei);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write("kein SQLite, nur Text");
                return;
            }
            for (const QString& s : sql)
                platform::db::Query(sDatei, s).execSql();
            platform::db::closeFile(sDatei);
        });
    };
    // A table file whose bytes from `ab` on are overwritten (damaged pages).
    auto Ueberschrieben = [&](const QString& sName, const QString& sTabelle, int ab, int iLaenge) {
        Umgebaut(sName, sTabelle, [&](const QString& sDatei) {
            QFile f(sDatei);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_GT(f.size(), ab + iLaenge);
            ASSERT_TRUE(f.seek(ab));
            f.write(QByteArray(iLaenge, '\xA5'));
        });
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
    // Damaged pages: the schema on the first page, the rows on a later one.
    const int iSeite = [&] {
        const QByteArray kopf = Lies(sArbeit + QStringLiteral("/QOR_Volumen.DB")).left(18);
        const int i = int(quint8(kopf[16])) << 8 | int(quint8(kopf[17]));
        return i == 1 ? 65536 : i;
    }();
    Ueberschrieben(QStringLiteral("Seite1"), QStringLiteral("QOR_Volumen.DB"), 100, 60);
    Ueberschrieben(QStringLiteral("Seite2"), QStringLiteral("QOR_Volumen.DB"), iSeite, 60);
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
    tmp.writeFile(QStringLiteral("Boese/Alt.exp"), "Projektname=Alt\nID=abc\n");
    tmp.writeFile(QStringLiteral("Boese/Pfad.exp"), "Projektname=Alt\nID=../../../../tmp\n");

    const QString sHoeher =
        QStringLiteral("Import von Projekten höherer Software-Stände wird nicht unterstützt.");
    auto Beschaedigt = [](const char* sTabelle) {
        return QStringLiteral("Das Archiv wird nicht importiert: Die Tabellendatei '%1' ist beschädigt")
            .arg(QLatin1String(sTabelle));
    };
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
        {QStringLiteral("Muell") + sMitP, QStringLiteral("Fehler"), Beschaedigt("QOR_SonderEB.DB")},
        {QStringLiteral("Seite1") + sMitP, QStringLiteral("Fehler"), Beschaedigt("QOR_Volumen.DB")},
        {QStringLiteral("Seite2") + sMitP, QStringLiteral("Fehler"), Beschaedigt("QOR_Volumen.DB")},
        {QStringLiteral("Sicht") + sMitP, QStringLiteral("Fehler"), Fremd("QOR_Daten.DB")},
        {QStringLiteral("Trigger") + sMitP, QStringLiteral("Fehler"), Fremd("QOR_Volumen.DB")},
        {QStringLiteral("Virtuell") + sMitP, QStringLiteral("Fehler"), Fremd("QOR_HK_Ventile.DB")},
        {QStringLiteral("Berechnet") + sMitP, QStringLiteral("Fehler"), Fremd("QOR_Daten.DB")},
        {QStringLiteral("Fremd") + sMitP, QStringLiteral("Fehler"), Fremd("QOR_Daten.DB")},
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

// An archive the planner renamed ("day.zip", another ID, letters where the ID stood) still holds
// its project: it is imported by what it holds, as the exported name would import it. Where the
// archive does not say which project it holds (two projects and a name that names neither, no
// project at all), the box says why and what the name must keep, Import.log says the same, and
// nothing is stored.
TEST_F(ExportImportTest, ARenamedArchiveImportsTheProjectItHoldsOrSaysWhyNot) {
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("Gut"), sP, true, tmp.file(QStringLiteral("QorExp"))),
              1);
    const QString sGut = tmp.file(QStringLiteral("QorExp/Gut-ID") + sP + QStringLiteral(".zip"));
    QDir().mkpath(tmp.file(QStringLiteral("Umbenannt")));
    for (const char* sName : {"day.zip", "Umbenannt-ID73000000009999.zip", "Name-IDabcdefghijklmn.zip"}) {
        SCOPED_TRACE(sName);
        const QString sDatei = tmp.file(QStringLiteral("Umbenannt/") + QString::fromLatin1(sName));
        ASSERT_TRUE(QFile::copy(sGut, sDatei));
        const QStringList vorher = KnotenIDs();
        hook.clear();
        {
            const platform::DialogHookGuard g(DateiWahl(sDatei));
            fenster->ImportClick();
        }
        ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.shown().value(0).text);
        EXPECT_TRUE(hook.shown().at(0).text.startsWith(QStringLiteral("Import erfolgreich.")));
        const QStringList ids = KnotenIDs();
        ASSERT_EQ(ids.size(), vorher.size() + 1);
        ErwarteGleichesProjekt(ids.last());
        EXPECT_EQ(KnotenVon(ids.last())->text(0), QStringLiteral("Altbau Süd"));
        EXPECT_EQ(tmp.readFile(QStringLiteral("PDFArchiv/Angebot_") + ids.last() + QStringLiteral(".pdf")),
                  "%PDF-1.4 Angebot");
        EXPECT_TRUE(LogEnthaelt(tmp.readFile(QStringLiteral("Import.log")), "Projekt-ID 73000000000001"));
    }

    // The archive's files with the project table changed, packed again under a name without ID.
    const QString sArbeit = Entpacke(sGut);
    const auto Umgebaut = [&](const QString& sName, const QStringList& sql) {
        const QString sZip = tmp.file(QStringLiteral("Umbenannt/") + sName);
        Umgepackt(sArbeit, sName, sZip, QStringLiteral("QOR_Daten.DB"), [&](const QString& sDatei) {
            for (const QString& q : sql)
                platform::db::Query(sDatei, q).execSql();
            platform::db::closeFile(sDatei);
        });
        return sZip;
    };
    const QString sZwei = Umgebaut(QStringLiteral("zwei.zip"),
                                   {QStringLiteral("INSERT INTO QOR_Daten (ID, Projektname) VALUES "
                                                   "('73000000000077', 'Zweites')")});
    const QString sLeer = Umgebaut(QStringLiteral("leer.zip"), {QStringLiteral("DELETE FROM QOR_Daten")});
    const struct {
        QString sDatei;
        QString sText;
    } faelle[] = {
        {sZwei, QStringLiteral("Das Archiv 'zwei.zip' enthält mehrere Projekte, und sein Dateiname nennt keines "
                               "davon.\n\nDer Name eines Projektarchivs endet, wie der Export ihn bildet, auf "
                               "„-ID“, die 14-stellige Projekt-ID und „.zip“ (z. B. "
                               "„Musterhaus-ID73996826718103.zip“); beim Umbenennen muss dieser Teil erhalten "
                               "bleiben.")},
        {sLeer, QStringLiteral("Das Archiv 'leer.zip' enthält kein Projekt: Seine Tabellendatei 'QOR_Daten.DB' ist "
                               "leer.")},
    };
    const QStringList bestand = Bestand();
    const QStringList knoten = KnotenIDs();
    for (const auto& f : faelle) {
        SCOPED_TRACE(qPrintable(f.sDatei));
        hook.clear();
        {
            const platform::DialogHookGuard g(DateiWahl(f.sDatei));
            fenster->ImportClick();
        }
        EXPECT_EQ(Bestand(), bestand);
        EXPECT_EQ(KnotenIDs(), knoten);
        ASSERT_EQ(hook.shown().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
        EXPECT_EQ(hook.shown().at(0).text, f.sText);
        EXPECT_TRUE(hook.shown().at(1).text.startsWith(QStringLiteral("Fehler beim Import!")));
        EXPECT_TRUE(QString::fromUtf8(tmp.readFile(QStringLiteral("Import.log"))).contains(f.sText));
    }
}

// Archives as earlier states of the program wrote them import with every value the planner entered:
// a text longer than its column (older inputs let it through) arrives whole, a control character
// other than tab and line breaks is dropped and an infinite computed result becomes an empty value,
// both named in one notice with project, field and old value. Only what no input ever wrote is
// refused, naming the project, the field and its table file, and nothing is stored.
TEST_F(ExportImportTest, ArchivesOfEarlierInputsImportWithTheirValues) {
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("Gut"), sP, true, tmp.file(QStringLiteral("QorExp"))),
              1);
    const QString sArbeit = Entpacke(tmp.file(QStringLiteral("QorExp/Gut-ID") + sP + QStringLiteral(".zip")));
    struct Fall {
        const char* sName;
        const char* sTabelle;
        const char* sSql;      // how the earlier input stored it
        const char* sErwartet; // what the imported rows hold, applied to the archive's (empty: as it holds)
        const char* sHinweis;  // empty: no notice; else a line the notice holds
        const char* sFeld;     // set: the archive is refused for this field
        const char* sGrund;    // the end of the refusal
    };
    // Characters are counted in UTF-16 units, an emoji two: a cut keeps it whole or leaves it out.
    const QString sEmoji = QString::fromUcs4(U"\U0001F600");
    const QByteArray emojiHinweis =
        (QStringLiteral("Feld 'HinweisText' der Tabellendatei 'QOR_Volumen.DB', alter Wert 'a") + sEmoji.repeated(29) +
         QStringLiteral("…': auf 1000000 Zeichen gekürzt, die Hinweise werden bei der nächsten Berechnung neu "
                        "ermittelt."))
            .toUtf8();
    const Fall faelle[] = {
        // Longer than the column, kept whole.
        {"Baumname", "QOR_Volumen.DB",
         "UPDATE QOR_Volumen SET HKName = 'Heizkreis ' || replace(hex(zeroblob(26)), '0', 'N')", "", "", "", ""},
        {"Titel", "QOR_Daten.DB",
         "UPDATE QOR_Daten SET TitelEig = 'Dipl.-Ing. ' || replace(hex(zeroblob(13)), '0', 't')", "", "", "", ""},
        {"Geschoss", "QOR_Volumen.DB", "UPDATE QOR_Volumen SET Geschoss = 'Dachgeschoss'", "", "", "", ""},
        {"Bauart", "QOR_HK_Ventile.DB",
         "UPDATE QOR_HK_Ventile SET Bauart = replace(hex(zeroblob(51)), '0', 'B'), Typ = '22/33'", "", "", "",
         ""},
        {"Typ", "QOR_HK_Ventile.DB", "UPDATE QOR_HK_Ventile SET Typ = 'Typ 22'", "", "", "", ""},
        {"Raumname", "QOR_Volumen.DB",
         "UPDATE QOR_Volumen SET RaumName = 'Wohnen ' || replace(hex(zeroblob(27)), '0', 'W')", "", "", "", ""},
        {"Umlaute", "QOR_Volumen.DB", "UPDATE QOR_Volumen SET RaumName = replace(hex(zeroblob(26)), '0', 'Ä')",
         "", "", "", ""},
        {"Zeilenfeld", "QOR_Volumen.DB", "UPDATE QOR_Volumen SET RaumName = replace(hex(zeroblob(32767)), '00', 'ü')",
         "", "", "", ""},
        // What real projects hold, unchanged.
        {"Zeilen", "QOR_Volumen.DB",
         "UPDATE QOR_Volumen SET Anmerkungen = 'Zeile 1' || char(13) || char(10) || char(9) || 'Zeile 2'", "", "",
         "", ""},
        {"Eingefuegt", "QOR_Daten.DB", "UPDATE QOR_Daten SET Projektname = '../Haus' || char(10)", "", "", "", ""},
        {"Voll", "QOR_Daten.DB", "UPDATE QOR_Daten SET Projektname = replace(hex(zeroblob(25)), '0', 'Ä')", "",
         "", "", ""},
        {"Memo", "QOR_Volumen.DB",
         "UPDATE QOR_Volumen SET Kommentar = replace(hex(zeroblob(1500)), '00', 'Wand' || char(10))", "", "", "",
         ""},
        // A run's hints on many lines, longer than the direct copy takes: whole.
        {"Hinweisseite", "QOR_Volumen.DB",
         "UPDATE QOR_Volumen SET HinweisText = replace(hex(zeroblob(20000)), '00', 'Hinweis' || char(10))", "",
         "", "", ""},
        // Hints longer than any run writes (one line of 1 MB): cut, named in the notice.
        {"Hinweiszeile", "QOR_Volumen.DB",
         "UPDATE QOR_Volumen SET HinweisText = replace(hex(zeroblob(524288)), '0', 'H')",
         "UPDATE QOR_Volumen SET HinweisText = substr(HinweisText, 1, 1000000)",
         "Feld 'HinweisText' der Tabellendatei 'QOR_Volumen.DB', alter Wert "
         "'HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH…': auf 1000000 Zeichen gekürzt, die "
         "Hinweise werden bei der nächsten Berechnung neu ermittelt.",
         "", ""},
        // 1.000.003 units ("a" and 500.001 emoji): cut to "a" and 499.999 of them, 999.999 units.
        {"Emoji", "QOR_Volumen.DB",
         "UPDATE QOR_Volumen SET HinweisText = 'a' || replace(hex(zeroblob(500001)), '00', '😀')",
         "UPDATE QOR_Volumen SET HinweisText = substr(HinweisText, 1, 500000)", emojiHinweis.constData(), "",
         ""},
        // Bytes that are no UTF-8 text (no input writes them): replaced by U+FFFD, named in the notice,
        // on the row path of every table and on the project's row.
        {"Kodierung", "QOR_Volumen.DB", "UPDATE QOR_Volumen SET Kommentar = CAST(x'41FF42C3' AS TEXT)",
         "UPDATE QOR_Volumen SET Kommentar = 'A' || char(65533) || 'B' || char(65533)",
         "Feld 'Kommentar' der Tabellendatei 'QOR_Volumen.DB', alter Wert 'A\xEF\xBF\xBD" "B\xEF\xBF\xBD': Bytes, "
         "die kein gültiger UTF-8-Text sind, durch das Ersatzzeichen „\xEF\xBF\xBD“ ersetzt.",
         "", ""},
        {"Projektkodierung", "QOR_Daten.DB", "UPDATE QOR_Daten SET Projektname = CAST(x'48617573FF' AS TEXT)",
         "UPDATE QOR_Daten SET Projektname = 'Haus' || char(65533)",
         "Feld 'Projektname' der Tabellendatei 'QOR_Daten.DB', alter Wert 'Haus\xEF\xBF\xBD': Bytes, die kein "
         "gültiger UTF-8-Text sind, durch das Ersatzzeichen „\xEF\xBF\xBD“ ersetzt.",
         "", ""},
        // A byte-order mark at a text's start is a character of it: kept.
        {"Bytefolgemarke", "QOR_Volumen.DB", "UPDATE QOR_Volumen SET Kommentar = CAST(x'EFBBBF' AS TEXT) || 'Notiz'",
         "", "", "", ""},
        // Pasted control characters: dropped, named in the notice.
        {"Escape", "QOR_Daten.DB", "UPDATE QOR_Daten SET Projektname = 'Haus' || char(27) || '[31m'",
         "UPDATE QOR_Daten SET Projektname = 'Haus[31m'",
         "Feld 'Projektname' der Tabellendatei 'QOR_Daten.DB', alter Wert 'Haus [31m': Steuerzeichen entfernt.", "",
         ""},
        {"Einfuegen", "QOR_Volumen.DB",
         "UPDATE QOR_Volumen SET HKName = 'H' || char(9) || char(27) || replace(hex(zeroblob(155)), '0', 'x')",
         "UPDATE QOR_Volumen SET HKName = 'H' || char(9) || replace(hex(zeroblob(155)), '0', 'x')",
         "Feld 'HKName' der Tabellendatei 'QOR_Volumen.DB', alter Wert 'H  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…': "
         "Steuerzeichen entfernt.",
         "", ""},
        {"Anmerkung", "QOR_Volumen.DB", "UPDATE QOR_Volumen SET Kommentar = 'Notiz' || char(7)",
         "UPDATE QOR_Volumen SET Kommentar = 'Notiz'",
         "Feld 'Kommentar' der Tabellendatei 'QOR_Volumen.DB', alter Wert 'Notiz ': Steuerzeichen entfernt.", "",
         ""},
        {"Flaeche", "QOR_Kor_Mastdat.DB", "UPDATE QOR_Kor_Mastdat SET Kommentar = 'Wand' || char(0) || 'x'",
         "UPDATE QOR_Kor_Mastdat SET Kommentar = 'Wandx'",
         "Feld 'Kommentar' der Tabellendatei 'QOR_Kor_Mastdat.DB', alter Wert 'Wand x': Steuerzeichen entfernt.",
         "", ""},
        {"Loeschen", "QOR_SonderEB.DB", "UPDATE QOR_SonderEB SET Geraet = 'Ventil' || char(127)",
         "UPDATE QOR_SonderEB SET Geraet = 'Ventil'",
         "Feld 'Geraet' der Tabellendatei 'QOR_SonderEB.DB', alter Wert 'Ventil ': Steuerzeichen entfernt.", "",
         ""},
        // An infinite computed result: empty, computed again.
        {"Unendlich", "QOR_Volumen.DB", "UPDATE QOR_Volumen SET TranWBR = 9e999",
         "UPDATE QOR_Volumen SET TranWBR = NULL",
         "Feld 'TranWBR' der Tabellendatei 'QOR_Volumen.DB', alter Wert 'unendlich': als fehlender Wert "
         "übernommen, ein Rechenergebnis wird bei der nächsten Berechnung neu ermittelt.",
         "", ""},
        {"Huelle", "QOR_Kor_Mastdat.DB", "UPDATE QOR_Kor_Mastdat SET TranWBR = -9e999",
         "UPDATE QOR_Kor_Mastdat SET TranWBR = NULL",
         "Feld 'TranWBR' der Tabellendatei 'QOR_Kor_Mastdat.DB', alter Wert 'unendlich'", "", ""},
        // What no input wrote: 10 MB with line feeds, an escape and "../"; more than any line edit
        // takes; bytes.
        {"Riesig", "QOR_Daten.DB",
         "UPDATE QOR_Daten SET Projektname = '../' || char(10) || char(27) || hex(zeroblob(5242880))", "", "",
         "Projektname", "einen Text, den das Feld nicht aufnehmen kann (10485765 Zeichen, das Feld fasst 50)."},
        {"Ueberlang", "QOR_Volumen.DB", "UPDATE QOR_Volumen SET RaumName = 'R' || replace(hex(zeroblob(32767)), '00', 'r')",
         "", "", "RaumName", "einen Text, den das Feld nicht aufnehmen kann (32768 Zeichen, das Feld fasst 50)."},
        {"Bytes", "QOR_SonderEB.DB", "UPDATE QOR_SonderEB SET Geraet = x'00ff1b'", "", "", "Geraet",
         "einen Wert, den das Feld nicht aufnehmen kann (Binärdaten)."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sName);
        const QString sZip = tmp.file(QStringLiteral("Texte/%1-ID%2.zip").arg(QLatin1String(f.sName), sP));
        Umgepackt(sArbeit, QLatin1String(f.sName), sZip, QLatin1String(f.sTabelle),
                  [&](const QString& sDatei) {
                      platform::db::Query(sDatei, QString::fromUtf8(f.sSql)).execSql();
                      platform::db::closeFile(sDatei);
                  });
        const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
        const QStringList knoten = KnotenIDs();
        hook.clear();
        {
            const platform::DialogHookGuard g(DateiWahl(sZip));
            fenster->ImportClick();
        }
        const bool bHinweis = *f.sHinweis != 0;
        ASSERT_EQ(hook.shown().size(), bHinweis ? 2 : *f.sFeld ? 2 : 1)
            << qPrintable(hook.captions().join(QLatin1Char('|')));
        if (*f.sFeld) {
            EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
            EXPECT_EQ(KnotenIDs(), knoten);
            EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
            EXPECT_EQ(hook.shown().at(0).text,
                      QStringLiteral("Das Archiv wird nicht importiert: Im Projekt '%1' enthält das Feld '%2' der "
                                     "Tabellendatei '%3' ")
                              .arg(QLatin1String(f.sName), QLatin1String(f.sFeld), QLatin1String(f.sTabelle)) +
                          QString::fromUtf8(f.sGrund));
            EXPECT_TRUE(hook.shown().at(1).text.startsWith(QStringLiteral("Fehler beim Import!")));
            continue;
        }
        EXPECT_TRUE(hook.shown().constLast().text.startsWith(QStringLiteral("Import erfolgreich.")))
            << qPrintable(hook.shown().constLast().text);
        ASSERT_EQ(KnotenIDs().size(), knoten.size() + 1);
        const QString sNeu = KnotenIDs().constLast();
        // The changed table's rows as the archive holds them (or as the rule left them), to the last
        // character.
        const QString sDatei =
            tmp.file(QStringLiteral("Bau/%1/%2").arg(QLatin1String(f.sName), QLatin1String(f.sTabelle)));
        if (*f.sErwartet)
            platform::db::Query(sDatei, QString::fromUtf8(f.sErwartet)).execSql();
        const auto t = std::find_if(std::begin(ProjektTabellen), std::end(ProjektTabellen),
                                    [&](const TProjektTabelle& p) { return p.sTabelle == f.sTabelle; });
        ASSERT_NE(t, std::end(ProjektTabellen));
        const QStringList archiv = ProjektZeilen(sDatei, *t, sP);
        EXPECT_FALSE(archiv.isEmpty());
        EXPECT_EQ(ProjektZeilen(QStringLiteral("qor_temp"), *t, sNeu), archiv);
        platform::db::closeFile(sDatei);
        const auto daten =
            LeseErsteZeile<TQOR_DatenZeile>(QStringLiteral("qor_temp"), {{Spalten::QOR_Daten::ID, sNeu}});
        ASSERT_TRUE(daten);
        EXPECT_EQ(KnotenVon(sNeu)->text(0), daten->sProjektname);
        if (bHinweis) {
            EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
            EXPECT_TRUE(hook.shown().at(0).text.startsWith(
                QStringLiteral("Im Projekt '%1' wurden beim Import Werte angepasst, die das Programm so nicht "
                               "speichert:\n\n")
                    .arg(TextFuerMeldung(daten->sProjektname, 60))))
                << qPrintable(hook.shown().at(0).text);
            EXPECT_TRUE(hook.shown().at(0).text.contains(QString::fromUtf8(f.sHinweis)))
                << qPrintable(hook.shown().at(0).text);
            EXPECT_TRUE(LogEnthaelt(tmp.readFile(QStringLiteral("Import.log")), f.sHinweis));
        }
    }
}

// A project as earlier versions stored it comes back through its own export and import: the
// archive holds what the database holds, the import applies the rule of archives (over-long texts
// whole, control characters dropped and an infinite result emptied, both in the notice); a value no
// input wrote is refused by the import, naming the field.
TEST_F(ExportImportTest, ProjectsAsEarlierVersionsStoredThemComeBackThroughExportAndImport) {
    struct Fall {
        const char* sName;
        const char* sTabelle;
        const char* sSql;      // on P's rows, as an earlier version stored them
        const char* sErwartet; // then on a copy: what the import holds (empty: as stored)
        const char* sHinweis;  // a line of the import's notice (empty: none)
        const char* sFehler;   // set: the start of the import's refusal
    };
    const Fall faelle[] = {
        {"Lang", "QOR_Volumen.DB",
         "UPDATE QOR_Volumen SET HKName = 'Heizkreis ' || replace(hex(zeroblob(26)), '0', 'N')", "", "", ""},
        {"Escape", "QOR_Volumen.DB", "UPDATE QOR_Volumen SET Kommentar = 'Notiz' || char(27)",
         "UPDATE QOR_Volumen SET Kommentar = 'Notiz'",
         "Feld 'Kommentar' der Tabellendatei 'QOR_Volumen.DB', alter Wert 'Notiz ': Steuerzeichen entfernt.", ""},
        {"Unendlich", "QOR_Kor_Mastdat.DB", "UPDATE QOR_Kor_Mastdat SET TranWBR = 9e999",
         "UPDATE QOR_Kor_Mastdat SET TranWBR = NULL",
         "Feld 'TranWBR' der Tabellendatei 'QOR_Kor_Mastdat.DB', alter Wert 'unendlich'", ""},
        {"Ueberlang", "QOR_Volumen.DB",
         "UPDATE QOR_Volumen SET RaumName = 'R' || replace(hex(zeroblob(32767)), '00', 'r')", "", "",
         "Das Archiv wird nicht importiert: Im Projekt 'Ueberlang' enthält das Feld 'RaumName' der Tabellendatei "
         "'QOR_Volumen.DB' einen Text, den das Feld nicht aufnehmen kann (32768 Zeichen, das Feld fasst 50)."},
    };
    const auto t = [](const char* sTabelle) {
        return *std::find_if(std::begin(ProjektTabellen), std::end(ProjektTabellen),
                             [&](const TProjektTabelle& p) { return p.sTabelle == sTabelle; });
    };
    const QString sTemp = platform::db::databaseFile(platform::db::aliasFolder(QStringLiteral("qor_temp")));
    const QString sRein = tmp.file(QStringLiteral("rein.sqlite"));
    platform::db::closeConnections();
    ASSERT_TRUE(QFile::copy(sTemp, sRein));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sName);
        // P as the earlier version left it; the expected rows from a copy of it.
        platform::db::closeConnections();
        ASSERT_TRUE(QFile::remove(sTemp) && QFile::copy(sRein, sTemp));
        platform::db::Query(QStringLiteral("qor_temp"), QString::fromUtf8(f.sSql)).execSql();
        platform::db::closeConnections();
        const QString sErwartet = tmp.file(QStringLiteral("erwartet-%1.sqlite").arg(QLatin1String(f.sName)));
        ASSERT_TRUE(QFile::copy(sTemp, sErwartet));
        if (*f.sErwartet)
            platform::db::Query(sErwartet, QString::fromUtf8(f.sErwartet)).execSql();
        const QStringList erwartet = ProjektZeilen(sErwartet, t(f.sTabelle), sP);
        platform::db::closeFile(sErwartet);
        hook.clear();
        ASSERT_EQ(fenster->ExportiereProjekt(QLatin1String(f.sName), sP, true, tmp.file(QStringLiteral("QorExp"))), 1);
        EXPECT_TRUE(hook.shown().isEmpty());
        const QString sZip = tmp.file(QStringLiteral("QorExp/%1-ID%2.zip").arg(QLatin1String(f.sName), sP));
        const QString sArchiv = Entpacke(sZip) + QLatin1Char('/') + QLatin1String(f.sTabelle);
        EXPECT_EQ(ProjektZeilen(sArchiv, t(f.sTabelle), sP), ProjektZeilen(QStringLiteral("qor_temp"), t(f.sTabelle), sP));
        platform::db::closeFile(sArchiv);
        const QStringList knoten = KnotenIDs();
        const bool bOk = fenster->ImportiereProjekt(sZip);
        if (*f.sFehler) {
            EXPECT_FALSE(bOk);
            EXPECT_EQ(KnotenIDs(), knoten);
            ASSERT_EQ(hook.shown().size(), 1);
            EXPECT_EQ(hook.shown().at(0).text, QString::fromUtf8(f.sFehler));
            continue;
        }
        ASSERT_TRUE(bOk) << qPrintable(hook.captions().join(QLatin1Char('|')));
        ASSERT_EQ(hook.shown().size(), *f.sHinweis ? 1 : 0) << qPrintable(hook.captions().join(QLatin1Char('|')));
        if (*f.sHinweis) {
            EXPECT_TRUE(hook.shown().at(0).text.contains(QString::fromUtf8(f.sHinweis)))
                << qPrintable(hook.shown().at(0).text);
        }
        EXPECT_EQ(ProjektZeilen(QStringLiteral("qor_temp"), t(f.sTabelle), KnotenIDs().constLast()), erwartet);
    }
}

// A project text longer than its field, as an older version stored it, shows whole on the project
// page and stays whole through the page's save, its export and its import.
TEST_F(ExportImportTest, ALongStoredTitleStaysWholeThroughPageExportAndImport) {
    const QString sTitel = QStringLiteral("Dipl.-Ing. (FH) Architektin und Planerin");
    Setze(QStringLiteral("QOR_Daten"), QStringLiteral("ID"), sP, QStringLiteral("TitelEig"), sTitel);
    Waehle(sP);
    fenster->Tree1Click();
    auto* titel = FensterKind<QComboBox>(*fenster, "CBTitelEig");
    EXPECT_EQ(titel->currentText(), sTitel);
    fenster->BtnSaveClick();
    hook.clear();
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("Lang"), sP, true, tmp.file(QStringLiteral("QorExp"))), 1);
    ASSERT_TRUE(fenster->ImportiereProjekt(tmp.file(QStringLiteral("QorExp/Lang-ID") + sP + QStringLiteral(".zip"))))
        << qPrintable(hook.captions().join(QLatin1Char('|')));
    EXPECT_TRUE(hook.shown().isEmpty());
    for (const QString& sID : {sP, KnotenIDs().constLast()}) {
        const auto p = LeseErsteZeile<TQOR_DatenZeile>(QStringLiteral("qor_temp"), {{Spalten::QOR_Daten::ID, sID}});
        ASSERT_TRUE(p);
        EXPECT_EQ(p->sTitelEig, sTitel);
    }
    ErwarteGleichesProjekt(KnotenIDs().constLast());
}

// What a planner types or pastes into the page is stored so that the project's archive imports
// again: a title stops at its column's length, a control character pasted with a name is dropped.
TEST_F(ExportImportTest, TypedAndPastedTextsOfThePageImportAgain) {
    Waehle(sP);
    auto* titel = FensterKind<QComboBox>(*fenster, "CBTitelEig");
    titel->setFocus();
    titel->lineEdit()->selectAll();
    QTest::keyClicks(titel->lineEdit(), QString(40, QLatin1Char('T')));
    auto* name = FensterKind<QLineEdit>(*fenster, "EdNameEig");
    name->setFocus();
    name->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("Ahorn\x1b[31m"));
    name->paste();
    EXPECT_EQ(name->text(), QStringLiteral("Ahorn[31m"));
    fenster->BtnSaveClick();
    const auto gespeichert = LeseErsteZeile<TQOR_DatenZeile>(QStringLiteral("qor_temp"), {{Spalten::QOR_Daten::ID, sP}});
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert->sTitelEig, QString(30, QLatin1Char('T')));
    EXPECT_EQ(gespeichert->sNameEig, QStringLiteral("Ahorn[31m"));

    hook.clear();
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("Getippt"), sP, true, tmp.file(QStringLiteral("QorExp"))), 1);
    ASSERT_TRUE(fenster->ImportiereProjekt(tmp.file(QStringLiteral("QorExp/Getippt-ID") + sP + QStringLiteral(".zip"))))
        << qPrintable(hook.captions().join(QLatin1Char('|')));
    const QStringList ids = KnotenIDs();
    ASSERT_EQ(ids.size(), 3);
    ErwarteGleichesProjekt(ids.last());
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

// A failed import says its cause once: a full disk gives the copy's own pair (never "Keine neue ID
// erhalten...", which means the archive holds no such project) and takes all of it back; a
// read-only database gives only the read-only notice, once in each click, also after the start
// said it. The failure box names Import.log only when the log could be written.
TEST_F(ExportImportTest, AFailedImportSaysItsCauseOnce) {
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("Gut"), sP, true, tmp.file(QStringLiteral("QorExp"))),
              1);
    const QString sGut = tmp.file(QStringLiteral("QorExp/Gut-ID") + sP + QStringLiteral(".zip"));
    const QString sSchreibschutz = QStringLiteral("Die Änderung kann nicht gespeichert werden: Die Datenbank "
                                                  "von Velqor ist schreibgeschützt.");
    const QString sLogHinweis = QStringLiteral("Weitere Details siehe Datei 'Import.log'");
    struct Fall {
        const char* sWas;
        bool bVoll;          // every write refused, as on a full disk
        bool bNurLesen;      // the database refuses every write (read-only file or folder)
        bool bStartGesagt;   // the start has said the database is read-only
        bool bLogGesperrt;   // Import.log cannot be written
        QStringList boxen;   // caption: text (start), in their order
    };
    const QString sVoll = QStringLiteral("SQL Error: Auf dem Datenträger der Datenbank von Velqor ist kein Platz "
                                         "mehr frei.\n\nBitte Platz schaffen und den Schritt danach wiederholen.");
    const QString sKopie = QStringLiteral("DB-Fehler: Fehler beim Kopieren !");
    const QString sImport = QStringLiteral("Import: Fehler beim Import!");
    const QString sHinweis = QStringLiteral("Hinweis: ") + sSchreibschutz;
    const Fall faelle[] = {
        {"full disk", true, false, false, false, {sKopie, sVoll, sImport}},
        {"full disk, log not writable", true, false, false, true, {sKopie, sVoll, sImport}},
        {"read-only database", false, true, false, false, {sHinweis}},
        {"read-only database, said at the start", false, true, true, false, {sHinweis}},
        {"read-only program folder, said at the start", false, true, true, true, {sHinweis}},
    };
    const QStringList vorher = Bestand();
    const QStringList dokumente = Dokumente();
    const QStringList knoten = KnotenIDs();
    const SchreibschutzVergessen vergessen{QStringLiteral("qor_temp")};
    for (const Fall& f : faelle) {
        for (int iKlick = 1; iKlick <= 2; ++iKlick) {
            SCOPED_TRACE(QStringLiteral("%1, click %2").arg(QLatin1String(f.sWas)).arg(iKlick).toStdString());
            hook.clear();
            QFile::remove(tmp.file(QStringLiteral("Import.log")));
            if (f.bLogGesperrt) {
                ASSERT_TRUE(QDir().mkpath(tmp.file(QStringLiteral("Import.log"))));
            }
            platform::setReadOnlySaid(f.bStartGesagt);
            if (f.bNurLesen)
                platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1")).execSql();
            if (f.bVoll)
                platform::db::injectFailureAfter(0, true);
            {
                const platform::DialogHookGuard g(DateiWahl(sGut));
                fenster->ImportClick();
            }
            platform::db::injectFailureAfter(-1);
            platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 0")).execSql();
            if (f.bLogGesperrt) {
                ASSERT_TRUE(QDir(tmp.file(QStringLiteral("Import.log"))).removeRecursively());
            }

            QStringList boxen;
            for (const platform::ShownMessage& m : hook.shown())
                boxen << m.caption + QStringLiteral(": ") + m.text;
            EXPECT_EQ(boxen.size(), f.boxen.size()) << qPrintable(boxen.join(QLatin1Char('|')));
            for (qsizetype i = 0; i < boxen.size() && i < f.boxen.size(); ++i)
                EXPECT_TRUE(boxen.at(i).startsWith(f.boxen.at(i))) << qPrintable(boxen.at(i));
            if (f.bVoll && !boxen.isEmpty()) {
                EXPECT_EQ(boxen.constLast().endsWith(sLogHinweis), !f.bLogGesperrt) << qPrintable(boxen.constLast());
            }
            EXPECT_EQ(Bestand(), vorher);
            EXPECT_EQ(Dokumente(), dokumente);
            EXPECT_EQ(KnotenIDs(), knoten);
        }
    }
}

// The disk fills up at any write of the import, the commit included: one pair of boxes with the
// engine's cause each time, nothing stored, until the import gets through whole.
TEST_F(ExportImportTest, AFullDiskAtAnyWriteOfTheImportGivesOnePairAndStoresNothing) {
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("Gut"), sP, true, tmp.file(QStringLiteral("QorExp"))),
              1);
    const QString sGut = tmp.file(QStringLiteral("QorExp/Gut-ID") + sP + QStringLiteral(".zip"));
    const QStringList vorher = Bestand();
    const QStringList dokumente = Dokumente();
    const QStringList knoten = KnotenIDs();
    int iFehlschlaege = 0;
    for (int n = 0;; ++n) {
        ASSERT_LT(n, 300);
        SCOPED_TRACE(n);
        hook.clear();
        platform::db::injectFailureAfter(n, true);
        const bool bOk = fenster->ImportiereProjekt(sGut);
        platform::db::injectFailureAfter(-1);
        if (bOk) {
            EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(Texte(hook).join(QLatin1Char('|')));
            break;
        }
        ++iFehlschlaege;
        ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}))
            << qPrintable(Texte(hook).join(QLatin1Char('|')));
        EXPECT_TRUE(hook.shown().at(1).text.startsWith(QStringLiteral("Auf dem Datenträger")));
        ASSERT_EQ(Bestand(), vorher);
        ASSERT_EQ(Dokumente(), dokumente);
        ASSERT_EQ(KnotenIDs(), knoten);
    }
    EXPECT_GT(iFehlschlaege, 5);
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
