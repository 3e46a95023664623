// A planner looking through a project whose database cannot store: every node of the tree clicked,
// every page and tab of the window brought to the front with the mouse, every field entered and
// left. Looking stores nothing, so after the start's notice that the database is read-only not one
// more box comes up, and not one row changed.

#include "tests/editor/frame/FrmVolFixture.h"
#include "tests/editor/heatcurve/HeizkurveFixture.h"

#include "editor/rooms/THeizkreiseRaeume.h"

#include "platform/db/Statement.h"
#include "platform/ui/Tree.h"
#include "schema/Spalten.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Kind.h"
#include "tests/support/Schreibschutz.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace {

namespace F = HeizkurveFixture;
const QString sTemp = QStringLiteral("qor_temp");

// The house of the heating-curve page (two boiler risers, a heat-pump circuit, four rooms), with
// its master row and results in its radiator rows, so that every chart has bars to show.
class Rundgang : public EditorFensterTest {
protected:
    Rundgang() {
        F::Schreibe(sTemp);
        platform::db::ColumnValues projekt{{QStringLiteral("ID"), F::sPjId},
                                           {QStringLiteral("Projektname"), QStringLiteral("Haus Linde")},
                                           {QStringLiteral("BjGebaeude"), QStringLiteral("1978")},
                                           {QStringLiteral("PDatum"), QStringLiteral("01.02.2024")},
                                           {QStringLiteral("KlimaTempObj"), QStringLiteral("-12")}};
        platform::db::insertRow(sTemp, QStringLiteral("QOR_Daten"), projekt);
        for (const auto& [sID, sF] : {std::pair{"73717800000041", "0,9"}, std::pair{"73717800000042", "0,6"}})
            platform::db::updateRows(sTemp, QStringLiteral("QOR_HK_Ventile"),
                                     {{QStringLiteral("F"), QString::fromLatin1(sF)}},
                                     {{QStringLiteral("ID"), QString::fromLatin1(sID)}});
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Haus Linde");
        rec.dAussenTempNorm = -12;
    }

    platform::Tree& Baum() { return *Kind<platform::Tree>(*frm->Teil<THeizkreiseRaeume>(), "Tree1"); }

    // Where the planner's clicks brought up a box, and which.
    void Merke(const QString& sWo) {
        QApplication::processEvents();
        for (qsizetype i = m_iGesehen; i < hook.shown().size(); ++i)
            m_slBoxen << sWo + QStringLiteral(": ") + hook.shown().at(i).text.left(80);
        m_iGesehen = hook.shown().size();
    }
    void KlickeKnoten(QTreeWidgetItem* k) {
        Baum().scrollToItem(k);
        QTest::mouseClick(Baum().viewport(), Qt::LeftButton, {}, Baum().visualItemRect(k).center());
        Merke(QStringLiteral("node ") + k->text(0));
    }
    // Each tab of the page control with the mouse, and in each page the page controls it shows.
    void KlickeReiter(QTabWidget* pc, const QString& sWeg) {
        QTabBar* bar = pc->tabBar();
        for (int i = 0; i < pc->count(); ++i) {
            if (!pc->isTabVisible(i) || !pc->isTabEnabled(i))
                continue;
            const QString sSeite = sWeg + QStringLiteral(" / ") + pc->tabText(i).trimmed();
            // A tab scrolled out of the bar is brought into view first, as its arrows do.
            if (!bar->rect().contains(bar->tabRect(i).center())) {
                const platform::UserInput eingabe(platform::UserInput::Kind::Begins);
                pc->setCurrentIndex(i);
            } else {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            }
            Merke(sSeite);
            if (pc->currentIndex() != i)
                continue;
            if (m_bFelder)
                VerlasseFelder(sSeite);
            for (QTabWidget* innen : pc->widget(i)->findChildren<QTabWidget*>())
                if (innen->isVisible() && innen->parentWidget() && Naechste(innen->parentWidget()) == pc)
                    KlickeReiter(innen, sSeite);
        }
    }
    // The page control a widget lies in.
    static QTabWidget* Naechste(QWidget* w) {
        for (; w; w = w->parentWidget())
            if (auto* pc = qobject_cast<QTabWidget*>(w))
                return pc;
        return nullptr;
    }

    // The window opened and shown as the planner sees it, without its refresh tick (each node's
    // tick is run by the tour).
    void ZeigeFenster() {
        Oeffne();
        frm->show();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        Kind<QTimer>(*frm, "Timer1")->stop();
        Baum().expandAll();
    }
    // Every node of the tree clicked, each followed by a tick and by a click on every tab shown
    // (and on every field, m_bFelder), then the project's node again.
    void GeheRund() {
        QList<QTreeWidgetItem*> knoten;
        for (QTreeWidgetItemIterator it(&Baum()); *it; ++it)
            knoten << *it;
        ASSERT_GE(knoten.size(), 8) << "the project, three circuits, four rooms";
        QList<QTabWidget*> oben;
        for (QTabWidget* pc : frm->findChildren<QTabWidget*>())
            if (!Naechste(pc->parentWidget()))
                oben << pc;
        ASSERT_FALSE(oben.isEmpty());
        for (QTreeWidgetItem* k : std::as_const(knoten)) {
            KlickeKnoten(k);
            frm->Timer1Timer();
            Merke(QStringLiteral("tick after ") + k->text(0));
            for (QTabWidget* pc : std::as_const(oben))
                if (pc->isVisible())
                    KlickeReiter(pc, k->text(0).trimmed());
        }
        KlickeKnoten(knoten.first());
    }

