// A value picked with the mouse from a grid cell's list stays, whichever way the planner leaves
// the cell to go on: a click into the tree, another tab or "Speichern und zurück". Closing the
// window without saving (the close box, "Abbrechen") drops it with every other input not stored yet.
// What the grids' row buttons and stores keep: no store deletes a row the grid shows, a moved row
// moves by its place, and a save says what it cannot store.

#include "tests/editor/rooms/RaeumeFixture.h"

#include "editor/surfaces/THeizflaechen.h"
#include "editor/surfaces/TVerteilerSeite.h"

#include "common/Laufnummer.h"
#include "common/Tabellenzeilen.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Kind.h"
#include "tests/support/Listenwahl.h"
#include "tests/support/Schreibschutz.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another program writes the project database: from construction to destruction it holds a
// transaction with a write in it, so that every write of the window waits its time and is refused,
// while reads go on. The window's connections are closed first: the other program opens its own.
class FremderSchreiber {
public:
    FremderSchreiber() {
        platform::db::closeConnections();
        int gesperrt[2];
        if (::pipe(gesperrt) != 0 || ::pipe(m_fertig) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(gesperrt[0]);
            ::close(m_fertig[1]);
            platform::db::Transaction t(QStringLiteral("qor_temp"));
            platform::db::Query(QStringLiteral("qor_temp"),
                                QStringLiteral("UPDATE QOR_Daten SET Projektname = Projektname"))
                .execSql();
            (void)!::write(gesperrt[1], "x", 1);
            char c = 0;
            (void)!::read(m_fertig[0], &c, 1);
            ::_exit(0);
        }
        ::close(gesperrt[1]);
        ::close(m_fertig[0]);
        char c = 0;
        m_bHaelt = m_pid > 0 && ::read(gesperrt[0], &c, 1) == 1;
        ::close(gesperrt[0]);
    }
    ~FremderSchreiber() {
        ::close(m_fertig[1]);
        int status = 0;
        if (m_pid > 0)
            ::waitpid(m_pid, &status, 0);
    }
    FremderSchreiber(const FremderSchreiber&) = delete;
    FremderSchreiber& operator=(const FremderSchreiber&) = delete;
    bool haelt() const { return m_bHaelt; }

private:
    pid_t m_pid = -1;
    int m_fertig[2] = {-1, -1};
    bool m_bHaelt = false;
};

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
    // The special fittings of "Nord" shown as the planner brings them up: the circuit clicked, its
    // plant page, "Sondereinbauten bearbeiten".
    void ZeigeSondereinbauten() {
        KlickeKnoten(sHK1);
        frm->Timer1Timer();
        KlickeReiter(frm->TabAnlKomp);
        QTest::mouseClick(Kind<QPushButton>(*frm, "BitBtn4"), Qt::LeftButton);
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
    // Every column of the stored row with that identifier; none without one.
    template <class Z> static std::optional<QList<QVariant>> GespeicherteWerte(const QString& sID) {
        const std::optional<Z> z =
            LeseErsteZeile<Z>(QStringLiteral("qor_temp"), {{QStringLiteral("ID"), sID}});
        if (!z)
            return std::nullopt;
        return z->Werte();
    }
    // Stored values of a radiator row as they are once the row holds place iZeile: the same with
    // that LfdNr.
    static std::optional<QList<QVariant>> AnStelle(std::optional<QList<QVariant>> werte, int iZeile) {
        const qsizetype i = TQOR_HK_VentileZeile::Spalten().indexOf(QStringLiteral("LfdNr"));
        if (werte && i >= 0 && i < werte->size())
            (*werte)[i] = LfdNrText(iZeile);
        return werte;
    }
    // A second row beside each of the fixture's radiator, zone and manifold (another output, area
    // and name), numbered "002".
    void ZweiteZeilen(const QString& sHKNeu, const QString& sZoneNeu, const QString& sVertNeu) {
        TQOR_HK_VentileZeile hk =
            *LeseErsteZeile<TQOR_HK_VentileZeile>(QStringLiteral("qor_temp"), {{QStringLiteral("ID"), sHK}});
        hk.sID = sHKNeu;
        hk.sLfdNr = QStringLiteral("002");
        hk.sLeistung = QStringLiteral("800");
        TQOR_HK_VentileZeile z = *LeseErsteZeile<TQOR_HK_VentileZeile>(QStringLiteral("qor_temp"),
                                                                       {{QStringLiteral("ID"), sZone}});
        z.sID = sZoneNeu;
        z.sLfdNr = QStringLiteral("002");
        z.dFBFlaeche = 6;
        FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_HK_VentileZeile>{hk, z});
        TQOR_VerteilerZeile v =
            *LeseErsteZeile<TQOR_VerteilerZeile>(QStringLiteral("qor_temp"), {{QStringLiteral("ID"), sVert}});
        v.sID = sVertNeu;
        v.sLfdNr = QStringLiteral("002");
        v.sBezeichnung = QStringLiteral("HKV 2");
        FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VerteilerZeile>{v});
    }
    // A click on a cell with the mouse.
    static void KlickeZelle(platform::Grid& grid, int iSpalte, int iZeile) {
        const QModelIndex i = grid.model()->index(iZeile - 1, iSpalte);
        grid.scrollTo(i);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(i).center());
        QCoreApplication::processEvents();
    }
    // The statements run meanwhile that change the database (transactions, writes).
    class Schreibend {
    public:
        Schreibend() {
            platform::db::observeStatements([this](const QString& sql) {
                if (!sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
                    m_sl << sql.trimmed();
            });
        }
        ~Schreibend() { platform::db::observeStatements({}); }
        const QStringList& sql() const { return m_sl; }

    private:
        QStringList m_sl;
    };
    // The window opened anew on the rows as the fixture wrote them (none: as they are), shown and
    // active.
    TFrmVol& OeffneAktiv(const DatabaseCopy& kopie) {
        Schliesse();
        kopie.restore();
        return OeffneAktiv();
    }
    TFrmVol& OeffneAktiv() {
        Schliesse();
        rec.iSpeicherStatus = 7;
        TFrmVol& f = Oeffne();
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    // The stored order of a grid's rows: "Nr" and identifier of each, as the grid shows them and
    // as the table holds them (by LfdNr, then as stored, as the pages load them).
    static QStringList Reihe(const platform::Grid& grid, int iID) {
        QStringList l;
        for (int r = 1; r < grid.rows(); ++r)
            l << grid.cell(0, r) + QLatin1Char(' ') + grid.cell(iID, r);
        return l;
    }
    static QStringList GespeicherteReihe(const char* sTabelle, const QString& sWo, const QString& sWert) {
        platform::db::Statement st(
            QStringLiteral("qor_temp"),
            QStringLiteral("SELECT LfdNr, ID FROM %1 WHERE %2 = :w ORDER BY LfdNr, rowid")
                .arg(QLatin1String(sTabelle), sWo));
        st.bind(QStringLiteral(":w"), sWert);
        QStringList l;
        for (st.exec(); st.next();)
            l << st.text(0) + QLatin1Char(' ') + st.text(1);
        return l;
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
// it. The special fittings are stored by their own "Speichern" and by "Speichern und zurück"
// (leaving the page otherwise stores none of them): their grid keeps the pick for its "Speichern".
// The close box is a cancel: the pick still open in its cell is input not stored yet, and goes.
TEST_F(GridListenwahl, AMousePickStaysWhicheverWayTheCellIsLeft) {
    // The page of the grid shown: its node clicked, its page chosen as the planner does.
    const auto seite = [this](const QString& sKnoten, QWidget* TFrmVol::*pSeite) {
        return [this, sKnoten, pSeite] { Zeige(sKnoten, pSeite); };
    };
    const auto sonder = [this] { ZeigeSondereinbauten(); };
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
            const bool bGespeichert = bZurueck || weg == Weg::Speichern;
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
// with the next room clicked. A move whose store failed is undone: the grid shows the order its
// table holds, and "Speichern und zurück" finds no move to store. Each grid gets a second row
// ("einfügen", stored at once) that is then moved up: the row of the fixture becomes the second.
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
        int iID;
    };
    const Raster raster[] = {
        {"Heizkörper", sR1, &TFrmVol::TabHKV, "GrdHK", "BtnNewHK", "BitBtn7",
         [this] { return Gespeichert(sHK, &TQOR_HK_VentileZeile::sLfdNr); }, sR2, HKSpalte::ID},
        {"Fußbodenheizung", sR3, &TFrmVol::TabFBH, "GrdFBH", "BtnNeueFBH", "BtnFBHHoch",
         [this] { return Gespeichert(sZone, &TQOR_HK_VentileZeile::sLfdNr); }, sR4, FBHSpalte::ID},
        {"Verteiler", sHK2, &TFrmVol::TabHK, "GrdVerteiler", "BtnNeuVerteiler", "BtnVerteilerHoch",
         [this] { return Gespeichert(sVert, &TQOR_VerteilerZeile::sLfdNr); }, sHK1, VerteilerSpalte::ID},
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
            const QStringList vorher = Reihe(grid, g.iID);
            hook.clear();
            if (bScheitert)
                platform::db::injectFailureAfter(0);
            QTest::mouseClick(Kind<QPushButton>(f, g.sHoch), Qt::LeftButton);
            platform::db::injectFailureAfter(-1);
            if (bScheitert) {
                EXPECT_EQ(hook.captions().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
                EXPECT_EQ(g.lfdNr(), QStringLiteral("001"));
                EXPECT_EQ(Reihe(grid, g.iID), vorher) << "the grid shows the order stored";
                EXPECT_EQ(grid.currentGridRow(), 2) << "the current cell went back with its row";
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
            EXPECT_EQ(g.lfdNr(), bScheitert ? QStringLiteral("001") : QStringLiteral("002"));
        }
    }
}

// The order the planner gives is the order stored, a radiator without construction included.
// "Küche" holds one stored radiator: "einfügen", Del in row 1's "Bauart", row 2 chosen by its "Typ"
// cell, "hoch". The row without construction is left out of every store and keeps its stored
// values, but takes its new place (LfdNr); the grid shows the numbers the table holds at each
// step, also where the stored radiator's number was empty (a table written elsewhere). After
// "Abbrechen und zurück" and opening again, or a room click (which names the row) and back, the
// grid shows the moved order.
TEST_F(GridListenwahl, AMoveBesideARowWithoutConstructionIsStoredInTheOrderShown) {
    const QString sKueche = QStringLiteral("73717800000310");
    const auto lfdNr = [](const QString& sID) { return Gespeichert(sID, &TQOR_HK_VentileZeile::sLfdNr); };
    for (const char* sNummer : {"001", ""}) {
        Schliesse();
        {
            platform::db::Statement weg(QStringLiteral("qor_temp"),
                                        QStringLiteral("DELETE FROM QOR_HK_Ventile WHERE RaumID = :R"));
            weg.bind(QStringLiteral(":R"), sR2);
            weg.exec();
            TQOR_HK_VentileZeile hk = *LeseErsteZeile<TQOR_HK_VentileZeile>(QStringLiteral("qor_temp"),
                                                                            {{QStringLiteral("ID"), sHK}});
            hk.sID = sKueche;
            hk.sRaumID = sR2;
            hk.sLfdNr = QString::fromLatin1(sNummer);
            FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_HK_VentileZeile>{hk});
        }
        const DatabaseCopy kopie(QStringLiteral("qor_temp"));
        for (const bool bAbbrechen : {true, false}) {
            SCOPED_TRACE(std::string(*sNummer ? "stored number 001" : "stored number empty") +
                         (bAbbrechen ? ", Abbrechen und zurück" : ", a room click and back"));
            TFrmVol& f = OeffneAktiv(kopie);
            Zeige(sR2, &TFrmVol::TabHKV);
            auto* grid = Kind<platform::Grid>(f, "GrdHK");
            ASSERT_EQ(grid->rows(), 2);
            grid->setFocus(Qt::MouseFocusReason);
            KlickeZelle(*grid, HKSpalte::Typ, 1);
            QTest::mouseClick(Kind<QPushButton>(f, "BtnNewHK"), Qt::LeftButton);
            ASSERT_EQ(grid->rows(), 3);
            const QString sNeu = grid->cell(HKSpalte::ID, 2);
            EXPECT_EQ(Reihe(*grid, HKSpalte::ID),
                      (QStringList{QStringLiteral("001 ") + sKueche, QStringLiteral("002 ") + sNeu}))
                << "the grid shows the numbers the table holds";
            EXPECT_EQ(lfdNr(sKueche), QStringLiteral("001"));
            EXPECT_EQ(lfdNr(sNeu), QStringLiteral("002"));

            KlickeZelle(*grid, HKSpalte::Bauart, 1);
            QTest::keyClick(grid, Qt::Key_Delete);
            KlickeZelle(*grid, HKSpalte::Typ, 2);
            ASSERT_TRUE(grid->cell(HKSpalte::Bauart, 1).isEmpty());
            std::optional<TQOR_HK_VentileZeile> ohne = LeseErsteZeile<TQOR_HK_VentileZeile>(
                QStringLiteral("qor_temp"), {{QStringLiteral("ID"), sKueche}});
            ASSERT_TRUE(ohne);
            ASSERT_EQ(ohne->sBauart, QStringLiteral("Flachheizkörper"));
            hook.clear();
            QTest::mouseClick(Kind<QPushButton>(f, "BitBtn7"), Qt::LeftButton);
            EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
            const QStringList bewegt{QStringLiteral("001 ") + sNeu, QStringLiteral("002 ") + sKueche};
            EXPECT_EQ(Reihe(*grid, HKSpalte::ID), bewegt);
            EXPECT_EQ(GespeicherteReihe("QOR_HK_Ventile", QStringLiteral("RaumID"), sR2), bewegt)
                << "two rows, two numbers: the order shown";
            // The row without construction: its place, nothing else.
            ohne->sLfdNr = QStringLiteral("002");
            const auto texte = [](const QList<QVariant>& werte) {
                QStringList l;
                for (const QVariant& v : werte)
                    l << v.toString();
                return l;
            };
            EXPECT_EQ(texte(LeseErsteZeile<TQOR_HK_VentileZeile>(QStringLiteral("qor_temp"),
                                                                 {{QStringLiteral("ID"), sKueche}})
                                ->Werte()),
                      texte(ohne->Werte()));

            if (bAbbrechen) {
                f.findChild<QAction*>(QStringLiteral("Zurueck"))->trigger();
                EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
                OeffneAktiv();
            } else {
                KlickeKnoten(sR1);
                ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
                EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("Zeile 2 hat noch keine Bauart")))
                    << qPrintable(hook.shown().at(0).text);
                hook.clear();
            }
            Zeige(sR2, &TFrmVol::TabHKV);
            grid = Kind<platform::Grid>(*frm, "GrdHK");
            EXPECT_EQ(Reihe(*grid, HKSpalte::ID), bewegt) << "the moved order comes back";
            EXPECT_EQ(grid->cell(HKSpalte::Bauart, 2), QStringLiteral("Flachheizkörper")) << "as stored";
            EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        }
    }
}

