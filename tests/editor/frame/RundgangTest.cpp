// A planner looking through a project whose database cannot store: every node of the tree clicked,
// every page and tab of the window brought to the front with the mouse. Looking stores nothing,
// so after the start's notice that the database is read-only not one more box comes up, and not
// one row changed.

#include "tests/editor/frame/FrmVolFixture.h"
#include "tests/editor/heatcurve/HeizkurveFixture.h"

#include "editor/rooms/THeizkreiseRaeume.h"

#include "platform/ui/Tree.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Kind.h"
#include "tests/support/Schreibschutz.h"

#include <QApplication>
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

    qsizetype m_iGesehen = 0;
    QStringList m_slBoxen;
};

} // namespace

// Clicks through every node and every page and tab of a house on a database that refuses every
// write, after the start has said so: no box at all, no row changed. Before, showing the page
// "Diagramme" and the page "Heizkurve" rewrote their chart rows and said so on every click.
TEST_F(Rundgang, ATourOfAReadOnlyHouseAddsNoBoxToTheStartsNotice) {
    Oeffne();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    Kind<QTimer>(*frm, "Timer1")->stop();
    Baum().expandAll();
    QList<QTreeWidgetItem*> knoten;
    for (QTreeWidgetItemIterator it(&Baum()); *it; ++it)
        knoten << *it;
    ASSERT_GE(knoten.size(), 8) << "the project, three circuits, four rooms";
    QList<QTabWidget*> oben;
    for (QTabWidget* pc : frm->findChildren<QTabWidget*>())
        if (!Naechste(pc->parentWidget()))
            oben << pc;
    ASSERT_FALSE(oben.isEmpty());
    const auto rundgang = [&] {
        for (QTreeWidgetItem* k : std::as_const(knoten)) {
            KlickeKnoten(k);
            frm->Timer1Timer();
            Merke(QStringLiteral("tick after ") + k->text(0));
            for (QTabWidget* pc : std::as_const(oben))
                if (pc->isVisible())
                    KlickeReiter(pc, k->text(0).trimmed());
        }
        KlickeKnoten(knoten.first());
    };
    // The house as the editor keeps it: the rooms written by hand get the figures their page
    // computes when they are first left.
    rundgang();
    ASSERT_TRUE(m_slBoxen.isEmpty()) << qPrintable(m_slBoxen.join(QLatin1Char('\n')));

    const SchreibschutzVergessen vergessen{sTemp};
    platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 1")).execSql();
    platform::setReadOnlySaid(true); // the start's notice
    const QStringList vorher = databaseRows(sTemp);
    rundgang();
    EXPECT_TRUE(m_slBoxen.isEmpty()) << qPrintable(m_slBoxen.join(QLatin1Char('\n')));
    EXPECT_EQ(databaseRows(sTemp), vorher);
}
