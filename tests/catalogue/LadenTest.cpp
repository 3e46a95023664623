// Ostrel.so loaded by full path as the envelope editor loads it: bound by name, called, unloaded.
#include "catalogue/Ostrel.h"

#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

#include <cstring>
#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

const char* const sBibliothek = QOR_BIN_DIR "/Ostrel.so";

TEST(OstrelLaden, ChoiceThroughTheLoadedLibraryReachesTheBufferAndNothingOutlivesTheUnload) {
    TempProgramFolder ordner(TempProgramFolder::Databases::WithMasterData);
    ordner.declareAliases();
    platform::processFormats().decimalSeparator = QLatin1Char(',');
    const int iFensterVorher = int(QApplication::topLevelWidgets().size());
    ASSERT_EQ(dlopen(sBibliothek, RTLD_NOW | RTLD_NOLOAD), nullptr);

    void* h = dlopen(sBibliothek, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto start = reinterpret_cast<TStartDialog3>(dlsym(h, "_StartDialog3"));
    ASSERT_NE(start, nullptr);
    for (const char* name : {"_StartDialog", "_StartDialog2", "_StartDialogListe"})
        EXPECT_NE(dlsym(h, name), nullptr) << name;

    QString sGewaehlt;
    platform::MessageHook hook;
    {
        // The planner ticks the second row of the typology grid and confirms.
        const platform::DialogHookGuard guard([&sGewaehlt](QDialog& d) -> std::optional<int> {
            auto* grid = d.findChild<platform::Grid*>(QStringLiteral("GrdBtAuswahl"));
            EXPECT_NE(grid, nullptr);
            if (!grid)
                return QDialog::Rejected;
            EXPECT_GT(grid->rows(), 10);
            grid->setChecked(0, 2, true);
            sGewaehlt = grid->cell(6, 2);
            d.findChild<QPushButton*>(QStringLiteral("BtnUebernehmen"))->click();
            return d.result();
        });
        char puffer[OSTREL_CODE_PUFFER] = {};
        EXPECT_EQ(start(0, 0, 0, "Außenwand", "D", "D", "qor_main", puffer), 1);
        EXPECT_FALSE(sGewaehlt.isEmpty());
        EXPECT_EQ(QString::fromUtf8(puffer), sGewaehlt);
    }
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(dlclose(h), 0);

    // Unloaded for real, no window left and no deferred delete waiting for the unloaded code.
    EXPECT_EQ(dlopen(sBibliothek, RTLD_NOW | RTLD_NOLOAD), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), iFensterVorher);
}

} // namespace
