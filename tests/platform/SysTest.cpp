/*
 * Exercises the helpers for paths, files, shared libraries, versions, work folders and typed keys
 * against real files, libraries and processes. Where a temporary program folder is in place, names
 * given without a folder resolve inside it, and the tests check both the returned value and what
 * is left on disk. The crash cases fork a child, let it die by SIGKILL and run the clean-up in the
 * parent over what the child left. There the order matters: the children's files must exist, and
 * their state be settled, before the sweep is called.
 */
#include "platform/sys/FileLookup.h"
#include "platform/sys/Files.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Library.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/Version.h"
#include "platform/sys/WorkFolder.h"

#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

TEST(ProgramFolder, OverrideThenEnvironmentThenExecutable) {
    {
        // The inner block ends the temporary folder's life before the environment is tried, so the
        // expectations after it no longer get this folder.
        TempProgramFolder tmp;
        EXPECT_EQ(platform::programFolder(), QDir::cleanPath(tmp.path()));
    }
    qputenv("VELQOR_HOME", "/tmp");
    EXPECT_EQ(platform::programFolder(), QStringLiteral("/tmp"));
    // The variable holds for the whole process: left set, it would decide the last expectation and
    // reach into later tests.
    qunsetenv("VELQOR_HOME");
    EXPECT_EQ(platform::programFolder(), platform::executableFolder());
}

TEST(FileLookup, MatchesEveryElementWithoutRegardToCase) {
    TempProgramFolder tmp;
    tmp.writeFile(QStringLiteral("DATABASE_QOR/Temp/x.txt"), "x");
    // The request differs from the disk in case and in separator. The result must have the
    // spelling on disk, since a case-sensitive file system opens no other.
    EXPECT_EQ(platform::findPathCaseInsensitive(tmp.path(), QStringLiteral("database_qor\\temp\\X.TXT")),
              tmp.file(QStringLiteral("DATABASE_QOR/Temp/x.txt")));
    // One missing element makes the whole result empty, although DATABASE_QOR itself exists.
    EXPECT_TRUE(
        platform::findPathCaseInsensitive(tmp.path(), QStringLiteral("database_qor/DBLEER")).isEmpty());
    // A missing element keeps the caller's spelling, existing ones their real one.
    EXPECT_EQ(platform::programPath(QStringLiteral("database_qor/DBLEER/a.db")),
              tmp.file(QStringLiteral("DATABASE_QOR/DBLEER/a.db")));
    EXPECT_TRUE(platform::fileExistsNoCase(QStringLiteral("Database_Qor/TEMP/x.txt")));
    EXPECT_TRUE(platform::folderExistsNoCase(QStringLiteral("database_qor/temp")));
    // The path exists, but as a file, and that does not count as a folder.
    EXPECT_FALSE(platform::folderExistsNoCase(QStringLiteral("database_qor/temp/x.txt")));
}