// A move the database refuses (read-only, or another program writing it) is undone: the grid
// shows the order its table holds, with the numbers it holds, not an order nothing holds. The
// read-only database says so once per click, also after the start has; the table stays as it was.
TEST_F(GridListenwahl, AMoveTheDatabaseRefusesLeavesTheGridInTheStoredOrder) {
    ZweiteZeilen(QStringLiteral("73717800000311"), QStringLiteral("73717800000312"),
                 QStringLiteral("73717800000313"));
    struct Raster {
        const char* sName;
        QString sKnoten;
        QWidget* TFrmVol::*pSeite;
        const char* sGrid;
        int iSpalte; // a cell of the row, clicked to choose it
        int iID;
        const char* sHoch;
        const char* sTabelle;
        QString sWo, sWert; // the grid's rows in the table
    };
    const Raster raster[] = {
        {"Heizkörper", sR1, &TFrmVol::TabHKV, "GrdHK", HKSpalte::Typ, HKSpalte::ID, "BitBtn7",
         "QOR_HK_Ventile", QStringLiteral("RaumID"), sR1},
        {"Fußbodenheizung", sR3, &TFrmVol::TabFBH, "GrdFBH", FBHSpalte::Belag, FBHSpalte::ID, "BtnFBHHoch",
         "QOR_HK_Ventile", QStringLiteral("RaumID"), sR3},
        {"Verteiler", sHK2, &TFrmVol::TabHK, "GrdVerteiler", VerteilerSpalte::Bezeichnung,
         VerteilerSpalte::ID, "BtnVerteilerHoch", "QOR_Verteiler", QStringLiteral("HKID"), sHK2},
    };
    const DatabaseCopy kopie(QStringLiteral("qor_temp"));
    for (const Raster& g : raster) {
        for (const bool bSperre : {false, true}) {
            SCOPED_TRACE(std::string(g.sName) + (bSperre ? ", another program writing" : ", read-only"));
            TFrmVol& f = OeffneAktiv(kopie);
            Zeige(g.sKnoten, g.pSeite);
            auto& grid = *Kind<platform::Grid>(f, g.sGrid);
            ASSERT_EQ(grid.rows(), 3);
            const QStringList gespeichert = GespeicherteReihe(g.sTabelle, g.sWo, g.sWert);
            ASSERT_EQ(Reihe(grid, g.iID), gespeichert);
            // The second row chosen (its cell's exit stores nothing new), then "hoch".
            const auto hoch = [&] {
                hook.clear();
                QList<QStringList> beimHinweis;
                hook.whileShown([&](const platform::ShownMessage&) { beimHinweis << Reihe(grid, g.iID); });
                QTest::mouseClick(Kind<QPushButton>(f, g.sHoch), Qt::LeftButton);
                QCoreApplication::processEvents();
                hook.whileShown({});
                EXPECT_EQ(Reihe(grid, g.iID), gespeichert) << "the grid shows the order stored";
                for (const QStringList& reihe : beimHinweis)
                    EXPECT_EQ(reihe, gespeichert) << "also while the refusal is said";
                EXPECT_EQ(grid.currentGridRow(), 2);
            };
            KlickeZelle(grid, g.iSpalte, 2);
            const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
            if (bSperre) {
                const FremderSchreiber anderer;
                ASSERT_TRUE(anderer.haelt());
                hoch();
                EXPECT_FALSE(hook.shown().isEmpty()) << "the refusal is said";
            } else {
                const SchreibschutzVergessen vergessen{QStringLiteral("qor_temp")};
                platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1"))
                    .execSql();
                KlickeMitUndOhneStarthinweis([&] {
                    KlickeZelle(grid, g.iSpalte, 2);
                    hoch();
                    EXPECT_EQ(Schreibschutzhinweise(hook), 1)
                        << qPrintable(hook.captions().join(QLatin1Char('|')));
                    EXPECT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
                });
            }
            EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
            // The page stays usable: the next move is stored.
            hook.clear();
            QTest::mouseClick(Kind<QPushButton>(f, g.sHoch), Qt::LeftButton);
            EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(GespeicherteReihe(g.sTabelle, g.sWo, g.sWert), Reihe(grid, g.iID));
            EXPECT_NE(Reihe(grid, g.iID), gespeichert);
        }
    }
}

