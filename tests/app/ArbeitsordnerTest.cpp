// A copy or import killed on the way leaves no document of a project that does not exist, and the
// next start removes the work folders that killed runs of this user left behind.
#include "tests/app/ZweiProjekteFixture.h"

#include "app/TDokumentAblage.h"
#include "platform/db/Database.h"
#include "platform/sys/Files.h"
#include "platform/sys/WorkFolder.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each test process works in a temporary folder of its own: test processes run side by side, and
// one's start clean-up would otherwise judge the work folders of another's children.
class ArbeitsordnerTest : public ZweiProjekteTest {
protected:
    ArbeitsordnerTest() : m_tmpVorher(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(m_eigenesTmp.path()));
    }
    ~ArbeitsordnerTest() override {
        if (m_tmpVorher.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpVorher);
    }

private:
    QTemporaryDir m_eigenesTmp;
    QByteArray m_tmpVorher;
};

// PDF files in a folder.
QStringList Pdfs(const QString& sOrdner) {
    return QDir(sOrdner).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// The id of a process that has ended.
qint64 BeendeterProzess() {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

// A child that runs an import: it makes its work folder and waits until the pipe's write end
// closes (or is killed at once, and stays a zombie until it is reaped). Gives its id and folder.
struct LaufenderImport {
    explicit LaufenderImport(bool bGetoetet) {
        int hin[2];
        if (::pipe(hin) != 0 || ::pipe(warte) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::close(warte[1]);
            platform::WorkFolder arbeit(QDir::tempPath(), TMainForm1::sImportArbeit);
            const QByteArray pfad = QFile::encodeName(arbeit.path());
            if (::write(hin[1], pfad.constData(), size_t(pfad.size())) != pfad.size())
                ::_exit(1);
            ::close(hin[1]);
            if (bGetoetet)
                ::raise(SIGKILL);
            char c = 0;
            while (::read(warte[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(hin[1]);
        ::close(warte[0]);
        char c = 0;
        QByteArray pfad;
        while (::read(hin[0], &c, 1) == 1)
            pfad += c;
        ::close(hin[0]);
        sOrdner = QFile::decodeName(pfad);
        siginfo_t info{};
        if (bGetoetet)
            ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT); // dead, not reaped
    }
    ~LaufenderImport() {
        ::close(warte[1]);
        int status = 0;
        if (pid > 0)
            ::waitpid(pid, &status, 0);
        if (!sOrdner.isEmpty())
            QDir(sOrdner).removeRecursively();
    }
    pid_t pid = -1;
    QString sOrdner;
    int warte[2] = {-1, -1};
};

} // namespace

TEST_F(ArbeitsordnerTest, DocumentsReachTheArchiveOnlyOnceTheRowsAreCommitted) {
    struct Fall {
        const char* sWas;
        bool bImport; // else a copy
    };
    const QString sArchiv = tmp.file(QStringLiteral("PDFArchiv"));
    const QString sZip = tmp.file(QStringLiteral("QorExp/P-ID") + sP + QStringLiteral(".zip"));
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("P"), sP, true, tmp.file(QStringLiteral("QorExp"))), 1);
    const auto Arbeitsordner = [&] {
        return QDir(sArchiv).entryList({QStringLiteral(".Velqor-Dokumente-*")},
                                       QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // The project database by another path: a connection of its own, which sees only what is
    // committed.
    const QString sBlick = tmp.file(QStringLiteral("zweiter-Blick"));
    ASSERT_TRUE(QFile::link(tmp.file(QStringLiteral("database_qor/temp")), sBlick));
    const auto Projekte = [&] {
        platform::db::Query q(sBlick, QStringLiteral("SELECT COUNT(*) AS n FROM QOR_Daten"));
        q.open();
        return q.fieldInt(QStringLiteral("n"));
    };
    for (const Fall f : {Fall{"Kopie", false}, Fall{"Import", true}}) {
        SCOPED_TRACE(f.sWas);
        const QStringList vorher = Pdfs(sArchiv);
        const int iProjekte = Projekte();
        // What a process killed at each statement, the commit among them, would leave: never a
        // document of rows that are not committed; they wait in the work folder.
        bool bImArchivVorCommit = false;
        int iInArbeit = 0;
        platform::db::observeStatements([&](const QString& sql) {
            if (Projekte() != iProjekte)
                return; // committed
            bImArchivVorCommit = bImArchivVorCommit || Pdfs(sArchiv) != vorher;
            const QStringList arbeit = Arbeitsordner();
            if (sql.startsWith(QLatin1String("RELEASE")) && arbeit.size() == 1)
                iInArbeit = std::max(iInArbeit, int(Pdfs(QDir(sArchiv).filePath(arbeit.first())).size()));
        });
        bool bOk = false;
        if (f.bImport) {
            bOk = fenster->ImportiereProjekt(sZip);
        } else {
            Waehle(sP);
            bOk = !fenster->KopiereProjekt(true).isEmpty();
        }
        platform::db::observeStatements({});

        EXPECT_TRUE(bOk) << Texte(hook).join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(bImArchivVorCommit);
        EXPECT_EQ(iInArbeit, 2);
        // Afterwards the documents are in place and the work folder is gone.
        EXPECT_EQ(Pdfs(sArchiv).size(), vorher.size() + 2);
        EXPECT_TRUE(Arbeitsordner().isEmpty());
        EXPECT_EQ(Projekte(), iProjekte + 1);
    }
}

TEST_F(ArbeitsordnerTest, TheStartRemovesOnlyWorkFoldersOfThisUserThatAKilledRunLeft) {
    struct Fall {
        QString sOrdner;
        bool bWeg; // removed at the next start
    };
    const QString sTot = QString::number(BeendeterProzess());
    // A process that runs but is no run of ours.
    const QString sFremd = QString::number(::getppid());
    const QString sTemp = QDir::tempPath();
    const QString sArchiv = tmp.file(QStringLiteral("PDFArchiv"));
    // A run that still goes on, and one killed whose process is not reaped yet (a zombie).
    const LaufenderImport laeuft(false);
    const LaufenderImport zombie(true);
    ASSERT_GT(laeuft.pid, 0);
    ASSERT_GT(zombie.pid, 0);
    ASSERT_TRUE(QFileInfo(laeuft.sOrdner).isDir());
    ASSERT_TRUE(QFileInfo(zombie.sOrdner).isDir());
    ASSERT_EQ(::kill(zombie.pid, 0), 0);
    const QList<Fall> faelle = {
        {sTemp + QStringLiteral("/Velqor-Import-") + sTot + QStringLiteral("-aB3dE9"), true},
        {sTemp + QStringLiteral("/Velqor-Export-") + sTot + QStringLiteral("-Zz0011"), true},
        {sArchiv + QStringLiteral("/.Velqor-Dokumente-") + sTot + QStringLiteral("-q1W2e3"), true},
        {sTemp + QStringLiteral("/Velqor-Import-") + sFremd + QStringLiteral("-aB3dE9"), true},
        {zombie.sOrdner, true},
        // A run that still goes on, and folders the program did not name so.
        {laeuft.sOrdner, false},
        {sTemp + QStringLiteral("/Velqor-Import-Projekte"), false},
        {sTemp + QStringLiteral("/Velqor-Export-") + sTot + QStringLiteral("-zu-lang"), false},
        {sArchiv + QStringLiteral("/Velqor-Dokumente-") + sTot + QStringLiteral("-q1W2e3"), false},
    };
    for (const Fall& f : faelle) {
        ASSERT_TRUE(QDir().mkpath(f.sOrdner));
        QFile d(f.sOrdner + QStringLiteral("/Angebot_") + sP + QStringLiteral(".pdf"));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    }
    // A link named like a work folder, to a folder of the user: neither goes.
    QTemporaryDir fremd;
    const QString sLink = sTemp + QStringLiteral("/Velqor-Import-") + sTot + QStringLiteral("-Link01");
    ASSERT_TRUE(QFile::link(fremd.path(), sLink));
    // One of another user.
    const QString sAnderer = sTemp + QStringLiteral("/Velqor-Export-") + sTot + QStringLiteral("-Other1");
    ASSERT_TRUE(QDir().mkpath(sAnderer));
    const bool bAndererMoeglich = ::chown(QFile::encodeName(sAnderer).constData(), 65534, 65534) == 0;

    fenster.reset();
    fenster = NeuesHauptfenster();

    for (const Fall& f : faelle) {
        EXPECT_EQ(QFileInfo::exists(f.sOrdner), !f.bWeg) << f.sOrdner.toStdString();
        if (!f.bWeg && f.sOrdner != laeuft.sOrdner)
            QDir(f.sOrdner).removeRecursively();
    }
    EXPECT_TRUE(QFileInfo(sLink).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(fremd.path()));
    QFile::remove(sLink);
    if (bAndererMoeglich) {
        EXPECT_TRUE(QFileInfo::exists(sAnderer));
    }
    QDir(sAnderer).removeRecursively();
}

TEST_F(ArbeitsordnerTest, ACopyOrImportKilledAtAnyStatementLeavesNothingTheNextStartKeeps) {
    struct Fall {
        const char* sWas;
        bool bImport; // else a copy
    };
    const QString sArchiv = tmp.file(QStringLiteral("PDFArchiv"));
    const QString sZip = tmp.file(QStringLiteral("QorExp/P-ID") + sP + QStringLiteral(".zip"));
    ASSERT_EQ(fenster->ExportiereProjekt(QStringLiteral("P"), sP, true, tmp.file(QStringLiteral("QorExp"))), 1);
    Waehle(sP);
    const auto ArbeitDes = [](const QString& sOrdner, const QString& sPraefix, qint64 pid) {
        return QDir(sOrdner).entryList({sPraefix + QStringLiteral("-%1-*").arg(pid)},
                                        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    for (const Fall f : {Fall{"Kopie", false}, Fall{"Import", true}}) {
        SCOPED_TRACE(f.sWas);
        int k = 0;
        for (;; ++k) {
            SCOPED_TRACE(k);
            ASSERT_LT(k, 1000);
            const QStringList bestand = Bestand();
            const QStringList dokumente = Dokumente();
            platform::db::closeConnections(); // the child opens its own
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                // The child is killed before its k-th statement, the commit among them.
                int n = 0;
                platform::db::observeStatements([&n, k](const QString&) {
                    if (n++ == k)
                        ::raise(SIGKILL);
                });
                const bool bOk =
                    f.bImport ? fenster->ImportiereProjekt(sZip) : !fenster->KopiereProjekt(true).isEmpty();
                ::_exit(bOk ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            if (WIFEXITED(status)) {
                EXPECT_EQ(WEXITSTATUS(status), 0);
                // Done: one project more, with its two documents in place.
                EXPECT_EQ(Dokumente().size(), dokumente.size() + 2);
                EXPECT_TRUE(ArbeitDes(sArchiv, TDokumentAblage::Praefix(), pid).isEmpty());
                break;
            }
            ASSERT_TRUE(WIFSIGNALED(status));
            ASSERT_EQ(WTERMSIG(status), SIGKILL);
            // Killed: the rows roll back (the journal left behind), no document reached the archive.
            EXPECT_EQ(Bestand(), bestand);
            EXPECT_EQ(Dokumente(), dokumente);
            // The next start removes what the killed run left in its work folders.
            TMainForm1::RaeumeArbeitsordnerAuf();
            EXPECT_TRUE(ArbeitDes(sArchiv, TDokumentAblage::Praefix(), pid).isEmpty());
            EXPECT_TRUE(ArbeitDes(QDir::tempPath(), TMainForm1::sImportArbeit, pid).isEmpty());
        }
        EXPECT_GT(k, 5);
    }
}

// A PDF whose writing or archiving was killed at its rename leaves its temporary file beside the
// documents; the next start removes it, and nothing a planner named alike.
TEST_F(ArbeitsordnerTest, TheStartRemovesTheTemporaryFilesOfKilledPdfWritesOnly) {
    const QString sDoc = QStringLiteral("Altbau Süd-HK 1-Einstellwerte-ID") + sP + QStringLiteral(".pdf");
    tmp.writeFile(QStringLiteral("PDFDrucke/") + sDoc, "%PDF-1.4 alt");
    const QStringList ordner = {QStringLiteral("PDFDrucke"), QStringLiteral("PDFArchiv")};
    // What each folder holds before: the killed runs add their temporary file.
    const auto Dateien = [this](const QString& sOrdner) {
        QStringList l = QDir(tmp.file(sOrdner)).entryList(QDir::Files | QDir::Hidden);
        l.sort();
        return l;
    };
    QMap<QString, QStringList> vorher;
    for (const QString& sOrdner : ordner)
        vorher[sOrdner] = Dateien(sOrdner);
    // The write into PDFDrucke, then the copy into PDFArchiv, each killed at its rename.
    for (const QString& sOrdner : ordner) {
        platform::db::closeConnections(); // the child opens its own
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            platform::setRenameHook([](const QString&, const QString&) {
                ::raise(SIGKILL);
                return true;
            });
            const QString sZiel = tmp.file(sOrdner + QLatin1Char('/') + sDoc);
            if (sOrdner == QLatin1String("PDFDrucke"))
                platform::writeFileReplacing(sZiel,
                                             [](QIODevice& out) { return out.write("%PDF-1.4 neu") > 0; });
            else
                platform::copyFileReplacing(tmp.file(QStringLiteral("PDFDrucke/") + sDoc), sZiel);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    const QStringList planer = {sDoc + QStringLiteral(".tmp-notes.txt"),
                                sDoc + QStringLiteral(".tmp-Entwurf"), QStringLiteral("Notiz.txt.tmp-aB3dE9"),
                                QStringLiteral("Notiz.pdf.tmp-aB3d"), QStringLiteral("Bericht.pdf.tmp-Kopie1")};
    for (const QString& sOrdner : ordner) {
        QStringList reste = Dateien(sOrdner);
        for (const QString& s : vorher.value(sOrdner))
            reste.removeOne(s);
        ASSERT_EQ(reste.size(), 1) << sOrdner.toStdString();
        for (const QString& s : planer)
            tmp.writeFile(sOrdner + QLatin1Char('/') + s, "Planer");
    }
    const QStringList archivVorher = Pdfs(tmp.file(QStringLiteral("PDFArchiv")));

    fenster.reset();
    fenster = NeuesHauptfenster();

    for (const QString& sOrdner : ordner) {
        QStringList bleiben = vorher.value(sOrdner) + planer;
        bleiben.sort();
        EXPECT_EQ(Dateien(sOrdner), bleiben) << sOrdner.toStdString();
        for (const QString& s : planer)
            EXPECT_EQ(tmp.readFile(sOrdner + QLatin1Char('/') + s), QByteArray("Planer"));
    }
    EXPECT_EQ(tmp.readFile(QStringLiteral("PDFDrucke/") + sDoc), QByteArray("%PDF-1.4 alt"));
    EXPECT_EQ(Pdfs(tmp.file(QStringLiteral("PDFArchiv"))), archivVorher);
}
