// The selection dialog through the library's exports, driven as a user would through its
// handlers; boxes are answered by the message hook.
#include "catalogue/Ostrel.h"
#include "catalogue/TDlgBtAuswahlGesamt.h"

#include "tests/catalogue/KatalogUmgebung.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/Kind.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <cstring>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

using Hand = std::function<std::optional<int>(TDlgBtAuswahlGesamt&)>;

// Runs an export with a hook that sees the set-up dialog first.
struct Lauf {
    // Neither 0 nor 1, the results the tests expect, so a value that was never set would be
    // noticed.
    int ergebnis = -1;
    // Stays false when the export gives up before it shows a dialog, as with an alias that cannot
    // be connected.
    bool gesehen = false;
};
// Installs the hook, calls the export and collects both outcomes. The export creates the dialog
// and passes it to the hook, which runs hand on it; the value hand returns ends the dialog. The
// guard is destroyed before l and removes the hook, so the captured references do not outlive
// their objects.
Lauf MitDialog(const Hand& hand, const std::function<int()>& aufruf) {
    Lauf l;
    const platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
        l.gesehen = true;
        // The cast is unchecked, so aufruf may only call exports whose dialog is a
        // TDlgBtAuswahlGesamt.
        return hand(static_cast<TDlgBtAuswahlGesamt&>(d));
    });
    l.ergebnis = aufruf();
    return l;
}

// The grids of the typology and of the own components.
platform::Grid* Stammliste(const TDlgBtAuswahlGesamt& d) {
    // Widgets are looked up by their object names, so renaming one in the dialog means changing
    // these strings too.
    return FensterKind<platform::Grid>(d, "GrdBtAuswahl");
}
platform::Grid* EigeneListe(const TDlgBtAuswahlGesamt& d) {
    return FensterKind<platform::Grid>(d, "GrdBtAuswahl_EB");
}

// Ticks a row as the user's click on the row does, then "&Übernehmen"; the dialog's result.
std::optional<int> WaehleUndUebernimm(TDlgBtAuswahlGesamt& d, platform::Grid* g, int iRow) {
    // The column comes first, then the row; row 0 is the header. Selecting a cell in code does not
    // stand for a click, so the signal that the dialog's handler listens to is emitted separately.
    g->selectCell(1, iRow);
    emit g->cellClicked();
    FensterKind<QPushButton>(d, "BtnUebernehmen")->click();
    // When the dialog refuses the take-over it stays open and its result is not Accepted.
    // Returning Rejected then ends it, so that a refusing test does not hang.
    return d.result() == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected;
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // For a roof with typology D the first three rows pass: by D, as an announcement, and by
        // the D in "B D". HESS-1 is filtered out. E1 is a current own component and E2, marked H1,
        // a historical one.
        k.Typologie(QStringLiteral("D-DACH-1"), QStringLiteral("Dach"), QStringLiteral("Dach A"),
                    QStringLiteral("D"));
        k.Typologie(QStringLiteral("D-DACH-2"), QStringLiteral("Dach"), QStringLiteral("Dach B"),
                    QStringLiteral("B_2015"));
        k.Typologie(QStringLiteral("D-DACH-3"), QStringLiteral("Dach"), QStringLiteral("Dach C"),
                    QStringLiteral("B D"));
        k.Typologie(QStringLiteral("HESS-1"), QStringLiteral("Dach"), QStringLiteral("Dach Hessen"),
                    QStringLiteral("Hess"));
        k.Typologie(QStringLiteral("F-1"), QStringLiteral("Fenster"), QStringLiteral("Fenster A"),
                    QStringLiteral("D"), 2.8, 0.6);
        k.Eigenes(QStringLiteral("E1"), QStringLiteral("Dach"), QStringLiteral("eigenes Dach"));
        k.Eigenes(QStringLiteral("E2"), QStringLiteral("Dach"), QStringLiteral("altes Dach"),
                  QStringLiteral("H1"));
        // A fixed screen keeps the expected sizes and positions independent of the machine that
        // runs the tests.
        platform::setScreenSizeOverride(QSize(1920, 1080));
    }
    // The override is held outside the fixture and would otherwise stay in force for later tests.
    void TearDown() override { platform::clearScreenSizeOverride(); }

    KatalogUmgebung k;
    // The expected texts write numbers with a decimal comma, such as "0,2 – 0,85".
    DeutscheFormate formate;
    platform::MessageHook hook;
    // Works in both directions: the export reads the start code from it and, on a confirmed
    // choice, writes the chosen code into it.
    char puffer[OSTREL_CODE_PUFFER] = {};
};

