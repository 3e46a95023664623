#include "app/ProjektListe.h"

#include "platform/ui/Grid.h"

#include <QApplication>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace {

// Draws a cell's picture at its right edge, the text centred in the rest.
class TBildRechts : public QStyledItemDelegate {
public:
    explicit TBildRechts(QObject* parent)
        : QStyledItemDelegate(parent), symbol(QApplication::style()->standardIcon(QStyle::SP_FileIcon)) {}

    // Made once per list: looking the symbol up per row would cost more than the row.
    const QIcon symbol;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationPosition = QStyleOptionViewItem::Right;
        option->decorationAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

} // namespace

void RichteProjektListeEin(platform::Grid* pListe, const QStringList& slKopf, const QList<int>& breiten) {
    pListe->setCols(int(slKopf.size()));
    pListe->setRows(1);
    pListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int c = 0; c < slKopf.size(); ++c) {
        pListe->setCell(c, 0, slKopf.at(c));
        pListe->setColWidth(c, c < breiten.size() ? breiten.at(c) : 0);
        pListe->setColReadOnly(c, true);
    }
}

bool NameVor(const QString& a, const QString& b) {
    const int c = QString::localeAwareCompare(a.toLower(), b.toLower());
    return c != 0 ? c < 0 : QString::localeAwareCompare(a, b) < 0;
}

void SortiereNachName(platform::Grid* pListe, int iSpalte) {
    std::vector<QStringList> zeilen;
    for (int r = 1; r < pListe->rows(); ++r) {
        QStringList z;
        for (int c = 0; c < pListe->cols(); ++c)
            z << pListe->cell(c, r);
        zeilen.push_back(z);
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), [iSpalte](const QStringList& a, const QStringList& b) {
        return NameVor(a.at(iSpalte), b.at(iSpalte));
    });
    for (int r = 1; r < pListe->rows(); ++r)
        for (int c = 0; c < pListe->cols(); ++c)
            pListe->setCell(c, r, zeilen.at(r - 1).at(c));
}

void EntferneZeile(platform::Grid* pListe, int iZeile) {
    if (iZeile >= 1 && iZeile < pListe->rows())
        pListe->removeRow(iZeile - 1);
}

void RichteDokumentSpalteEin(platform::Grid* pListe, int iSpalte) {
    pListe->setItemDelegateForColumn(iSpalte, new TBildRechts(pListe));
    pListe->setColAlignment(iSpalte, Qt::AlignCenter);
}

void SetzeDokumentZelle(platform::Grid* pListe, int iSpalte, int iZeile, int iAnzahl) {
    pListe->setCell(iSpalte, iZeile, iAnzahl > 0 ? QString::number(iAnzahl) : QString());
    const auto* pDelegate = dynamic_cast<const TBildRechts*>(pListe->itemDelegateForColumn(iSpalte));
    if (QTableWidgetItem* it = pListe->item(iZeile - 1, iSpalte); it && pDelegate)
        it->setIcon(iAnzahl > 0 ? pDelegate->symbol : QIcon());
}

bool HatDokumentSymbol(const platform::Grid* pListe, int iSpalte, int iZeile) {
    const QTableWidgetItem* it = pListe->item(iZeile - 1, iSpalte);
    return it && !it->icon().isNull();
}
