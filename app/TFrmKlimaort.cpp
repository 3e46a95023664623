/*
 * Fills a grid with climate stations read from a database and hands the chosen row back as text in
 * public fields. KlimaortVorbereiten has to run first, since it supplies the alias and the table
 * choice that KlimaorteLaden works with. From then on, editing or leaving the postcode filter
 * reads the table again, or empties the list when the filter is empty. Row 0 of the grid is the
 * heading, so stations start at row 1.
 */
#include "app/TFrmKlimaort.h"

#include "app/Klimatabellen.h"

#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/ui/Grid.h"
#include "platform/sys/Messages.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using platform::Element;

namespace {

// Pixel widths in grid order: postcode, town, federal state, temperature, height, climate zone.
// The temperature and, for DIN, the town and state widths are replaced later.
constexpr int iBreiten[6] = {53, 128, 110, 97, 52, 79};

} // namespace

TFrmKlimaort::TFrmKlimaort(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmKlimaort"));
    setWindowTitle(QStringLiteral("Auswahl des Klimaortes..."));

    auto* v = new QVBoxLayout(this);
    GrdKO = Element<platform::Grid>(this, "GrdKO");
    GrdKO->setCols(6);
    GrdKO->setRows(1);
    GrdKO->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdKO->horizontalHeader()->setMinimumHeight(36);
    for (int c = 0; c < 6; ++c)
        GrdKO->setColWidth(c, iBreiten[c]);
    v->addWidget(GrdKO, 1);

    auto* unten = new QHBoxLayout;
    Label1 = Element<QLabel>(this, "Label1", QStringLiteral("PLZ-Filter: "));
    EdPLZFilter = Element<QLineEdit>(this, "EdPLZFilter");
    EdPLZFilter->setMaximumWidth(60);
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Ok"));
    BtnOk->setDefault(true);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    unten->addWidget(Label1);
    unten->addWidget(EdPLZFilter);
    unten->addStretch(1);
    unten->addWidget(BtnOk);
    unten->addWidget(BtnExit);
    v->addLayout(unten);
    resize(580, 420);

    // The filter's characters and length: the window's number field.
    TBib::SetzeZahlenFelder(this, QStringLiteral("TFrmKlimaort"));
    connect(EdPLZFilter, &QLineEdit::textChanged, this, [this] { EdPLZFilterChange(); });
    platform::onExit(EdPLZFilter, [this] { EdPLZFilterExit(); });
    connect(GrdKO, &platform::Grid::cellDoubleClicked, this, &TFrmKlimaort::GrdKODblClick);
    // Ok and the double click share one handler, which goes by the grid's current row and not by
    // the cell that was clicked.
    connect(BtnOk, &QPushButton::clicked, this, &TFrmKlimaort::GrdKODblClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmKlimaort::BtnExitClick);

    // Key preview: the dialog sees every key released in one of its controls.
    installEventFilter(this);
    // Only controls that exist at this point get the filter, so the loop has to stay behind the
    // creation of the last one.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// The order counts: the filter text is set while bFormBereit is still false, so the change signal
// only empties the list instead of querying before the alias is known. The list is then loaded
// once explicitly, and only afterwards does typing trigger a load.
void TFrmKlimaort::KlimaortVorbereiten(TBib* pBib_, const QString& sPLZ, const QString& sAlias, int iLeft,
                                       int iTop, bool bDIN_) {
    move(iLeft, iTop);
    bDIN = bDIN_;
    const QStringList kopf{QStringLiteral(" PLZ"),
                           QStringLiteral(" Stadt"),
                           QStringLiteral(" Bundesland"),
                           QStringLiteral(" Außentemperatur \n            [°C]"),
                           QStringLiteral("   Höhe \n     [m]"),
                           QStringLiteral("   Klimazone")};
    for (int c = 0; c < 6; ++c) {
        GrdKO->setCell(c, 0, kopf.at(c));
        GrdKO->setColReadOnly(c, true);
    }
    for (int c : {3, 4, 5})
        GrdKO->setColAlignment(c, Qt::AlignCenter);
    // The temperature heading stays readable with wider fonts than the designed one.
    const int iBreiteTemp = GrdKO->horizontalHeader()->fontMetrics().horizontalAdvance(
                                kopf.at(3).section(QLatin1Char('\n'), 0, 0)) +
                            12;
    // At least the designed 97 pixels, more if the first heading line plus 12 pixels is wider: a
    // text of 110 gives 122.
    GrdKO->setColWidth(3, std::max(iBreiten[3], iBreiteTemp));
    // Only the start of the postcode is used, so that neighbouring stations are listed too:
    // "80331" becomes "803".
    EdPLZFilter->setText(sPLZ.left(3));
    sAliasMain = sAlias;
    pBib = pBib_;
    KlimaorteLaden();
    bFormBereit = true;
}

void TFrmKlimaort::KlimaorteLaden() {
    const QString sFilter = EdPLZFilter->text();
    using platform::db::sqlText;
    // Table and column names both come from this description, so the loop below serves either
    // station table unchanged.
    const TKlimaTabelle& k = KlimaTabelle(bDIN);
    QString sSql = sqlText("SELECT * FROM", k.tabelle, "ORDER BY", k.plz);
    if (bDIN) {
        // The filter is bound as data: a typed '%' or '_' is no pattern.
        sSql = sqlText("SELECT * FROM", k.tabelle, "WHERE substr(", k.plz,
                       ", 1, :Laenge) = :Praefix ORDER BY", k.plz);
        // The DIN list gives the federal state no width and the town nearly the 128 + 110 pixels
        // the two had together.
        GrdKO->setColWidth(2, 0);
        GrdKO->setColWidth(1, 230);
    }
    // Emptied before the query, so a read that fails at the start leaves no stations of the
    // previous filter behind.
    ListeLeeren();
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Lesen in DB !")}, [&] {
        platform::db::Query q(sAliasMain, sSql);
        if (bDIN) {
            q.bind(QStringLiteral(":Laenge"), int(sFilter.size()));
            q.bind(QStringLiteral(":Praefix"), sFilter);
        }
        q.open();
        // Compares the first n characters. With "80", n is 2 and "80331" stays while "81541" is
        // skipped; a stored postcode shorter than the filter does not match. Without DIN this is
        // the only filtering, as the statement then reads the whole table.
        const qsizetype n = sFilter.size();
        for (q.first(); !q.eof(); q.next()) {
            const QString sPLZ = q.fieldText(k.plz);
            if (sPLZ.left(n) != sFilter.left(n))
                continue;
            const int iZeile = GrdKO->rows();
            GrdKO->setRows(iZeile + 1);
            GrdKO->setCell(0, iZeile, sPLZ);
            GrdKO->setCell(1, iZeile, q.fieldText(k.stadt));
            GrdKO->setCell(2, iZeile, Bundesland(q.fieldText(k.bundesland)));
            GrdKO->setCell(3, iZeile, q.fieldText(k.aussentemp));
            GrdKO->setCell(4, iZeile, q.fieldText(k.hoehe));
            GrdKO->setCell(5, iZeile, q.fieldText(k.klimazone));
        }
        q.close();
    });
    // The first station is the current row, as Ok takes the current row.
    if (GrdKO->rows() > 1)
        GrdKO->selectCell(0, 1);
}