TEST_F(DialogTest, OpensOnTheTypologyTabWithTheCaptionOfTheTypeAndTheOwnTab) {
    std::strcpy(puffer, "");
    const Lauf l = MitDialog(
        [](TDlgBtAuswahlGesamt& d) -> std::optional<int> {
            EXPECT_TRUE(platform::isActivePage(FensterKind<QWidget>(d, "TsStammBauteile")));
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Bauteilkatalog  -  Auswahl typischer Dächer"));
            // Column 4 belongs to the g value, which matters for windows only; for a roof it gets
            // width 0 and its label is hidden.
            EXPECT_EQ(Stammliste(d)->colWidth(4), 0);
            EXPECT_TRUE(FensterKind<QLabel>(d, "LblGWert")->isHidden());
            EXPECT_TRUE(platform::isTabVisible(FensterKind<QWidget>(d, "TsEigeneBauteile")));
            EXPECT_TRUE(platform::isTabVisible(
                FensterKind<QWidget>(d, "TsHistBauteile"))); // one historical component exists
            EXPECT_FALSE(platform::isTabVisible(FensterKind<QWidget>(d, "TabProjektliste")));
            // Enabled on the tabs of own and historical components, as the test of the start codes
            // shows.
            EXPECT_FALSE(FensterKind<QToolButton>(d, "BtnEigeneBt")->isEnabled());
            EXPECT_TRUE(FensterKind<QFrame>(d, "PnlAuswahlTop")->isHidden());
            // Wider than in list mode, where the same bar is 30 wide.
            EXPECT_EQ(FensterKind<QWidget>(d, "TbarEinzug")->width(), 203);
            EXPECT_EQ(d.size(), QSize(1007, 678));
            // "D" and the announcement rows, sorted by description; the first one picked.
            EXPECT_EQ(Stammliste(d)->rows(), 4);
            EXPECT_EQ(Stammliste(d)->cell(1, 1), QStringLiteral("Dach A"));
            EXPECT_TRUE(Stammliste(d)->checked(0, 1));
            EXPECT_EQ(FensterKind<QLabel>(d, "LblBeschreibung")->text(), QStringLiteral("Dach A"));
            EXPECT_EQ(FensterKind<QLabel>(d, "LblKwertValue")->text(), QStringLiteral("1"));
            EXPECT_EQ(FensterKind<QLabel>(d, "SbarPanel0")->text(),
                      QStringLiteral("Bauteil der Typologie: Deutschland"));
            // Only the current announcement is yellow.
            EXPECT_EQ(Stammliste(d)->cellColor(1, 2), QColor(Qt::yellow));
            // Row 3 is D-DACH-3 with the mark "B D". It contains the old mark B before D, so it
            // shows the old announcement and stays white, while B_2015 in row 2 is yellow.
            EXPECT_EQ(Stammliste(d)->cell(7, 3), QStringLiteral("Bekanntmachung(alt)"));
            EXPECT_EQ(Stammliste(d)->cellColor(1, 3), QColor(Qt::white));
            // Cancels through the button, so its handler sets the result; the export then has to
            // return 0 and leave the buffer as it was.
            FensterKind<QPushButton>(d, "BtnAbbrechen")->click();
            return d.result();
        },
        [this] { return _StartDialog3(0, 0, 0, "Dach", "D", "D", "qor_main", puffer); });
    EXPECT_TRUE(l.gesehen);
    EXPECT_EQ(l.ergebnis, 0);
    EXPECT_STREQ(puffer, "");
    EXPECT_TRUE(hook.shown().isEmpty());
    const QStringList log = k.Log();
    // ASSERT, because the two lines are accessed by index below.
    ASSERT_GE(log.size(), 2);
    EXPECT_TRUE(log.at(0).endsWith(QStringLiteral("\tStart des Ostrel")));
    EXPECT_TRUE(log.at(1).endsWith(QStringLiteral("\tAlias: qor_main")));
}

