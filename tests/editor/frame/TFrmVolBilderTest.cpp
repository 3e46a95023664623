// The tab pages load their pictures from QOR_Bilder when they are shown (LadeBild).
#include "tests/editor/frame/FrmVolFixture.h"

#include "editor/frame/Bilder.h"
#include "editor/surfaces/THeizflaechen.h"

#include "platform/sys/Events.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Kind.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The editor window opened and shown on a program folder with the shipped master data (the
// pictures drawn by the build).
class TFrmVolBilderTest : public FrmVolTest {
protected:
    // The pictures come from the table QOR_Bilder in qor_main, so these tests need the folder that
    // includes the master data.
    TFrmVolBilderTest() : FrmVolTest(TempProgramFolder::Databases::WithMasterData) {}
    // An ASSERT that fails returns from the test at once. Switching the injected failure off here
    // keeps it from reaching the next test.
    ~TFrmVolBilderTest() override { platform::db::injectFailureAfter(-1); }

    // Opens the window and shows it. A test changes the table before this call if the first load
    // is to see the change.
    TFrmVol& Zeige() {
        Oeffne().show();
        return *frm;
    }

    // Makes the page visible the way a planner reaches it: its tab and those of the pages it lies
    // on are made current, outermost first, after the main page control showed another page.
    void Zeige(QWidget* pSeite) {
        // Leaving for another page first makes the following activation a real change of page. A
        // page that is already current would get no new show, and the tests of the second show
        // would prove nothing.
        platform::activatePage(frm->TabDok);
        // This page is reached through its menu handler and not by a tab, so the walk over the
        // parents is left out for it.
        if (pSeite == Kind<QWidget>(*frm, "TabUeber")) {
            frm->Info1Click();
            return;
        }
        // QTabWidget keeps its pages in an inner QStackedWidget. A widget is therefore a tab page
        // if its parent is such a stack and the parent of that is a tab widget. The walk goes from
        // the inside out, and prepend turns the order round, so for a page lying on another tab
        // page the outer one is activated first.
        QList<QWidget*> kette;
        for (QWidget* w = pSeite; w; w = w->parentWidget())
            if (qobject_cast<QStackedWidget*>(w->parentWidget()) &&
                qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
                kette.prepend(w);
        for (QWidget* w : kette) {
            // A tab may be hidden in the current state of the window, so it is made visible before
            // it is made current.
            platform::setTabVisible(w, true);
            platform::activatePage(w);
        }
    }

    // Looks only at the labels lying directly on the page. A label of the same name deeper in the
    // page is not found, and the result is then null.
    static QLabel* Feld(QWidget* pSeite, const QString& sName) {
        return pSeite->findChild<QLabel*>(sName, Qt::FindDirectChildrenOnly);
    }

    // The expected picture, read straight from the table without the window. A name without a row
    // gives a null image, which differs from a loaded one.
    static QImage AusTabelle(const QString& sName) {
        platform::db::Query q(QStringLiteral("qor_main"),
                              QStringLiteral("SELECT Bild FROM QOR_Bilder WHERE Name = :N"));
        q.bind(QStringLiteral(":N"), sName);
        q.open();
        return q.isEmpty() ? QImage() : QImage::fromData(q.fieldValue(QStringLiteral("Bild")).toByteArray());
    }

    // Runs a statement that changes the table. A parameter is bound only if its argument was
    // given: the defaults are null, which is different from empty, so an empty name would still be
    // bound.
    static void Ausfuehren(const QString& sql, const QString& sName = {}, const QByteArray& bild = {}) {
        platform::db::Query q(QStringLiteral("qor_main"), sql);
        if (!sName.isNull())
            q.bind(QStringLiteral(":N"), sName);
        if (!bild.isNull())
            q.bind(QStringLiteral(":B"), bild);
        q.execSql();
    }

    // QImage compares the format as well as the pixels. Both sides of a comparison are therefore
    // brought to RGB32, or equal pictures could count as different.
    static QImage Bild(const QLabel* p) {
        return p->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QWidget* Seite(const QString& sName) const { return frm->findChild<QWidget*>(sName); }
};

} // namespace

// Goes through the list the editor itself uses, so a page or picture added to Bilder::Seiten() is
// tested without a change here.
TEST_F(TFrmVolBilderTest, EachPageShowsItsPicturesFromTheTable) {
    Zeige();
    for (const Bilder::TSeite& s : Bilder::Seiten()) {
        QWidget* pSeite = Seite(s.sSeite);
        ASSERT_NE(pSeite, nullptr) << qPrintable(s.sSeite);
        Zeige(pSeite);
        // isVisible() is true only if the parents are visible too, so this also proves that the
        // outer pages were activated.
        ASSERT_TRUE(pSeite->isVisible()) << qPrintable(s.sSeite);
        for (const QString& n : s.slNamen) {
            QLabel* p = Feld(pSeite, n);
            ASSERT_NE(p, nullptr) << qPrintable(n);
            // Tag is 0 once the picture is loaded. The tests of a missing picture and of a
            // database error find 22 there instead.
            EXPECT_EQ(p->property("Tag").toInt(), 0) << qPrintable(n);
            EXPECT_EQ(Bild(p), AusTabelle(n).convertToFormat(QImage::Format_RGB32)) << qPrintable(n);
        }
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

// A picture with layers lies on its place in the page's layout, also where that place stands in
// a row that puts it beside or under the hints.
TEST_F(TFrmVolBilderTest, PicturesLieOnTheirPlaceInAWideAndANarrowWindow) {
    Zeige();
    struct Fall {
        const char* sSeite;
        const char* sPlatz;
        const char* sBild;
    };
    const Fall faelle[] = {{"TabHKErg", "PnlErgebnisbild", "Image1"},
                           {"TabHK", "PnlHeizkreisbild", "Image14"},
                           {"TabAnlKomp", "PnlAnlagenschema", "ImageO"}};
    // Both widths are run in the same window, so the second one also tests that the pictures
    // follow when the place moves.
    for (const int iBreite : {1345, 1000}) {
        frm->resize(iBreite, 700);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.sSeite) + " " + std::to_string(iBreite));
            QWidget* pSeite = Seite(QString::fromLatin1(f.sSeite));
            Zeige(pSeite);
            // Resizing and changing the page leave layout events in the queue. Positions read
            // before these are handled could be the old ones.
            platform::processPendingEvents();
            const auto* platz = Kind<QWidget>(*frm, f.sPlatz);
            const QLabel* bild = Feld(pSeite, QString::fromLatin1(f.sBild));
            ASSERT_NE(bild, nullptr);
            EXPECT_FALSE(bild->pixmap().isNull());
            // The picture is a child of the page, while its place may lie deeper in the layout.
            // mapTo brings the corner of the place into the coordinates of the page, so that the
            // two can be compared.
            EXPECT_EQ(bild->pos(), platz->mapTo(pSeite, QPoint(0, 0)));
        }
    }
}

