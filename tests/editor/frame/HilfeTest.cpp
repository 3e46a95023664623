// The editor's help menu, the information windows, the unit converter and the text modules.
#include "tests/editor/frame/FrmVolFixture.h"

#include "editor/frame/TFrmBild.h"
#include "editor/frame/TFrmEinheiten.h"
#include "editor/frame/TFrmGeschossAuswahl.h"
#include "editor/frame/TFrmInfoBild.h"
#include "editor/frame/TFrmLSInfo.h"
#include "editor/frame/TFrmLWInfo.h"
#include "editor/frame/TFrmMemo1.h"

#include "common/TBib.h"

#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Kind.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <unistd.h>

namespace {

// Records what the window opens instead of the desktop.
struct Schale {
    // Targets are kept in call order. The hook's second argument is dropped, so a test can check
    // what was opened but not the arguments passed with it.
    QStringList geoeffnet;
    // The lambda captures this, so the object must stay where it was built for as long as the hook
    // is installed. Tests therefore hold it as a plain local. It answers true for every target, so
    // no test here covers an open that fails.
    Schale() {
        platform::setShellHook([this](const QString& was, const QStringList&) {
            geoeffnet << was;
            return true;
        });
    }
    // An empty function takes the lambda out again. Left installed, it would write into a
    // destroyed list the next time something is opened.
    ~Schale() { platform::setShellHook({}); }
};

// Asks each action for its own visible flag, so the menu need not be open. A visible separator is
// an action too and would add an empty string to the list.
QStringList SichtbareEintraege(const QMenu* m) {
    QStringList l;
    for (QAction* a : m->actions())
        if (a->isVisible())
            l << a->text();
    return l;
}

// Writes the row straight into the database behind the alias qor_main, so the aliases must be
// declared before the first call.
void BildZeile(const QString& sName, const QByteArray& bild) {
    platform::db::Query q(QStringLiteral("qor_main"),
                          QStringLiteral("INSERT INTO QOR_Bilder (Name, Bild) VALUES (:n, :b)"));
    q.bind(QStringLiteral(":n"), sName);
    q.bind(QStringLiteral(":b"), bild);
    q.execSql();
}

} // namespace

// ---- Help menu --------------------------------------------------------------------------------------

TEST_F(FrmVolTest, HelpMenuListsItsEightEntriesInOrder) {
    TFrmVol& f = Oeffne();
    // The comparison covers order as well as wording, and the ampersands of the keyboard shortcuts
    // belong to the text.
    EXPECT_EQ(SichtbareEintraege(f.Hilfe1),
              (QStringList{"&Fernwartung starten", "&Datenbank-Verzeichnisse", "&Kurzanleitung",
                           "&Einheiten umrechnen", "Heizlastrechner nach Jahresverbrauch",
                           "&JAZ-Rechner (Bundesverband Wärmepumpen)", "&Wilo-Pumpenschieber", "&Info"}));
}

TEST_F(FrmVolTest, DatabaseFolderBoxShowsFiveLinesWithTheLabelsBlanks) {
    TFrmVol& f = Oeffne();
    // Drops whatever was recorded while the window opened, so the count of one below belongs to
    // this menu entry alone.
    hook.clear();
    Kind<QAction>(f, "UebersichtVerz")->trigger();
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Information"));
    EXPECT_EQ(hook.shown().at(0).buttons, platform::Buttons::Ok);
    const QString sStriche(18, QLatin1Char('-'));
    // The five lines are the heading, dashes, main path, temp path and dashes, each ended by a
    // line break. Blanks count: two follow the heading's colon and seven follow each DB label. The
    // paths are resolved from the window's own aliases, because the temporary folder differs from
    // run to run.
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("DB-Verzeichnisse:  \n") + sStriche + QStringLiteral("\nMain-DB:       ") +
                  TBib::AliasPfad(f.sAliasMain) + QStringLiteral("\nTemp-DB:       ") +
                  TBib::AliasPfad(f.sAliasTemp) + QLatin1Char('\n') + sStriche + QLatin1Char('\n'));
}