// A pick in the special fittings is stored when the planner leaves their circuit, by a click on a
// room of another circuit or on that circuit, as "Speichern und zurück" stores it (leaving the page
// within the circuit keeps it in the grid until then): back in the circuit, the grid shows it and
// the table holds it. On a read-only database the click says once that it could not be stored.
// Fittings of a circuit deleted meanwhile are not stored again.
TEST_F(GridListenwahl, ASpecialFittingsPickIsStoredWhenItsCircuitIsLeft) {
    const auto sonder = [this] { ZeigeSondereinbauten(); };
    const auto anteil = [this] { return Gespeichert(sSonder, &TQOR_SonderEBZeile::sVolStrAnteil); };
    enum class Fall { Raum, Heizkreis, Schreibgeschuetzt, Geloescht };
    const std::pair<Fall, const char*> faelle[] = {
        {Fall::Raum, "a room of another circuit"},
        {Fall::Heizkreis, "another circuit"},
        {Fall::Schreibgeschuetzt, "a room of another circuit, read-only"},
        {Fall::Geloescht, "the circuit deleted, then another circuit"},
    };
    const DatabaseCopy kopie(QStringLiteral("qor_temp"));
    for (const auto& [fall, sFall] : faelle) {
        SCOPED_TRACE(sFall);
        TFrmVol& f = OeffneAktiv(kopie);
        // Where the planner goes has been stored as it is shown: the click stores nothing else.
        KlickeKnoten(sR3);
        frm->Timer1Timer();
        sonder();
        ASSERT_TRUE(platform::isActivePage(f.TabSonder));
        auto& grid = *Kind<platform::Grid>(f, "GrdSonder");
        ASSERT_NO_FATAL_FAILURE(WaehleMitMaus(grid, 2, Kind<QComboBox>(f, "CBProz"), QStringLiteral("50")));
        const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
        std::optional<SchreibschutzVergessen> vergessen;
        if (fall == Fall::Schreibgeschuetzt) {
            vergessen.emplace();
            vergessen->sAlias = QStringLiteral("qor_temp");
            platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1"))
                .execSql();
            platform::setReadOnlySaid(true);
        }
        if (fall == Fall::Geloescht) {
            KlickeKnoten(sHK1);
            hook.answer(platform::Answer::Yes);
            hook.answer(platform::Answer::Yes);
            QTest::mouseClick(Kind<QAbstractButton>(R(), "BtnLoeschen"), Qt::LeftButton);
            ASSERT_EQ(Baum().findNode(sHK1), nullptr);
        }
        hook.clear();
        KlickeKnoten(fall == Fall::Heizkreis || fall == Fall::Geloescht ? sHK2 : sR3);
        if (fall == Fall::Schreibgeschuetzt) {
            EXPECT_EQ(Schreibschutzhinweise(hook), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
            EXPECT_EQ(anteil(), QStringLiteral("100"));
            continue;
        }
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        if (fall == Fall::Geloescht) {
            EXPECT_TRUE(
                LeseZeilen<TQOR_SonderEBZeile>(QStringLiteral("qor_temp"), {{QStringLiteral("HKID"), sHK1}})
                    .isEmpty())
                << "the deleted circuit's fittings stay deleted";
            continue;
        }
        EXPECT_EQ(anteil(), QStringLiteral("50"));
        sonder();
        EXPECT_EQ(grid.cell(2, 1), QStringLiteral("50")) << "the grid shows the pick";
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    }
}

// A pick in a row that is not complete yet is not stored when its cell is left (the row is stored
// whole, with the next save of the table): when the planner goes to another room, which loads
// that room's rows, one box says that the input was not stored, names the row and the first cell
// it lacks, and how the table is stored. Coming back, the grid shows what is stored, without
// another word.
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
    // The box names the first cell the row lacks.
    const auto nicht = [](const char* sZelle) {
        return QStringLiteral("\n\nZeile 1 ist noch nicht vollständig erfasst: es fehlt noch \"%1\". Eine Zeile "
                              "wird beim Verlassen einer Zelle erst gespeichert, wenn sie vollständig erfasst "
                              "ist.\n\nGespeichert wird die Tabelle beim Verlassen einer Zelle oder mit "
                              "\"Speichern und zurück\".")
            .arg(QString::fromUtf8(sZelle));
    };
    const Raster raster[] = {
        {"Heizkörper", sR1, &TFrmVol::TabHKV, "GrdHK", HKSpalte::Entfernung, "CBEntfHK",
         QStringLiteral("weit"), QStringLiteral("nah"), sHK, &TQOR_HK_VentileZeile::sEntfernung,
         QStringLiteral("ManLeistung"),
         QStringLiteral(
             "Die Eingaben in der Tabelle \"Heizkörper/Ventile\" des Raumes \"Wohnen\" wurden nicht "
             "gespeichert.") +
             nicht("Höhe")},
        {"Fußbodenheizung", sR3, &TFrmVol::TabFBH, "GrdFBH", FBHSpalte::Aufbau, "CBAufbau",
         QStringLiteral("nass"), QStringLiteral("trocken"), sZone, &TQOR_HK_VentileZeile::sFBAufbau,
         QStringLiteral("Rohrabm"),
         QStringLiteral(
             "Die Eingaben in der Tabelle \"Fußbodenheizung/Ventile/Verteiler\" des Raumes \"Bad\" "
             "wurden nicht gespeichert.") +
             nicht("Rohrabmessung")},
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

// No store of a grid deletes a stored row that the grid still shows. The planner adds a row
// ("einfügen", stored at once), empties a cell of the fixture's row with Del and leaves the cell:
// the row is not complete. The radiator grid leaves a row without construction out of its stores;
// its stored record stays as it was through every row button and every cell's store, the grid
// keeps it as input its table lacks (named at the room click), and coming back it shows what is
// stored. Only "löschen" of that row, after its question, deletes it. The underfloor and manifold
// grids store every row they show, complete or not.
TEST_F(GridListenwahl, NoStoreOfAGridDeletesAStoredRowItStillShows) {
    struct Raster {
        const char* sName;
        QString sKnoten;
        QWidget* TFrmVol::*pSeite;
        const char* sGrid;
        int iLeer;   // the cell of the fixture's row emptied
        int iAndere; // a cell clicked in the new row
        QString sID; // the fixture's row
        std::optional<QList<QVariant>> (*satz)(const QString& sID);
        QStringList knoepfe; // einfügen, kopieren, löschen, hoch, runter, übernehm.
    };
    const Raster raster[] = {
        {"Heizkörper", sR1, &TFrmVol::TabHKV, "GrdHK", HKSpalte::Bauart, HKSpalte::Nr, sHK, &GespeicherteWerte<TQOR_HK_VentileZeile>,
         {"BtnNewHK", "BtnHKKopie", "BitBtn6", "BitBtn7", "BitBtn8", "BtnHKVSave"}},
        {"Fußbodenheizung", sR3, &TFrmVol::TabFBH, "GrdFBH", FBHSpalte::Rohrabm, FBHSpalte::Belag, sZone,
         &GespeicherteWerte<TQOR_HK_VentileZeile>,
         {"BtnNeueFBH", "BtnFBHKopie", "BtnFBHLoeschen", "BtnFBHHoch", "BtnFBHRunter", "BtnSaveFBH"}},
        {"Verteiler", sHK2, &TFrmVol::TabHK, "GrdVerteiler", VerteilerSpalte::Rohrabm,
         VerteilerSpalte::Bezeichnung, sVert, &GespeicherteWerte<TQOR_VerteilerZeile>,
         {"BtnNeuVerteiler", "BtnKopiereVerteiler", "BtnLoescheVerteiler", "BtnVerteilerHoch",
          "BtnVerteilerRunter", "BtnVerteilerSpeichern"}},
    };
    enum Knopf { Einfuegen, Kopieren, Loeschen, Hoch, Runter, Uebernehmen, Zelle };
    struct Fall {
        const char* sName;
        int iZeile; // the row chosen with a click before the button (the fixture's row is row 1)
        Knopf knopf; // Zelle: a second cell of the chosen row clicked, whose exit stores the grid
        platform::Answer antwort = platform::Answer::No; // to "Wollen Sie diesen Eintrag löschen ?"
    };
    const Fall faelle[] = {
        {"einfügen", 2, Einfuegen},
        {"kopieren", 2, Kopieren},
        {"löschen, Nein", 2, Loeschen, platform::Answer::No},
        {"löschen der neuen Zeile", 2, Loeschen, platform::Answer::Yes},
        {"hoch", 2, Hoch},
        {"runter", 1, Runter},
        {"übernehm.", 2, Uebernehmen},
        {"Zelle der neuen Zeile verlassen", 2, Zelle},
        {"löschen der Zeile selbst", 1, Loeschen, platform::Answer::Yes},
    };
    const DatabaseCopy kopie(QStringLiteral("qor_temp"));
    for (const Raster& g : raster) {
        const bool bHK = g.sID == sHK;
        for (const Fall& fall : faelle) {
            // A manifold in use by a zone is not deleted in any case; its own delete is not tried.
            if (!bHK && fall.knopf == Loeschen && fall.iZeile == 1)
                continue;
            SCOPED_TRACE(std::string(g.sName) + ", " + fall.sName);
            TFrmVol& f = OeffneAktiv(kopie);
            Zeige(g.sKnoten, g.pSeite);
            auto& grid = *Kind<platform::Grid>(f, g.sGrid);
            QTest::mouseClick(Kind<QPushButton>(f, qPrintable(g.knoepfe.at(Einfuegen))), Qt::LeftButton);
            ASSERT_EQ(grid.rows(), 3);
            const std::optional<QList<QVariant>> vorher = g.satz(g.sID);
            ASSERT_TRUE(vorher);
            grid.setFocus(Qt::MouseFocusReason);
            KlickeZelle(grid, g.iLeer, 1);
            QTest::keyClick(&grid, Qt::Key_Delete);
            ASSERT_TRUE(grid.cell(g.iLeer, 1).isEmpty());
            KlickeZelle(grid, g.iAndere, 2);
            if (fall.iZeile == 1)
                KlickeZelle(grid, g.iAndere, 1);
            hook.clear();
            hook.answer(fall.antwort);
            if (fall.knopf == Zelle)
                KlickeZelle(grid, g.iLeer == HKSpalte::Bauart ? HKSpalte::Typ : g.iLeer, fall.iZeile);
            else
                QTest::mouseClick(Kind<QPushButton>(f, qPrintable(g.knoepfe.at(fall.knopf))), Qt::LeftButton);
            for (const platform::ShownMessage& m : hook.shown())
                EXPECT_EQ(m.caption, QStringLiteral("Sicherheitsabfrage")) << qPrintable(m.text);
            const bool bGeloescht = fall.knopf == Loeschen && fall.iZeile == 1 &&
                                    fall.antwort == platform::Answer::Yes;
            if (bGeloescht) {
                EXPECT_FALSE(g.satz(g.sID)) << "the planner deleted the row";
                continue;
            }
            ASSERT_TRUE(g.satz(g.sID)) << "the row the grid shows is stored";
            if (!bHK)
                continue;
            // The row without construction keeps its stored values, and takes its place.
            EXPECT_EQ(g.satz(g.sID), AnStelle(vorher, grid.cells().findRow(HKSpalte::ID, sHK)));
            EXPECT_EQ(GespeicherteReihe("QOR_HK_Ventile", QStringLiteral("RaumID"), sR1),
                      Reihe(grid, HKSpalte::ID))
                << "the order stored is the order shown";
            hook.clear();
            KlickeKnoten(sR2);
            ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("hat noch keine Bauart")))
                << qPrintable(hook.shown().at(0).text);
            hook.clear();
            Zeige(g.sKnoten, g.pSeite);
            const int r = grid.cells().findRow(HKSpalte::ID, sHK);
            ASSERT_GE(r, 1);
            EXPECT_EQ(grid.cell(HKSpalte::Bauart, r), QStringLiteral("Flachheizkörper"));
            EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        }
    }
}

