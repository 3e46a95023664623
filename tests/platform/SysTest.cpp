#include "platform/sys/FileLookup.h"
#include "platform/sys/Files.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Library.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/Version.h"

#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(ProgramFolder, OverrideThenEnvironmentThenExecutable) {
    {
        TempProgramFolder tmp;
        EXPECT_EQ(platform::programFolder(), QDir::cleanPath(tmp.path()));
    }
    qputenv("VELQOR_HOME", "/tmp");
    EXPECT_EQ(platform::programFolder(), QStringLiteral("/tmp"));
    qunsetenv("VELQOR_HOME");
    EXPECT_EQ(platform::programFolder(), platform::executableFolder());
}

TEST(FileLookup, MatchesEveryElementWithoutRegardToCase) {
    TempProgramFolder tmp;
    tmp.writeFile(QStringLiteral("DATABASE_QOR/Temp/x.txt"), "x");
    EXPECT_EQ(platform::findPathCaseInsensitive(tmp.path(), QStringLiteral("database_qor\\temp\\X.TXT")),
              tmp.file(QStringLiteral("DATABASE_QOR/Temp/x.txt")));
    EXPECT_TRUE(
        platform::findPathCaseInsensitive(tmp.path(), QStringLiteral("database_qor/DBLEER")).isEmpty());
    // A missing element keeps the caller's spelling, existing ones their real one.
    EXPECT_EQ(platform::programPath(QStringLiteral("database_qor/DBLEER/a.db")),
              tmp.file(QStringLiteral("DATABASE_QOR/DBLEER/a.db")));
    EXPECT_TRUE(platform::fileExistsNoCase(QStringLiteral("Database_Qor/TEMP/x.txt")));
    EXPECT_TRUE(platform::folderExistsNoCase(QStringLiteral("database_qor/temp")));
    EXPECT_FALSE(platform::folderExistsNoCase(QStringLiteral("database_qor/temp/x.txt")));
}

TEST(Library, LoadsByFileNameAndReportsTheLoaderText) {
    TempProgramFolder tmp;
    platform::Library lib;
    EXPECT_FALSE(lib.loadFromProgramFolder(QStringLiteral("qor_dll.so")));
    EXPECT_FALSE(lib.errorText().isEmpty());
    tmp.writeFile(QStringLiteral("kaputt.so"), "kein ELF");
    EXPECT_FALSE(lib.loadFromProgramFolder(QStringLiteral("KAPUTT.so")));
    EXPECT_TRUE(lib.errorText().contains(QStringLiteral("kaputt.so")));

    ASSERT_TRUE(lib.load(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"))) << qPrintable(lib.errorText());
    EXPECT_NE(lib.symbol("_ShowDialog"), nullptr);
    EXPECT_EQ(lib.symbol("_GibtEsNicht"), nullptr);
    EXPECT_TRUE(lib.errorText().contains(QStringLiteral("_GibtEsNicht")));
}

TEST(Library, FileIsFoundInTheProgramFolderElseBesideTheExecutable) {
    TempProgramFolder tmp;
    tmp.writeFile(QStringLiteral("Eigen.so"), "x");
    EXPECT_EQ(platform::findLibraryFile(QStringLiteral("eigen.SO")), tmp.file(QStringLiteral("Eigen.so")));
    // The program folder apart from the installation: the file beside the executable counts.
    const QString sExe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    EXPECT_EQ(platform::findLibraryFile(QFileInfo(sExe).fileName()), sExe);
    EXPECT_TRUE(platform::findLibraryFile(QStringLiteral("fehlt.so")).isEmpty());
}

TEST(Version, EachDeliverableCarriesItsVersionText) {
    for (const char* f : {QOR_BIN_DIR "/Velqor", QOR_BIN_DIR "/qor_dll.so", QOR_BIN_DIR "/Ostrel.so"})
        EXPECT_FALSE(platform::fileVersion(QString::fromLatin1(f)).isEmpty()) << f;
    EXPECT_TRUE(platform::fileVersion(QStringLiteral("/nicht/da")).isEmpty());
    EXPECT_LT(platform::compareVersions(QStringLiteral("1.2.9.0"), QStringLiteral("1.10.0.0")), 0);
    EXPECT_EQ(platform::compareVersions(QStringLiteral("1.2"), QStringLiteral("1.2.0.0")), 0);
}

TEST(Files, CopyReplacingKeepsTheOldTargetWhenTheCopyFails) {
    TempProgramFolder tmp;
    tmp.writeFile(QStringLiteral("neu.zip"), "neu");
    tmp.writeFile(QStringLiteral("ziel/alt.zip"), "alt");
    EXPECT_FALSE(platform::copyFileReplacing(tmp.file(QStringLiteral("fehlt.zip")),
                                             tmp.file(QStringLiteral("ziel/alt.zip"))));
    EXPECT_EQ(tmp.readFile(QStringLiteral("ziel/alt.zip")), QByteArray("alt"));
    EXPECT_TRUE(platform::copyFileReplacing(tmp.file(QStringLiteral("neu.zip")),
                                            tmp.file(QStringLiteral("ziel/alt.zip"))));
    EXPECT_EQ(tmp.readFile(QStringLiteral("ziel/alt.zip")), QByteArray("neu"));
    EXPECT_EQ(QDir(tmp.file(QStringLiteral("ziel"))).entryList(QDir::Files),
              QStringList{QStringLiteral("alt.zip")});
}

TEST(Formats, ATypedPointIsTheDecimalCommaAndOtherKeysStay) {
    const struct {
        char typed;
        char taken;
    } faelle[] = {{'.', ','}, {',', ','}, {'7', '7'}, {'-', '-'}, {'a', 'a'}, {'\b', '\b'}, {'\r', '\r'}};
    for (const auto& f : faelle)
        EXPECT_EQ(platform::decimalCommaKey(QLatin1Char(f.typed)), QLatin1Char(f.taken)) << f.typed;
}
