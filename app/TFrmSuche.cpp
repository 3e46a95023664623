/*
 * Searches the projects of one of two databases and reports the one picked through iAuswahl,
 * sProjektID and sProjektName. SucheVorbereiten stores the aliases and must come before any
 * search, because ProjekteSuchen picks its alias by the radio buttons each time. Every change of
 * text or database runs the whole search again: read all projects, match them in memory, then
 * refill the grid. The project ID travels in a grid column of its own, from which GrdZGDblClick
 * takes it back.
 */
#include "app/TFrmSuche.h"

#include "common/TBib.h"

#include "app/ProjektListe.h"
#include "app/FormEreignisse.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "schema/Spalten.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

using platform::Element;

namespace Spalte = Spalten::QOR_Daten;

TFrmSuche::TFrmSuche(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmSuche"));
    setWindowTitle(QStringLiteral("Projekt suchen..."));

    auto* v = new QVBoxLayout(this);
    GBSuche = Element<QGroupBox>(this, "GBSuche", QStringLiteral("Suchkriterien "));
    auto* kriterien = new QHBoxLayout(GBSuche);
    kriterien->addWidget(new QLabel(QStringLiteral("Projektname oder Nummer:"), GBSuche));
    EdSuche = Element<QLineEdit>(GBSuche, "EdSuche");
    TBib::SetzeLaenge(EdSuche, 50);
    kriterien->addWidget(EdSuche, 1);
    BtnSuche = Element<QPushButton>(GBSuche, "BtnSuche", QStringLiteral("Suchen"));
    BtnSuche->setToolTip(QStringLiteral("Projekte durchsuchen..."));
    // Enter in the search field presses this button. The two lower buttons give up autoDefault, as
    // otherwise they would become the default when focused.
    BtnSuche->setDefault(true);
    kriterien->addWidget(BtnSuche);
    v->addWidget(GBSuche);

    auto* datenbank = new QHBoxLayout;
    RBAktiv = Element<QRadioButton>(this, "RBAktiv", QStringLiteral("Aktive Datenbank"));
    RBAktiv->setChecked(true);
    RBInAktiv = Element<QRadioButton>(this, "RBInAktiv", QStringLiteral("Inaktive Datenbank"));
    datenbank->addWidget(RBAktiv);
    datenbank->addWidget(RBInAktiv);
    datenbank->addStretch(1);
    v->addLayout(datenbank);

    GrdZG = Element<platform::Grid>(this, "GrdZG");
    v->addWidget(GrdZG, 1);

    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Projekt öffnen"));
    BtnOk->setAutoDefault(false);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    BtnExit->setAutoDefault(false);
    unten->addWidget(BtnOk);
    unten->addWidget(BtnExit);
    v->addLayout(unten);

    PnlStatus = Element<QLabel>(this, "PnlStatus");
    PnlStatus->setFrameShape(QFrame::Panel);
    PnlStatus->setFrameShadow(QFrame::Sunken);
    v->addWidget(PnlStatus);
    RichteSpaltenEin();
    resize(GesamtBreite(GrdZG) + 48, 480);

    connect(BtnSuche, &QPushButton::clicked, this, &TFrmSuche::BtnSucheClick);
    connect(EdSuche, &QLineEdit::textChanged, this, [this] { EdSucheChange(); });
    // clicked comes only from the user, so the setChecked() calls in SucheVorbereiten start no
    // search. toggled would also fire for both buttons at each change.
    connect(RBAktiv, &QRadioButton::clicked, this, &TFrmSuche::RBAktivClick);
    connect(RBInAktiv, &QRadioButton::clicked, this, &TFrmSuche::RBInAktivClick);
    connect(GrdZG, &platform::Grid::cellDoubleClicked, this, [this] { GrdZGDblClick(); });
    connect(BtnOk, &QPushButton::clicked, this, &TFrmSuche::GrdZGDblClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmSuche::BtnExitClick);

    TastenVorschau(this, [this](int iTaste) { FormKeyUp(iTaste); });
}

