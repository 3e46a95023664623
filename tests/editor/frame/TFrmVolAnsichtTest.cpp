/*
 * Opens the editor's main window on a test project and checks its caption, its layout with the
 * project tree, and its reaction to a selection in the tree. The tests mostly call the window's
 * handlers directly, such as FormKeyUp and Tree1Click, and then read the widgets by object name. A
 * selection ends up in the shared record rec, in the notice panels, in the active page and in the
 * caption. The layout depends on the screen size, so those tests override it before they open the
 * window.
 */
#include "tests/editor/frame/FrmVolFixture.h"

#include "editor/rooms/THeizkreiseRaeume.h"

#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Kind.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

TEST_F(FrmVolTest, CaptionShowsTheEditorVersionAlsoWhenTheProgramFolderLacksTheLibrary) {
    // The program folder holds no qor_dll.so, as with VELQOR_HOME apart from the installation.
    ASSERT_FALSE(QFile::exists(tmp.file(QStringLiteral("qor_dll.so"))));
    TFrmVol& f = Oeffne();
    const QString sVersion = QStringLiteral(QOR_FILE_VERSION);
    // An empty version would let the comparisons below pass without showing anything.
    ASSERT_FALSE(sVersion.isEmpty());
    EXPECT_EQ(f.sVersion, sVersion);
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Velqor - Version ") + sVersion +
                                           QStringLiteral(" - Projekt: ")))
        << qPrintable(f.windowTitle());
}

TEST_F(FrmVolTest, CaptionNamesProjectCircuitRoomAndVariant) {
    QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so")));
    TFrmVol& f = Oeffne();
    ASSERT_FALSE(f.sVersion.isEmpty());
    const QString sKopf =
        QStringLiteral("Velqor - Version ") + f.sVersion + QStringLiteral(" - Projekt: Haus Ahorn");
    // One selection and the text expected after the common head of the caption.
    struct Fall {
        const char* hk;
        const char* raum;
        bool bIst;
        const char* rest;
    };
    // The circuit follows a dash, the room only two spaces, and an empty name leaves out its part
    // with its separator. So "Heizkreis EG" without a room and with bIst false gives " - Heizkreis
    // EG - Variante: Sanierung".
    const Fall faelle[] = {
        {"", "", true, " - Variante: Ist-Zustand"},
        {"Heizkreis EG", "", true, " - Heizkreis EG - Variante: Ist-Zustand"},
        {"Heizkreis EG", "····EG: 1.01  Bad", true,
         " - Heizkreis EG  ····EG: 1.01  Bad - Variante: Ist-Zustand"},
        {"Heizkreis EG", "", false, " - Heizkreis EG - Variante: Sanierung"},
    };
    for (const Fall& fall : faelle) {
        // The IDs stay the same in all cases, even where the name is empty, so the caption has to
        // go by the names.
        f.Modell().SetzeHeizkreisAuswahl(QStringLiteral("HK1"), QString::fromUtf8(fall.hk));
        f.Modell().SetzeRaumAuswahl(QStringLiteral("R1"), QString::fromUtf8(fall.raum));
        f.Modell().SetzeIstzustand(fall.bIst);
        f.SetzeFensterTitel();
        EXPECT_EQ(f.windowTitle(), sKopf + QString::fromUtf8(fall.rest));
    }
}

TEST_F(FrmVolTest, TreeWidthCyclesThrough206306406) {
    platform::setScreenSizeOverride(QSize(1920, 1080));
    TFrmVol& f = Oeffne();
    const int iFenster = f.width();
    struct Schritt {
        int baum, fenster;
    };
    // The tree starts at 206, and the window grows by what the tree gains: 306 - 206 = 100, 406 -
    // 206 = 200, and the third press returns both to their start.
    for (const Schritt& s :
         {Schritt{306, iFenster + 100}, Schritt{406, iFenster + 200}, Schritt{206, iFenster}}) {
        f.FormKeyUp(Qt::Key_F6);
        EXPECT_EQ(Kind<platform::Tree>(f, "Tree1")->width(), s.baum);
        EXPECT_EQ(f.PageControl1->x(), s.baum);
        EXPECT_EQ(Kind<QFrame>(f, "PanelTreeButtons")->width(), s.baum);
        EXPECT_EQ(f.width(), s.fenster);
    }
}

TEST_F(FrmVolTest, HidingAndShowingTheTreeRestoresTheWindow) {
    platform::setScreenSizeOverride(QSize(1920, 1080));
    TFrmVol& f = Oeffne();
    const QRect vorher = f.geometry();
    Kind<QAction>(f, "Projektbaumeinausblenden1")->trigger();
    EXPECT_TRUE(Kind<platform::Tree>(f, "Tree1")->isHidden());
    EXPECT_TRUE(Kind<QFrame>(f, "PanelTreeButtons")->isHidden());
    EXPECT_EQ(f.PageControl1->x(), 0);
    // The window gives up exactly the tree's 206 pixels while the pages move to the left edge, so
    // the pages keep their width.
    EXPECT_EQ(f.width(), vorher.width() - 206);

    // While the tree is hidden its width does not change.
    f.FormKeyUp(Qt::Key_F6);
    EXPECT_EQ(Kind<platform::Tree>(f, "Tree1")->width(), 206);
    EXPECT_EQ(f.width(), vorher.width() - 206);

    // F4 toggles the same state as the menu action: the tree hidden by the action comes back by
    // the key.
    f.FormKeyUp(Qt::Key_F4);
    EXPECT_FALSE(Kind<platform::Tree>(f, "Tree1")->isHidden());
    EXPECT_FALSE(Kind<QFrame>(f, "PanelTreeButtons")->isHidden());
    EXPECT_EQ(f.PageControl1->x(), 206);
    // Compares position and height as well as width, so hiding and showing must not shift the
    // window.
    EXPECT_EQ(f.geometry(), vorher);
}

