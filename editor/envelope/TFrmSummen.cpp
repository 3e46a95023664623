/*
 * Shows the envelope rows summed up per code in a read-only grid, optionally split by orientation.
 * ZeigeSummen must come first: it stores pointers to the caller's record and rows, which have to
 * outlive their use here, and then fills the grid. The check box builds the sums again from the
 * same rows. The cost columns start at width 0 and appear through a key combination until the next
 * ZeigeSummen. There is no layout for the main controls; Platziere computes their places from the
 * height at each resize.
 */
#include "editor/envelope/TFrmSummen.h"

#include "editor/envelope/KZSummen.h"
#include "editor/envelope/TFrmInfo.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridPrint.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace {

constexpr int iGridLinks = 40;
constexpr int iGridOben = 56;
constexpr int iGridBreite = 812;
// 812 + 2 * 40 makes 892, just under the maximum width of 900 set in the constructor, so the width
// can hardly change.
constexpr int iFormBreite = iGridBreite + 2 * iGridLinks;
// Made up of the 56 pixels above the grid and 110 below it for the totals, the check box and the
// buttons.
constexpr int iUnterGrid = 166; // the dialog's height minus the grid's
constexpr int iMinHoehe = 400;
constexpr int iKostenBreite = 75;

struct TSummenSpalte {
    const char* sTitel;
    // 0 hides the column; the two cost columns start that way.
    int iBreite;
    bool bRechts;
    QColor farbe; // invalid: the grid's own
};

// The order is that of the grid's columns. Other places depend on it: the cost columns are
// addressed as 7 and 8, Platziere repeats the first three widths, and the texts of a row are
// listed in the same order. A new or moved column has to be changed in all of them.
const std::array<TSummenSpalte, 9>& SummenSpalten() {
    static const std::array<TSummenSpalte, 9> s{{
        {" KZ", 50, false, QColor(221, 221, 255)},
        {" Beschreibung", 250, false, QColor()},
        {" HR", 40, false, QColor()},
        {" Fläche [m²]", 75, true, QColor(255, 255, 191)},
        {" U-Wert", 75, true, QColor(255, 255, 191)},
        {" Fläche [m²]", 75, true, QColor(217, 255, 217)},
        {" U-Wert", 75, true, QColor(217, 255, 217)},
        {" Vollkosten\n        [€]", 0, true, QColor(221, 221, 255)},
        {" Mehrkosten\n        [€]", 0, true, QColor(221, 221, 255)},
    }};
    return s;
}

// A caption panel over a pair of the grid's columns.
QLabel* Kopf(QWidget* pEltern, const char* sName, const QString& sText) {
    auto* l = platform::Element<QLabel>(pEltern, sName, sText);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    return l;
}

} // namespace