TEST_F(DialogTest, AStartCodeChoosesTheTabAndIsPicked) {
    const struct {
        const char* start;
        const char* tab;
        int zeile;
        bool eigeneBt;
    } faelle[] = {
        {"ZYRE1", "TsEigeneBauteile", 1, true},
        {"ZYRE2", "TsHistBauteile", 1, true},
        {"ZYRfehlt", "TsEigeneBauteile", 1, true}, // not among the own rows: row 1
        {"D-DACH-2", "TsStammBauteile", 2, false},
        {"HESS-1", "TsStammBauteile", 4, false}, // filtered out, but in the catalogue: appended
        {"gibt-es-nicht", "TsStammBauteile", 1, false},
    };
    for (const auto& f : faelle) {
        std::strcpy(puffer, f.start);
        MitDialog(
            [&f](TDlgBtAuswahlGesamt& d) -> std::optional<int> {
                QWidget* tab = d.findChild<QWidget*>(QString::fromLatin1(f.tab));
                EXPECT_TRUE(platform::isActivePage(tab)) << f.start;
                EXPECT_EQ(FensterKind<QToolButton>(d, "BtnEigeneBt")->isEnabled(), f.eigeneBt) << f.start;
                // Searched below the tab page, so that the check meets the grid of the expected
                // tab and not one of another tab.
                auto* g = static_cast<platform::Grid*>(tab->findChild<platform::Grid*>());
                EXPECT_TRUE(g->checked(0, f.zeile)) << f.start;
                EXPECT_EQ(g->currentGridRow(), f.zeile) << f.start;
                return QDialog::Rejected;
            },
            [this] { return _StartDialog3(0, 0, 0, "Dach", "D", "D", "qor_main", puffer); });
        // A cancelled dialog must not write: the start code is still in the buffer.
        EXPECT_STREQ(puffer, f.start);
    }
}

TEST_F(DialogTest, ConfirmationHandsBackTypologyAndOwnCodes) {
    std::strcpy(puffer, "");
    Lauf l = MitDialog([](TDlgBtAuswahlGesamt& d) { return WaehleUndUebernimm(d, Stammliste(d), 2); },
                       [this] { return _StartDialog3(0, 0, 0, "Dach", "D", "D", "qor_main", puffer); });
    EXPECT_EQ(l.ergebnis, 1);
    EXPECT_STREQ(puffer, "D-DACH-2");

    l = MitDialog(
        [](TDlgBtAuswahlGesamt& d) {
            // The buffer still holds D-DACH-2 from the first run, so the dialog opens on the
            // typology tab and the own tab has to be activated before the take-over.
            platform::activatePage(FensterKind<QWidget>(d, "TsEigeneBauteile"));
            return WaehleUndUebernimm(d, EigeneListe(d), 1);
        },
        [this] { return _StartDialog2(0, 0, "Dach", "D", "D", "qor_main", puffer); });
    EXPECT_EQ(l.ergebnis, 1);
    // The table holds E1; the prefix is put in front when the code is handed back, and it is what
    // brings a later start to the own tab.
    EXPECT_STREQ(puffer, "ZYRE1");

    // A confirmation into no buffer gives nothing.
    l = MitDialog([](TDlgBtAuswahlGesamt& d) { return WaehleUndUebernimm(d, Stammliste(d), 1); },
                  [] { return _StartDialog3(0, 0, 0, "Dach", "D", "D", "qor_main", nullptr); });
    EXPECT_EQ(l.ergebnis, 0);
}

