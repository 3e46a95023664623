/*
 * Lists the projects of the QOR_Daten table in a grid and hands the chosen row back to the caller
 * through iAuswahl, sAuswahlID and sAuswahlName. InitListe has to run before the list is of use,
 * because it sets the alias that both the query and the deletion work on. Each load rebuilds the
 * grid from the database, and the column with the project ID has to be filled because the
 * selection is read back from the grid cells, not from the query.
 */
#include "app/TFrmZulGeoeffnet.h"

#include "app/Historie.h"
#include "app/ProjektListe.h"
#include "app/FormEreignisse.h"

#include "common/ProjektSatz.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "schema/Spalten.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::Element;

namespace Spalte = Spalten::QOR_Daten;

TFrmZulGeoeffnet::TFrmZulGeoeffnet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmZulGeoeffnet"));
    setWindowTitle(QStringLiteral("Zuletzt geöffnete Projekte..."));

    auto* v = new QVBoxLayout(this);
    GrdZG = Element<platform::Grid>(this, "GrdZG");
    v->addWidget(GrdZG, 1);

    auto* unten = new QHBoxLayout;
    Label1 = Element<QLabel>(this, "Label1", QStringLiteral("=> Historie löschen"));
    Label1->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold; text-decoration: underline;"));
    Label1->setCursor(Qt::PointingHandCursor);
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Projekt öffnen"));
    // Enter presses this button and so opens the current row.
    BtnOk->setDefault(true);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    unten->addWidget(Label1);
    unten->addStretch(1);
    unten->addWidget(BtnOk);
    unten->addWidget(BtnExit);
    v->addLayout(unten);
    RichteSpaltenEin();
    resize(GesamtBreite(GrdZG) + 48, 420);

    connect(GrdZG, &platform::Grid::cellDoubleClicked, this, [this] { GrdZGDblClick(); });
    connect(BtnOk, &QPushButton::clicked, this, &TFrmZulGeoeffnet::GrdZGDblClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmZulGeoeffnet::BtnExitClick);

    TastenVorschau(this, [this](int iTaste) { FormKeyUp(iTaste); });
    // A QLabel has no clicked signal of its own, so the click is attached by a helper.
    BeiKlick(Label1, [this] { Label1Click(); });
}

void TFrmZulGeoeffnet::InitListe(TBib* /*pBib*/, const QString& sAlias_, int iTop, int iLeft) {
    move(iLeft, iTop);
    RichteSpaltenEin();
    sAlias = sAlias_;
    LadeHistorie();
    sAuswahlID.clear();
}

void TFrmZulGeoeffnet::RichteSpaltenEin() {
    RichteProjektListeEin(GrdZG,
                          {QStringLiteral(" Zuletzt geöffnet"), QStringLiteral(" Projektname"),
                           QStringLiteral(" Datum"), QStringLiteral(" Dokumente"), QString()},
                          {111, 239, 115, 75, 0},
                          {QStringLiteral(" vor 11 Monaten"), QString(),
                           QStringLiteral("00.00.0000 00:00:00"), QStringLiteral("0000")});
    RichteDokumentSpalteEin(GrdZG, iSpalteDokumente);
}

