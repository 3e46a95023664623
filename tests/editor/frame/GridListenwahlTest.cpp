// A value picked with the mouse from a grid cell's list stays, whichever way the planner leaves
// the cell to go on: a click into the tree, another tab or "Speichern und zurück". Closing the
// window without saving (the close box, "Abbrechen") drops it with every other input not stored yet.

#include "tests/editor/rooms/RaeumeFixture.h"

#include "editor/surfaces/THeizflaechen.h"
#include "editor/surfaces/TVerteilerSeite.h"

#include "common/Tabellenzeilen.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Kind.h"
#include "tests/support/Listenwahl.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// A radiator circuit "Nord" (room "Wohnen" with a manual radiator "weit" from the pump, "Küche")
// with a heat meter at 100 % of its flow, and an underfloor circuit "Süd" (room "Bad" with a wet
// laid zone on the manifold "HKV 1" with flow indicators, "Flur").
class GridListenwahl : public RaeumeTest {
protected:
    GridListenwahl() {
        ProjektZeile({});
        TQOR_VolumenZeile hk1 = Kreis(sPj, sHK1, "Nord");
        TQOR_VolumenZeile hk2 = Kreis(sPj, sHK2, "Süd", "x");
        FuegeZeilenEin(QStringLiteral("qor_temp"),
                       QList<TQOR_VolumenZeile>{hk1, hk2, Raum(sPj, sHK1, sR1, "Wohnen"),
                                                Raum(sPj, sHK1, sR2, "Küche"), Raum(sPj, sHK2, sR3, "Bad"),
                                                Raum(sPj, sHK2, sR4, "Flur")});
        TQOR_HK_VentileZeile hk;
        hk.sID = sHK;
        hk.sPjId = sPj;
        hk.sHKID = sHK1;
        hk.sRaumID = sR1;
        hk.sLfdNr = QStringLiteral("001");
        hk.sBauart = QStringLiteral("Flachheizkörper");
        hk.sLeistung = QStringLiteral("1200");
        hk.sExponent = QStringLiteral("1,3");
        hk.sManLeistung = QStringLiteral("x");
        hk.sEntfernung = QStringLiteral("weit");
        TQOR_HK_VentileZeile z;
        z.sID = sZone;
        z.sPjId = sPj;
        z.sHKID = sHK2;
        z.sRaumID = sR3;
        z.sLfdNr = QStringLiteral("001");
        z.sBauart = QStringLiteral("Fußbodenheizung");
        z.sFBBelag = QStringLiteral("Fliesen");
        z.dFBFlaeche = 10;
        z.dVerlAb = 15;
        z.sRohrabm = QStringLiteral("17 x 2,0");
        z.dInDurch = 13;
        z.sFBAufbau = QStringLiteral("nass");
        z.dEstUeb = 45;
        z.sVerteiler = QStringLiteral("HKV 1");
        z.sVertID = sVert;
        FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_HK_VentileZeile>{hk, z});
        TQOR_VerteilerZeile v;
        v.sID = sVert;
        v.sPjId = sPj;
        v.sHKID = sHK2;
        v.sLfdNr = QStringLiteral("001");
        v.sBezeichnung = QStringLiteral("HKV 1");
        v.sAusstattung = QStringLiteral("mit Durchflussanzeige");
        FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VerteilerZeile>{v});
        TQOR_SonderEBZeile s;
        s.sID = sSonder;
        s.sPjId = sPj;
        s.sHKID = sHK1;
        s.sGeraet = QStringLiteral("Wärmezähler");
        s.sKv = QStringLiteral("2,5");
        s.sVolStrAnteil = QStringLiteral("100");
        FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_SonderEBZeile>{s});
    }

    // A column of the stored row with that identifier.
    template <class Z> static QString Gespeichert(const QString& sID, QString Z::*pFeld) {
        const std::optional<Z> z =
            LeseErsteZeile<Z>(QStringLiteral("qor_temp"), {{QStringLiteral("ID"), sID}});
        return z ? (*z).*pFeld : QStringLiteral("<keine Zeile>");
    }

    // A click on a node of the tree, as the mouse gives it.
    void KlickeKnoten(const QString& sID) {
        QTreeWidgetItem* k = Knoten(sID);
        ASSERT_NE(k, nullptr);
        Baum().scrollToItem(k);
        QTest::mouseClick(Baum().viewport(), Qt::LeftButton, {}, Baum().visualItemRect(k).center());
        QCoreApplication::processEvents();
    }
    // A click on the tab of a page.
    void KlickeReiter(QWidget* pSeite) {
        QTabWidget* pc = platform::pageControlOf(pSeite);
        ASSERT_NE(pc, nullptr);
        QTabBar* bar = pc->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(platform::pageIndex(pSeite)).center());
        QCoreApplication::processEvents();
    }

    // The page of a grid shown as the planner brings it up: its node clicked, the refresh tick
    // (which shows the page of the circuit's kind), its tab clicked unless it is in front.
    void Zeige(const QString& sKnoten, QWidget* TFrmVol::*pSeite) {
        KlickeKnoten(sKnoten);
        frm->Timer1Timer();
        if (!platform::isActivePage(frm.get()->*pSeite))
            KlickeReiter(frm.get()->*pSeite);
    }
    // Row 1's list cell of the column picked with the mouse: F4 drops the cell's list, a click
    // takes the entry; the list stays open as the cell's editor.
    void WaehleMitMaus(platform::Grid& grid, int iSpalte, QComboBox* liste, const QString& sWahl) {
        grid.setFocus(Qt::MouseFocusReason);
        grid.selectCell(iSpalte, 1);
        QTest::keyClick(&grid, Qt::Key_F4);
        ASSERT_EQ(grid.openEditControl(), liste);
        KlickeListeneintrag(liste, sWahl);
        ASSERT_TRUE(QTest::qWaitForWindowActive(grid.window()))
            << "the window is active again once the list closed";
    }
    // The window opened anew on the rows as the fixture wrote them, shown and active.
    TFrmVol& OeffneAktiv(const DatabaseCopy& kopie) {
        Schliesse();
        kopie.restore();
        rec.iSpeicherStatus = 7;
        TFrmVol& f = Oeffne();
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    const QString sR4 = QStringLiteral("73717800000204");
    const QString sHK = QStringLiteral("73717800000301");
    const QString sZone = QStringLiteral("73717800000302");
    const QString sVert = QStringLiteral("73717800000303");
    const QString sSonder = QStringLiteral("73717800000304");
};

} // namespace