TEST(Library, LoadsByFileNameAndReportsTheLoaderText) {
    TempProgramFolder tmp;
    platform::Library lib;
    EXPECT_FALSE(lib.loadFromProgramFolder(QStringLiteral("qor_dll.so")));
    EXPECT_FALSE(lib.errorText().isEmpty());
    // The file is there but is no ELF image, so finding it succeeds and loading fails. The error
    // names kaputt.so as on disk although KAPUTT.so was asked for, so the look-up without regard
    // to case came first.
    tmp.writeFile(QStringLiteral("kaputt.so"), "kein ELF");
    EXPECT_FALSE(lib.loadFromProgramFolder(QStringLiteral("KAPUTT.so")));
    EXPECT_TRUE(lib.errorText().contains(QStringLiteral("kaputt.so")));

    // The same object loads after two failures, so a failed attempt must not leave it unusable.
    // ASSERT, because the symbol look-ups below need a loaded library.
    ASSERT_TRUE(lib.load(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"))) << qPrintable(lib.errorText());
    EXPECT_NE(lib.symbol("_ShowDialog"), nullptr);
    // A missing symbol gives null and puts its name into the error text; the library stays loaded.
    EXPECT_EQ(lib.symbol("_GibtEsNicht"), nullptr);
    EXPECT_TRUE(lib.errorText().contains(QStringLiteral("_GibtEsNicht")));
}

TEST(Library, FileIsFoundInTheProgramFolderElseBesideTheExecutable) {
    TempProgramFolder tmp;
    tmp.writeFile(QStringLiteral("Eigen.so"), "x");
    EXPECT_EQ(platform::findLibraryFile(QStringLiteral("eigen.SO")), tmp.file(QStringLiteral("Eigen.so")));
    // The program folder apart from the installation: the file beside the executable counts.
    const QString sExe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // The running test binary serves as the file beside the executable, since it surely exists
    // there. The temporary program folder does not hold it, so the search has to go on to the
    // second place.
    EXPECT_EQ(platform::findLibraryFile(QFileInfo(sExe).fileName()), sExe);
    EXPECT_TRUE(platform::findLibraryFile(QStringLiteral("fehlt.so")).isEmpty());
}

TEST(Version, EachDeliverableCarriesItsVersionText) {
    for (const char* f : {QOR_BIN_DIR "/Velqor", QOR_BIN_DIR "/qor_dll.so", QOR_BIN_DIR "/Ostrel.so"})
        EXPECT_FALSE(platform::fileVersion(QString::fromLatin1(f)).isEmpty()) << f;
    EXPECT_TRUE(platform::fileVersion(QStringLiteral("/nicht/da")).isEmpty());
    // Parts compare as numbers: the second part decides, 2 < 10. As text, "1.2" would come after
    // "1.1" and the result would be reversed.
    EXPECT_LT(platform::compareVersions(QStringLiteral("1.2.9.0"), QStringLiteral("1.10.0.0")), 0);
    // Missing parts at the end count as zero.
    EXPECT_EQ(platform::compareVersions(QStringLiteral("1.2"), QStringLiteral("1.2.0.0")), 0);
}

TEST(Files, CopyReplacingKeepsTheOldTargetWhenTheCopyFails) {
    TempProgramFolder tmp;
    tmp.writeFile(QStringLiteral("neu.zip"), "neu");
    tmp.writeFile(QStringLiteral("ziel/alt.zip"), "alt");
    // The source does not exist. The old target must still be readable afterwards, so it may not
    // be removed before the copy has succeeded.
    EXPECT_FALSE(platform::copyFileReplacing(tmp.file(QStringLiteral("fehlt.zip")),
                                             tmp.file(QStringLiteral("ziel/alt.zip"))));
    EXPECT_EQ(tmp.readFile(QStringLiteral("ziel/alt.zip")), QByteArray("alt"));
    EXPECT_TRUE(platform::copyFileReplacing(tmp.file(QStringLiteral("neu.zip")),
                                            tmp.file(QStringLiteral("ziel/alt.zip"))));
    EXPECT_EQ(tmp.readFile(QStringLiteral("ziel/alt.zip")), QByteArray("neu"));
    EXPECT_EQ(QDir(tmp.file(QStringLiteral("ziel"))).entryList(QDir::Files),
              QStringList{QStringLiteral("alt.zip")});
}

namespace {

// A child process that runs `teil` and is killed with SIGKILL at its end, as a crash would end it;
// reaped before returning.
void InEinemGetoetetenKind(const std::function<void()>& teil) {
    // The child works on a copy of the address space, so hooks or variables that `teil` sets there
    // never reach the parent.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // SIGKILL cannot be caught, so no destructor runs in the child and its inherited copy of
        // the temporary folder is not deleted under the parent. The _exit keeps the child from
        // running on into the test should raise return.
        teil();
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // A child that exited normally fails here. The ASSERTs leave only this helper; the calling
    // test goes on with the failure recorded.
    ASSERT_TRUE(WIFSIGNALED(status));
}

} // namespace

// A write killed before its rename leaves its temporary file; the clean-up removes exactly such
// files of PDFs and nothing a planner may have named alike.
TEST(Files, OnlyTheTemporaryFilesOfKilledWritesAreRemoved) {
    TempProgramFolder tmp;
    const QString sOrdner = tmp.file(QStringLiteral("PDFDrucke"));
    ASSERT_TRUE(QDir().mkpath(sOrdner));
    const QString sZiel = sOrdner + QStringLiteral("/Haus-HK 1-Einstellwerte-ID73000000000001.pdf");
    tmp.writeFile(QStringLiteral("PDFDrucke/Haus-HK 1-Einstellwerte-ID73000000000001.pdf"), "alt");
    tmp.writeFile(QStringLiteral("quelle.pdf"), "%PDF kopiert");
    // Killed at the rename of a write and of a copy.
    for (int i = 0; i < 2; ++i)
        InEinemGetoetetenKind([&] {
            // Set inside the child only, so the parent has no hook to take back.
            platform::setRenameHook([](const QString&, const QString&) {
                ::raise(SIGKILL);
                return true;
            });
            // The first round goes through the write, the second through the copy, as each makes a
            // temporary file of its own. The writer reports success only if all 8 bytes of "%PDF
            // neu" went out.
            if (i == 0)
                platform::writeFileReplacing(sZiel,
                                             [](QIODevice& out) { return out.write("%PDF neu") == 8; });
            else
                platform::copyFileReplacing(tmp.file(QStringLiteral("quelle.pdf")), sZiel);
        });
    // The temporary names begin with a dot, so without QDir::Hidden the list would miss them. Once
    // the target is taken out, one file per killed child remains.
    QStringList reste = QDir(sOrdner).entryList(QDir::Files | QDir::Hidden);
    reste.removeOne(QStringLiteral("Haus-HK 1-Einstellwerte-ID73000000000001.pdf"));
    ASSERT_EQ(reste.size(), 2) << reste.join(QLatin1Char(' ')).toStdString();
    for (const QString& s : reste)
        EXPECT_TRUE(platform::isReplacingTempName(s, QStringLiteral(".pdf"))) << s.toStdString();

    struct Fall {
        const char* sName;
        const char* warum;
    };
    // Names that come near the shape the sweep accepts: `.~velqor-`, a name, `.pdf.` and six
    // letters or digits. The second text is printed when that file is lost.
    const Fall bleiben[] = {
        {"Bericht.pdf.tmp-Kopie1", "a planner's copy"},
        {"x.pdf.tmp-abc123", "a planner's name in the shape of an earlier version's temporary file"},
        {"x.pdf.tmp-notes.txt", "a planner's note"},
        {".~velqor-x.pdf.abc12", "five characters"},
        {".~velqor-x.pdf.abc1234", "seven characters"},
        {".~velqor-x.pdf.ab-123", "not only letters and digits"},
        {".~velqor-x.pdf.ab 123", "a blank"},
        {".~velqor-.pdf.abc123", "no name before the ending"},
        {".~velqor-x.txt.abc123", "not of a PDF"},
        {".~VELQOR-x.pdf.abc123", "another spelling"},
        {"~velqor-x.pdf.abc123", "not hidden"},
        {".~velqor-x.pdf.abc123.pdf", "a PDF of its own"},
        {"x.pdf", "a document"},
    };
    for (const Fall& f : bleiben)
        tmp.writeFile(QStringLiteral("PDFDrucke/") + QLatin1String(f.sName), "Planer");
    // Named like one, but a folder and a link to a planner's file.
    ASSERT_TRUE(QDir().mkpath(sOrdner + QStringLiteral("/.~velqor-y.pdf.Ordn3r")));
    tmp.writeFile(QStringLiteral("eigenes.pdf"), "Planer");
    ASSERT_TRUE(
        QFile::link(tmp.file(QStringLiteral("eigenes.pdf")), sOrdner + QStringLiteral("/.~velqor-z.pdf.L1nk00")));

    // Counts just the two files of the killed children; the folder and the link have fitting names
    // but are no regular files.
    EXPECT_EQ(platform::removeLeftoverTempFiles(sOrdner, QStringLiteral(".pdf")), 2);
    for (const QString& s : reste)
        EXPECT_FALSE(QFileInfo::exists(sOrdner + QLatin1Char('/') + s)) << s.toStdString();
    for (const Fall& f : bleiben)
        EXPECT_EQ(tmp.readFile(QStringLiteral("PDFDrucke/") + QLatin1String(f.sName)), QByteArray("Planer"))
            << f.warum;
    // Both children died before the rename, so the target keeps its old content.
    EXPECT_EQ(tmp.readFile(QStringLiteral("PDFDrucke/Haus-HK 1-Einstellwerte-ID73000000000001.pdf")),
              QByteArray("alt"));
    EXPECT_TRUE(QFileInfo(sOrdner + QStringLiteral("/.~velqor-y.pdf.Ordn3r")).isDir());
    EXPECT_TRUE(QFileInfo(sOrdner + QStringLiteral("/.~velqor-z.pdf.L1nk00")).isSymLink());
    EXPECT_EQ(tmp.readFile(QStringLiteral("eigenes.pdf")), QByteArray("Planer"));
}

// Only the work folder of a running action stays: a killed run's folder goes also while its
// process is a zombie its parent has not reaped, and so does a folder named after a process that
// runs but is no action of ours.
TEST(WorkFolder, OnlyTheFoldersOfARunningActionSurviveTheSweep) {
    QTemporaryDir tmp;
    const QString sPraefix = QStringLiteral("Velqor-Import");
    // Paths come to the parent through `hin`. Nothing is written to `zurueck`; closing its write
    // end is the signal for the waiting child to end.
    int hin[2], zurueck[2];
    ASSERT_EQ(::pipe(hin), 0);
    ASSERT_EQ(::pipe(zurueck), 0);
    // Each child makes a work folder, tells its path and waits for the parent (or is killed).
    const auto Kind = [&](bool bGetoetet) {
        const pid_t pid = ::fork();
        // The child closes its own copy of the write end first; left open, it would keep the read
        // below from ever seeing the end of the pipe.
        if (pid == 0) {
            ::close(zurueck[1]);
            platform::WorkFolder arbeit(tmp.path(), sPraefix);
            // The newline marks the end of the path, as a pipe keeps no message boundaries.
            const QByteArray pfad = QFile::encodeName(arbeit.path()) + '\n';
            if (::write(hin[1], pfad.constData(), size_t(pfad.size())) != pfad.size())
                ::_exit(1);
            if (bGetoetet)
                ::raise(SIGKILL);
            char c = 0;
            // Blocks until the parent closes its end, then read returns 0.
            while (::read(zurueck[0], &c, 1) > 0) {
            }
            ::_exit(0); // the folder stays: the parent looks at it after the sweep
        }
        return pid;
    };
    const auto LiesPfad = [&] {
        QByteArray pfad;
        char c = 0;
        while (::read(hin[0], &c, 1) == 1 && c != '\n')
            pfad += c;
        return QFile::decodeName(pfad);
    };
    const pid_t laeuft = Kind(false);
    ASSERT_GT(laeuft, 0);
    const QString sLaeuft = LiesPfad();
    // Started only after the first path has been read, so the two paths cannot be mixed up.
    const pid_t zombie = Kind(true);
    ASSERT_GT(zombie, 0);
    const QString sZombie = LiesPfad();
    // Dead but not reaped: it still answers kill(pid, 0).
    siginfo_t info{};
    // Waits until the child is dead, yet WNOWAIT leaves it unreaped, so the sweep surely meets a
    // zombie. As kill still succeeds on it, a look at the process number alone would keep its
    // folder.
    ASSERT_EQ(::waitid(P_PID, id_t(zombie), &info, WEXITED | WNOWAIT), 0);
    EXPECT_EQ(::kill(zombie, 0), 0);
    // A process that runs but is no action of ours: the test's parent.
    const QString sFremd =
        tmp.path() + QLatin1Char('/') + sPraefix + QStringLiteral("-%1-aB3dE9").arg(::getppid());
    ASSERT_TRUE(QDir().mkpath(sFremd));
    // This process's own running action.
    const platform::WorkFolder eigen(tmp.path(), sPraefix);
    ASSERT_TRUE(eigen.isValid());

    struct Fall {
        QString sOrdner;
        bool bBleibt;
        const char* warum;
    };
    const Fall faelle[] = {{sLaeuft, true, "its process runs and holds its lock"},
                           {eigen.path(), true, "this process's own"},
                           {sZombie, false, "killed, a zombie"},
                           {sFremd, false, "a running process that holds no lock"}};
    // All four must exist beforehand, or a folder never made would pass as removed.
    for (const Fall& f : faelle)
        ASSERT_TRUE(QFileInfo(f.sOrdner).isDir()) << f.warum;
    EXPECT_EQ(platform::removeStaleWorkFolders(tmp.path(), sPraefix), 2);
    for (const Fall& f : faelle)
        EXPECT_EQ(QFileInfo::exists(f.sOrdner), f.bBleibt) << f.warum;

    ::close(zurueck[1]);
    // The pipe is closed before this wait, since the child ends only then; the other order would
    // block forever.
    int status = 0;
    EXPECT_EQ(::waitpid(laeuft, &status, 0), laeuft);
    EXPECT_EQ(::waitpid(zombie, &status, 0), zombie);
    // Once its process has ended, the last one goes too.
    EXPECT_EQ(platform::removeStaleWorkFolders(tmp.path(), sPraefix), 1);
    EXPECT_FALSE(QFileInfo::exists(sLaeuft));
    // `eigen` is still alive here and its process runs, so a second sweep must spare it as well.
    EXPECT_TRUE(QFileInfo::exists(eigen.path()));
}

// The comma maps to itself, so converting twice changes nothing. Backspace and Return pass
// unchanged, so editing and confirming still work in a field that filters its keys this way.
TEST(Formats, ATypedPointIsTheDecimalCommaAndOtherKeysStay) {
    const struct {
        char typed;
        char taken;
    } faelle[] = {{'.', ','}, {',', ','}, {'7', '7'}, {'-', '-'}, {'a', 'a'}, {'\b', '\b'}, {'\r', '\r'}};
    for (const auto& f : faelle)
        EXPECT_EQ(platform::decimalCommaKey(QLatin1Char(f.typed)), QLatin1Char(f.taken)) << f.typed;
}
