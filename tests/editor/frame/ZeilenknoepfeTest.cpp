// The row-button bars of the editor's grids, made by one builder: each page's bar has its six
// buttons in order with their captions, key hints and widths, and what sets one page apart.

#include "editor/frame/Zeilenknoepfe.h"

#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"

#include <QBoxLayout>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class Zeilenknoepfe : public EditorFensterTest {};

// The layout that holds the button.
QBoxLayout* Leiste(const QWidget& fenster, QWidget* b) {
    // The search covers layouts at any depth, but indexOf finds only widgets that a layout holds
    // directly, so the result is the innermost layout and not one around it. Null means that no
    // layout holds the button.
    for (QBoxLayout* l : fenster.findChildren<QBoxLayout*>())
        if (l->indexOf(b) >= 0)
            return l;
    return nullptr;
}

TEST_F(Zeilenknoepfe, EachPagesBarHasItsButtonsInOrderWithCaptionsAndHints) {
    Oeffne();
    // One row per page. The names stand in the order of the bar, and their index also picks the
    // caption from titel, so both lists must keep the same order.
    struct Fall {
        const char* sSeite;
        std::array<const char*, 6> namen;
        bool bTasten;    // insert and copy hint at F8 and F10
        bool bFest68;    // one fixed width, a click keeps the focus (the body table)
        bool bOhneEnter; // never an auto-default button (the manifolds on the circuit page)
    } const faelle[] = {
        {"Heizkörper",
         {"BtnNewHK", "BtnHKKopie", "BitBtn6", "BitBtn7", "BitBtn8", "BtnHKVSave"},
         true,
         false,
         false},
        {"Fußbodenheizung",
         {"BtnNeueFBH", "BtnFBHKopie", "BtnFBHLoeschen", "BtnFBHHoch", "BtnFBHRunter", "BtnSaveFBH"},
         false,
         false,
         false},
        {"Verteiler",
         {"BtnNeuVerteiler", "BtnKopiereVerteiler", "BtnLoescheVerteiler", "BtnVerteilerHoch",
          "BtnVerteilerRunter", "BtnVerteilerSpeichern"},
         false,
         false,
         true},
        {"Körper",
         {"BtnNew", "BtnKoerpCopy", "BtnDelete", "BtnHoch", "BtnRunter", "BtnSave"},
         true,
         true,
         false},
    };
    const QStringList titel{QStringLiteral("einfügen"), QStringLiteral("kopieren"),
                            QStringLiteral("löschen"),  QStringLiteral("hoch"),
                            QStringLiteral("runter"),   QStringLiteral("übernehm.")};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sSeite);
        QBoxLayout* leiste = nullptr;
        // Starts below the first valid index, so a button at position 0 passes the "greater than"
        // check.
        int iVorher = -1;
        for (int i = 0; i < 6; ++i) {
            auto* b = Kind<QPushButton>(*frm, f.namen[i]);
            EXPECT_EQ(b->text(), titel[i]);
            // Only the first two buttons carry a hint, F8 at index 0 and F10 at index 1, and only
            // on pages with bTasten. Elsewhere the tool tip must be empty, which the comparison
            // checks too.
            const QString sHinweis = !f.bTasten ? QString()
                                     : i == 0   ? QStringLiteral("F8")
                                     : i == 1   ? QStringLiteral("F10")
                                                : QString();
            EXPECT_EQ(b->toolTip(), sHinweis) << f.namen[i];
            if (f.bFest68) {
                // Equal minimum and maximum fix the width. The other pages only need room for the
                // whole caption, hence the comparison with the size hint below.
                EXPECT_EQ(b->minimumWidth(), 68);
                EXPECT_EQ(b->maximumWidth(), 68);
                // With TabFocus the button is reached by the Tab key but a click does not move the
                // focus to it; StrongFocus accepts both.
                EXPECT_EQ(b->focusPolicy(), Qt::TabFocus);
            } else {
                EXPECT_GE(b->minimumWidth(), b->sizeHint().width()) << f.namen[i];
                EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus);
            }
            // In a dialog, Enter presses an auto-default button that has the focus; the manifold
            // buttons must not react that way.
            EXPECT_EQ(b->autoDefault(), !f.bOhneEnter) << f.namen[i];
            // One row, in the order of the names.
            QBoxLayout* gefunden = Leiste(*frm, b);
            // Stops the test here, because the position check below dereferences the layout.
            ASSERT_NE(gefunden, nullptr) << f.namen[i];
            if (i == 0)
                leiste = gefunden;
            EXPECT_EQ(gefunden, leiste) << f.namen[i];
            // The positions must rise but need not be adjacent, so a spacer or another widget may
            // stand between two buttons.
            EXPECT_GT(gefunden->indexOf(b), iVorher) << f.namen[i];
            iVorher = gefunden->indexOf(b);
        }
    }
}

// Runs without the editor window: a bare widget and a layout are enough for the builder.
TEST(ZeilenknoepfeBauen, TheBuilderFillsTheMembersAndAFurtherButtonJoinsTheBar) {
    QWidget w;
    auto* leiste = new QHBoxLayout(&w);
    // All start as null; the builder has to set them through the braced list, as the checks below
    // dereference a and f.
    QPushButton *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr, *f = nullptr;
    const QList<QPushButton*> alle = BaueZeilenknoepfe(&w, leiste, {a, b, c, d, e, f},
                                                       {"A", "B", "C", "D", "E", "F"}, {.bOhneEnter = true});
    QPushButton* x = Leistenknopf(&w, leiste, "X", QStringLiteral("weiter"), {.bOhneEnter = true},
                                  QStringLiteral("Hinweis"));
    // The returned list holds the same six buttons in the order the members were passed.
    EXPECT_EQ(alle, (QList<QPushButton*>{a, b, c, d, e, f}));
    EXPECT_EQ(a->objectName(), QStringLiteral("A"));
    EXPECT_EQ(f->text(), QStringLiteral("übernehm."));
    // The six built buttons take positions 0 to 5, so the one added afterwards stands at 6, at the
    // end of the bar.
    EXPECT_EQ(leiste->indexOf(x), 6);
    EXPECT_EQ(x->toolTip(), QStringLiteral("Hinweis"));
    EXPECT_FALSE(x->autoDefault());
}

} // namespace