TEST_F(FrmVolTest, AboutPageShowsOnceAndItsPictureHidesIt) {
    TFrmVol& f = Oeffne();
    EXPECT_FALSE(platform::isTabVisible(Kind<QWidget>(f, "TabUeber")));
    Kind<QAction>(f, "Info1")->trigger();
    // The second call goes directly to the handler while the page is already showing. It must
    // bring up the same page again and not add another, which the count below checks.
    f.Info1Click();
    EXPECT_TRUE(platform::isTabVisible(Kind<QWidget>(f, "TabUeber")));
    EXPECT_TRUE(platform::isActivePage(Kind<QWidget>(f, "TabUeber")));
    int iUeber = 0;
    // Adds one for every tab that has the title and is visible. A hidden tab of the same title
    // does not count.
    for (int i = 0; i < f.PageControl1->count(); ++i)
        iUeber += f.PageControl1->tabText(i) == QStringLiteral("Über...") && f.PageControl1->isTabVisible(i);
    EXPECT_EQ(iUeber, 1);
    // A click on the picture both hides the page and makes the project page the active one; the
    // two checks below cover one effect each.
    QTest::mouseClick(Kind<QLabel>(f, "Image18"), Qt::LeftButton);
    EXPECT_FALSE(platform::isTabVisible(Kind<QWidget>(f, "TabUeber")));
    EXPECT_TRUE(platform::isActivePage(f.TabProjekt));
}

TEST_F(FrmVolTest, ProgramFolderAndQuickGuideOpenFromTheProgramFolder) {
    // The few bytes are enough, since the recorded hook stands in for a viewer and nothing reads
    // the file as a PDF.
    tmp.writeFile(QStringLiteral("Programmstart.pdf"), "%PDF");
    Schale schale;
    TFrmVol& f = Oeffne();
    Kind<QAction>(f, "FernwartungStarten")->trigger();
    Kind<QAction>(f, "Kurzanleitung1")->trigger();
    // The first entry opens the folder itself, the second the file inside it. List equality also
    // rules out an extra open from either one.
    EXPECT_EQ(schale.geoeffnet, (QStringList{tmp.path(), tmp.file(QStringLiteral("Programmstart.pdf"))}));
}

TEST_F(FrmVolTest, WebLinksUseTheProgramsHelpAddressAndSayWhenThereIsNone) {
    Schale schale;
    TFrmVol& f = Oeffne();
    struct Fall {
        QByteArray sZeile;
        QStringList geoeffnet;
        // True when each of the two links must answer with a box instead of opening something.
        bool bMeldung;
    };
    // The address in the second case ends with a slash and the page name is appended to it:
    // ".../velqor/" gives ".../velqor/jaz-rechner". The cases without a usable web address open
    // nothing and give two boxes, one per link.
    const Fall faelle[] = {
        {"", {}, true},
        {"HilfeAdresse=https://hilfe.example.org/velqor/\r\n",
         {"https://hilfe.example.org/velqor/jaz-rechner", "https://hilfe.example.org/velqor/pumpenschieber"},
         false},
        // Never a program or a local file from the settings.
        {"HilfeAdresse=file:///etc/passwd\r\n", {}, true},
        {"HilfeAdresse=/usr/bin/xterm\r\n", {}, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.sZeile.toStdString());
        // The settings file is rewritten while the same window stays open. The cases can only pass
        // if the address is read when a link is triggered, not once at start.
        tmp.writeFile(QStringLiteral("Qor_P.ini"), "QOR-Anwenderspezifische Einstellungen\r\n" + fall.sZeile);
        schale.geoeffnet.clear();
        hook.clear();
        f.JAZ->trigger();
        Kind<QAction>(f, "WiloP1")->trigger();
        EXPECT_EQ(schale.geoeffnet, fall.geoeffnet);
        EXPECT_EQ(hook.shown().size(), fall.bMeldung ? 2 : 0);
        // EXPECT_EQ lets the test run on after a mismatch, so the list is checked for entries
        // before its first one is read.
        if (fall.bMeldung && !hook.shown().isEmpty()) {
            EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
        }
    }
    // Reads the boxes left by the last pass, because each pass clears the hook at its start. The
    // last case in the table must therefore be one that shows a message.
    EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("keine Web-Adresse")));
}

TEST_F(FrmVolTest, ConverterOpensCentredBelowTheTopEvenWhenWiderThanTheEditor) {
    TFrmVol& f = Oeffne();
    // The narrow width is meant to make the centring offset negative. If the converter were 400
    // wide and the editor 200, the offset would be (200 - 400) / 2 = -100, and the converter would
    // start 100 left of the editor.
    for (int iBreite : {1345, 200}) {
        // Without lifting the minimum size, resize would be held at that minimum and the narrow
        // case would not be reached.
        f.setMinimumSize(0, 0);
        f.resize(iBreite, 600);
        f.move(40, 30);
        QPoint pos;
        int iKonverter = 0;
        // Position and width are copied out inside the handler, while the dialog exists. Returning
        // a value answers the dialog at once, so no user is needed to close it.
        platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            // A cast to a reference throws if some other dialog opens, so the test fails instead
            // of reading the wrong type.
            auto& dlg = dynamic_cast<TFrmEinheiten&>(d);
            pos = dlg.pos();
            iKonverter = dlg.width();
            return 0;
        });
        Kind<QAction>(f, "Einheitenumrechnen1")->trigger();
        // Calculated from the width the editor really has, not from iBreite, in case the window
        // did not shrink as far as asked.
        EXPECT_EQ(pos, QPoint(f.x() + (f.width() - iKonverter) / 2, f.y() + 150));
        if (f.width() < iKonverter) {
            EXPECT_LT(pos.x(), f.x());
        }
    }
}