TFrmSummen::TFrmSummen(QWidget* pOwner, const QString& sAliasMain)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmSummen"));
    setWindowTitle(QStringLiteral("Summen je Kurzkennzeichen"));
    // Created once and shown again at each click on BtnInfo.
    pFrmInfo = new TFrmInfo(this, sAliasMain);

    GrdSummen = platform::Element<platform::Grid>(this, "GrdSummen");
    std::vector<platform::GridColumn> spalten;
    for (const TSummenSpalte& s : SummenSpalten()) {
        platform::GridColumn c;
        c.caption = QString::fromUtf8(s.sTitel);
        c.width = s.iBreite;
        c.readOnly = true;
        c.alignment = (s.bRechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        spalten.push_back(c);
    }
    GrdSummen->setDefaultColWidth(64);
    GrdSummen->setColumns(spalten);
    GrdSummen->setDefaultRowHeight(19);
    QFont f = GrdSummen->font();
    f.setPointSize(8);
    GrdSummen->setFont(f);
    // One row is the header alone; the sums are added by BildeKZSummen.
    GrdSummen->setRows(1);

    PnlIst = Kopf(this, "PnlIst", QStringLiteral("Ist-Zustand"));
    PnlSan = Kopf(this, "PnlSan", QStringLiteral("Sanierung"));
    PnlKosten = Kopf(this, "PnlKosten", QStringLiteral("Kosten"));

    CBHiRi = platform::Element<QCheckBox>(this, "CBHiRi", QStringLiteral("zeige Ergebnisse je Himmelsrichtung"));
    BtnInfo = platform::Element<QPushButton>(this, "BtnInfo", QStringLiteral("Übersicht - Kurzkennzeichen"));
    BtnPrint = platform::Element<QPushButton>(this, "BtnPrint", QStringLiteral("Drucken"));
    BtnExit = platform::Element<QPushButton>(this, "BtnExit", QStringLiteral("Dialog schließen"));
    BtnExit->setDefault(true);
    // With auto-default off here and on BtnPrint, Enter stays with BtnExit even when one of these
    // two has the focus.
    BtnInfo->setAutoDefault(false);
    BtnPrint->setAutoDefault(false);
    // No layout sizes these buttons, so they get their size here: at least 120 by 25, more if the
    // text needs it. Platziere relies on their widths.
    for (QPushButton* b : {BtnInfo, BtnPrint, BtnExit})
        b->resize(b->sizeHint().expandedTo(QSize(120, 25)));
    CBHiRi->adjustSize();

    PnlGesamt = platform::Element<QWidget>(this, "PnlGesamt");
    auto* h = new QHBoxLayout(PnlGesamt);
    h->setContentsMargins(4, 0, 4, 0);
    h->addWidget(platform::Element<QLabel>(PnlGesamt, "LabGesamt", QStringLiteral("Gesamt:")));
    LabVKSum = platform::Element<QLabel>(PnlGesamt, "LabVKSum", QStringLiteral("0"));
    LabMKSum = platform::Element<QLabel>(PnlGesamt, "LabMKSum", QStringLiteral("0"));
    h->addWidget(LabVKSum, 1, Qt::AlignRight);
    h->addWidget(LabMKSum, 1, Qt::AlignRight);

    connect(CBHiRi, &QCheckBox::clicked, this, &TFrmSummen::CBHiRiClick);
    connect(BtnInfo, &QPushButton::clicked, this, &TFrmSummen::BtnInfoClick);
    connect(BtnPrint, &QPushButton::clicked, this, &TFrmSummen::BtnPrintClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmSummen::BtnExitClick);

    setMinimumSize(iFormBreite, iMinHoehe);
    setMaximumSize(900, 800);
    // 273 for the grid plus 166 gives a starting height of 439.
    const QSize groesse(iFormBreite, 273 + iUnterGrid);
    resize(groesse);
    move(platform::centredPosition(platform::screenSize(this), groesse));
    // The resize event of a hidden window arrives only when it is shown, so the controls are
    // placed once directly.
    Platziere();
}

void TFrmSummen::ZeigeSummen(TBib& bib, TIoDataQor& ioData, const TFlaechenZeilen& zeilen) {
    pBib = &bib;
    pIoData = &ioData;
    pZeilen = &zeilen;
    // The dialog may be shown repeatedly, so costs opened the last time are hidden again first.
    PnlKosten->hide();
    PnlGesamt->hide();
    GrdSummen->setColWidth(7, 0);
    GrdSummen->setColWidth(8, 0);
    BildeKZSummen();
    // Row 0 is the header; without any sums there is no row 1 to select.
    if (GrdSummen->rows() > 1) {
        GrdSummen->selectCell(0, 1);
        GrdSummen->setFocus();
    }
}

void TFrmSummen::BildeKZSummen() {
    if (!pZeilen)
        return;
    const bool bJeHR = CBHiRi->isChecked();
    // The leading :: is needed, as the method of the same name would otherwise hide the free
    // function.
    const TKZSummen s = ::BildeKZSummen(*pZeilen, bJeHR);
    // The record keeps the totals of the last build without the orientation split.
    if (!bJeHR && pIoData)
        KZSummenEintragen(*pIoData, s);
    platform::GridModel& g = GrdSummen->cells();
    // Lives until the end of the method and so spans the new row count and all the cells written
    // below.
    platform::GridModel::Batch batch(g);
    g.setRows(int(s.zeilen.size()) + 1);
    for (int i = 0; i < s.zeilen.size(); ++i) {
        const TKZSummenZeile& z = s.zeilen.at(i);
        const int r = i + 1;
        // The last four columns, renovation and costs, are written as empty texts, which also
        // clears whatever stood there before.
        const std::array<QString, 9> texte{z.sKZ, z.sBeschreibung, z.sHR, z.sFlaeche, z.sUWert, {}, {}, {}, {}};
        for (int c = 0; c < int(texte.size()); ++c) {
            g.setCell(c, r, texte.at(size_t(c)));
            const QColor& farbe = SummenSpalten().at(size_t(c)).farbe;
            if (farbe.isValid())
                g.setCellColor(c, r, farbe);
        }
    }
}

