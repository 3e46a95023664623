/*
 * A dialog that turns a list of circuits into a choice text of up to three numbered entries. The
 * caller fills it with InitAuswahlDruck after construction, runs it and then reads iErgebnis and
 * sAuswahl. Rows are copied from GrdHK to GrdHKAus, whose rows are renumbered when one is taken
 * out. Row 0 of both grids is the title, so data starts at row 1 and rows() == 1 means an empty
 * list.
 */
#include "editor/documents/TFrmAuswahlDruck.h"

#include "editor/documents/VdzWerte.h"
#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using platform::Element;

namespace {

constexpr int iMaxKreise = 3;

// Width 0 hides the column while its cells can still be read, which is how the circuits' numbers
// travel through both grids unseen.
void Spalte(platform::Grid* g, int c, const QString& sTitel, int iBreite) {
    g->setCell(c, 0, sTitel);
    g->setColWidth(c, iBreite);
    g->setColHidden(c, iBreite == 0);
    g->setColReadOnly(c, true);
}

} // namespace

TFrmAuswahlDruck::TFrmAuswahlDruck(QWidget* pEigentuemer)
    : QDialog(pEigentuemer, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmAuswahlDruck"));
    setWindowTitle(QStringLiteral("Bitte bis zu 3 Heizkreise für den Druck auswählen."));
    platform::setColor(this, QColor(242, 242, 242));

    GrdHK = Element<platform::Grid>(this, "GrdHK");
    GrdHK->setCols(2);
    GrdHK->setRows(1);
    GrdHKAus = Element<platform::Grid>(this, "GrdHKAus");
    GrdHKAus->setCols(3);
    GrdHKAus->setRows(1);
    for (platform::Grid* g : {GrdHK, GrdHKAus}) {
        g->verticalHeader()->hide();
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    BtnAus = Element<QToolButton>(this, "BtnAus");
    BtnAus->setText(QStringLiteral(">"));
    BtnAus->setToolTip(QStringLiteral("Heizkreis für den Druck auswählen"));
    BtnZurueck = Element<QToolButton>(this, "BtnZurueck");
    BtnZurueck->setText(QStringLiteral("<"));
    BtnZurueck->setToolTip(QStringLiteral("Heizkreis aus der Auswahl nehmen"));
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Ok"));
    BtnOk->setDefault(true);

    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    h->addWidget(GrdHK, 5);
    auto* mitte = new QVBoxLayout;
    mitte->addStretch(1);
    mitte->addWidget(BtnAus);
    mitte->addWidget(BtnZurueck);
    mitte->addStretch(1);
    h->addLayout(mitte);
    h->addWidget(GrdHKAus, 7);
    v->addLayout(h, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(BtnOk);
    v->addLayout(unten);
    resize(657, 384);
    platform::centreOnScreen(*this);

    connect(BtnAus, &QToolButton::clicked, this, &TFrmAuswahlDruck::BtnAusClick);
    connect(BtnZurueck, &QToolButton::clicked, this, &TFrmAuswahlDruck::BtnZurueckClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmAuswahlDruck::BtnOkClick);
}

TFrmAuswahlDruck::~TFrmAuswahlDruck() = default;

void TFrmAuswahlDruck::InitAuswahlDruck(const QString& sAliasDB, const QString& sPjID) {
    Spalte(GrdHK, 0, QStringLiteral(" Verfügbare Heizkreise"), 220);
    Spalte(GrdHK, 1, {}, 0);
    Spalte(GrdHKAus, 0, QStringLiteral(" Ausgewählte Heizkreise"), 220);
    Spalte(GrdHKAus, 1, {}, 0);
    Spalte(GrdHKAus, 2, QStringLiteral("Spalte im Druck"), 85);
    // The title whole with the fonts of this system.
    GrdHKAus->setColWidth(2, std::max(85, GrdHKAus->contentWidth(2, 0, 0)));
    sAlias = sAliasDB;
    sProjektID = sPjID;
    // Back to the title row first, so that a failed read leaves an empty list and not the rows of
    // an earlier call.
    GrdHK->setRows(1);
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Lesen in DB !")}, [&] {
        const QList<TQOR_VolumenZeile> kreise = LeseVdzKreise(sAlias, sProjektID);
        GrdHK->setRows(int(kreise.size()) + 1);
        for (int n = 1; n <= kreise.size(); ++n) {
            GrdHK->setCell(0, n, kreise.at(n - 1).sHKName);
            // The number is the circuit's place in the list just read, not a stored key, so it
            // holds only as long as the order of that list does.
            GrdHK->setCell(1, n, VdzNummer(n));
        }
    });
    if (GrdHK->rows() > 1)
        GrdHK->selectCell(0, 1);
}

void TFrmAuswahlDruck::BtnAusClick() {
    const int r = GrdHK->currentGridRow();
    // Three chosen circuits make rows() 4, so a fourth is turned away without a message; r below 1
    // is the title row or no selection.
    if (r < 1 || GrdHKAus->rows() > iMaxKreise)
        return;
    const QString sName = GrdHK->cell(0, r), sNummer = GrdHK->cell(1, r);
    // A circuit is a duplicate when name and number both match, so two circuits of the same name
    // can both be chosen.
    for (int i = 1; i < GrdHKAus->rows(); ++i)
        if (GrdHKAus->cell(0, i) == sName && GrdHKAus->cell(1, i) == sNummer)
            return;
    const int n = GrdHKAus->appendRow();
    GrdHKAus->setCell(0, n, sName);
    GrdHKAus->setCell(1, n, sNummer);
    GrdHKAus->setCell(2, n, QLatin1Char('#') + QString::number(n));
    GrdHKAus->selectCell(0, n);
}

void TFrmAuswahlDruck::BtnZurueckClick() {
    const int r = GrdHKAus->currentGridRow();
    if (r < 1)
        return;
    GrdHKAus->deleteRow(r);
    // The rows behind the deleted one have moved up: taking out #1 of three leaves #2 and #3,
    // which must become #1 and #2 before OK reads them.
    Nummeriere();
    if (GrdHKAus->rows() > 1)
        GrdHKAus->selectCell(0, std::min(r, GrdHKAus->rows() - 1));
}

void TFrmAuswahlDruck::Nummeriere() {
    for (int i = 1; i < GrdHKAus->rows(); ++i)
        GrdHKAus->setCell(2, i, QLatin1Char('#') + QString::number(i));
}

void TFrmAuswahlDruck::BtnOkClick() {
    // Cleared first, because a refused OK leaves the dialog open and the next press must not build
    // on text from an earlier one.
    sAuswahl.clear();
    const int iAnzahl = GrdHKAus->rows() - 1;
    for (int i = 1; i <= iAnzahl; ++i)
        sAuswahl += GrdHKAus->cell(1, i) + GrdHKAus->cell(2, i) + QLatin1Char('.');
    if (iAnzahl < 1 || iAnzahl > iMaxKreise) {
        platform::showMessage(QStringLiteral("Bitte 1-3 Heizkreise auswählen !"), QStringLiteral("Hinweis"),
                              platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    // Set before accept(), since the caller judges the dialog by iErgebnis and not by its return
    // value.
    iErgebnis = 1;
    accept();
}

void TFrmAuswahlDruck::FormKeyUp(int iTaste) {
    if (iTaste == Qt::Key_Escape)
        close();
}

void TFrmAuswahlDruck::keyReleaseEvent(QKeyEvent* event) {
    FormKeyUp(event->key());
    QDialog::keyReleaseEvent(event);
}