TEST_F(TFrmVolBilderTest, AShownPictureIsNotReadAgain) {
    Zeige();
    Zeige(frm->TabSonder);
    const QImage vorher = Bild(Kind<QLabel>(*frm, "Image2"));
    ASSERT_FALSE(vorher.isNull());
    // The row turns green behind the back of the window. If the second show read the table again,
    // the label would be green too.
    Ausfuehren(QStringLiteral("UPDATE QOR_Bilder SET Bild = :B WHERE Name = :N"), QStringLiteral("Image2"),
               PngBild(Qt::green));
    Zeige(frm->TabHK);
    Zeige(frm->TabSonder);
    EXPECT_EQ(Bild(Kind<QLabel>(*frm, "Image2")), vorher);
}

TEST_F(TFrmVolBilderTest, AMissingPictureLeavesItsControlEmptyAndIsLoggedOnce) {
    Ausfuehren(QStringLiteral("DELETE FROM QOR_Bilder WHERE Name = :N"), QStringLiteral("Image3"));
    // A name that differs only in letter case is another name.
    Ausfuehren(QStringLiteral("INSERT INTO QOR_Bilder (Name, Bild) VALUES (:N, :B)"),
               QStringLiteral("image3"), PngBild(Qt::red));
    Zeige();
    // The page is shown twice with another one in between, so that a second log entry would be
    // noticed.
    Zeige(frm->TabSonder);
    Zeige(frm->TabHK);
    Zeige(frm->TabSonder);
    EXPECT_TRUE(Kind<QLabel>(*frm, "Image3")->pixmap().isNull());
    // 22 stays in Tag because no picture was loaded, although the row image3 exists.
    EXPECT_EQ(Kind<QLabel>(*frm, "Image3")->property("Tag").toInt(), 22);
    // One missing picture must not stop the loading of the others on the same page, neither Image2
    // before it nor Image4 to Image8 after it.
    for (QLabel* p :
         {Kind<QLabel>(*frm, "Image2"), Kind<QLabel>(*frm, "Image4"), Kind<QLabel>(*frm, "Image5"),
          Kind<QLabel>(*frm, "Image6"), Kind<QLabel>(*frm, "Image7"), Kind<QLabel>(*frm, "Image8")})
        EXPECT_FALSE(p->pixmap().isNull()) << qPrintable(p->objectName());
    EXPECT_TRUE(hook.shown().isEmpty());
    const QStringList log =
        QString::fromUtf8(tmp.readFile(QStringLiteral("Qor_Start.log"))).split(QLatin1Char('\n'));
    // The filter respects letter case and includes the quotes, so only entries with exactly this
    // name count.
    EXPECT_EQ(log.filter(QStringLiteral("'Image3'")).size(), 1) << qPrintable(log.join(QLatin1Char('\n')));
}