// Per grid: where it is shown, the list column and the entry picked, the stored value, and where
// the planner goes instead. Per way of leaving: the pick is made with the mouse, the editor still
// open, then the planner leaves; the grid shows the pick when he comes back, and the table holds
// it. The special fittings are stored by their own "Speichern" only (leaving the page otherwise
// stores none of them): their grid keeps the pick for it, and the window's ways out store nothing.
// The close box is a cancel: the pick still open in its cell is input not stored yet, and goes.
TEST_F(GridListenwahl, AMousePickStaysWhicheverWayTheCellIsLeft) {
    // The page of the grid shown: its node clicked, its page chosen as the planner does.
    const auto seite = [this](const QString& sKnoten, QWidget* TFrmVol::*pSeite) {
        return [this, sKnoten, pSeite] { Zeige(sKnoten, pSeite); };
    };
    const auto sonder = [this] {
        KlickeKnoten(sHK1);
        frm->Timer1Timer();
        KlickeReiter(frm->TabAnlKomp);
        auto* knopf = Kind<QPushButton>(*frm, "BitBtn4");
        QTest::mouseClick(knopf, Qt::LeftButton);
    };
    struct Raster {
        const char* sName;
        std::function<void()> zeige;
        QWidget* TFrmVol::*pSeite;
        const char* sGrid;
        int iSpalte;
        const char* sListe;
        QString sWahl;
        std::function<QString()> gespeichert;
        QString sWoanders;
        QWidget* TFrmVol::*pAndererReiter;
        const char* sEigenesSpeichern; // the grid's own save button, or none
    };
    const Raster raster[] = {
        {"Heizkörper", seite(sR1, &TFrmVol::TabHKV), &TFrmVol::TabHKV, "GrdHK", HKSpalte::Entfernung,
         "CBEntfHK", QStringLiteral("nah"),
         [this] { return Gespeichert(sHK, &TQOR_HK_VentileZeile::sEntfernung); }, sR2, &TFrmVol::TabLueftung,
         nullptr},
        {"Fußbodenheizung", seite(sR3, &TFrmVol::TabFBH), &TFrmVol::TabFBH, "GrdFBH", FBHSpalte::Aufbau,
         "CBAufbau", QStringLiteral("trocken"),
         [this] { return Gespeichert(sZone, &TQOR_HK_VentileZeile::sFBAufbau); }, sR4, &TFrmVol::TabLueftung,
         nullptr},
        {"Verteiler", seite(sHK2, &TFrmVol::TabHK), &TFrmVol::TabHK, "GrdVerteiler",
         VerteilerSpalte::Ausstattung, "CBAusstattung", QStringLiteral("ohne Durchflussanzeige"),
         [this] { return Gespeichert(sVert, &TQOR_VerteilerZeile::sAusstattung); }, sR3, &TFrmVol::TabAnlKomp,
         nullptr},
        {"Sondereinbauten", sonder, &TFrmVol::TabSonder, "GrdSonder", 2 /* flow share */, "CBProz",
         QStringLiteral("50"), [this] { return Gespeichert(sSonder, &TQOR_SonderEBZeile::sVolStrAnteil); },
         sR1, &TFrmVol::TabAnlKomp, "BitBtn15"},
    };
    enum class Weg { Baum, Reiter, Speichern, Schliessen };
    const std::pair<Weg, const char*> wege[] = {
        {Weg::Baum, "Klick in den Baum"},
        {Weg::Reiter, "anderer Reiter"},
        {Weg::Speichern, "Speichern und zurück"},
        {Weg::Schliessen, "Fenster geschlossen"},
    };
    const DatabaseCopy kopie(QStringLiteral("qor_temp"));
    for (const Raster& g : raster) {
        for (const auto& [weg, sWeg] : wege) {
            SCOPED_TRACE(std::string(g.sName) + ", " + sWeg);
            TFrmVol& f = OeffneAktiv(kopie);
            const QString sVorher = g.gespeichert();
            g.zeige();
            ASSERT_TRUE(platform::isActivePage(f.*g.pSeite));
            auto& grid = *Kind<platform::Grid>(f, g.sGrid);
            auto* liste = Kind<QComboBox>(f, g.sListe);
            ASSERT_GE(grid.rows(), 2);
            ASSERT_NO_FATAL_FAILURE(WaehleMitMaus(grid, g.iSpalte, liste, g.sWahl));
            ASSERT_EQ(grid.openEditControl(), liste) << "the editor stays open after the pick";
            ASSERT_EQ(grid.cell(g.iSpalte, 1), g.sWahl);
            switch (weg) {
            case Weg::Baum:
                KlickeKnoten(g.sWoanders);
                g.zeige();
                break;
            case Weg::Reiter:
                KlickeReiter(f.*g.pAndererReiter);
                KlickeReiter(f.*g.pSeite);
                break;
            case Weg::Speichern:
                f.findChild<QAction*>(QStringLiteral("Speichere"))->trigger();
                break;
            case Weg::Schliessen:
                f.close();
                break;
            }
            const bool bZurueck = weg == Weg::Baum || weg == Weg::Reiter;
            if (bZurueck) {
                EXPECT_EQ(grid.cell(g.iSpalte, 1), g.sWahl) << "the grid shows the pick";
                if (g.sEigenesSpeichern)
                    QTest::mouseClick(Kind<QPushButton>(f, g.sEigenesSpeichern), Qt::LeftButton);
            }
            const bool bGespeichert = bZurueck || (weg == Weg::Speichern && !g.sEigenesSpeichern);
            EXPECT_EQ(g.gespeichert(), bGespeichert ? g.sWahl : sVorher);
            EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
            hook.clear();
        }
    }
}