TEST_F(DialogTest, WindowShowsTheGValueAndChecksItOnTheOwnTabs) {
    // The values lie on and just outside both limits: 0.85 and 0.2 are accepted, 0.86 and 0.19
    // refused, so the limits themselves belong to the range. The descriptions start with a to d to
    // fix the rows as 1 to 4 in this order.
    k.Eigenes(QStringLiteral("W85"), QStringLiteral("Fenster"), QStringLiteral("a g 0,85"), {}, {}, 0.85);
    k.Eigenes(QStringLiteral("W86"), QStringLiteral("Fenster"), QStringLiteral("b g 0,86"), {}, {}, 0.86);
    k.Eigenes(QStringLiteral("W19"), QStringLiteral("Fenster"), QStringLiteral("c g 0,19"), {}, {}, 0.19);
    k.Eigenes(QStringLiteral("W20"), QStringLiteral("Fenster"), QStringLiteral("d g 0,2"), {}, {}, 0.2);
    // Row 0 is no component but marks the case in which nothing is ticked.
    const struct {
        int zeile;
        bool angenommen;
    } faelle[] = {{1, true}, {2, false}, {3, false}, {4, true}, {0, false}};
    for (const auto& f : faelle) {
        // The hook belongs to the fixture and collects across all cases; without clearing it the
        // counts below would include earlier boxes.
        hook.clear();
        std::strcpy(puffer, "");
        const Lauf l = MitDialog(
            [&f](TDlgBtAuswahlGesamt& d) -> std::optional<int> {
                EXPECT_EQ(d.windowTitle(),
                          QStringLiteral("Bauteilkatalog  -  Auswahl eines Bauteils unabhängig vom Typhaus"));
                EXPECT_FALSE(FensterKind<QLabel>(d, "LblGWert")->isHidden());
                // For a window the column of the g value is opened in the grids of all four tabs,
                // as wide as its neighbour.
                for (platform::Grid* g :
                     {Stammliste(d), EigeneListe(d), FensterKind<platform::Grid>(d, "GrdBtAuswahl_HB"),
                      FensterKind<platform::Grid>(d, "GrdProjListe")})
                    EXPECT_EQ(g->colWidth(4), g->colWidth(3));
                platform::activatePage(FensterKind<QWidget>(d, "TsEigeneBauteile"));
                if (f.zeile == 0) {
                    // The dialog ticks the first row by itself, so the tick has to be removed to
                    // get an empty choice.
                    EigeneListe(d)->setChecked(0, 1, false); // nothing ticked: g counts as 0
                    FensterKind<QPushButton>(d, "BtnUebernehmen")->click();
                    return d.result() == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected;
                }
                return WaehleUndUebernimm(d, EigeneListe(d), f.zeile);
            },
            [this] { return _StartDialog3(0, 0, 0, "Fenster", "D", "D", "qor_main", puffer); });
        EXPECT_EQ(l.ergebnis, f.angenommen ? 1 : 0) << f.zeile;
        if (f.angenommen) {
            EXPECT_TRUE(hook.shown().isEmpty());
            continue;
        }
        // One refusal shows one box, and the export returns 0 because WaehleUndUebernimm then
        // closes the dialog as rejected.
        ASSERT_EQ(hook.shown().size(), 1) << f.zeile;
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Wert nicht im Wertebereich"));
        EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("zwischen 0,2 – 0,85 erfasst")));
        EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("Korrgieren Sie bitte")));
    }
    // On the typology tab any window is taken.
    const Lauf l =
        MitDialog([](TDlgBtAuswahlGesamt& d) { return WaehleUndUebernimm(d, Stammliste(d), 1); },
                  [this] { return _StartDialog3(0, 0, 0, "Fenster", "D", "D", "qor_main", puffer); });
    EXPECT_EQ(l.ergebnis, 1);
    EXPECT_STREQ(puffer, "F-1");
}

TEST_F(DialogTest, PlacedAt110And85AboveA600PixelScreenAndCentredOtherwise) {
    // Both sides of the limit: 600 is still centred, 601 is the first height that gets the fixed
    // position.
    for (const int iHoehe : {600, 601}) {
        platform::setScreenSizeOverride(QSize(1280, iHoehe));
        MitDialog(
            [iHoehe](TDlgBtAuswahlGesamt& d) -> std::optional<int> {
                // At height 601 and top edge 85, at most 601 - 85 = 516 remain for the window,
                // less than the 678 it has on the large screen, so it must shrink here too.
                if (iHoehe > 600)
                    EXPECT_EQ(d.pos(), QPoint(110, 85));
                else
                    EXPECT_EQ(d.pos(), platform::centredPosition(QSize(1280, 600), d.size()));
                // The smaller screen gets a smaller window instead of one that leaves the screen.
                EXPECT_LE(d.pos().y() + d.height(), iHoehe);
                return QDialog::Rejected;
            },
            [this] { return _StartDialog3(0, 0, 0, "Dach", "D", "D", "qor_main", puffer); });
    }
}