TEST_F(FrmVolTest, TightnessButtonShowsItsPageOverTheEditor) {
    TFrmVol& f = Oeffne();
    f.move(100, 80);
    // Starts at a value that is no page, so the check for page 1 also fails when no dialog opens
    // at all.
    int iSeite = -1;
    QString sTitel;
    QPoint pos;
    int iBreite = 0;
    bool bGemerkt = false;
    platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
        auto& dlg = dynamic_cast<TFrmLWInfo&>(d);
        iSeite = dlg.iSeite;
        sTitel = dlg.windowTitle();
        pos = dlg.pos();
        iBreite = dlg.width();
        // The editor's pointer must refer to this dialog while it is open and be null again after
        // the click returns. Both halves are checked below, so no stale pointer may remain.
        bGemerkt = f.pFrmLWInfo == &dlg;
        return 0;
    });
    Kind<QPushButton>(f, "BtnInfoD")->click();
    EXPECT_EQ(iSeite, 1);
    EXPECT_EQ(sTitel, QStringLiteral("Dichtheit und Luftwechselraten"));
    EXPECT_EQ(pos, QPoint(f.x() + (f.width() - iBreite) / 2, f.y() + 50));
    EXPECT_TRUE(bGemerkt);
    EXPECT_EQ(f.pFrmLWInfo, nullptr);
}

// The hint buttons of the plant and results pages open their pages of the information window.
TEST_F(FrmVolTest, InfoButtonsOfThePlantAndResultsPagesShowTheirPages) {
    TFrmVol& f = Oeffne();
    struct Fall {
        const char* sKnopf;
        const char* sPanel; // the panel or page the button lies on
        int iSeite;
        const char* sTitel;
    };
    // Pages 4 and 5 carry the same title, so the title alone cannot tell them apart and the page
    // number is compared as well.
    const Fall faelle[] = {
        {"SpeedButton6", "PnlDim", 4, "Hinweise zur Dimensionierung der Heizflächen"},
        {"SpeedButton7", "TabUeberD", 5, "Hinweise zur Dimensionierung der Heizflächen"},
        {"BtnInfoRD", "PnlAA", 6, "Hinweise zur Rohrdimension"},
        {"SpeedButton19", "PnlNTReady", 7, "Hinweis NT-ready"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.sKnopf);
        auto* knopf = f.findChild<QAbstractButton*>(QLatin1String(fall.sKnopf));
        // A missing button ends the whole test here, not just this case, because the pointer is
        // used right after.
        ASSERT_NE(knopf, nullptr);
        const auto* panel = f.findChild<QWidget*>(QLatin1String(fall.sPanel));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isAncestorOf(knopf));
        int iSeite = -1;
        QString sTitel;
        // Made anew in each pass and gone at its end, so its handler writes only into that pass's
        // iSeite and sTitel.
        platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            auto& dlg = dynamic_cast<TFrmLWInfo&>(d);
            iSeite = dlg.iSeite;
            sTitel = dlg.windowTitle();
            return 0;
        });
        // click() works on a button whose page is not showing, so no tab has to be selected first.
        // It does nothing on a disabled button, and iSeite would then stay at -1.
        knopf->click();
        EXPECT_EQ(iSeite, fall.iSeite);
        EXPECT_EQ(sTitel, QString::fromUtf8(fall.sTitel));
        EXPECT_EQ(f.pFrmLWInfo, nullptr);
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

// ---- Unit converter -----------------------------------------------------------------------------------