// "hoch" and "runter" act on the chosen row by its place in the grid, whichever of its cells is
// current (the "Nr" cell too), whatever numbers the stored rows hold (a table written elsewhere can
// hold empty or equal ones): the row moves, the rows are numbered afresh and that order is stored.
// A click that can move nothing (the first row up, the last row down) stores nothing.
TEST_F(GridListenwahl, HochAndRunterMoveTheChosenRowByItsPlaceWhateverItsNumber) {
    const QString sHKNeu = QStringLiteral("73717800000305");
    const QString sZone2 = QStringLiteral("73717800000306");
    const QString sVert2 = QStringLiteral("73717800000307");
    ZweiteZeilen(sHKNeu, sZone2, sVert2);
    struct Raster {
        const char* sName;
        QString sKnoten;
        QWidget* TFrmVol::*pSeite;
        const char* sGrid;
        int iAndere; // a cell of the row other than "Nr"
        int iID;
        const char* sHoch;
        const char* sRunter;
        std::function<QString(const QString&)> lfdNr; // as stored
    };
    const auto lfdNrHK = [](const QString& sID) { return Gespeichert(sID, &TQOR_HK_VentileZeile::sLfdNr); };
    const Raster raster[] = {
        {"Heizkörper", sR1, &TFrmVol::TabHKV, "GrdHK", HKSpalte::Bauart, HKSpalte::ID, "BitBtn7", "BitBtn8",
         lfdNrHK},
        {"Fußbodenheizung", sR3, &TFrmVol::TabFBH, "GrdFBH", FBHSpalte::Belag, FBHSpalte::ID, "BtnFBHHoch",
         "BtnFBHRunter", lfdNrHK},
        {"Verteiler", sHK2, &TFrmVol::TabHK, "GrdVerteiler", VerteilerSpalte::Bezeichnung,
         VerteilerSpalte::ID, "BtnVerteilerHoch", "BtnVerteilerRunter",
         [](const QString& sID) { return Gespeichert(sID, &TQOR_VerteilerZeile::sLfdNr); }},
    };
    for (const QString& sNummer : {QString(), QStringLiteral("001")}) {
        Schliesse();
        for (const char* sTabelle : {"QOR_HK_Ventile", "QOR_Verteiler"}) {
            platform::db::Statement st(QStringLiteral("qor_temp"),
                                       QStringLiteral("UPDATE %1 SET LfdNr = :n").arg(QLatin1String(sTabelle)));
            st.bind(QStringLiteral(":n"), sNummer);
            st.exec();
        }
        const DatabaseCopy kopie(QStringLiteral("qor_temp"));
        for (const Raster& g : raster) {
            for (const bool bNr : {true, false}) {
                SCOPED_TRACE(std::string(g.sName) + (sNummer.isEmpty() ? ", numbers empty" : ", numbers equal") +
                             (bNr ? ", \"Nr\" clicked" : ", another cell clicked"));
                TFrmVol& f = OeffneAktiv(kopie);
                Zeige(g.sKnoten, g.pSeite);
                auto& grid = *Kind<platform::Grid>(f, g.sGrid);
                ASSERT_EQ(grid.rows(), 3);
                const QString sErste = grid.cell(g.iID, 1), sZweite = grid.cell(g.iID, 2);
                KlickeZelle(grid, bNr ? 0 : g.iAndere, 2);
                hook.clear();
                {
                    const Schreibend schreibend;
                    QTest::mouseClick(Kind<QPushButton>(f, g.sHoch), Qt::LeftButton);
                    EXPECT_FALSE(schreibend.sql().isEmpty()) << "the move is stored";
                }
                EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
                EXPECT_EQ(grid.cell(g.iID, 1), sZweite) << "the chosen row moved up";
                EXPECT_EQ(grid.cell(g.iID, 2), sErste);
                EXPECT_EQ(grid.currentGridRow(), 1) << "the current cell went with it";
                EXPECT_EQ(grid.cell(0, 1), QStringLiteral("001"));
                EXPECT_EQ(grid.cell(0, 2), QStringLiteral("002"));
                EXPECT_EQ(g.lfdNr(sZweite), QStringLiteral("001"));
                EXPECT_EQ(g.lfdNr(sErste), QStringLiteral("002"));

                // Nothing to move: the first row up, the last row down (chosen with a click, whose
                // leaving the first row may store that row's cells).
                const auto nichts = [&](const char* sKnopf) {
                    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
                    {
                        const Schreibend schreibend;
                        QTest::mouseClick(Kind<QPushButton>(f, sKnopf), Qt::LeftButton);
                        EXPECT_TRUE(schreibend.sql().isEmpty()) << qPrintable(schreibend.sql().join(QLatin1Char('\n')));
                    }
                    EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
                };
                nichts(g.sHoch);
                KlickeZelle(grid, bNr ? 0 : g.iAndere, 2);
                nichts(g.sRunter);
                EXPECT_EQ(grid.cell(g.iID, 1), sZweite);
                EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
            }
        }
    }
}

