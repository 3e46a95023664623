// The editor on a small screen (1024 x 700) and at its design size: every text stays whole,
// grids keep rows in view, pages scroll instead of squeezing, dialogs can be closed.

#include "editor/frame/TFrmVol.h"
#include "editor/hydraulics/THydraulik.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/rooms/TPlanBild.h"
#include "editor/surfaces/TFrmVInfo.h"
#include "editor/surfaces/THeizflaechen.h"
#include "common/TIoDataQor.h"

#include "platform/db/Database.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"

#include "tests/editor/frame/FrmVolFixture.h"
#include "tests/editor/hydraulics/EinfamilienhausFixture.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Kind.h"
#include "tests/support/Layoutruhe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace P = Einfamilienhaus;

namespace {

// Visible labels and buttons below the widget that are narrower than their text needs.
std::string Abgeschnitten(const QWidget* w) {
    QStringList sl;
    for (const QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(w->window()) || !l->isVisible() || l->wordWrap() || l->text().isEmpty() ||
            l->hasScaledContents() || !l->pixmap().isNull())
            continue;
        if (l->width() < l->minimumSizeHint().width())
            sl << l->text();
    }
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty() ||
            !(qobject_cast<const QPushButton*>(b) || qobject_cast<const QCheckBox*>(b) ||
              qobject_cast<const QRadioButton*>(b)))
            continue;
        if (b->width() < b->sizeHint().width())
            sl << b->text();
    }
    return sl.join(QLatin1Char('|')).toStdString();
}

// The scroll area a scrolling page lies in.
QScrollArea* Rollbereich(QWidget* seite) {
    return qobject_cast<QScrollArea*>(seite->parentWidget() ? seite->parentWidget()->parentWidget() : nullptr);
}

class Bildschirm : public ::testing::Test {
protected:
    void Oeffne(const QSize& bildschirm) {
        platform::setScreenSizeOverride(bildschirm);
        tmp.declareAliases();
        P::Schreibe(QStringLiteral("qor_temp"));
        if (bDIN)
            platform::db::updateRows(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daten"),
                                     {{QStringLiteral("WBRZuschlag"), QStringLiteral("0,10")}},
                                     {{QStringLiteral("ID"), P::sPjId}});
        rec.iToDo = 2;
        rec.sProjektID = P::sPjId;
        rec.sProjektName = QStringLiteral("Einfamilienhaus Lindenweg");
        rec.dAussenTempNorm = -12;
        rec.bDIN = bDIN;
        frm = std::make_unique<TFrmVol>(&rec);
        frm->show();
        // The refresh ticks when the test says so: a tick of the running timer would come at a
        // different moment on a busy machine than on an idle one.
        Kind<QTimer>(*frm, "Timer1")->stop();
        frm->Timer1Timer();
        ASSERT_TRUE(LayoutsSetzen());
    }
    ~Bildschirm() override {
        frm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::clearScreenSizeOverride();
    }
    THeizkreiseRaeume& R() { return *frm->Teil<THeizkreiseRaeume>(); }
    void Klicke(const QString& sID) {
        Kind<platform::Tree>(R(), "Tree1")->selectNode(Kind<platform::Tree>(R(), "Tree1")->findNode(sID));
        R().Tree1Click(Kind<platform::Tree>(R(), "Tree1"));
        ASSERT_TRUE(LayoutsSetzen());
    }
    // Brings the page to the front as the planner sees it after the refresh, its layouts settled.
    void Zeige(QWidget* seite) {
        platform::activatePage(seite);
        frm->Timer1Timer();
        ASSERT_TRUE(LayoutsSetzen());
    }

    TempProgramFolder tmp{TempProgramFolder::Databases::WithMasterData};
    EditorFormate formate;
    platform::MessageHook hook;
    TIoDataQor rec;
    bool bDIN = false; // a project of room-by-room heat loads: the results show the thermal bridges
    std::unique_ptr<TFrmVol> frm;
};

