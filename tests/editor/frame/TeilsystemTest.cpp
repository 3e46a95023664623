/*
 * Checks how the editor window drives its list of subsystems: where some of them stand in it,
 * which hooks a subsystem added later receives and in what order, and how the mark for loading
 * data nests. A recording subsystem appends one text per hook to a string list of the test, so a
 * whole sequence is compared at once. It is added after the window has opened and takes the window
 * as its context. The list is cleared before each further action, so a comparison sees the hooks
 * of that action alone.
 */
#include "tests/editor/frame/FrmVolFixture.h"

#include "editor/frame/TTeilsystem.h"
#include "editor/hydraulics/THydraulik.h"
#include "editor/insulation/TDaemmung.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/surfaces/THeizflaechen.h"
#include "editor/volume/TVolumen.h"

#include "platform/ui/Tree.h"
#include "tests/support/Kind.h"

#include <QTreeWidget>

#include <stdexcept>

namespace {

// A subsystem that records which hooks the window calls, in order.
class TProtokoll : public TTeilsystem {
public:
    TProtokoll(TEditorKontext& k, QStringList& log, bool bPruefungOk)
        : TTeilsystem(k), l(log), bOk(bPruefungOk) {}
    void AuswahlProjekt() override { l << QStringLiteral("AuswahlProjekt"); }
    void AuswahlHeizkreis() override { l << QStringLiteral("AuswahlHeizkreis"); }
    void AuswahlRaum(TRaumSchritt e) override { l << QStringLiteral("AuswahlRaum%1").arg(int(e)); }
    void TimerSchritt(int iSchritt, TTimerTick&) override { l << QStringLiteral("Schritt%1").arg(iSchritt); }
    // F3 is logged by name and any other key as "Taste?", so a wrong key shows up in the
    // comparison.
    void Taste(int iTaste) override { l << QStringLiteral("Taste%1").arg(iTaste == Qt::Key_F3 ? "F3" : "?"); }
    // Logs although it is const, since the list is held by reference. The year written here is
    // what the test later looks for in the saved row.
    void ProjektSammeln(TQOR_DatenZeile& p) const override {
        l << QStringLiteral("Sammeln");
        p.sBjGebaeude = QStringLiteral("1911");
    }
    // The answer is fixed at construction: false lets a test see the save stop here, true lets it
    // run on to Speichern.
    bool PruefeVorSpeichern() override {
        l << QStringLiteral("Pruefen");
        return bOk;
    }
    void Speichern() override { l << QStringLiteral("Speichern"); }
    void NachSpeichern() override { l << QStringLiteral("NachSpeichern"); }
    void Schliessen() override { l << QStringLiteral("Schliessen"); }

private:
    QStringList& l;
    bool bOk;
};

// The orders the hooks' documentation relies on (editor/Teilsysteme.cpp, editor/frame/TTeilsystem.h).
TEST_F(FrmVolTest, SubsystemsRunInTheDocumentedOrder) {
    TFrmVol& f = Oeffne();
    const auto& liste = f.Teilsysteme();
    // Finds a subsystem by pointer identity and gives its position in the list, or -1 if it is not
    // there.
    auto stelle = [&liste](const TTeilsystem* t) {
        for (std::size_t i = 0; i < liste.size(); ++i)
            if (liste[i].get() == t)
                return int(i);
        return -1;
    };
    const int iVolumen = stelle(f.Teil<TVolumen>());
    const int iFlaechen = stelle(f.Teil<THeizflaechen>());
    const int iRaeume = stelle(f.Teil<THeizkreiseRaeume>());
    const int iHydraulik = stelle(f.Teil<THydraulik>());
    const int iDaemmung = stelle(f.Teil<TDaemmung>());
    // Must come before the order checks: a missing volume would have position -1, which is less
    // than any index, and would pass them unnoticed.
    for (const auto& [i, sName] : {std::pair{iVolumen, "volume"}, std::pair{iFlaechen, "surfaces"},
                                   std::pair{iRaeume, "rooms"}, std::pair{iHydraulik, "hydraulics"},
                                   std::pair{iDaemmung, "insulation"}})
        ASSERT_GE(i, 0) << sName << " is not registered";
    EXPECT_LT(iVolumen, iRaeume) << "the volume writes its table before the rooms write theirs";
    EXPECT_LT(iFlaechen, iRaeume) << "the heating surfaces fill their lists before the rooms";
    EXPECT_EQ(iDaemmung, int(liste.size()) - 1) << "the insulation's start check comes last";
}

TEST_F(FrmVolTest, AnAddedSubsystemGetsTheHooksOfTheWindowInTheDocumentedOrder) {
    // Starts with a year other than the 1911 the recorder writes, so finding 1911 later proves
    // that the hook's edit was stored.
    ProjektZeile({{"BjGebaeude", QStringLiteral("1960")}});
    TFrmVol& f = Oeffne();
    QStringList log;
    f.FuegeTeilsystemHinzu(std::make_unique<TProtokoll>(f, log, false));

    Kind<platform::Tree>(f, "Tree1")->setCurrentItem(Kind<platform::Tree>(f, "Tree1")->topLevelItem(0));
    emit Kind<platform::Tree>(f, "Tree1")->nodeClicked();
    EXPECT_EQ(log, QStringList{QStringLiteral("AuswahlProjekt")});

    log.clear();
    f.Timer1Timer();
    // One timer call runs all ten steps, 0 to 9, in rising order.
    QStringList schritte;
    for (int i = 0; i < 10; ++i)
        schritte << QStringLiteral("Schritt%1").arg(i);
    EXPECT_EQ(log, schritte);

    log.clear();
    f.FormKeyUp(Qt::Key_F3);
    EXPECT_EQ(log, QStringList{QStringLiteral("TasteF3")});

    // Its edits reach the saved master row.
    log.clear();
    f.ProjektDatenSpeichern();
    // Saving the project data alone collects the edits; it neither asks for the check nor calls
    // Speichern.
    EXPECT_EQ(log, QStringList{QStringLiteral("Sammeln")});
    EXPECT_EQ(Spalte("BjGebaeude"), QStringLiteral("1911"));

    // A refused check stops "Speichern und zurück" before anything is written.
    log.clear();
    f.BtnOkClick();
    EXPECT_EQ(log, QStringList{QStringLiteral("Pruefen")});
    EXPECT_EQ(rec.iSpeicherStatus, 7);
}

TEST_F(FrmVolTest, SavingRunsEveryCheckThenEverySaveThenWhatFollows) {
    TFrmVol& f = Oeffne();
    QStringList log;
    f.FuegeTeilsystemHinzu(std::make_unique<TProtokoll>(f, log, true));
    f.BtnOkClick();
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(log, (QStringList{QStringLiteral("Pruefen"), QStringLiteral("Speichern"),
                                QStringLiteral("NachSpeichern"), QStringLiteral("Schliessen")}));
    EXPECT_EQ(rec.iSpeicherStatus, 1);
}

// Every subsystem marks its loads with the context's one guard: a load inside another keeps the
// mark until the outer one ends, and a load that throws leaves none behind.
TEST_F(FrmVolTest, ALoadIsMarkedUntilItsOutermostGuardEndsHoweverItEnds) {
    TFrmVol& f = Oeffne();
    ASSERT_FALSE(f.LaedtDaten());
    {
        // The guard needs a name: an unnamed temporary would end with its own statement and the
        // mark with it.
        const auto aussen = f.LadeDaten();
        {
            const auto innen = f.LadeDaten();
            EXPECT_TRUE(f.LaedtDaten());
        }
        EXPECT_TRUE(f.LaedtDaten()) << "the inner load ended, the outer still runs";
    }
    EXPECT_FALSE(f.LaedtDaten());
    try {
        // Unwinding destroys this guard before the handler is entered, so the mark is already gone
        // when the test goes on.
        const auto laden = f.LadeDaten();
        throw std::runtime_error("Lesefehler");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(f.LaedtDaten());
}

} // namespace