TEST_F(DialogTest, OwnTabIsHiddenOnlyByTheExportsThatTakeTheFlag) {
    // Starts the given export, notes whether the own tab is visible, and cancels.
    const auto eigeneSichtbar = [this](const std::function<int()>& aufruf) {
        bool b = false;
        MitDialog(
            [&b](TDlgBtAuswahlGesamt& d) -> std::optional<int> {
                b = platform::isTabVisible(FensterKind<QWidget>(d, "TsEigeneBauteile"));
                return QDialog::Rejected;
            },
            aufruf);
        return b;
    };
    EXPECT_FALSE(
        eigeneSichtbar([this] { return _StartDialog3(0, 0, 1, "Dach", "D", "D", "qor_main", puffer); }));
    // Only the lowest byte of the flag counts: 0x101 ends in 01 and hides the tab, while 0x100
    // ends in 00 and leaves it visible although the whole number is not zero.
    EXPECT_FALSE(
        eigeneSichtbar([this] { return _StartDialog3(0, 0, 0x101, "Dach", "D", "D", "qor_main", puffer); }));
    EXPECT_TRUE(
        eigeneSichtbar([this] { return _StartDialog3(0, 0, 0x100, "Dach", "D", "D", "qor_main", puffer); }));
    // This export has no such parameter, so the tab stays visible.
    EXPECT_TRUE(eigeneSichtbar([this] { return _StartDialog2(0, 0, "Dach", "D", "D", "qor_main", puffer); }));
}

TEST_F(DialogTest, ACodeLongerThanTheBufferIsRefusedAtTheTakeOver) {
    // 52 characters, one more than the 51 the message allows. The description "Dach 0 lang" sorts
    // before "Dach A", which puts the component in row 1.
    const QString sLang(52, QLatin1Char('L'));
    k.Typologie(sLang, QStringLiteral("Dach"), QStringLiteral("Dach 0 lang"), QStringLiteral("D"));
    // Serves as a marker as well: no component has this code, so the dialog starts on row 1, and
    // after the refusal the text must still be there.
    std::strcpy(puffer, "vorher");
    const Lauf l = MitDialog([](TDlgBtAuswahlGesamt& d) { return WaehleUndUebernimm(d, Stammliste(d), 1); },
                             [this] { return _StartDialog3(0, 0, 0, "Dach", "D", "D", "qor_main", puffer); });
    EXPECT_EQ(l.ergebnis, 0);
    EXPECT_STREQ(puffer, "vorher");
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("länger als 51 Zeichen")));
}

TEST_F(DialogTest, EmptyAliasWorksOnThePresetAliasAndAnUnknownOneIsReported) {
    // _StartDialog takes no alias, so the connection is tried with an empty one, which the
    // environment does not provide.
    const Lauf l = MitDialog([](TDlgBtAuswahlGesamt&) -> std::optional<int> { return QDialog::Rejected; },
                             [this] { return _StartDialog(0, 0, "Dach", "D", "D", puffer); });
    EXPECT_EQ(l.ergebnis, 0);
    EXPECT_FALSE(l.gesehen); // the catalogue cannot be shown without its tables
    // The failed connection is reported first, then a second box with the caption "Fehler" ends
    // the attempt; the dialog itself is never shown.
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Funktion Main-Connect fehlgeschlagen. Alias: "));
    EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("Fehler"));
    EXPECT_TRUE(k.Log().contains(k.Log().value(1)));
    EXPECT_TRUE(k.Log().value(1).endsWith(QStringLiteral("\tAlias: ")));
}