TEST_F(FrmVolTest, OnANarrowScreenTheWindowSpansTheScreen) {
    platform::setScreenSizeOverride(QSize(1024, 768));
    TFrmVol& f = Oeffne();
    // The first F4 hides the tree and the second shows it. On the wide screen this changes the
    // width by 206; here it stays at 1024 both times.
    f.FormKeyUp(Qt::Key_F4);
    EXPECT_EQ(f.x(), 0);
    EXPECT_EQ(f.width(), 1024);
    f.FormKeyUp(Qt::Key_F4);
    EXPECT_EQ(f.x(), 0);
    EXPECT_EQ(f.width(), 1024);
    f.FormKeyUp(Qt::Key_F6);
    EXPECT_EQ(Kind<platform::Tree>(f, "Tree1")->width(), 306);
    // The tree gains 100 pixels, but the window already fills the screen and stays at 1024.
    EXPECT_EQ(f.width(), 1024);

    // Nothing at all while the tree is hidden, not even on a narrow screen.
    f.FormKeyUp(Qt::Key_F4);
    // Width 900 and position 40 differ from the 1024 and 0 that a narrow screen leads to, so any
    // new layout by F6 would show up in the checks.
    f.resize(900, f.height());
    f.move(40, f.y());
    f.FormKeyUp(Qt::Key_F6);
    EXPECT_EQ(f.width(), 900);
    EXPECT_EQ(f.x(), 40);
}

TEST_F(FrmVolTest, TreeClicksSetTheCurrentCircuitAndRoomAndThePanels) {
    TFrmVol& f = Oeffne();
    f.show();
    THeizkreiseRaeume& r = *f.Teil<THeizkreiseRaeume>();
    QTreeWidgetItem* projekt = Kind<platform::Tree>(f, "Tree1")->topLevelItem(0);
    auto* hk = new QTreeWidgetItem(projekt, QStringList{QStringLiteral("Heizkreis EG")});
    // The ID travels in the user role of column 0; the click handler's results below are compared
    // with these values.
    hk->setData(0, Qt::UserRole, QStringLiteral("HK0001"));
    auto* raum = new QTreeWidgetItem(hk, QStringList{QStringLiteral("1.01  Bad")});
    raum->setData(0, Qt::UserRole, QStringLiteral("R0001"));
    // The order matters: the expected lists below name the panels by position, beginning with the
    // one for missing room data.
    const QList<QWidget*> panels{Kind<QLabel>(r, "PnlKeineRaumdaten"), Kind<QLabel>(r, "PnlKeineHeizkreisdaten"), Kind<QLabel>(r, "PnlKeineErgebnisse"),
                                 Kind<QLabel>(r, "PnlKeineSonderEB"), Kind<QLabel>(r, "PnlKeinePumpe")};
    const auto sichtbar = [&] {
        QList<bool> b;
        // isHidden tells whether the panel itself was hidden. isVisible would also be false for a
        // panel on a page that is not in front.
        for (QWidget* w : panels)
            b << !w->isHidden();
        return b;
    };

    // The handler is called by hand, so the current item has to be set first. A room also yields
    // its parent's ID and name as the circuit.
    Kind<platform::Tree>(f, "Tree1")->setCurrentItem(raum);
    r.Tree1Click(Kind<platform::Tree>(f, "Tree1"));
    EXPECT_EQ(rec.sRaumID.str(), QStringLiteral("R0001"));
    EXPECT_EQ(rec.sHKID.str(), QStringLiteral("HK0001"));
    EXPECT_EQ(rec.sHKName.str(), QStringLiteral("Heizkreis EG"));
    EXPECT_EQ(sichtbar(), (QList<bool>{false, false, false, false, false}));
    EXPECT_TRUE(platform::isActivePage(f.TabRaumdaten));
    EXPECT_TRUE(f.windowTitle().contains(QStringLiteral(" - Heizkreis EG  1.01  Bad - ")));

    // The steps go from room to circuit to project on the same record, so each one must clear what
    // the one before left there. With a circuit selected, only the panel for missing room data
    // shows.
    Kind<platform::Tree>(f, "Tree1")->setCurrentItem(hk);
    r.Tree1Click(Kind<platform::Tree>(f, "Tree1"));
    EXPECT_TRUE(rec.sRaumName.isEmpty());
    EXPECT_EQ(sichtbar(), (QList<bool>{true, false, false, false, false}));
    EXPECT_TRUE(platform::isActivePage(f.TabHK));

    Kind<platform::Tree>(f, "Tree1")->setCurrentItem(projekt);
    r.Tree1Click(Kind<platform::Tree>(f, "Tree1"));
    EXPECT_TRUE(rec.sHKID.isEmpty());
    EXPECT_TRUE(rec.sRaumID.isEmpty());
    // Without a circuit and a room, all five notices show.
    EXPECT_EQ(sichtbar(), (QList<bool>{true, true, true, true, true}));
    EXPECT_TRUE(platform::isActivePage(f.TabProjekt));
}

} // namespace