// A radiator row without construction is never stored, and a store that leaves it out keeps the
// table marked as lacking input: here a row another program wrote without construction, left out
// by the store of a cell's exit or of "übernehm.". The room click then names it, as it names input
// left unstored, before a row that is merely incomplete (which that store did store); before any
// store there is nothing to say.
TEST_F(GridListenwahl, AStoreThatLeavesOutARowWithoutConstructionLeavesTheTableUnstored) {
    struct Fall {
        const char* sName;
        const char* sLfdNr;       // of the row without construction; the fixture's row is "001"
        bool bVollstaendig;       // the fixture's row: its manual output ticked, or nothing but "Bauart"
        int iOhneBauart;          // its row in the grid
        const char* sUebernehmen; // the button that stores, or none: a cell of the fixture's row left
    };
    const Fall faelle[] = {
        {"cell left", "000", true, 1, nullptr},
        {"übernehm., an incomplete row above", "002", false, 2, "BtnHKVSave"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.sName);
        Schliesse();
        {
            platform::db::Statement st(QStringLiteral("qor_temp"),
                                       QStringLiteral("UPDATE QOR_HK_Ventile SET ManLeistung = :m WHERE ID = :ID"));
            st.bind(QStringLiteral(":m"), fall.bVollstaendig ? QStringLiteral("x") : QString());
            st.bind(QStringLiteral(":ID"), sHK);
            st.exec();
            platform::db::Statement weg(QStringLiteral("qor_temp"),
                                        QStringLiteral("DELETE FROM QOR_HK_Ventile WHERE ID = '73717800000308'"));
            weg.exec();
            TQOR_HK_VentileZeile ohne;
            ohne.sID = QStringLiteral("73717800000308");
            ohne.sPjId = sPj;
            ohne.sHKID = sHK1;
            ohne.sRaumID = sR1;
            ohne.sLfdNr = QString::fromLatin1(fall.sLfdNr);
            FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_HK_VentileZeile>{ohne});
        }
        const DatabaseCopy kopie(QStringLiteral("qor_temp"));
        TFrmVol& f = OeffneAktiv(kopie);
        Zeige(sR1, &TFrmVol::TabHKV);
        auto& grid = *Kind<platform::Grid>(f, "GrdHK");
        ASSERT_EQ(grid.rows(), 3);
        ASSERT_TRUE(grid.cell(HKSpalte::Bauart, fall.iOhneBauart).isEmpty());
        hook.clear();
        KlickeKnoten(sR2);
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        Zeige(sR1, &TFrmVol::TabHKV);
        const auto ohne = [] { return GespeicherteWerte<TQOR_HK_VentileZeile>(QStringLiteral("73717800000308")); };
        const std::optional<QList<QVariant>> vorher = ohne();
        ASSERT_TRUE(vorher);
        // The planner goes through the cells of the fixture's row, or takes the table over.
        const int iZeile = fall.iOhneBauart == 1 ? 2 : 1;
        grid.setFocus(Qt::MouseFocusReason);
        KlickeZelle(grid, HKSpalte::Nr, iZeile);
        {
            const Schreibend schreibend;
            if (fall.sUebernehmen)
                QTest::mouseClick(Kind<QPushButton>(f, fall.sUebernehmen), Qt::LeftButton);
            else
                KlickeZelle(grid, HKSpalte::Entfernung, iZeile);
            ASSERT_FALSE(schreibend.sql().isEmpty()) << "the table was stored";
        }
        // Its values as they were, and its place in the grid.
        EXPECT_EQ(ohne(), AnStelle(vorher, fall.iOhneBauart));
        hook.clear();
        KlickeKnoten(sR2);
        ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(hook.shown().at(0).text,
                  QStringLiteral("Die Eingaben in der Tabelle \"Heizkörper/Ventile\" des Raumes \"Wohnen\" wurden "
                                 "nicht gespeichert.\n\nZeile %1 hat noch keine Bauart: eine Zeile ohne Bauart wird "
                                 "nicht gespeichert.\n\nGespeichert wird die Tabelle beim Verlassen einer Zelle oder "
                                 "mit \"Speichern und zurück\".")
                      .arg(fall.iOhneBauart));
        EXPECT_EQ(ohne(), AnStelle(vorher, fall.iOhneBauart));
    }
}