TEST_F(TFrmVolBilderTest, TheFirstRowOfANameWins) {
    // The shipped row goes first, so that only the two new rows carry the name and blue is the
    // earlier one.
    Ausfuehren(QStringLiteral("DELETE FROM QOR_Bilder WHERE Name = :N"), QStringLiteral("ImageO"));
    Ausfuehren(QStringLiteral("INSERT INTO QOR_Bilder (Name, Bild) VALUES (:N, :B)"),
               QStringLiteral("ImageO"), PngBild(Qt::blue));
    Ausfuehren(QStringLiteral("INSERT INTO QOR_Bilder (Name, Bild) VALUES (:N, :B)"),
               QStringLiteral("ImageO"), PngBild(Qt::yellow));
    Zeige();
    Zeige(frm->TabAnlKomp);
    EXPECT_EQ(Bild(Kind<QLabel>(*frm, "ImageO")).pixel(3, 3), QColor(Qt::blue).rgb());
}

TEST_F(TFrmVolBilderTest, ADatabaseErrorShowsTheTwoBoxesOnceAndTheNextShowLoads) {
    Zeige();
    Zeige(frm->TabHK);
    // Removes boxes recorded so far, so that the counts below belong to the failing show alone.
    hook.clear();
    // With 0 the next database access fails, with -1 the injection is off.
    platform::db::injectFailureAfter(0);
    Zeige(frm->TabSonder);
    platform::db::injectFailureAfter(-1);
    // The page holds several pictures but there are just two boxes, so the loading ends at the
    // first error and does not report one for each picture.
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("DB-Fehler"));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim DB-Zugriff! LadeBild\n"));
    EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("SQL Error"));
    // Both the first and the last picture checked on this page keep 22 in Tag, and the next show
    // loads them.
    for (QLabel* p : {Kind<QLabel>(*frm, "Image2"), Kind<QLabel>(*frm, "Image8")}) {
        EXPECT_TRUE(p->pixmap().isNull());
        EXPECT_EQ(p->property("Tag").toInt(), 22);
    }
    Zeige(frm->TabHK);
    Zeige(frm->TabSonder);
    EXPECT_FALSE(Kind<QLabel>(*frm, "Image2")->pixmap().isNull());
    EXPECT_FALSE(Kind<QLabel>(*frm, "Image8")->pixmap().isNull());
    // The successful second show has added no box to the two from before.
    EXPECT_EQ(hook.shown().size(), 2);
}