void TFrmSummen::CBHiRiClick() {
    BildeKZSummen();
}

void TFrmSummen::BtnInfoClick() {
    platform::execModal(*pFrmInfo);
}

void TFrmSummen::BtnPrintClick() {
    platform::GridPrintOptions o;
    o.orientation = QPageLayout::Portrait;
    o.headerText = windowTitle();
    o.marginUnit = QPageLayout::Inch;
    // Left, top, right and bottom in inches: 0.05 is about 1.3 mm and 0.1 about 2.5 mm.
    o.margins = QMarginsF(0.05, 0.1, 0.05, 0.05);
    GrdSummen->print(o);
}

void TFrmSummen::BtnExitClick() {
    close();
}

// Only makes the columns and their panels visible and calculates nothing.
void TFrmSummen::ZeigeKosten() {
    PnlKosten->show();
    PnlGesamt->show();
    GrdSummen->setColWidth(7, iKostenBreite);
    GrdSummen->setColWidth(8, iKostenBreite);
}

void TFrmSummen::keyPressEvent(QKeyEvent* event) {
    // The dialog answers keys when they are released.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F1 || event->key() == Qt::Key_F2) {
        // Without this, QDialog would close on the press of Escape, before the release is handled
        // below.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmSummen::keyReleaseEvent(QKeyEvent* event) {
    // Ctrl must still be held when F2 is released; F2 alone is left to QDialog.
    if (event->key() == Qt::Key_Escape)
        BtnExitClick();
    else if (event->key() == Qt::Key_F1)
        BtnInfoClick();
    else if (event->key() == Qt::Key_F2 && event->modifiers().testFlag(Qt::ControlModifier))
        ZeigeKosten();
    else
        QDialog::keyReleaseEvent(event);
}

void TFrmSummen::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Platziere();
}

void TFrmSummen::Platziere() {
    // The lower limit keeps the grid at least 400 - 166 = 234 pixels high.
    const int iHoehe = std::max(height(), iMinHoehe);
    const int iGridHoehe = iHoehe - iUnterGrid;
    GrdSummen->setGeometry(iGridLinks, iGridOben, iGridBreite, iGridHoehe);
    // The caption panels stand over their column pairs (KZ, description and orientation first).
    const int iPaare = iGridLinks + 50 + 250 + 40 + 1;
    // iPaare is 40 + 50 + 250 + 40 + 1 = 381. Each panel covers two columns of 75, so the three
    // start at 381, 531 and 681.
    PnlIst->setGeometry(iPaare, iGridOben - 26, 150, 24);
    PnlSan->setGeometry(iPaare + 150, iGridOben - 26, 150, 24);
    PnlKosten->setGeometry(iPaare + 300, iGridOben - 26, 150, 24);
    const int y = iGridOben + iGridHoehe + 10;
    CBHiRi->move(iGridLinks, y + 2);
    // Stands under the two cost columns, at the same left edge and width as PnlKosten above them.
    PnlGesamt->setGeometry(iPaare + 300, y, 150, 24);
    // The buttons are set from right to left, starting at the grid's right edge, 852, with 8
    // pixels between them. At a width of 120 each, BtnExit stands at 732, BtnPrint at 604 and
    // BtnInfo at 476.
    int x = iGridLinks + iGridBreite;
    for (QPushButton* b : {BtnExit, BtnPrint, BtnInfo}) {
        x -= b->width();
        b->move(x, y + 40);
        x -= 8;
    }
}