// "Speichern und zurück" with a radiator row whose construction the planner cleared: rather than
// closing without it, the save says what it cannot store and why, stores nothing and leaves the
// window open. Once the planner has deleted the row ("löschen", the only way a row goes), the
// save stores and closes.
TEST_F(GridListenwahl, ASaveThatCannotStoreARowSaysWhyAndStaysOpen) {
    const DatabaseCopy kopie(QStringLiteral("qor_temp"));
    TFrmVol& f = OeffneAktiv(kopie);
    Zeige(sR1, &TFrmVol::TabHKV);
    auto& grid = *Kind<platform::Grid>(f, "GrdHK");
    grid.setFocus(Qt::MouseFocusReason);
    KlickeZelle(grid, HKSpalte::Bauart, 1);
    QTest::keyClick(&grid, Qt::Key_Delete);
    KlickeZelle(grid, HKSpalte::Entfernung, 1);
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    hook.clear();
    f.findChild<QAction*>(QStringLiteral("Speichere"))->trigger();
    ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Die Eingaben in der Tabelle \"Heizkörper/Ventile\" des Raumes \"Wohnen\" können nicht "
                             "gespeichert werden.\n\nZeile 1 hat noch keine Bauart: eine Zeile ohne Bauart wird "
                             "nicht gespeichert.\n\nEs wurde nichts gespeichert. Bitte wählen Sie für die Zeile eine "
                             "Bauart oder löschen Sie sie, und speichern Sie dann erneut; \"Abbrechen und zurück\" "
                             "verlässt den Editor ohne diese Eingaben."));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(rec.iSpeicherStatus, 7);
    EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);

    hook.clear();
    hook.answer(platform::Answer::Yes);
    QTest::mouseClick(Kind<QPushButton>(f, "BitBtn6"), Qt::LeftButton);
    f.findChild<QAction*>(QStringLiteral("Speichere"))->trigger();
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Sicherheitsabfrage")});
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(rec.iSpeicherStatus, 1);
    EXPECT_EQ(Gespeichert(sHK, &TQOR_HK_VentileZeile::sBauart), QStringLiteral("<keine Zeile>"));
}

