/*
 * Lists an outside service's pump proposals in a read-only grid of ten columns. The constructor
 * sets up headings, widths and buttons; SetzeVorschlaege then stores the text, and
 * FuelleVorschlagsGrid splits it with ZerlegeVorschlaege into one row per proposal. The dialog
 * closes through BtnExitClick as rejected.
 */
#include "editor/hydraulics/TFrmPumpen.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/hydraulics/Pumpenwahl.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Column widths in the order of asVorschlagKoepfe: the constructor reads both with the same index,
// so both must keep the ten entries that setCols(10) and the loop count on.
constexpr std::array<int, 10> aiBreiten{70, 90, 80, 80, 50, 50, 130, 130, 130, 130};

} // namespace

TFrmPumpen::TFrmPumpen(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FrmPumpen"));
    setWindowTitle(QStringLiteral("Auswahl einer geeigneten Pumpe..."));
    // No border icons: the list is left through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* l = new QVBoxLayout(this);
    GrdPumpen = Element<platform::Grid>(this, "GrdPumpen");
    GrdPumpen->setCols(10);
    GrdPumpen->setRows(1);
    for (int c = 0; c < 10; ++c) {
        GrdPumpen->setCell(c, 0, QString::fromUtf8(asVorschlagKoepfe[std::size_t(c)]));
        GrdPumpen->setColWidth(c, aiBreiten[std::size_t(c)]);
        GrdPumpen->setColReadOnly(c, true);
    }
    GrdPumpen->setGridRowHeight(0, 78);
    l->addWidget(GrdPumpen, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    // "Ok" takes nothing over and leaves the list open, as a double click on a proposal does.
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Ok"));
    // Auto-default is off on both buttons, so that Enter pressed in the grid triggers neither.
    BtnOk->setAutoDefault(false);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    BtnExit->setAutoDefault(false);
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnExit);
    l->addLayout(knoepfe);
    connect(BtnExit, &QPushButton::clicked, this, [this] { BtnExitClick(); });
    // The widths add up to 940, so the dialog opens 980 wide and follows a change of aiBreiten.
    int iBreite = 40;
    for (int b : aiBreiten)
        iBreite += b;
    resize(iBreite, 420);
    platform::centreOnScreen(*this);
}

void TFrmPumpen::SetzeVorschlaege(TBib* pBib, const QString& sText) {
    m_pBib = pBib;
    m_sVorschlaege = sText;
    FuelleVorschlagsGrid();
}

void TFrmPumpen::FuelleVorschlagsGrid() {
    const std::vector<std::array<QString, 10>> zeilen = ZerlegeVorschlaege(m_sVorschlaege);
    // Heading plus one row per proposal: three proposals give four rows, none leaves the heading
    // alone.
    GrdPumpen->setRows(1 + int(zeilen.size()));
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (int c = 0; c < 10; ++c)
            GrdPumpen->setCell(c, int(r) + 1, zeilen[r][std::size_t(c)]);
}

void TFrmPumpen::BtnExitClick() {
    reject();
}