// Names and aliases are stored before the search at the end, which already reads them. Running
// that search explicitly fills the list even though no text was typed.
void TFrmSuche::SucheVorbereiten(TBib* /*pBib*/, const QString& sAliasAktiv_, int iLeft, int iTop,
                                 const QString& sAktiveDB_, const QString& sInaktiveDB_,
                                 const QString& sAliasInaktiv_) {
    move(iLeft, iTop);
    sAliasAktiv = sAliasAktiv_;
    sAliasInaktiv = sAliasInaktiv_;
    sAktiveDB = sAktiveDB_;
    sInaktiveDB = sInaktiveDB_;
    RBAktiv->setText(sAktiveDB + QStringLiteral(" (aktive DB)"));
    RBInAktiv->setText(sInaktiveDB + QStringLiteral(" (inaktive DB)"));
    // Without a second database the choice is forced to the active one before the buttons vanish;
    // a hidden but checked RBInAktiv would still steer ProjekteSuchen to the inactive alias.
    if (sInaktiveDB.isEmpty()) {
        RBAktiv->setChecked(true);
        RBAktiv->hide();
        RBInAktiv->hide();
    }
    RichteSpaltenEin();
    ProjekteSuchen();
    sProjektID.clear();
}

// The order of the entries has to match the iSpalte constants. The fifth column has no heading and
// width 0, as it only carries the project ID.
void TFrmSuche::RichteSpaltenEin() {
    RichteProjektListeEin(GrdZG,
                          {QStringLiteral(" Projektnr."), QStringLiteral(" Projektname"),
                           QStringLiteral(" Datum"), QStringLiteral(" Dokumente"), QString()},
                          {111, 239, 115, 75, 0},
                          {QString(), QString(), QStringLiteral("00.00.0000"), QStringLiteral("0000")});
    RichteDokumentSpalteEin(GrdZG, iSpalteDokumente);
}

bool TFrmSuche::Passt(const QString& sSuche, const QString& sName, const QString& sNummer) {
    if (sSuche.isEmpty())
        return true;
    // Upper case by Unicode rules: "müller" finds "MÜLLER". The text is compared as it is typed;
    // no character has a meaning of its own.
    const QString s = sSuche.toUpper();
    // Upper-casing also turns "ß" into "SS", so "strasse" finds "Straße".
    return sName.toUpper().contains(s) || sNummer.toUpper().contains(s);
}