TEST_F(TFrmVolBilderTest, TheWindowsOwnPicturesIgnoreRowsOfTheirControlNames) {
    // The red row bears the plain name of the control. The window must pass it over and take the
    // row TFrmVol.Image20.
    Ausfuehren(QStringLiteral("INSERT INTO QOR_Bilder (Name, Bild) VALUES (:N, :B)"),
               QStringLiteral("Image20"), PngBild(Qt::red));
    Zeige();
    Zeige(frm->TabInfo);
    EXPECT_EQ(Bild(Kind<QLabel>(*frm, "Image20")),
              AusTabelle(QStringLiteral("TFrmVol.Image20")).convertToFormat(QImage::Format_RGB32));
    // The radiator page's own pictures likewise (the heating surfaces hold them).
    Zeige(frm->TabHKV);
    const THeizflaechen* h = frm->Teil<THeizflaechen>();
    EXPECT_EQ(Bild(Kind<QLabel>(*h, "ImFLR")),
              AusTabelle(QStringLiteral("TFrmVol.ImFLR")).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Bild(Kind<QLabel>(*h, "ImThermal")),
              AusTabelle(QStringLiteral("TFrmVol.ImThermal")).convertToFormat(QImage::Format_RGB32));
}

// The radiator page's pictures: a picture missing from the table is looked up again at the
// next show of the page, the others are not read again.
TEST_F(TFrmVolBilderTest, AMissingRadiatorPagePictureIsLookedUpAgainAtTheNextShow) {
    // The row is removed before the window opens, so the first show of the page already misses it.
    Ausfuehren(QStringLiteral("DELETE FROM QOR_Bilder WHERE Name = :N"), QStringLiteral("ImInfo"));
    Zeige();
    Zeige(frm->TabHKV);
    const THeizflaechen* h = frm->Teil<THeizflaechen>();
    EXPECT_TRUE(Kind<QLabel>(*h, "ImInfo")->pixmap().isNull());
    const QImage vorher = Bild(Kind<QLabel>(*h, "ImKermi"));
    ASSERT_FALSE(vorher.isNull());
    Ausfuehren(QStringLiteral("INSERT INTO QOR_Bilder (Name, Bild) VALUES (:N, :B)"), QStringLiteral("ImInfo"),
               PngBild(Qt::blue));
    // Both rows change before the second show, yet only ImInfo may follow: it was empty, while
    // ImKermi already had its picture.
    Ausfuehren(QStringLiteral("UPDATE QOR_Bilder SET Bild = :B WHERE Name = :N"), QStringLiteral("ImKermi"),
               PngBild(Qt::green));
    Zeige(frm->TabHK);
    Zeige(frm->TabHKV);
    EXPECT_EQ(Bild(Kind<QLabel>(*h, "ImInfo")).pixel(3, 3), QColor(Qt::blue).rgb());
    EXPECT_EQ(Bild(Kind<QLabel>(*h, "ImKermi")), vorher) << "a shown picture is not read again";
    EXPECT_TRUE(hook.shown().isEmpty());
}

// A database error while the radiator page loads its pictures shows the two boxes once; the
// next show loads them.
TEST_F(TFrmVolBilderTest, ADatabaseErrorOnTheRadiatorPageShowsTheTwoBoxesAndTheNextShowLoads) {
    Zeige();
    Zeige(frm->TabHK);
    hook.clear();
    platform::db::injectFailureAfter(0);
    Zeige(frm->TabHKV);
    platform::db::injectFailureAfter(-1);
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("DB-Fehler"));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim DB-Zugriff! LadeBild\n"));
    EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("SQL Error"));
    const THeizflaechen* h = frm->Teil<THeizflaechen>();
    // ImInfo and ImKermi both stay empty after the error, so the next show has to load them both.
    EXPECT_TRUE(Kind<QLabel>(*h, "ImInfo")->pixmap().isNull());
    EXPECT_TRUE(Kind<QLabel>(*h, "ImKermi")->pixmap().isNull());
    Zeige(frm->TabHK);
    Zeige(frm->TabHKV);
    EXPECT_FALSE(Kind<QLabel>(*h, "ImInfo")->pixmap().isNull());
    EXPECT_FALSE(Kind<QLabel>(*h, "ImKermi")->pixmap().isNull());
    EXPECT_EQ(hook.shown().size(), 2);
}
