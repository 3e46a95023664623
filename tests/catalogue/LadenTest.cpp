// Ostrel.so loaded by full path as the envelope editor loads it: bound by name, called, unloaded.
#include "catalogue/Ostrel.h"

#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"
#include "platform/sys/Formats.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "schema/Spalten.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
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

// What the envelope editor does with an own component: its component choice opens the catalogue,
// the planner enters a component by hand ("Eigene Bauteile" › "Manuell" › "Anlegen") and takes it
// into the envelope row; "Manuell" › "Löschen" then hides it while a row uses it (through the
// component editor zyr.so beside the library) and deletes one that no row uses.
TEST(OstrelLaden, AManualComponentInAnEnvelopeRowIsHiddenAndAnUnusedOneDeleted) {
    namespace K = Spalten::QOR_Kor_Mastdat;
    namespace Z = Spalten::ZYR_Istb;
    TempProgramFolder ordner(TempProgramFolder::Databases::SchemaOnly);
    ordner.declareAliases();
    platform::processFormats().decimalSeparator = QLatin1Char(',');
    ASSERT_TRUE(QFile::copy(QStringLiteral(QOR_ZYR), ordner.file(QStringLiteral("zyr.so"))));
    void* h = dlopen(sBibliothek, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto start = reinterpret_cast<TStartDialog3>(dlsym(h, "_StartDialog3"));
    platform::MessageHook hook;

    // One round of the dialog: the own tab, a menu entry, then "Übernehmen"; the code handed back.
    const auto runde = [&](const char* pStart, const char* pEintrag, const QString& sBeschreibung) {
        const platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            if (d.objectName() == QLatin1String("TDlgManErfassung")) {
                d.findChild<QPlainTextEdit*>(QStringLiteral("EdBeschreibung"))->setPlainText(sBeschreibung);
                d.findChild<QLineEdit*>(QStringLiteral("MedUwert"))->setText(QStringLiteral("0.28"));
                d.findChild<QPushButton*>(QStringLiteral("bbtnUebernehmen"))->click();
                return d.result();
            }
            platform::activatePage(d.findChild<QWidget*>(QStringLiteral("TsEigeneBauteile")));
            d.findChild<QAction*>(QString::fromLatin1(pEintrag))->trigger();
            auto* uebernehmen = d.findChild<QPushButton*>(QStringLiteral("BtnUebernehmen"));
            if (!uebernehmen->isEnabled())
                return QDialog::Rejected;
            uebernehmen->click();
            return d.result();
        });
        char puffer[OSTREL_CODE_PUFFER] = {};
        std::strcpy(puffer, pStart);
        return start(0, 0, 0, "Außenwand", "D", "D", "qor_main", puffer) == 1 ? QString::fromUtf8(puffer) : QString();
    };
    const auto wert = [](const QString& sCode, const QString& sSpalte) {
        platform::db::Statement st(QStringLiteral("qor_main"),
                                   QStringLiteral("SELECT %1 FROM ZYR_Istb WHERE Code = :C").arg(sSpalte));
        st.bind(QStringLiteral(":C"), sCode);
        st.exec();
        return st.next() ? st.text(0) : QStringLiteral("(keine Zeile)");
    };

    const QString sBenutzt = runde("", "mmiManAnlegen", QStringLiteral("Wand von Hand"));
    ASSERT_TRUE(sBenutzt.startsWith(QStringLiteral("ZYR"))) << qPrintable(sBenutzt);
    const QString sCode = sBenutzt.mid(3);
    EXPECT_EQ(wert(sCode, QStringLiteral("KWert")), QStringLiteral("0,28"));
    // The envelope row takes the component by its code.
    platform::db::insertRow(QStringLiteral("qor_temp"), K::Tabelle,
                            {{K::Nummer, QStringLiteral("P1")}, {K::Bauteilbezeichnung, sBenutzt}});
    const QString sFrei = runde("", "mmiManAnlegen", QStringLiteral("Wand ungenutzt"));
    ASSERT_FALSE(sFrei.isEmpty());
    ASSERT_NE(sFrei, sBenutzt);

    EXPECT_TRUE(runde(sBenutzt.toUtf8().constData(), "MmiManuellLoeschen", {}) != sBenutzt);
    EXPECT_TRUE(runde(sFrei.toUtf8().constData(), "MmiManuellLoeschen", {}) != sFrei);
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("Hinweis"), QStringLiteral("Hinweis")}));
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Bauteil wurde ausgeblendet."));
    EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("Bauteil wurde gelöscht."));
    // The used one keeps its row (hidden, its use counted), the unused one is gone.
    EXPECT_FALSE(wert(sCode, QStringLiteral("Text1")).isEmpty());
    EXPECT_EQ(wert(sCode, QStringLiteral("RefCount")), QStringLiteral("1"));
    EXPECT_EQ(wert(sFrei.mid(3), QStringLiteral("Code")), QStringLiteral("(keine Zeile)"));
    EXPECT_EQ(dlclose(h), 0);
}

} // namespace