// "Abbrechen und zurück" and the close box store nothing that is not stored yet: a radiator output
// still in its cell's editor is dropped, as is what a "Speichern und zurück" that failed had taken
// of the grids (given back to them for another try). The save fails at each of its statements in
// turn, once or from there on (a lock held from outside, a full disk); the cancel then shows no
// box of its own and leaves every table as it was. The ways out take turns.
TEST_F(GridListenwahl, ACancelStoresNothingThatIsNotStoredYet) {
    const DatabaseCopy kopie(QStringLiteral("qor_temp"));
    // The save tried first unless iFehlerNach is -1. Whether the grid's part of the save had taken
    // its input; none when the save succeeded (no failure left to try).
    const auto abbrechen = [&](int iFehlerNach, bool bBleibt, bool bSchliessfeld) -> std::optional<bool> {
        SCOPED_TRACE(std::string(bSchliessfeld ? "close box" : "Abbrechen") + ", failure at statement " +
                     std::to_string(iFehlerNach) + (bBleibt ? " and on" : ""));
        TFrmVol& fenster = OeffneAktiv(kopie);
        Zeige(sR1, &TFrmVol::TabHKV);
        const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
        auto& grid = *Kind<platform::Grid>(fenster, "GrdHK");
        grid.setFocus(Qt::MouseFocusReason);
        grid.selectCell(HKSpalte::Leistung, 1);
        QTest::keyClick(&grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        EXPECT_NE(editor, &grid) << "no cell editor";
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("950"));
        bool bGridGenommen = false;
        if (iFehlerNach >= 0) {
            platform::db::injectFailureAfter(iFehlerNach, bBleibt);
            fenster.findChild<QAction*>(QStringLiteral("Speichere"))->trigger();
            if (!bBleibt)
                platform::db::injectFailureAfter(-1);
            if (!fenster.isVisible()) {
                platform::db::injectFailureAfter(-1);
                EXPECT_EQ(rec.iSpeicherStatus, 1);
                return std::nullopt;
            }
            EXPECT_EQ(hook.captions().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
            // The grid keeps the input: still in its editor, or in its cell when the grid's part
            // of the save had taken it.
            bGridGenommen = !grid.isEditing();
            EXPECT_TRUE(grid.isEditing() || grid.cell(HKSpalte::Leistung, 1) == QLatin1String("950"));
            hook.clear();
        }
        if (bSchliessfeld)
            fenster.close();
        else
            fenster.findChild<QAction*>(QStringLiteral("Zurueck"))->trigger();
        platform::db::injectFailureAfter(-1);
        EXPECT_FALSE(fenster.isVisible());
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(Gespeichert(sHK, &TQOR_HK_VentileZeile::sLeistung), QStringLiteral("1200"));
        EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
        EXPECT_EQ(rec.iSpeicherStatus, bSchliessfeld ? 7 : 0);
        hook.clear();
        return bGridGenommen;
    };
    abbrechen(-1, false, false);
    abbrechen(-1, false, true);
    for (const bool bBleibt : {false, true}) {
        bool bGridGenommen = false;
        int n = 0;
        for (;; ++n) {
            ASSERT_LT(n, 300);
            const std::optional<bool> genommen = abbrechen(n, bBleibt, n % 2 == 1);
            if (!genommen)
                break;
            bGridGenommen = bGridGenommen || *genommen;
        }
        EXPECT_GT(n, 1);
        EXPECT_TRUE(bGridGenommen) << "a failure after the grid's part of the save took its input";
    }
}

// A row moved with the row buttons is stored at once in every grid, as inserting, copying and
// deleting a row are: leaving the room stores nothing, so a move left for a later save would go
// with the next room clicked. A move whose store failed is input the table lacks, and
// "Speichern und zurück" stores it. Each grid gets a second row ("einfügen", stored at once) that
// is then moved up: the row of the fixture becomes the second.
TEST_F(GridListenwahl, ARowMovedWithTheRowButtonsIsStored) {
    struct Raster {
        const char* sName;
        QString sKnoten;
        QWidget* TFrmVol::*pSeite;
        const char* sGrid;
        const char* sEinfuegen;
        const char* sHoch;
        std::function<QString()> lfdNr; // of the fixture's row, as stored
        QString sWoanders;
    };
    const Raster raster[] = {
        {"Heizkörper", sR1, &TFrmVol::TabHKV, "GrdHK", "BtnNewHK", "BitBtn7",
         [this] { return Gespeichert(sHK, &TQOR_HK_VentileZeile::sLfdNr); }, sR2},
        {"Fußbodenheizung", sR3, &TFrmVol::TabFBH, "GrdFBH", "BtnNeueFBH", "BtnFBHHoch",
         [this] { return Gespeichert(sZone, &TQOR_HK_VentileZeile::sLfdNr); }, sR4},
        {"Verteiler", sHK2, &TFrmVol::TabHK, "GrdVerteiler", "BtnNeuVerteiler", "BtnVerteilerHoch",
         [this] { return Gespeichert(sVert, &TQOR_VerteilerZeile::sLfdNr); }, sHK1},
    };
    const DatabaseCopy kopie(QStringLiteral("qor_temp"));
    for (const Raster& g : raster) {
        for (const bool bScheitert : {false, true}) {
            SCOPED_TRACE(std::string(g.sName) + (bScheitert ? ", the move's store failing" : ""));
            TFrmVol& f = OeffneAktiv(kopie);
            Zeige(g.sKnoten, g.pSeite);
            auto& grid = *Kind<platform::Grid>(f, g.sGrid);
            QTest::mouseClick(Kind<QPushButton>(f, g.sEinfuegen), Qt::LeftButton);
            ASSERT_EQ(grid.rows(), 3);
            ASSERT_EQ(grid.currentGridRow(), 2);
            ASSERT_EQ(g.lfdNr(), QStringLiteral("001"));
            hook.clear();
            if (bScheitert)
                platform::db::injectFailureAfter(0);
            QTest::mouseClick(Kind<QPushButton>(f, g.sHoch), Qt::LeftButton);
            platform::db::injectFailureAfter(-1);
            if (bScheitert) {
                EXPECT_EQ(hook.captions().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
                EXPECT_EQ(g.lfdNr(), QStringLiteral("001"));
                hook.clear();
                f.findChild<QAction*>(QStringLiteral("Speichere"))->trigger();
                EXPECT_EQ(rec.iSpeicherStatus, 1);
            } else {
                KlickeKnoten(g.sWoanders);
                Zeige(g.sKnoten, g.pSeite);
                EXPECT_EQ(grid.rows(), 3);
                EXPECT_EQ(grid.cell(0, 1), QStringLiteral("001"));
            }
            EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(g.lfdNr(), QStringLiteral("002"));
        }
    }
}

// A pick in a row that is not complete yet is not stored when its cell is left (the row is stored
// whole, with the next save of the table): when the planner goes to another room, which loads
// that room's rows, one box says that the input was not stored, names the row and how the table
// is stored. Coming back, the grid shows what is stored, without another word.
TEST_F(GridListenwahl, APickInAnIncompleteRowLeftForAnotherRoomIsNamedOnce) {
    struct Raster {
        const char* sName;
        QString sRaum;
        QWidget* TFrmVol::*pSeite;
        const char* sGrid;
        int iSpalte;
        const char* sListe;
        QString sVorher;
        QString sWahl;
        QString sID;
        QString TQOR_HK_VentileZeile::*pFeld;
        QString sLeer; // emptied in the stored row: the row is not complete without it
        QString sBox;
    };
    const QString sNicht = QStringLiteral(
        "\n\nZeile 1 ist noch nicht vollständig erfasst: eine Zeile wird beim Verlassen einer Zelle erst "
        "gespeichert, wenn sie vollständig erfasst ist.\n\nGespeichert wird die Tabelle beim Verlassen einer "
        "Zelle oder mit \"Speichern und zurück\".");
    const Raster raster[] = {
        {"Heizkörper", sR1, &TFrmVol::TabHKV, "GrdHK", HKSpalte::Entfernung, "CBEntfHK",
         QStringLiteral("weit"), QStringLiteral("nah"), sHK, &TQOR_HK_VentileZeile::sEntfernung,
         QStringLiteral("ManLeistung"),
         QStringLiteral(
             "Die Eingaben in der Tabelle \"Heizkörper/Ventile\" des Raumes \"Wohnen\" wurden nicht "
             "gespeichert.") +
             sNicht},
        {"Fußbodenheizung", sR3, &TFrmVol::TabFBH, "GrdFBH", FBHSpalte::Aufbau, "CBAufbau",
         QStringLiteral("nass"), QStringLiteral("trocken"), sZone, &TQOR_HK_VentileZeile::sFBAufbau,
         QStringLiteral("Rohrabm"),
         QStringLiteral(
             "Die Eingaben in der Tabelle \"Fußbodenheizung/Ventile/Verteiler\" des Raumes \"Bad\" "
             "wurden nicht gespeichert.") +
             sNicht},
    };
    for (const Raster& g : raster) {
        SCOPED_TRACE(g.sName);
        Schliesse();
        {
            platform::db::Statement leeren(
                QStringLiteral("qor_temp"),
                QStringLiteral("UPDATE QOR_HK_Ventile SET %1 = '' WHERE ID = :ID").arg(g.sLeer));
            leeren.bind(QStringLiteral(":ID"), g.sID);
            ASSERT_EQ(leeren.exec(), 1);
        }
        const DatabaseCopy kopie(QStringLiteral("qor_temp"));
        TFrmVol& f = OeffneAktiv(kopie);
        Zeige(g.sRaum, g.pSeite);
        auto& grid = *Kind<platform::Grid>(f, g.sGrid);
        ASSERT_NO_FATAL_FAILURE(WaehleMitMaus(grid, g.iSpalte, Kind<QComboBox>(f, g.sListe), g.sWahl));
        ASSERT_EQ(grid.cell(g.iSpalte, 1), g.sWahl);
        hook.clear();
        KlickeKnoten(sR2);
        ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(hook.shown().at(0).text, g.sBox);
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
        EXPECT_EQ(Gespeichert(g.sID, g.pFeld), g.sVorher);
        hook.clear();
        Zeige(g.sRaum, g.pSeite);
        EXPECT_EQ(grid.cell(g.iSpalte, 1), g.sVorher);
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    }
}