void TFrmSuche::ProjekteSuchen() {
    const QString sAlias = RBInAktiv->isChecked() ? sAliasInaktiv : sAliasAktiv;
    const QString sSuche = EdSuche->text();
    // Cut back to the heading first, so that after a failed read no rows of the previous search
    // can be chosen.
    GrdZG->setRows(1);
    // The PDF folder is listed once per search; the count for each row then comes from this
    // listing instead of another look at the disk.
    dokumente = TDokumentZaehler(PDFDateien(PDFArchivOrdner()));
    struct Treffer {
        QString sNummer, sName, sDatum, sID;
    };
    // Hits are collected before the grid is touched. The grid can then be sized in one go, and an
    // error halfway through the read leaves no partial list.
    std::vector<Treffer> treffer;
    try {
        // IDs grow with time: the newest project comes first. The search text never reaches the
        // statement; the rows are matched here.
        platform::db::Query q(sAlias,
                              platform::db::sqlText("SELECT",
                                                    QStringList{Spalte::ID, Spalte::PNummer,
                                                                Spalte::Projektname, Spalte::PDatum},
                                                    "FROM", Spalte::Tabelle, "ORDER BY", Spalte::ID, "DESC"));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            Treffer t{q.fieldText(Spalte::PNummer), q.fieldText(Spalte::Projektname), QString(), QString()};
            if (!Passt(sSuche, t.sName, t.sNummer))
                continue;
            // Date and ID are fetched only for rows that match.
            t.sDatum = q.fieldText(Spalte::PDatum);
            t.sID = q.fieldText(Spalte::ID);
            treffer.push_back(std::move(t));
        }
    } catch (const platform::db::DbError& e) {
        platform::showDbError(QStringLiteral("Fehler beim Lesen der Tabelle QOR_Daten !"), e.message(),
                              QStringLiteral("DB-Fehler"));
        return;
    }
    {
        // The batch object lives until the end of this block, so the batch is over before the
        // first row is selected below.
        const platform::GridModel::Batch stapel(GrdZG->cells());
        GrdZG->setRows(int(treffer.size()) + 1);
        // Row 0 is the heading, so grid row r shows hit r - 1: three hits make four rows, and row
        // 1 holds treffer[0].
        for (int r = 1; r <= int(treffer.size()); ++r) {
            const Treffer& t = treffer[size_t(r - 1)];
            GrdZG->setCell(iSpalteNummer, r, t.sNummer);
            GrdZG->setCell(iSpalteName, r, t.sName);
            GrdZG->setCell(iSpalteDatum, r, t.sDatum);
            GrdZG->setCell(iSpalteID, r, t.sID);
            SetzeDokumentZelle(GrdZG, iSpalteDokumente, r, ZaehleDokumente(t.sID));
        }
    }
    PnlStatus->setText(QStringLiteral("Anzahl der Projekte: ") + QString::number(treffer.size()));
    // Makes the first hit, the one with the highest ID, the current row, so "Projekt öffnen" works
    // without a click in the list.
    if (GrdZG->rows() > 1)
        GrdZG->selectCell(iSpalteName, 1);
}

std::int32_t TFrmSuche::ZaehleDokumente(const QString& sID) const {
    return dokumente.Anzahl(sID);
}

void TFrmSuche::BtnSucheClick() {
    ProjekteSuchen();
}

// Runs at each change of the text: typing "abc" reads the table three times, and clearing the
// field lists every project again.
void TFrmSuche::EdSucheChange() {
    ProjekteSuchen();
}

void TFrmSuche::RBAktivClick() {
    ProjekteSuchen();
}

void TFrmSuche::RBInAktivClick() {
    ProjekteSuchen();
}

void TFrmSuche::GrdZGDblClick() {
    // Reset first, so that both early returns below leave "nothing chosen" behind.
    iAuswahl = 0;
    if (GrdZG->rows() < 2)
        return;
    // A project of the inactive database is only explained, not taken; the dialog stays open for
    // another search.
    if (RBInAktiv->isChecked()) {
        platform::showMessage(
            QStringLiteral("Dieses Projekt befindet sich in der inaktiven Datenbank: ") + sInaktiveDB +
                QStringLiteral("\nWechseln Sie in der Projektverwaltung die Datenbank, um "
                               "damit zu arbeiten.\n\nProjektverwaltung->Bearbeiten->"
                               "Datenbank wechseln"),
            QStringLiteral("Information"), platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    // A current row below 1, meaning none or the heading, falls back to the first project: -1
    // gives 1, while 3 stays 3. Row 1 exists because of the check above.
    const int iZeile = std::max(1, GrdZG->currentGridRow());
    iAuswahl = 1;
    // Stored before accept() closes the dialog. The ID comes from the row itself, so it fits the
    // project even if the grid's order differs from that of the hits.
    sProjektID = GrdZG->cell(iSpalteID, iZeile);
    sProjektName = GrdZG->cell(iSpalteName, iZeile);
    accept();
}

void TFrmSuche::BtnExitClick() {
    // sProjektID and sProjektName are left as they are, so a caller has to go by iAuswahl.
    iAuswahl = 0;
    reject();
}

void TFrmSuche::FormKeyUp(int iTaste) {
    // A released key never leaves a choice standing; Escape also closes.
    iAuswahl = 0;
    if (iTaste == Qt::Key_Escape)
        reject();
}