TEST(Einheiten, ConvertsIntoAllSevenUnitsAtTheChosenDecimals) {
    EditorFormate formate;
    struct Fall {
        const char* sWert;
        const char* sEinheit;
        const char* sNK;
        QStringList erwartet; // mbar, Pascal, hPa, kPa, mmWS, mWS, bar
    };
    // Results are rounded to the chosen decimals and trailing zeros are dropped. 1 bar is 100000
    // Pa; divided by 9.80665 Pa per mmWS that is 10197.16, and a thousandth of it, 10.197, shows
    // as "10,2". 10 mmWS is 0.00098 bar, which rounds to "0". An empty value converts as zero.
    const Fall faelle[] = {
        {"1", "bar", "2", {"1000", "100000", "1000", "100", "10197,16", "10,2", "1"}},
        {"10", "mmWS", "2", {"0,98", "98,07", "0,98", "0,1", "10", "0,01", "0"}},
        {"", "mbar", "2", {"0", "0", "0", "0", "0", "0", "0"}},
        // 1 mWS = 98,0665 mbar; 12,5 kPa = 125 mbar.
        {"1", "mWS", "2", {"98,07", "9806,65", "98,07", "9,81", "1000", "1", "0,1"}},
        {"12,5", "kPa", "1", {"125", "12500", "125", "12,5", "1274,6", "1,3", "0,1"}},
        // Decimals typed by hand that are no number count as 2.
        {"250", "Pascal", "x", {"2,5", "250", "2,5", "0,25", "25,49", "0,03", "0"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.sWert) + " " + f.sEinheit);
        // A new window per case, so a label that was not rewritten cannot pass with a text from
        // the case before.
        TFrmEinheiten w;
        Kind<QLineEdit>(w, "EdWert")->setText(QLatin1String(f.sWert));
        Kind<QComboBox>(w, "CBEinheit")->setCurrentText(QString::fromUtf8(f.sEinheit));
        // A hand-typed entry such as "x" only gets in because setCurrentText on an editable box
        // takes free text. On a fixed list it would be ignored and the old choice would stay.
        Kind<QComboBox>(w, "CBNK")->setCurrentText(QLatin1String(f.sNK));
        // Setting the text from code does not move the focus, so the handler for leaving the field
        // is called by hand, after value, unit and decimals are all in place.
        w.EdWertExit();
        // The labels must be listed in the same order as the units in erwartet, since the two
        // lists are compared position by position.
        const QStringList ist{Kind<QLabel>(w, "LabMbar")->text(), Kind<QLabel>(w, "LabPascal")->text(),
                              Kind<QLabel>(w, "LabHPa")->text(),  Kind<QLabel>(w, "LabKPa")->text(),
                              Kind<QLabel>(w, "LabMmWs")->text(), Kind<QLabel>(w, "LabMWs")->text(),
                              Kind<QLabel>(w, "LabBar")->text()};
        EXPECT_EQ(ist, f.erwartet);
    }
}

