// The editor library, like every deliverable, has Qt's own texts in German.

#include "common/TIoDataQor.h"

#include "platform/sys/Library.h"
#include "tests/support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

// Request 0 returns without opening the editor, yet must already have installed the German texts;
// hence no databases are needed. Both lookups run in the calling process: the first goes through
// Qt's translators, the second through the default QLocale, which has to be German too.
TEST(SpracheDerBibliothek, EntryLoadsTheGermanQtTexts) {
    TempProgramFolder tmp(TempProgramFolder::Databases::None);
    QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so")));
    platform::Library lib;
    ASSERT_TRUE(lib.loadFromProgramFolder(QStringLiteral("qor_dll.so"))) << qPrintable(lib.errorText());
    const auto showDialog = lib.function<int (*)(TIoDataQor*)>("_ShowDialog");
    ASSERT_NE(showDialog, nullptr);
    TIoDataQor rec;
    rec.iToDo = 0;
    EXPECT_EQ(showDialog(&rec), 0);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    EXPECT_EQ(QLocale().monthName(12), QStringLiteral("Dezember"));
}