void TFrmKlimaort::ListeLeeren() {
    // One row remains: the heading.
    GrdKO->setRows(1);
}

void TFrmKlimaort::EdPLZFilterChange() {
    if (bFormBereit && !EdPLZFilter->text().isEmpty())
        KlimaorteLaden();
    else
        ListeLeeren();
}

// Does not ask bFormBereit and reads again even if the text is unchanged, which puts the current
// row back on the first station.
void TFrmKlimaort::EdPLZFilterExit() {
    if (!EdPLZFilter->text().isEmpty())
        KlimaorteLaden();
    else
        ListeLeeren();
}

void TFrmKlimaort::GrdKODblClick() {
    // Without a station row there is nothing to take (the heading is no station).
    const int iZeile = GrdKO->currentGridRow();
    if (iZeile < 1 || iZeile >= GrdKO->rows())
        return;
    // Result and values are set before accept() ends the dialog. The values are the grid's texts,
    // so the temperature is handed over as text and not as a number.
    iErgebnis = 1;
    sKlimaOrt = GrdKO->cell(1, iZeile);
    sKlimaTemp = GrdKO->cell(3, iZeile);
    sKlimaPLZ = GrdKO->cell(0, iZeile);
    accept();
}

void TFrmKlimaort::BtnExitClick() {
    iErgebnis = 0;
    reject();
}

void TFrmKlimaort::FormKeyUp(int iTaste) {
    if (iTaste == Qt::Key_Escape)
        reject();
}

// Qt passes a key event that a control ignores on to its parent, so one release can arrive here
// several times; only the arrival at the focused widget counts, or at the dialog itself when
// nothing has the focus. Repeats from a held key are skipped. The event is not consumed here: the
// base class decides about it.
bool TFrmKlimaort::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        auto* pKey = static_cast<QKeyEvent*>(event);
        // Handled once, at the control that has the focus.
        if (!pKey->isAutoRepeat() && (watched == focusWidget() || (!focusWidget() && watched == this)))
            FormKeyUp(pKey->key());
    }
    return QDialog::eventFilter(watched, event);
}

QString TFrmKlimaort::Bundesland(const QString& sKuerzel) {
    // Built once, on the first call. The lookup is case-sensitive and falls back to its argument:
    // "BY" gives "Bayern", while "by" comes back as "by".
    static const QHash<QString, QString> namen{
        {QStringLiteral("BW"), QStringLiteral("Baden-Württemberg")},
        {QStringLiteral("BY"), QStringLiteral("Bayern")},
        {QStringLiteral("BE"), QStringLiteral("Berlin")},
        {QStringLiteral("BB"), QStringLiteral("Brandenburg")},
        {QStringLiteral("HB"), QStringLiteral("Bremen")},
        {QStringLiteral("HH"), QStringLiteral("Hamburg")},
        {QStringLiteral("HE"), QStringLiteral("Hessen")},
        {QStringLiteral("MV"), QStringLiteral("Mecklenburg-Vorpommern")},
        {QStringLiteral("NI"), QStringLiteral("Niedersachsen")},
        {QStringLiteral("NW"), QStringLiteral("Nordrhein-Westfalen")},
        {QStringLiteral("RP"), QStringLiteral("Rheinland-Pfalz")},
        {QStringLiteral("SL"), QStringLiteral("Saarland")},
        {QStringLiteral("SN"), QStringLiteral("Sachsen")},
        {QStringLiteral("ST"), QStringLiteral("Sachsen-Anhalt")},
        {QStringLiteral("SH"), QStringLiteral("Schleswig-Holstein")},
        {QStringLiteral("TH"), QStringLiteral("Thüringen")},
    };
    return namen.value(sKuerzel, sKuerzel);
}
