/*
 * Lets the user move projects between a list of shown and a list of hidden ones, and writes the
 * result only on "Ok". InitListen must run first: it sets the alias that the queries and the
 * transaction use, and fills both grids through LadeListe. The arrow buttons only move rows
 * between the grids and set the move mark in a hidden column. BtnOkClick then walks through both
 * grids and writes the marked rows, the grid a row stands in deciding the value. Until then the
 * database is untouched, so leaving the dialog otherwise simply drops the moves.
 */
#include "app/TFrmAusblenden.h"

#include "app/ProjektListe.h"
#include "app/FormEreignisse.h"

#include "common/ProjektSatz.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "schema/Spalten.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Element;

namespace Spalte = Spalten::QOR_Daten;

namespace {

// Both lists get the same columns, so that Verschiebe can carry a row over cell by cell. Row 0 is
// the heading, hence one row means an empty list and data starts at row 1.
platform::Grid* Liste(QWidget* parent, const char* name, const QString& sKopf) {
    auto* g = Element<platform::Grid>(parent, name);
    g->setCols(3);
    g->setRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setCell(TFrmAusblenden::iSpalteName, 0, sKopf);
    g->setColWidth(TFrmAusblenden::iSpalteName, 250);
    g->setColWidth(TFrmAusblenden::iSpalteID, 0);
    g->setColWidth(TFrmAusblenden::iSpalteMarke, 0);
    return g;
}

QToolButton* Pfeil(QWidget* parent, const char* name, QStyle::StandardPixmap bild, const QString& sHinweis) {
    auto* b = Element<QToolButton>(parent, name);
    b->setIcon(parent->style()->standardIcon(bild));
    b->setToolTip(sHinweis);
    b->setMinimumSize(32, 32);
    return b;
}

} // namespace

TFrmAusblenden::TFrmAusblenden(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmAusblenden"));
    setWindowTitle(QStringLiteral("Projekt ausblenden / einblenden..."));

    auto* v = new QVBoxLayout(this);
    auto* listen = new QHBoxLayout;
    v->addLayout(listen, 1);
    GrdProjekt = Liste(this, "GrdProjekt", QStringLiteral(" Projekte, die angezeigt werden"));
    GrdProjektAus = Liste(this, "GrdProjektAus", QStringLiteral(" Projekte, die ausgeblendet werden"));
    auto* mitte = new QVBoxLayout;
    SpeedButton2 = Pfeil(this, "SpeedButton2", QStyle::SP_ArrowRight, QStringLiteral("Projekt ausblenden"));
    SpeedButton1 = Pfeil(this, "SpeedButton1", QStyle::SP_ArrowLeft, QStringLiteral("Projekt einblenden"));
    mitte->addStretch(1);
    mitte->addWidget(SpeedButton2);
    mitte->addSpacing(12);
    mitte->addWidget(SpeedButton1);
    mitte->addStretch(1);
    listen->addWidget(GrdProjekt, 1);
    listen->addLayout(mitte);
    listen->addWidget(GrdProjektAus, 1);

    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Ok"));
    BtnOk->setDefault(true);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    unten->addWidget(BtnOk);
    unten->addWidget(BtnExit);
    v->addLayout(unten);
    resize(620, 440);

    connect(SpeedButton2, &QToolButton::clicked, this, &TFrmAusblenden::SpeedButton2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrmAusblenden::SpeedButton1Click);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmAusblenden::BtnOkClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmAusblenden::BtnExitClick);

    // The preview reports releases in any control present now, so the call stands after the
    // controls have been made.
    TastenVorschau(this, [this](int iTaste) { FormKeyUp(iTaste); });
}

void TFrmAusblenden::InitListen(TBib* /*pBib*/, const QString& sAlias_) {
    // The right list keeps the grid's defaults: what is typed there is only shown.
    for (int c : {iSpalteName, iSpalteID}) {
        GrdProjekt->setColReadOnly(c, true);
        GrdProjekt->setColAlignment(c, Qt::AlignCenter);
    }
    sAlias = sAlias_;
    // Loading needs the alias just stored, and the sort needs the loaded rows.
    LadeAngezeigteProjekte();
    LadeAusgeblendeteProjekte();
    SortiereNachName(GrdProjekt, iSpalteName);
}

void TFrmAusblenden::LadeAngezeigteProjekte() {
    LadeListe(GrdProjekt, false);
}

void TFrmAusblenden::LadeAusgeblendeteProjekte() {
    LadeListe(GrdProjektAus, true);
}