TEST_F(Bildschirm, OnA1024x700ScreenPagesScrollAndKeepTextsAndRowsWhole) {
    Oeffne(QSize(1024, 700));
    ASSERT_LE(frm->frameGeometry().width(), 1024);
    ASSERT_LE(frm->frameGeometry().height(), 700);

    // The bathroom's radiators: room fields, the grid with its header and rows, the row buttons.
    Klicke(P::Id(23));
    Zeige(frm->TabRaumdaten);
    Zeige(frm->TabHKV);
    EXPECT_EQ(Abgeschnitten(frm->TabRaumdaten), std::string());
    const platform::Grid& grid = *Kind<platform::Grid>(*frm->Teil<THeizflaechen>(), "GrdHK");
    EXPECT_GE(grid.viewport()->height(), 2 * grid.rowHeight(1));

    // The circuit page and the plant page.
    Klicke(P::sHK);
    Zeige(frm->TabHK);
    EXPECT_EQ(Abgeschnitten(frm->TabHK), std::string());
    Zeige(frm->TabAnlKomp);
    EXPECT_EQ(Abgeschnitten(frm->TabAnlKomp), std::string());
}

// On a 1024 x 700 screen the room page shows the buttons of the body grid and of the radiator grid
// without scrolling; the dimensions page needs no scrolling at all.
TEST_F(Bildschirm, OnA1024x700ScreenTheRoomPagesGridButtonsAreInViewWithoutScrolling) {
    Oeffne(QSize(1024, 700));
    Klicke(P::Id(23));
    Zeige(frm->TabRaumdaten);
    QScrollArea* area = Rollbereich(frm->TabRaumdaten);
    ASSERT_NE(area, nullptr);
    const struct {
        QWidget* seite;
        std::vector<const char*> knoepfe;
    } seiten[] = {{frm->TabLueftung,
                   {"BtnNew", "BtnKoerpCopy", "BtnDelete", "BtnHoch", "BtnRunter", "BtnSave", "BtnExport", "BtnPrint"}},
                  {frm->TabHKV,
                   {"BtnNewHK", "BtnHKKopie", "BitBtn6", "BitBtn7", "BitBtn8", "BtnHKVSave", "BtnHKFinden",
                    "BtnUmrechn9070", "BitBtn9"}},
                  {frm->TabLueftung, {"BtnNew", "BtnPrint"}}};
    for (const auto& s : seiten) {
        Zeige(s.seite);
        area->verticalScrollBar()->setValue(0);
        ASSERT_TRUE(LayoutsSetzen());
        for (const char* sName : s.knoepfe) {
            const auto* b = frm->findChild<QPushButton*>(QString::fromLatin1(sName));
            ASSERT_NE(b, nullptr) << sName;
            EXPECT_TRUE(b->isVisible()) << sName;
            const QRect r(b->mapTo(area->viewport(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(area->viewport()->rect().contains(r)) << sName << " at " << r.top() << ".." << r.bottom()
                                                              << " of " << area->viewport()->height();
        }
    }
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << "the dimensions page fits";
}

// The names of widgets inside the scroll area that do not lie within its view across (their right
// edge behind the view's), or are no group box title whole, or are hidden or missing.
std::string NichtImBlick(const QScrollArea* area, std::initializer_list<const char*> namen) {
    QStringList sl;
    for (const char* sName : namen) {
        const auto* w = area->widget()->findChild<QWidget*>(QString::fromLatin1(sName));
        const int x = w ? w->mapTo(area->viewport(), QPoint(0, 0)).x() : -1;
        const auto* gb = qobject_cast<const QGroupBox*>(w);
        if (!w || !w->isVisibleTo(area->widget()) || x < 0 || x + w->width() > area->viewport()->width() ||
            (gb && gb->width() < gb->minimumSizeHint().width()))
            sl << QString::fromLatin1(sName);
    }
    return sl.join(QLatin1Char('|')).toStdString();
}

// On a 1024 x 700 screen neither the plant page nor the insulation page scrolls sideways: the pump
// group ("Angaben des Pumpenherstellers") of the underfloor circuit, which has a pump of its own,
// the pipe group of the radiator circuit (a riser without a pump, whose page has no pump group)
// and the measures column stand whole in view, the latter not behind "Information"; their group
// titles read whole.
TEST_F(Bildschirm, OnA1024x700ScreenPlantAndInsulationPagesNeedNoSidewaysScrolling) {
    Oeffne(QSize(1024, 700));
    QScrollArea* anlage = Rollbereich(frm->TabAnlKomp);
    ASSERT_NE(anlage, nullptr);
    const auto* pumpe = anlage->widget()->findChild<QGroupBox*>(QStringLiteral("GBPumpenDaten"));
    ASSERT_NE(pumpe, nullptr);
    Klicke(P::sFBH);
    Zeige(frm->TabAnlKomp);
    EXPECT_EQ(anlage->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(NichtImBlick(anlage, {"GBPumpenDaten", "GBRegler", "GBAKErgebnisse"}), std::string());
    EXPECT_EQ(Abgeschnitten(frm->TabAnlKomp), std::string());
    Klicke(P::sHK);
    Zeige(frm->TabAnlKomp);
    EXPECT_EQ(anlage->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(pumpe->isVisibleTo(anlage->widget()));
    EXPECT_EQ(NichtImBlick(anlage, {"GBRegler", "GBLStr", "GBAKErgebnisse"}), std::string());
    EXPECT_EQ(Abgeschnitten(frm->TabAnlKomp), std::string());

    Zeige(frm->TabProjekt);
    Zeige(frm->TabDaemmen);
    auto* daemmen = frm->findChild<QScrollArea*>(QStringLiteral("ScrollDmMn"));
    ASSERT_NE(daemmen, nullptr);
    EXPECT_EQ(daemmen->horizontalScrollBar()->maximum(), 0);
    const auto* info = frm->TabDaemmen->findChild<QGroupBox*>(QStringLiteral("GroupBox13"));
    ASSERT_NE(info, nullptr);
    EXPECT_LE(daemmen->mapTo(frm->TabDaemmen, QPoint(daemmen->width(), 0)).x(),
              info->mapTo(frm->TabDaemmen, QPoint(0, 0)).x());
    EXPECT_EQ(NichtImBlick(daemmen, {"GBKfW", "GBMassnahme", "PnlWA", "PnlBP", "EdWLG", "SB055", "EdMassn"}),
              std::string());
    EXPECT_EQ(Abgeschnitten(frm->TabDaemmen), std::string());
}

// The insulation page keeps both columns of component panels in view across whatever the panels
// show: the requirement marks ("!", "E") and the sketches of chosen measures.
TEST_F(Bildschirm, OnA1024x700ScreenTheInsulationPanelsStayInViewWithMarksAndSketches) {
    Oeffne(QSize(1024, 700));
    Klicke(P::sHK);
    Zeige(frm->TabProjekt);
    Zeige(frm->TabDaemmen);
    auto* daemmen = frm->findChild<QScrollArea*>(QStringLiteral("ScrollDmMn"));
    ASSERT_NE(daemmen, nullptr);
    QWidget* rahmen = daemmen->widget();
    const QStringList slBauteile = {"WA", "WE", "WK", "AF", "KB", "DA", "OG", "KD", "BP"};
    for (const QString& b : slBauteile) {
        rahmen->findChild<QLabel*>(QStringLiteral("Lab%1Max").arg(b))->show();
        rahmen->findChild<QLabel*>(QStringLiteral("Lab%1MaxKfW").arg(b))->show();
        rahmen->findChild<QLabel*>(QStringLiteral("Image%1").arg(b))->show();
    }
    ASSERT_TRUE(LayoutsSetzen());
    EXPECT_EQ(daemmen->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(NichtImBlick(daemmen, {"PnlKB", "PnlOG", "PnlKD", "PnlBP", "PnlWA", "PnlTA", "LabOGMax", "ImageOG"}),
              std::string());
}

// The room page of a new project (room-by-room heat loads, the thermal-bridge line with its
// surcharge) fits a 1024 x 700 screen across on each of its pages.
TEST_F(Bildschirm, OnA1024x700ScreenTheRoomPageNeedsNoSidewaysScrolling) {
    bDIN = true;
    Oeffne(QSize(1024, 700));
    Klicke(P::Id(23));
    Zeige(frm->TabRaumdaten);
    ASSERT_TRUE(frm->TabRaumdaten->findChild<QWidget*>(QStringLiteral("PnlWBR"))->isVisible());
    EXPECT_EQ(frm->TabRaumdaten->findChild<QLabel*>(QStringLiteral("LabWBRZu"))->text(),
              QStringLiteral("(0,10 W/m²K)"));
    QScrollArea* area = Rollbereich(frm->TabRaumdaten);
    ASSERT_NE(area, nullptr);
    for (QWidget* s : {frm->TabLueftung, frm->TabFlaechen, frm->TabHKV, frm->TabLuftverbund}) {
        SCOPED_TRACE(s->objectName().toStdString());
        Zeige(s);
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        for (const char* sGruppe : {"GBRaumdaten", "GBErgebnisse"})
            EXPECT_EQ(Abgeschnitten(frm->TabRaumdaten->findChild<QWidget*>(QString::fromLatin1(sGruppe))),
                      std::string());
    }
}

// The underfloor room's page with the calculation details shown (F2) beside the tree: the page does
// not scroll sideways, the results read whole with their units, and the details keep their lines
// unbroken in a row of their own.
TEST_F(Bildschirm, OnA1024x700ScreenTheUnderfloorRoomWithItsDetailsNeedsNoSidewaysScrolling) {
    bDIN = true;
    Oeffne(QSize(1024, 700));
    Klicke(P::Id(25));
    Zeige(frm->TabRaumdaten);
    Zeige(frm->TabFBH);
    frm->FormKeyUp(Qt::Key_F2);
    auto* info = frm->TabFBH->findChild<QPlainTextEdit*>(QStringLiteral("InfoFBH"));
    ASSERT_NE(info, nullptr);
    info->setPlainText(QStringLiteral("Details der Berechnung\nAufbau=nass Überdeckung=45 Innendurchmesser=13 \n"
                                      "Leistung=6.7*aB*(alphaT^mT)*(alphaU^mU)*(alphaD^mD)*24.663*Fläche"));
    ASSERT_TRUE(LayoutsSetzen());
    ASSERT_TRUE(info->isVisible());
    QScrollArea* area = Rollbereich(frm->TabRaumdaten);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(NichtImBlick(area, {"GBErgebnisse", "InfoFBH", "GrdFBH"}), std::string());
    EXPECT_EQ(Abgeschnitten(frm->TabRaumdaten->findChild<QWidget*>(QStringLiteral("GBErgebnisse"))), std::string());
    EXPECT_EQ(info->horizontalScrollBar()->maximum(), 0) << "the longest line is read without scrolling";
    EXPECT_EQ(info->document()->blockCount(), info->document()->lineCount()) << "no line is broken";
}

// The visible controls of a scrolling page (buttons, labels, fields, lists, grids, group boxes;
// not the parts inside a grid or a list) whose rectangle does not lie whole in the page's view
// across, in the page down (it scrolls down), or inside each of its parents.
std::string NichtGanz(const QScrollArea* area) {
    QWidget* seite = area->widget();
    QStringList sl;
    const auto innen = [](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) ||
                qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QPlainTextEdit*>(p))
                return true;
        return false;
    };
    for (const QWidget* w : seite->findChildren<QWidget*>()) {
        const bool bSteuerelement = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
                                    qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                                    qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QGroupBox*>(w);
        if (!bSteuerelement || !w->isVisibleTo(seite) || innen(w))
            continue;
        const QRect imBlick(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        const QRect aufSeite(w->mapTo(seite, QPoint(0, 0)), w->size());
        bool bGanz = imBlick.left() >= 0 && imBlick.right() < area->viewport()->width() &&
                     seite->rect().contains(aufSeite);
        for (const QWidget* p = w; p != seite && bGanz; p = p->parentWidget())
            bGanz = p->parentWidget()->rect().contains(p->geometry());
        if (!bGanz)
            sl << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return sl.join(QLatin1Char('|')).toStdString();
}

// The circuit page of the underfloor circuit, with its manifold grid and the grid's buttons, and
// the page of the radiator circuit show every control whole without scrolling sideways; the
// manifold grid's columns fit its view.
void PruefeKreisseiten(TFrmVol& frm, const std::function<void(const QString&)>& klicke,
                       const std::function<void(QWidget*)>& zeige) {
    QScrollArea* area = Rollbereich(frm.TabHK);
    ASSERT_NE(area, nullptr);
    for (const QString& sKreis : {P::sFBH, P::sHK}) {
        SCOPED_TRACE(sKreis.toStdString());
        klicke(sKreis);
        zeige(frm.TabHK);
        const bool bFBH = sKreis == P::sFBH;
        const auto* gb = frm.TabHK->findChild<QGroupBox*>(QStringLiteral("GBVerteiler"));
        ASSERT_NE(gb, nullptr);
        ASSERT_EQ(gb->isVisible(), bFBH);
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(NichtGanz(area), std::string());
        EXPECT_EQ(Abgeschnitten(frm.TabHK), std::string());
        if (!bFBH)
            continue;
        for (const char* sName : {"BtnNeuVerteiler", "BtnVerteilerRunter", "BtnVerteilerSpeichern", "BitBtn2"})
            EXPECT_TRUE(frm.TabHK->findChild<QPushButton*>(QString::fromLatin1(sName))->isVisible()) << sName;
        auto* grid = frm.TabHK->findChild<platform::Grid*>(QStringLiteral("GrdVerteiler"));
        ASSERT_NE(grid, nullptr);
        ASSERT_GE(grid->rows(), 2);
        int iBreite = 0;
        for (int c = 0; c < grid->cols(); ++c)
            if (!grid->colHidden(c))
                iBreite += grid->colWidth(c);
        EXPECT_LE(iBreite, grid->viewport()->width());
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    }
}

TEST_F(Bildschirm, OnA1024x700ScreenTheCircuitPagesShowEveryControlWholeWithoutSidewaysScrolling) {
    Oeffne(QSize(1024, 700));
    PruefeKreisseiten(*frm, [this](const QString& s) { Klicke(s); }, [this](QWidget* w) { Zeige(w); });
}

TEST_F(Bildschirm, AtDesignSizeTheCircuitPagesShowEveryControlWholeWithoutSidewaysScrolling) {
    Oeffne(QSize(1920, 1080));
    PruefeKreisseiten(*frm, [this](const QString& s) { Klicke(s); }, [this](QWidget* w) { Zeige(w); });
}

// Where each shown control of a page stands: its name (or class), place on the page and size. Not
// the layers of the plant scheme: they lie over each other in the picture's fixed frame, and
// which of them show moves nothing.
QStringList Lage(QWidget* seite) {
    QStringList sl;
    for (const QWidget* w : seite->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(seite) || qobject_cast<const TPlanBild*>(w->parentWidget()))
            continue;
        const QPoint p = w->mapTo(seite, QPoint(0, 0));
        sl << QStringLiteral("%1 %2,%3 %4x%5")
                  .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
                  .arg(p.x())
                  .arg(p.y())
                  .arg(w->width())
                  .arg(w->height());
    }
    return sl;
}

// The lines of one list that the other lacks.
std::string Unterschied(const QStringList& vorher, const QStringList& nachher) {
    QStringList sl;
    for (const QString& s : vorher)
        if (!nachher.contains(s))
            sl << QStringLiteral("- ") + s;
    for (const QString& s : nachher)
        if (!vorher.contains(s))
            sl << QStringLiteral("+ ") + s;
    return sl.join(QLatin1Char('\n')).toStdString();
}

// A circuit chosen in the tree shows its pages as the refresh leaves them: the tick after the
// click shows, hides and moves nothing on the circuit, plant and results pages (a group that came
// or went a second later moved the page under the planner's pointer). Each click chooses the
// other circuit: the underfloor one with its manifolds and its own pump, the radiator riser
// without a pump.
TEST_F(Bildschirm, OnA1024x700ScreenTheChosenCircuitsPagesDoNotMoveAtTheNextRefresh) {
    Oeffne(QSize(1024, 700));
    for (QWidget* seite : {frm->TabHK, frm->TabAnlKomp, frm->TabHKErg})
        for (const QString& sKreis : {P::sFBH, P::sHK}) {
            SCOPED_TRACE(seite->objectName().toStdString() + " " + sKreis.toStdString());
            Klicke(sKreis);
            platform::activatePage(seite);
            ASSERT_TRUE(LayoutsSetzen());
            const QStringList vorher = Lage(seite);
            frm->Timer1Timer();
            ASSERT_TRUE(LayoutsSetzen());
            EXPECT_EQ(Unterschied(vorher, Lage(seite)), std::string());
        }
}

TEST_F(Bildschirm, AtDesignSizeThePlantPageNeedsNoSidewaysScrollingAndTheSchemeShowsItsUnits) {
    Oeffne(QSize(1920, 1080));
    Klicke(P::sHK);
    Zeige(frm->TabAnlKomp);
    QScrollArea* area = Rollbereich(frm->TabAnlKomp);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);

    // Row titles of the plant scheme keep their units ("erforderliche Förderhöhe [mbar]").
    const platform::Grid& zp = *Kind<platform::Grid>(*frm->Teil<THydraulik>(), "GrdZP");
    for (int r = 0; r < zp.rows(); ++r)
        for (const QString& sZeile : zp.cell(0, r).split(QLatin1Char('\n')))
            EXPECT_LE(zp.fontMetrics().horizontalAdvance(sZeile) + 6, zp.colWidth(0)) << sZeile.toStdString();
}

// The valve-features dialog (1019 x 868) fits a smaller screen and keeps its close button in view;
// its pages scroll.
TEST(VentilmerkmaleFenster, OnASmallScreenTheDialogFitsAndItsCloseButtonStaysInView) {
    TempProgramFolder tmp{TempProgramFolder::Databases::WithMasterData};
    tmp.declareAliases();
    platform::MessageHook hook;
    for (const QSize& bildschirm : {QSize(1024, 700), QSize(1366, 768), QSize(1920, 1080)}) {
        platform::setScreenSizeOverride(bildschirm);
        TFrmVInfo dlg(nullptr, QStringLiteral("qor_main"));
        dlg.SetzePosition(40, 200);
        dlg.show();
        ASSERT_TRUE(LayoutsSetzen());
        const QRect aussen = dlg.frameGeometry();
        EXPECT_GE(aussen.left(), 0);
        EXPECT_GE(aussen.top(), 0);
        EXPECT_LE(aussen.right(), bildschirm.width() - 1);
        EXPECT_LE(aussen.bottom(), bildschirm.height() - 1);
        EXPECT_TRUE(Kind<QPushButton>(dlg, "BtnExit")->isVisible());
        EXPECT_TRUE(dlg.rect().contains(QRect(Kind<QPushButton>(dlg, "BtnExit")->mapTo(&dlg, QPoint(0, 0)),
                                              Kind<QPushButton>(dlg, "BtnExit")->size())));
        if (bildschirm.height() > 900) {
            EXPECT_EQ(dlg.size(), QSize(1019, 868)) << bildschirm.width();
        }
        dlg.close();
    }
    platform::clearScreenSizeOverride();
}

} // namespace
