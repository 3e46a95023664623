/*
 * Builds the button bar that pages put beside a grid of rows, and carries out the bar's up and
 * down moves. BaueZeilenknoepfe makes its six buttons through Leistenknopf, so a page's extra
 * button gets the same treatment. A move swaps two rows and then renumbers the whole column; the
 * storing variant wraps that move and undoes both effects when the store fails.
 */
#include "editor/frame/Zeilenknoepfe.h"

#include "common/Laufnummer.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <utility>

QPushButton* Leistenknopf(QWidget* pEltern, QBoxLayout* pLeiste, const char* sName, const QString& sText,
                          const TLeistenArt& art, const QString& sHinweis) {
    auto* b = platform::Element<QPushButton>(pEltern, sName, sText);
    b->setToolTip(sHinweis);
    // Before the width: an auto-default button may be drawn wider.
    if (art.bOhneEnter)
        b->setAutoDefault(false);
    b->setMinimumWidth(b->sizeHint().width());
    pLeiste->addWidget(b);
    return b;
}

QList<QPushButton*> BaueZeilenknoepfe(QWidget* pEltern, QBoxLayout* pLeiste,
                                      const TZeilenknopfMitglieder& knoepfe, const TZeilenknopfNamen& namen,
                                      const TLeistenArt& art) {
    const QString sKeiner;
    // The order here must match that of knoepfe and namen, since the loop pairs all three by
    // index.
    const std::array<std::pair<QString, QString>, 6> titel{{
        {QStringLiteral("einfügen"), art.bTastenHinweise ? QStringLiteral("F8") : sKeiner},
        {QStringLiteral("kopieren"), art.bTastenHinweise ? QStringLiteral("F10") : sKeiner},
        {QStringLiteral("löschen"), sKeiner},
        {QStringLiteral("hoch"), sKeiner},
        {QStringLiteral("runter"), sKeiner},
        {QStringLiteral("übernehm."), sKeiner},
    }};
    QList<QPushButton*> alle;
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
        QPushButton* b = Leistenknopf(pEltern, pLeiste, namen[i], titel[i].first, art, titel[i].second);
        // Writes through the reference into the page's own pointer member.
        knoepfe[i].get() = b;
        alle.append(b);
    }
    return alle;
}

bool VerschiebeZeile(platform::Grid& grid, int iNrSpalte, int iSchritt) {
    const int r = grid.currentGridRow();
    const int iZiel = r + iSchritt;
    // Row 0 is not a data row: with rows() at 4 the movable rows are 1 to 3, so row 3 down (target
    // 4) and row 1 up (target 0) are refused before anything changes.
    if (r < 1 || r >= grid.rows() || iZiel < 1 || iZiel >= grid.rows())
        return false;
    grid.swapRows(r, iZiel);
    SetzeLaufnummern(grid, iNrSpalte);
    return true;
}

bool VerschiebeUndSpeichere(platform::Grid& grid, int iNrSpalte, int iSchritt,
                            const std::function<bool()>& speichere) {
    // The boxes of a failed store come once the grid shows the stored order again.
    const platform::DbErrorsHeld boxen;
    // Row and numbers are read before the move, because the move shifts the current row and
    // overwrites every number.
    const int r = grid.currentGridRow();
    QStringList slNummern;
    for (int i = 1; i < grid.rows(); ++i)
        slNummern << grid.cell(iNrSpalte, i);
    if (!VerschiebeZeile(grid, iNrSpalte, iSchritt))
        return false;
    if (speichere())
        return true;
    // The current cell goes back with its row.
    grid.swapRows(r + iSchritt, r);
    // Swapping back returns the rows but not their old numbers, which may have been empty or
    // equal, so each is rewritten; entry i - 1 belongs to row i.
    for (int i = 1; i < grid.rows() && i <= slNummern.size(); ++i)
        grid.setCell(iNrSpalte, i, slNummern.at(i - 1));
    return false;
}

void SetzeLaufnummern(platform::Grid& grid, int iNrSpalte, int iAb) {
    // Clamped to 1 so that a smaller iAb never writes a number into row 0.
    for (int i = std::max(1, iAb); i < grid.rows(); ++i)
        grid.setCell(iNrSpalte, i, LfdNrText(i));
}
