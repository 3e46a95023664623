#include "app/ProjektListe.h"

#include "platform/ui/Grid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace {

// The document symbol drawn at the right of a cell of the given size; the grid draws a cell's
// picture over the whole cell and its text on top.
QImage DokumentBild(const QSize& zelle) {
    QImage bild(zelle, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    const int iSeite = std::min(16, std::max(1, zelle.height() - 4));
    const QPixmap symbol = QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(iSeite, iSeite);
    QPainter p(&bild);
    p.drawPixmap(zelle.width() - iSeite - 3, (zelle.height() - iSeite) / 2, symbol);
    return bild;
}

} // namespace

void RichteProjektListeEin(platform::Grid* pListe, const QStringList& slKopf, const QList<int>& breiten,
                           const QStringList& slMuster) {
    pListe->setCols(int(slKopf.size()));
    pListe->setRows(1);
    pListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QFontMetrics kopf(pListe->horizontalHeader()->font());
    const QFontMetrics zelle(pListe->font());
    for (int c = 0; c < slKopf.size(); ++c) {
        pListe->setCell(c, 0, slKopf.at(c));
        int iBreite = c < breiten.size() ? breiten.at(c) : 0;
        // A shown column keeps its heading and its longest usual text readable with the fonts here.
        if (iBreite > 0) {
            iBreite = std::max(iBreite, kopf.horizontalAdvance(slKopf.at(c)) + 16);
            if (c < slMuster.size())
                iBreite = std::max(iBreite, zelle.horizontalAdvance(slMuster.at(c)) + 12);
        }
        pListe->setColWidth(c, iBreite);
        pListe->setColReadOnly(c, true);
    }
}

int GesamtBreite(const platform::Grid* pListe) {
    int iBreite = 0;
    for (int c = 0; c < pListe->cols(); ++c)
        iBreite += pListe->colWidth(c);
    return iBreite;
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
    pListe->deleteRow(iZeile);
}

void RichteDokumentSpalteEin(platform::Grid* pListe, int iSpalte) {
    pListe->setColAlignment(iSpalte, Qt::AlignCenter);
}

void SetzeDokumentZelle(platform::Grid* pListe, int iSpalte, int iZeile, int iAnzahl) {
    pListe->setCell(iSpalte, iZeile, iAnzahl > 0 ? QString::number(iAnzahl) : QString());
    if (iAnzahl <= 0) {
        pListe->setPicture(iSpalte, iZeile, QImage());
        return;
    }
    // Made once per cell size and shared by every row (QImage shares its data): drawing the
    // symbol for each of thousands of rows would cost more than the row.
    static QImage bild;
    const QSize zelle(pListe->colWidth(iSpalte), pListe->defaultRowHeight());
    if (bild.size() != zelle)
        bild = DokumentBild(zelle);
    pListe->setPicture(iSpalte, iZeile, bild);
}

bool HatDokumentSymbol(const platform::Grid* pListe, int iSpalte, int iZeile) {
    return !pListe->picture(iSpalte, iZeile).isNull();
}