TEST(Einheiten, UnitAndDecimalsConvertAtOnceAndTheFieldTakesOnlyADecimalNumber) {
    EditorFormate formate;
    TFrmEinheiten w;
    // Before the first conversion the labels are blank. This differs from converting an empty
    // field, which shows "0".
    EXPECT_TRUE(Kind<QLabel>(w, "LabMbar")->text().isEmpty());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Einheiten umrechnen..."));
    EXPECT_EQ(Kind<QComboBox>(w, "CBEinheit")->currentText(), QStringLiteral("mbar"));
    EXPECT_EQ(Kind<QComboBox>(w, "CBNK")->currentText(), QStringLiteral("2"));
    w.show();
    Kind<QLineEdit>(w, "EdWert")->setFocus();
    // The minus, the letters and the second separator are refused key by key: "-1a2,5.3x" leaves
    // 1, 2, the comma, 5 and 3.
    QTest::keyClicks(Kind<QLineEdit>(w, "EdWert"), QStringLiteral("-1a2,5.3x"));
    EXPECT_EQ(Kind<QLineEdit>(w, "EdWert")->text(), QStringLiteral("12,53"));
    // Nothing leaves the value field here, so the new unit alone must start the conversion: 12.53
    // bar are 12530 mbar.
    Kind<QComboBox>(w, "CBEinheit")->setCurrentText(QStringLiteral("bar"));
    EXPECT_EQ(Kind<QLabel>(w, "LabMbar")->text(), QStringLiteral("12530"));
    // The decimals box converts on its own as well: 1253000 Pa divided by 9806.65 Pa per mWS is
    // 127.77, shown as "127,8" at one decimal.
    Kind<QComboBox>(w, "CBNK")->setCurrentText(QStringLiteral("1"));
    EXPECT_EQ(Kind<QLabel>(w, "LabMWs")->text(), QStringLiteral("127,8"));
    // A unit typed by hand that is none of the seven shows nothing.
    Kind<QComboBox>(w, "CBEinheit")->setCurrentText(QStringLiteral("psi"));
    // The label held "12530" before, so this shows that an unknown unit clears the old result
    // rather than leaving it standing.
    EXPECT_TRUE(Kind<QLabel>(w, "LabMbar")->text().isEmpty());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// ---- Information windows -------------------------------------------------------------------------------

TEST(LWInfo, EachIndexShowsItsMemoCaptionAndSize) {
    struct Fall {
        int iIndex;
        const char* sTitel;
        int iMemo; // 0: none
        int iHoehe;
        int iExitTop;
    };
    const int H = TFrmLWInfo::iHoehe, T = TFrmLWInfo::iExitTop;
    // Index and memo number are not the same thing: indices 0 to 2 show memos 1 to 3, index 3
    // shows none, and from 4 on the two agree. Where the height changes, the exit button moves by
    // the same amount and keeps its distance from the lower edge.
    const Fall faelle[] = {
        {0, "Übliche Luftwechselraten", 1, H, T},
        {1, "Dichtheit und Luftwechselraten", 2, H, T},
        {2, "Hinweise zur Auswahl bei Neuplanung", 3, H, T},
        {3, "Übliche Luftwechselraten", 0, H, T},
        {4, "Hinweise zur Dimensionierung der Heizflächen", 4, H - 100, T - 100},
        {5, "Hinweise zur Dimensionierung der Heizflächen", 5, H + 200, T + 200},
        {6, "Hinweise zur Rohrdimension", 6, H, T},
        {7, "Hinweis NT-ready", 7, H, T},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.iIndex);
        TFrmLWInfo w;
        // The top comes before the left here, the reverse of QPoint: 70 and -20 give the position
        // (-20, 70). A negative left is kept as it is.
        w.ZeigeInfoSeite(70, -20, f.iIndex);
        EXPECT_EQ(w.pos(), QPoint(-20, 70));
        EXPECT_EQ(w.iSeite, f.iIndex);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(f.sTitel));
        // All seven memos are checked in each case, so one left visible by mistake is noticed too.
        // isVisibleTo asks whether the memo would show if the window did, and so does not depend
        // on the window being on screen.
        for (int m = 1; m <= 7; ++m)
            EXPECT_EQ(Kind<QPlainTextEdit>(w, qPrintable(QStringLiteral("Memo%1").arg(m)))->isVisibleTo(&w), m == f.iMemo) << m;
        // The label goes with index 0 only. Index 3 has the same title but shows neither this
        // label nor a memo.
        EXPECT_EQ(Kind<QLabel>(w, "Label1")->isVisibleTo(&w), f.iIndex == 0);
        EXPECT_EQ(w.height(), f.iHoehe);
        EXPECT_EQ(Kind<QPushButton>(w, "BtnExit")->y(), f.iExitTop);
        // On this page the memo grows by the same 200 as the window; otherwise the added height
        // would stay empty.
        if (f.iIndex == 5) {
            EXPECT_EQ(Kind<QPlainTextEdit>(w, "Memo5")->height(), T - 20 + 200);
        }
    }
}

TEST(LWInfo, AirChangeAndPipeSizeTablesAreGivenLineByLine) {
    TFrmLWInfo w;
    // Compared as a complete list, so a lost blank line or a tab turned into blanks fails. The tab
    // separates the description from its value.
    EXPECT_EQ(
        Kind<QPlainTextEdit>(w, "Memo1")->toPlainText().split(QLatin1Char('\n')),
        (QStringList{"Raucherräume/Zulufträume bei Lüftungssystemen\t0,75 - 1,1/h", "WC's  mit Außenfenster",
                     "", "Normale Raumnutzung (undichte Fenster)\t0,6 - 0,74/h", "",
                     "Normale Raumnutzung (dichte Fenster)\t0,4 - 0,59/h"}));
    EXPECT_EQ(Kind<QLabel>(w, "Label1")->text(), QStringLiteral("Luftwechselrate"));
    EXPECT_TRUE(Kind<QLabel>(w, "Label1")->font().bold());
    // The blank at the end of the first line is part of the expected text.
    EXPECT_EQ(Kind<QPlainTextEdit>(w, "Memo6")->toPlainText().split(QLatin1Char('\n')),
              (QStringList{"Geeignete Rohrdimension in Abhängigkeit vom Volumenstrom ", "", "Liter\tRohr",
                           "bis 240\t18 x 1,0 mm", "241-480\t22 x 1,0 mm", "481-800\t28 x 1,5 mm",
                           "801-1500\t35 x 1,5 mm", "1501-2600\t42 x 1,5 mm", "2601-5100\t54 x 2,0 mm",
                           "5101-11000\t76 x 2,0 mm"}));
    // The tightness page names the three classes with their air changes.
    for (const char* s : {"Dichte Fenster, üblich bei Baujahren ab 1995\t0,25 1/h",
                          "Mittlere Dichtheit, üblich bei Baujahr von 1977-94\t0,50 1/h",
                          "Offensichtliche Undichtigkeiten, häufig bei Baujahr vor 1977\t1,00 1/h"})
        EXPECT_TRUE(Kind<QPlainTextEdit>(w, "Memo2")->toPlainText().contains(QString::fromUtf8(s))) << s;
}