void TFrmAusblenden::LadeListe(platform::Grid* pListe, bool bAusgeblendet) {
    // Only the heading stays. Reloading also drops the move marks, and with them the moves not yet
    // saved in this list.
    pListe->setRows(1);
    // The tree shows exactly the projects with an empty mark; every other mark counts as hidden,
    // so that each project can be reached from one of the lists.
    using platform::db::sqlText;
    // A missing mark (NULL) counts as shown and has to be asked for by name, since in SQL a
    // comparison with NULL is never true: "= :Leer" alone would leave such projects out of both
    // lists.
    const QString sSql =
        bAusgeblendet ? sqlText("SELECT", Spalte::ID, ",", Spalte::Projektname, "FROM", Spalte::Tabelle,
                                "WHERE", Spalte::Ausblenden, "<> :Leer")
                      : sqlText("SELECT", Spalte::ID, ",", Spalte::Projektname, "FROM", Spalte::Tabelle,
                                "WHERE", Spalte::Ausblenden, "= :Leer OR", Spalte::Ausblenden, "IS NULL");
    try {
        platform::db::Query q(sAlias, sSql);
        q.bind(QStringLiteral(":Leer"), QString());
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            // The old row count is the index of the new last row: with the heading alone it is 1,
            // the first data row.
            const int iZeile = pListe->rows();
            pListe->setRows(iZeile + 1);
            pListe->setCell(iSpalteName, iZeile, q.fieldText(Spalte::Projektname));
            pListe->setCell(iSpalteID, iZeile, q.fieldText(Spalte::ID));
            pListe->setCell(iSpalteMarke, iZeile, QString());
        }
    } catch (const platform::db::DbError& e) {
        platform::showDbError(QStringLiteral("Fehler beim Lesen in DB !"), e.message(),
                              QStringLiteral("DB-Fehler"));
    }
    if (pListe->rows() > 1)
        pListe->selectCell(iSpalteName, 1);
}

void TFrmAusblenden::SetzeAusblenden(const QString& sID, const QString& sMarke) {
    // Only a project with exactly one row is marked: an identifier on several rows is left alone.
    TQOR_DatenZeile p;
    p.sID = sID;
    p.sAusblenden = sMarke;
    // The column list limits the write to the mark; the ID in the record tells which project is
    // meant.
    SchreibeProjektSatz(sAlias, p, {Spalte::Ausblenden});
}

// Moves the current row to the other list in the grids alone. The row is copied before it is
// removed from the source, since removing it shifts the rows below.
void TFrmAusblenden::Verschiebe(platform::Grid* pQuelle, platform::Grid* pZiel) {
    if (pQuelle->rows() < 2)
        return;
    // Row 0 is the heading and must not be moved; when no data row is current, the first one is
    // taken.
    const int iZeile = std::max(1, pQuelle->currentGridRow());
    const QString sID = pQuelle->cell(iSpalteID, iZeile);
    const int iNeu = pZiel->rows();
    pZiel->setRows(iNeu + 1);
    pZiel->setCell(iSpalteName, iNeu, pQuelle->cell(iSpalteName, iZeile));
    pZiel->setCell(iSpalteID, iNeu, sID);
    // The mark is set on every move, also on one that brings a project back. Such a row is written
    // on "Ok" too, with the value of the list it ended in.
    pZiel->setCell(iSpalteMarke, iNeu, QStringLiteral("x"));
    EntferneZeile(pQuelle, iZeile);
    SortiereNachName(pZiel, iSpalteName);
    // The moved project is the current one of its new list: a move made by mistake is undone
    // with the other button.
    pZiel->selectCell(iSpalteName, pZiel->findRow(iSpalteID, sID));
}

void TFrmAusblenden::SpeedButton2Click() {
    Verschiebe(GrdProjekt, GrdProjektAus);
}

void TFrmAusblenden::SpeedButton1Click() {
    Verschiebe(GrdProjektAus, GrdProjekt);
}

void TFrmAusblenden::BtnOkClick() {
    // A second click while the transaction runs must not start another one.
    BtnOk->setEnabled(false);
    // Every moved project or none: a failure leaves all marks as they were.
    platform::db::runInTransaction(sAlias, {QStringLiteral("Fehler beim Speichern in DB !")}, [this] {
        // Rows that were not moved are skipped, so their stored marks stay as they are. A project
        // moved from left to right carries "x" in the right list and is written as hidden; the
        // same cell value in the left list leads to an empty mark.
        const auto schreibe = [this](platform::Grid* pListe, const QString& sMarke) {
            for (int r = 1; r < pListe->rows(); ++r)
                if (pListe->cell(iSpalteMarke, r) == QLatin1String("x"))
                    SetzeAusblenden(pListe->cell(iSpalteID, r), sMarke);
        };
        schreibe(GrdProjekt, QString());
        schreibe(GrdProjektAus, QStringLiteral("x"));
    });
    BtnOk->setEnabled(true);
    accept();
}

void TFrmAusblenden::BtnExitClick() {
    reject();
}

void TFrmAusblenden::FormKeyUp(int iTaste) {
    if (iTaste == Qt::Key_Escape)
        reject();
}