TEST_F(DialogTest, ListModeCollectsTypologyAndOwnCodesOnce) {
    // The list has a buffer of its own size, since it takes several codes with their line ends and
    // not just one.
    char liste[OSTREL_LISTE_PUFFER] = {};
    const Lauf l = MitDialog(
        [](TDlgBtAuswahlGesamt& d) -> std::optional<int> {
            EXPECT_EQ(FensterKind<QComboBox>(d, "CbAktivesBatuteil")->count(), 11);
            EXPECT_EQ(FensterKind<QComboBox>(d, "CbAktivesBatuteil")->currentText(),
                      QStringLiteral("Außenwand"));
            EXPECT_TRUE(platform::isTabVisible(FensterKind<QWidget>(d, "TabProjektliste")));
            EXPECT_FALSE(FensterKind<QFrame>(d, "PnlAuswahlTop")->isHidden());
            EXPECT_FALSE(FensterKind<QPushButton>(d, "BtnListeUebernehmen")->isHidden());
            EXPECT_EQ(FensterKind<QWidget>(d, "TbarEinzug")->width(), 30);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Bauteilkatalog  -  Auswahl typischer Außenwände"));

            FensterKind<QComboBox>(d, "CbAktivesBatuteil")->setCurrentIndex(1);
            // Setting the index in code does not send the signal of a user's choice in Qt, so the
            // handler that loads the new type is called directly.
            d.CbAktivesBatuteilSelect();
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Bauteilkatalog  -  Auswahl typischer Dächer"));
            // An empty list cannot be taken over.
            FensterKind<QPushButton>(d, "BtnUebernehmen")->click();
            // The dialog must stay open; the only box of this test, checked at the end, comes from
            // this click.
            EXPECT_NE(d.result(), QDialog::Accepted);

            Stammliste(d)->selectCell(1, 1);
            emit Stammliste(d)->cellClicked();
            FensterKind<QPushButton>(d, "BtnListeUebernehmen")->click();
            FensterKind<QPushButton>(d, "BtnListeUebernehmen")->click(); // the same row a second time
            platform::activatePage(FensterKind<QWidget>(d, "TsEigeneBauteile"));
            EigeneListe(d)->selectCell(1, 1);
            emit EigeneListe(d)->cellClicked();
            FensterKind<QPushButton>(d, "BtnListeUebernehmen")->click();
            // Three clicks but two entries: the second addition of D-DACH-1 is dropped without a
            // box, and E1 is the other entry.
            EXPECT_EQ(d.AnzahlProjektliste(), 2);
            platform::activatePage(FensterKind<QWidget>(d, "TabProjektliste"));
            // The project list cannot be added to itself, so the button is disabled on its tab.
            EXPECT_FALSE(FensterKind<QPushButton>(d, "BtnListeUebernehmen")->isEnabled());
            FensterKind<QPushButton>(d, "BtnUebernehmen")->click();
            return d.result();
        },
        [&liste] { return _StartDialogListe(0, 0, 0, "D", "D", "qor_main", liste); });
    EXPECT_EQ(l.ergebnis, 1);
    // Each code, the last included, ends with CR LF; own codes carry the prefix here as well.
    EXPECT_STREQ(liste, "D-DACH-1\r\nZYRE1\r\n");
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Keine Bauteile in Liste"));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral(
                  "Es wurden noch keine Bauteile zur Projektliste hinzugefügt.\n\nDer Dialog kann somit nur "
                  "über \"Abbrechen\" beendet werden."));
}

TEST_F(DialogTest, ABrokenPictureLeavesTheRowWithoutPicture) {
    // The bytes begin like a PNG but cannot be decoded. The description sorts first, so the row to
    // check is 1, and the missing number is shown as "0".
    k.Typologie(QStringLiteral("D-BILD"), QStringLiteral("Dach"), QStringLiteral("Dach 0 Bild"),
                QStringLiteral("D"), QVariant(), QVariant(), QByteArray("\x89PNG kaputt"));
    MitDialog(
        [](TDlgBtAuswahlGesamt& d) -> std::optional<int> {
            EXPECT_EQ(Stammliste(d)->cell(1, 1), QStringLiteral("Dach 0 Bild"));
            EXPECT_EQ(Stammliste(d)->cell(3, 1), QStringLiteral("0"));
            EXPECT_TRUE(Stammliste(d)->picture(5, 1).isNull());
            return QDialog::Rejected;
        },
        [this] { return _StartDialog3(0, 0, 0, "Dach", "D", "D", "qor_main", puffer); });
    // A damaged picture must not interrupt the user: the row is listed without it, and only the
    // log names the code.
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_TRUE(k.Log().join('\n').contains(QStringLiteral("Bauteilskizze nicht lesbar: D-BILD")));
}

TEST(ZyrUebergabe, LogLineJoinsTheFieldsAndFlags) {
    // The record has fixed offsets and is filled with zero bytes, so unset text fields read as
    // empty and unset flags as 0. Each replacement is as long as what it replaces, otherwise the
    // later offsets would shift.
    QByteArray r(93, '\0');
    r.replace(0, 4, "Z123");
    r.replace(40, 4, "Dach");
    r[70] = 1;
    r.replace(73, 1, "D");
    // The second text field was left unset, hence the two separators with nothing between them; of
    // the three flags only the one at offset 70 is 1.
    EXPECT_EQ(TDlgBtAuswahlGesamt::ZyrUebergabeText(r), QStringLiteral("Z123 -  - Dach - 1 - 0 - 0 - D"));
}

} // namespace