TEST(InfoFenster, EnterClosesOnlyTheHintWindowsAndEscClosesAll) {
    TempProgramFolder tmp;
    struct Fall {
        const char* sName;
        // Builds a new window on each call and hands it over as a raw pointer. The caller must
        // take ownership, which the unique_ptr below does.
        std::function<QDialog*()> neu;
        bool bEnterSchliesst;
    };
    const Fall faelle[] = {
        {"TFrmLWInfo", [] { return new TFrmLWInfo; }, true},
        {"TFrmLSInfo", [] { return new TFrmLSInfo; }, true},
        {"TFrmBild", [] { return new TFrmBild; }, false},
        {"TFrmInfoBild", [] { return new TFrmInfoBild; }, false},
        {"TFrmGeschossAuswahl", [] { return new TFrmGeschossAuswahl; }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sName);
        // Each key gets a window of its own, because one closed by the first key could not show
        // what the second does.
        for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Escape}) {
            std::unique_ptr<QDialog> w(f.neu());
            w->show();
            QApplication::setActiveWindow(w.get());
            // The key goes to the focused child, as it would for a user, so a control that handles
            // Enter itself is included in the test. Without any focus the window receives it
            // directly.
            QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
            QTest::keyClick(ziel, taste);
            // The window may stay open in one case only: Return on a window that does not close on
            // Enter. Esc must close all five.
            EXPECT_EQ(w->isVisible(), taste == Qt::Key_Return && !f.bEnterSchliesst) << int(taste);
        }
    }
    // The storey choice is not taken by either key.
    TFrmGeschossAuswahl g;
    g.SetzePosition(0, 0);
    g.show();
    // This window stays open on Return, so the Esc that follows still reaches it.
    QTest::keyClick(&g, Qt::Key_Return);
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_FALSE(g.bUebernommen);
}