    // Every input of the window the planner can reach on the pages shown: focused and left by Tab.
    void VerlasseFelder(const QString& sWo) {
        for (QWidget* w : frm->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
                !Naechste(w) || qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            const auto* e = qobject_cast<QLineEdit*>(w);
            const auto* m = qobject_cast<QPlainTextEdit*>(w);
            if ((e && !e->isReadOnly()) || (m && !m->isReadOnly()) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                w->setFocus();
                // A memo that takes the Tab key as text is left by a click on the tree.
                if (m && !m->tabChangesFocus()) {
                    const platform::UserInput eingabe(platform::UserInput::Kind::Begins);
                    Baum().setFocus();
                } else {
                    QTest::keyClick(w, Qt::Key_Tab);
                }
                Merke(sWo + QStringLiteral(" / ") + w->objectName());
                m_slFelder << w->objectName();
            }
        }
    }

    // The circuit records as another program or an older state leaves them: every input that
    // the circuit, plant and results pages show with a default is empty.
    static void LeereKreiseingaben() {
        namespace V = Spalten::QOR_Volumen;
        platform::db::ColumnValues leer;
        for (QLatin1String sSpalte :
             {V::NTReady, V::VentilAutori, V::Aussentemperatur, V::VorlAuto, V::VorlManu, V::PTyp, V::PEinheit,
              V::PHerkunft, V::DDRVorh, V::CBDDRMan, V::UebVorh, V::StrRegVorh, V::DDRPVerl, V::OhnePumpe,
              V::MaxTV, V::MaxTR, V::Steil, V::Paral, V::Druckset, V::RohrDimLStr, V::HKAnlAn})
            leer.append({sSpalte, QString()});
        for (QLatin1String sSpalte : {V::PMinVorgabe, V::ZuschlProzLStr, V::RohrInDLStr})
            leer.append({sSpalte, QVariant()});
        platform::db::updateRows(sTemp, V::Tabelle, leer,
                                 {{V::PjID, F::sPjId}, {V::RaumID, QString()}, {V::ID, QString()}});
    }

    qsizetype m_iGesehen = 0;
    QStringList m_slBoxen;
    QStringList m_slFelder;
    bool m_bFelder = false;
};

} // namespace

// Clicks through every node and every page and tab of a house on a database that refuses every
// write, after the start has said so: no box at all, no row changed. Before, showing the page
// "Diagramme" and the page "Heizkurve" rewrote their chart rows and said so on every click.
TEST_F(Rundgang, ATourOfAReadOnlyHouseAddsNoBoxToTheStartsNotice) {
    ZeigeFenster();
    // The house as the editor keeps it: the rooms written by hand get the figures their page
    // computes when they are first left.
    GeheRund();
    ASSERT_TRUE(m_slBoxen.isEmpty()) << qPrintable(m_slBoxen.join(QLatin1Char('\n')));

    const SchreibschutzVergessen vergessen{sTemp};
    platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 1")).execSql();
    platform::setReadOnlySaid(true); // the start's notice
    const QStringList vorher = databaseRows(sTemp);
    GeheRund();
    EXPECT_TRUE(m_slBoxen.isEmpty()) << qPrintable(m_slBoxen.join(QLatin1Char('\n')));
    EXPECT_EQ(databaseRows(sTemp), vorher);
}

// The same house as an older or imported project holds it: its circuit records lack every input
// the circuit pages fill with a default. Opened on a database that refuses every write, a tour of
// every node, page, tab and field adds no box to the start's notice, tries no write and changes no
// row; on a writable database the same tour stores nothing either.
TEST_F(Rundgang, ATourOfEveryFieldOfAHouseWhoseCircuitsLackTheirDefaultsStaysQuiet) {
    const auto rundgang = [&] {
        ZeigeFenster();
        GeheRund();
        Schliesse();
    };
    // The rooms as the editor keeps them (their figures computed and stored), then the circuits
    // as the older program left them.
    rundgang();
    ASSERT_TRUE(m_slBoxen.isEmpty()) << qPrintable(m_slBoxen.join(QLatin1Char('\n')));
    LeereKreiseingaben();
    const QStringList vorher = databaseRows(sTemp);

    m_bFelder = true;
    {
        const SchreibschutzVergessen vergessen{sTemp};
        platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 1")).execSql();
        platform::setReadOnlySaid(true); // the start's notice
        const int iVerweigert = platform::readOnlyRefusals();
        rundgang();
        EXPECT_TRUE(m_slBoxen.isEmpty()) << qPrintable(m_slBoxen.join(QLatin1Char('\n')));
        EXPECT_EQ(platform::readOnlyRefusals(), iVerweigert) << "nothing tried to write";
        EXPECT_EQ(databaseRows(sTemp), vorher);
    }
    for (const char* sFeld : {"EdLaengeMax", "EdMaxTV", "CBWaermeerz", "EdPHerst", "RBAuto", "MemoAnmerkungen",
                              "EdNLWP", "RBMonovalent", "EdRNr", "EdLuftWR", "EdZPlus1", "MemoKomm"})
        EXPECT_TRUE(m_slFelder.contains(QLatin1String(sFeld))) << sFeld;

    m_slBoxen.clear();
    rundgang();
    EXPECT_TRUE(m_slBoxen.isEmpty()) << qPrintable(m_slBoxen.join(QLatin1Char('\n')));
    EXPECT_EQ(databaseRows(sTemp), vorher);
}