// On a read-only database each click of a row button of the three grids and of the tree's
// "Löschen" says once that nothing can be stored, also after the start has said so: the notice
// comes where every input of the user passes, whichever handler stores. Each click finds a row
// to act on: the grids hold three rows (the manifolds below the first one unused), "runter"
// moves the first and the others act on the second.
TEST_F(GridListenwahl, EveryStoringClickOnAReadOnlyDatabaseSaysSoOnce) {
    {
        QList<TQOR_HK_VentileZeile> zeilen;
        QList<TQOR_VerteilerZeile> verteiler;
        for (int i = 2; i <= 3; ++i) {
            TQOR_HK_VentileZeile hk = *LeseErsteZeile<TQOR_HK_VentileZeile>(QStringLiteral("qor_temp"),
                                                                           {{QStringLiteral("ID"), sHK}});
            hk.sID = QStringLiteral("7371780000031%1").arg(i);
            hk.sLfdNr = LfdNrText(i);
            TQOR_HK_VentileZeile z = *LeseErsteZeile<TQOR_HK_VentileZeile>(QStringLiteral("qor_temp"),
                                                                          {{QStringLiteral("ID"), sZone}});
            z.sID = QStringLiteral("7371780000032%1").arg(i);
            z.sLfdNr = LfdNrText(i);
            zeilen << hk << z;
        }
        for (int i = 2; i <= 6; ++i) {
            TQOR_VerteilerZeile v = *LeseErsteZeile<TQOR_VerteilerZeile>(QStringLiteral("qor_temp"),
                                                                        {{QStringLiteral("ID"), sVert}});
            v.sID = QStringLiteral("7371780000033%1").arg(i);
            v.sLfdNr = LfdNrText(i);
            v.sBezeichnung = QStringLiteral("HKV %1").arg(i);
            verteiler << v;
        }
        FuegeZeilenEin(QStringLiteral("qor_temp"), zeilen);
        FuegeZeilenEin(QStringLiteral("qor_temp"), verteiler);
    }
    struct Knopf {
        const char* sKnopf;
        QString sKnoten;
        QWidget* TFrmVol::*pSeite; // none: the tree's button
        const char* sGrid;
        int iSpalte; // the cell clicked to choose the row
        int iZeile;
        int iDanach; // the row chosen at every other click: moves that never lead back to the stored order
    };
    const Knopf knoepfe[] = {
        {"BtnNewHK", sR1, &TFrmVol::TabHKV, "GrdHK", HKSpalte::Bauart, 2, 2},
        {"BtnHKKopie", sR1, &TFrmVol::TabHKV, "GrdHK", HKSpalte::Bauart, 2, 2},
        {"BitBtn6", sR1, &TFrmVol::TabHKV, "GrdHK", HKSpalte::Bauart, 2, 2},
        {"BitBtn7", sR1, &TFrmVol::TabHKV, "GrdHK", HKSpalte::Bauart, 3, 2},
        {"BitBtn8", sR1, &TFrmVol::TabHKV, "GrdHK", HKSpalte::Bauart, 1, 2},
        {"BtnNeueFBH", sR3, &TFrmVol::TabFBH, "GrdFBH", FBHSpalte::Belag, 2, 2},
        {"BtnFBHKopie", sR3, &TFrmVol::TabFBH, "GrdFBH", FBHSpalte::Belag, 2, 2},
        {"BtnFBHLoeschen", sR3, &TFrmVol::TabFBH, "GrdFBH", FBHSpalte::Belag, 2, 2},
        {"BtnFBHHoch", sR3, &TFrmVol::TabFBH, "GrdFBH", FBHSpalte::Belag, 3, 2},
        {"BtnFBHRunter", sR3, &TFrmVol::TabFBH, "GrdFBH", FBHSpalte::Belag, 1, 2},
        {"BtnNeuVerteiler", sHK2, &TFrmVol::TabHK, "GrdVerteiler", VerteilerSpalte::Bezeichnung, 2, 2},
        {"BtnKopiereVerteiler", sHK2, &TFrmVol::TabHK, "GrdVerteiler", VerteilerSpalte::Bezeichnung, 2, 2},
        {"BtnLoescheVerteiler", sHK2, &TFrmVol::TabHK, "GrdVerteiler", VerteilerSpalte::Bezeichnung, 2, 2},
        {"BtnVerteilerHoch", sHK2, &TFrmVol::TabHK, "GrdVerteiler", VerteilerSpalte::Bezeichnung, 3, 2},
        {"BtnVerteilerRunter", sHK2, &TFrmVol::TabHK, "GrdVerteiler", VerteilerSpalte::Bezeichnung, 1, 2},
        {"BtnLoeschen", sR2, nullptr, nullptr, 0, 0, 0},
        {"BtnLoeschen", sHK1, nullptr, nullptr, 0, 0, 0},
    };
    const DatabaseCopy kopie(QStringLiteral("qor_temp"));
    for (const Knopf& k : knoepfe) {
        int iKlick = 0;
        TFrmVol& f = OeffneAktiv(kopie);
        if (k.pSeite)
            Zeige(k.sKnoten, k.pSeite);
        else
            KlickeKnoten(k.sKnoten);
        QAbstractButton* pKnopf = k.pSeite ? Kind<QAbstractButton>(f, k.sKnopf) : Kind<QAbstractButton>(R(), k.sKnopf);
        const SchreibschutzVergessen vergessen{QStringLiteral("qor_temp")};
        platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1")).execSql();
        KlickeMitUndOhneStarthinweis(
            [&] {
                if (k.pSeite)
                    KlickeZelle(*Kind<platform::Grid>(f, k.sGrid), k.iSpalte, iKlick++ % 2 == 0 ? k.iZeile : k.iDanach);
                hook.clear();
                QTest::mouseClick(pKnopf, Qt::LeftButton);
                QCoreApplication::processEvents();
                EXPECT_EQ(Schreibschutzhinweise(hook), 1)
                    << qPrintable(hook.captions().join(QLatin1Char('|')));
                EXPECT_FALSE(hook.captions().contains(QStringLiteral("DB-Fehler")));
            },
            QLatin1String(k.sKnopf) + QLatin1String(" at ") + k.sKnoten);
    }
}