TEST(InfoFenster, PictureWindowsCentreInTheCappedScreenAndTakeTheirPictures) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    // Must come before the rows are written, since BildZeile looks the database up by its alias.
    tmp.declareAliases();
    BildZeile(QStringLiteral("TFrmInfoBild.Image1"), PngBild(Qt::red));
    BildZeile(QStringLiteral("TFrmInfoBild.Image2"), PngBild(Qt::blue));
    // Its name differs from the first row's only in case. Red is expected below, so the lookup
    // must not take this green picture for Image1.
    BildZeile(QStringLiteral("tfrminfobild.image1"), PngBild(Qt::green));
    struct Fall {
        QSize bildschirm;
        // The area the windows are centred in, which is the screen cut to at most 1920 x 1080. The
        // smaller screen stays as it is.
        QSize flaeche;
    };
    for (const Fall& f : {Fall{{2560, 1440}, {1920, 1080}}, Fall{{1280, 1024}, {1280, 1024}}}) {
        // Both windows take their position while they are constructed, so the override is needed
        // only around the two constructors and is cleared before the checks.
        platform::setScreenSizeOverride(f.bildschirm);
        TFrmInfoBild i;
        TFrmBild b;
        platform::clearScreenSizeOverride();
        EXPECT_EQ(i.size(), QSize(620, 567));
        EXPECT_EQ(b.size(), QSize(633, 466));
        // Integer division drops the half pixel: on the large screen (1920 - 620) / 2 = 650 and
        // (1080 - 567) / 2 = 256.
        EXPECT_EQ(i.pos(), QPoint((f.flaeche.width() - 620) / 2, (f.flaeche.height() - 567) / 2));
        EXPECT_EQ(b.pos(), QPoint((f.flaeche.width() - 633) / 2, (f.flaeche.height() - 466) / 2));
        EXPECT_EQ(i.maximumSize(), QSize(1000, 800));
    }
    TFrmInfoBild i;
    i.LadeBilder(QStringLiteral("qor_main"));
    EXPECT_EQ(i.GibBild(1).toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(i.GibBild(2).toImage().pixelColor(0, 0), QColor(Qt::blue));
    // Pictures are counted from 1. Numbers outside the two pictures, 0 included, give a null
    // picture instead of an error.
    EXPECT_TRUE(i.GibBild(3).isNull());
    EXPECT_TRUE(i.GibBild(0).isNull());
    // A window whose picture is missing stays empty, without a box.
    platform::MessageHook hook;
    TFrmBild b;
    // No row for TFrmBild was written above, so this takes the path for a missing picture.
    b.LadeBilder(QStringLiteral("qor_main"));
    EXPECT_TRUE(Kind<QLabel>(b, "Image1")->pixmap().isNull());
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST(GeschossAuswahl, TheFilterChangesOnlyAfterUebernehmen) {
    struct Fall {
        const char* sName;
        QList<int> haken; // rows ticked, 0 = "alle"
        bool bUebernehmen;
        // Expected return value. It is true even when the filter ends up empty, because taking
        // "all" is a choice as well.
        bool bGesetzt;
        QString sFilter;
    };
    // Row 0 outweighs the others: with rows 0 and 2 ticked the filter is empty, the same as with
    // nothing ticked. Rows 2 and 3 give "OG;DG;", each name closed by a semicolon.
    const Fall faelle[] = {
        {"two storeys taken", {2, 3}, true, true, "OG;DG;"},
        {"all storeys taken", {0, 2}, true, true, ""},
        {"nothing ticked taken", {}, true, true, ""},
        {"closed without Uebernehmen", {2, 3}, false, false, "alt;"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sName);
        // Starts with a value no case produces, so a filter set to empty can be told from one left
        // untouched.
        QString sFilter = QStringLiteral("alt;");
        QStringList zeilen;
        QPoint pos;
        platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            auto& dlg = dynamic_cast<TFrmGeschossAuswahl&>(d);
            pos = dlg.pos();
            EXPECT_FALSE(dlg.bUebernommen);
            for (int i = 0; i < dlg.AnzahlZeilen(); ++i)
                zeilen << dlg.Geschoss(i);
            EXPECT_TRUE(Kind<platform::Grid>(dlg, "GrdGeschoss")->colReadOnly(1));
            for (int r : f.haken)
                dlg.SetzeHaken(r, true);
            if (f.bUebernehmen)
                Kind<QPushButton>(dlg, "BtnOk")->click();
            // The handler returns 0 whether or not the button was clicked, so only the click can
            // make the difference between taken and not taken.
            return 0;
        });
        EXPECT_EQ(TFrmGeschossAuswahl::WaehleGeschosse(
                      nullptr, QPoint(300, 120),
                      {QStringLiteral("EG"), QStringLiteral("OG"), QStringLiteral("DG")}, sFilter),
                  f.bGesetzt);
        EXPECT_EQ(sFilter, f.sFilter);
        // "alle" is put in front of the storeys passed in, so the first storey stands in row 1 and
        // the row numbers in haken count from there.
        EXPECT_EQ(zeilen, (QStringList{"alle", "EG", "OG", "DG"}));
        EXPECT_EQ(pos, QPoint(300, 120));
    }
}

// ---- Text modules ----------------------------------------------------------------------------------------