void TFrmZulGeoeffnet::LadeHistorie() {
    // Row 0 holds the headings and stays. Dropping the old rows first means that a query that
    // fails to open leaves an empty list instead of outdated entries.
    GrdZG->setRows(1);
    // Must be renewed before the loop, since ZaehleDokumente only looks into this counter.
    dokumente = TDokumentZaehler(PDFDateien(PDFArchivOrdner()));
    // Taken once, so that all ages in the list refer to the same moment.
    const QDateTime jetzt = platform::now();
    try {
        // TmStmp filters and sorts, while the date and age shown come from ZulBearb.
        platform::db::Query q(
            sAlias,
            platform::db::sqlText("SELECT", QStringList{Spalte::ID, Spalte::Projektname, Spalte::ZulBearb},
                                  "FROM", Spalte::Tabelle, "WHERE", Spalte::TmStmp, "<> :Leer ORDER BY",
                                  Spalte::TmStmp, "DESC"));
        q.bind(QStringLiteral(":Leer"), QString());
        q.open();
        const platform::GridModel::Batch stapel(GrdZG->cells());
        // One row more than records for the headings: 3 records give 4 rows, filled from 1 to 3.
        GrdZG->setRows(q.recordCount() + 1);
        int iZeile = 0;
        for (q.first(); !q.eof(); q.next()) {
            ++iZeile;
            const QString sID = q.fieldText(Spalte::ID);
            const QString sZulBearb = q.fieldText(Spalte::ZulBearb);
            GrdZG->setCell(iSpalteName, iZeile, q.fieldText(Spalte::Projektname));
            GrdZG->setCell(iSpalteDatum, iZeile, sZulBearb);
            GrdZG->setCell(iSpalteID, iZeile, sID);
            // Without ZulBearb a row keeps its name and ID and can still be chosen, but its age
            // and document cells are not filled.
            if (!sZulBearb.isEmpty()) {
                // A stored text that cannot be read as a moment gets no age; the list goes on.
                GrdZG->setCell(iSpalteAlter, iZeile, AlterText(sZulBearb, jetzt));
                SetzeDokumentZelle(GrdZG, iSpalteDokumente, iZeile, ZaehleDokumente(sID));
            }
        }
    } catch (const platform::db::DbError& e) {
        platform::showDbError(QStringLiteral("Fehler beim Lesen der Tabelle QOR_Daten !"), e.message(),
                              QStringLiteral("DB-Fehler"));
    }
    // Also reached after a database error, when there may be only the heading row.
    if (GrdZG->rows() > 1)
        GrdZG->selectCell(iSpalteName, 1);
}

std::int32_t TFrmZulGeoeffnet::ZaehleDokumente(const QString& sID) const {
    return dokumente.Anzahl(sID);
}

bool TFrmZulGeoeffnet::LoescheHistorie() {
    // A failure rolls back: the history stays whole.
    return platform::db::runInTransaction(
        sAlias, {QStringLiteral("Fehler beim Aktualisieren der Tabelle QOR_Daten !")}, [this] {
            // TmStmp has to be emptied too, as the list is filtered by it.
            LeereSpaltenAllerProjekte(sAlias, {Spalte::ZulBearb, Spalte::TmStmp});
        });
}

void TFrmZulGeoeffnet::GrdZGDblClick() {
    // Reset first, so that an empty list reports no choice and the dialog stays open.
    iAuswahl = 0;
    if (GrdZG->rows() < 2)
        return;
    // A current row of 0 (the headings) or -1 becomes 1, the newest project.
    const int iZeile = std::max(1, GrdZG->currentGridRow());
    iAuswahl = 1;
    sAuswahlID = GrdZG->cell(iSpalteID, iZeile);
    sAuswahlName = GrdZG->cell(iSpalteName, iZeile);
    // Comes last because it ends the dialog, after which the caller reads the selection.
    accept();
}

void TFrmZulGeoeffnet::Label1Click() {
    if (GrdZG->rows() < 2)
        return;
    if (platform::showMessage(QStringLiteral("Wollen Sie die Historie komplett löschen ?"),
                              QStringLiteral("Sicherheitsabfrage"), platform::Buttons::YesNo,
                              platform::Icon::Question) != platform::Answer::Yes)
        return;
    LoescheHistorie();
    // Reloads whatever the outcome, so after a rollback the entries appear again.
    LadeHistorie();
}

void TFrmZulGeoeffnet::BtnExitClick() {
    iAuswahl = 0;
    reject();
}

void TFrmZulGeoeffnet::FormKeyUp(int iTaste) {
    if (iTaste == Qt::Key_Escape) {
        iAuswahl = 0;
        reject();
    }
}