// Moving around stores nothing new: on a read-only database, once the start has said so, clicks
// through the tree, the pages and the grids' cells of a project worked on before say nothing.
TEST_F(GridListenwahl, MovingAroundAReadOnlyDatabaseStaysQuietAfterTheStartsNotice) {
    const DatabaseCopy kopie(QStringLiteral("qor_temp"));
    TFrmVol& f = OeffneAktiv(kopie);
    const auto rundgang = [&] {
        Zeige(sR1, &TFrmVol::TabHKV);
        KlickeZelle(*Kind<platform::Grid>(f, "GrdHK"), HKSpalte::Bauart, 1);
        Zeige(sR2, &TFrmVol::TabHKV);
        Zeige(sR3, &TFrmVol::TabFBH);
        KlickeZelle(*Kind<platform::Grid>(f, "GrdFBH"), FBHSpalte::Belag, 1);
        Zeige(sHK2, &TFrmVol::TabHK);
        KlickeZelle(*Kind<platform::Grid>(f, "GrdVerteiler"), VerteilerSpalte::Bezeichnung, 1);
        KlickeKnoten(sHK1);
        frm->Timer1Timer();
        KlickeKnoten(sR4);
        frm->Timer1Timer();
    };
    rundgang(); // stores what the fixture's rows lack (figures derived from their cells)
    const SchreibschutzVergessen vergessen{QStringLiteral("qor_temp")};
    platform::db::Query(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1")).execSql();
    platform::setReadOnlySaid(true);
    hook.clear();
    rundgang();
    rundgang();
    EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
}