TEST(Memo1, FirstUseCreatesTheFolderAndProposesTheFirstFreeName) {
    TempProgramFolder tmp;
    platform::MessageHook hook;
    TFrmMemo1 w;
    w.InitMemoDialog();
    EXPECT_FALSE(w.bUebernommen);
    // The path ends with a slash, so a file name can be appended directly.
    EXPECT_EQ(w.sTextbausteinPfad, tmp.file(QStringLiteral("FEMTxt/")));
    ASSERT_TRUE(QFileInfo(tmp.file(QStringLiteral("FEMTxt"))).isDir());
    // Neither the group nor other users may read the folder with the texts.
    EXPECT_EQ(QFile(tmp.file(QStringLiteral("FEMTxt"))).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              0);

    // Has no line break at the end, whereas the file compared below does: saving adds it.
    w.SetzeText(QStringLiteral("Heizkörper im Bad tauschen.\nThermostatköpfe erneuern."));
    QStringList vorschlaege;
    platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
        auto& dlg = dynamic_cast<QFileDialog&>(d);
        // Records the name the dialog proposes and then accepts it unchanged, so the file is
        // really written under that name and counts as taken for the next save.
        vorschlaege << QFileInfo(dlg.selectedFiles().value(0)).fileName();
        return QDialog::Accepted;
    });
    w.BtnSaveClick();
    // The name on disk is UTF-8.
    const QByteArray sName =
        QFile::encodeName(tmp.file(QStringLiteral("FEMTxt/Textbaustein_Erläuterung_1.txt")));
    EXPECT_TRUE(sName.contains("Erl\xc3\xa4uterung"));
    // Asks the system with the raw bytes instead of going through QFile, so a name written in
    // another encoding would not be found.
    EXPECT_EQ(::access(sName.constData(), F_OK), 0);
    EXPECT_EQ(tmp.readFile(QStringLiteral("FEMTxt/Textbaustein_Erläuterung_1.txt")),
              QByteArray("Heizk\xc3\xb6rper im Bad tauschen.\nThermostatk\xc3\xb6pfe erneuern.\n"));

    // With _1 and _3 present, _2 is proposed.
    tmp.writeFile(QStringLiteral("FEMTxt/TEXTBAUSTEIN_ERLÄUTERUNG_3.txt"), "x");
    w.BtnSaveClick();
    // The number is the lowest free one, not the highest plus one: with 1 and 3 present it is 2
    // and not 4.
    EXPECT_EQ(vorschlaege, (QStringList{"Textbaustein_Erläuterung_1.txt", "Textbaustein_Erläuterung_2.txt"}));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST(Memo1, LoadingReplacesTheTextAndCancellingChangesNothing) {
    TempProgramFolder tmp;
    TFrmMemo1 w;
    w.InitMemoDialog();
    // A module written on another system: Windows-1252 with CR LF.
    tmp.writeFile(QStringLiteral("FEMTxt/alt.txt"), "Fu\xdf"
                                                    "bodenheizung\r\nVerteiler pr\xfc"
                                                    "fen\r\n");
    w.SetzeText(QStringLiteral("bisher"));
    {
        // Cancels both dialogs. The braces end this guard before the next one is installed.
        platform::DialogHookGuard guard([](QDialog&) -> std::optional<int> { return QDialog::Rejected; });
        w.BtnOpenClick();
        w.BtnSaveClick();
    }
    EXPECT_EQ(w.Text(), QStringLiteral("bisher"));
    // The cancelled save must not leave even an empty file behind.
    EXPECT_EQ(QDir(tmp.file(QStringLiteral("FEMTxt"))).entryList(QDir::Files), QStringList{"alt.txt"});
    {
        platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            auto& dlg = dynamic_cast<QFileDialog&>(d);
            EXPECT_EQ(QDir(dlg.directory()).absolutePath(), tmp.file(QStringLiteral("FEMTxt")));
            // Picks the file as a user would. It has to happen before Accepted is returned,
            // because the window then reads the dialog's selection.
            dlg.selectFile(tmp.file(QStringLiteral("FEMTxt/alt.txt")));
            return QDialog::Accepted;
        });
        w.BtnOpenClick();
    }
    // The byte 0xDF has become ß and 0xFC ü, each CR LF a single line break, and the one at the
    // end of the file is gone.
    EXPECT_EQ(w.Text(), QStringLiteral("Fußbodenheizung\nVerteiler prüfen"));
}

TEST(Memo1, TypingStopsAt1500CharactersAndOnlyUebernehmenTakesTheText) {
    TempProgramFolder tmp;
    TFrmMemo1 w;
    w.InitMemoDialog();
    w.show();
    w.SetzeText(QString(1498, QLatin1Char('a')));
    // The typed characters must land behind the existing text, or the check on the ending would
    // not hold.
    Kind<QPlainTextEdit>(w, "Memo1")->moveCursor(QTextCursor::End);
    QTest::keyClicks(Kind<QPlainTextEdit>(w, "Memo1"), QStringLiteral("bcde"));
    // Of the four keys only two fit: 1498 + 2 = 1500. The text ends with the last "a" followed by
    // "bc"; "d" and "e" are refused.
    EXPECT_EQ(w.Text().size(), 1500);
    EXPECT_TRUE(w.Text().endsWith(QStringLiteral("abc")));
    // Unlike the information windows, this one stays open on Esc, so typed text is not lost to a
    // single key.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.bUebernommen);
    Kind<QPushButton>(w, "BitBtn2")->click();
    EXPECT_TRUE(w.bUebernommen);
    EXPECT_FALSE(w.isVisible());
}

TEST(Memo1, StandsWhereTheScreenWidthPutsIt) {
    struct Fall {
        int iBreite;
        QPoint pos;
    };
    // The positions are not centred: for 1920 the middle would be (1920 - 712) / 2 = 604, not 494.
    // The height is 1024 in both cases, so the width alone makes the difference.
    for (const Fall& f : {Fall{1920, {494, 274}}, Fall{1280, {194, 174}}}) {
        platform::setScreenSizeOverride(QSize(f.iBreite, 1024));
        TFrmMemo1 w;
        platform::clearScreenSizeOverride();
        EXPECT_EQ(w.pos(), f.pos) << f.iBreite;
        EXPECT_EQ(w.size(), QSize(712, 474));
    }
}
