/*
 * Lets the user tick storeys in a modal list and turns the ticks into a filter string.
 * WaehleGeschosse runs the whole sequence on a local dialog: place it, fill the grid, show it,
 * then read the ticks back if bUebernommen is set. The methods that take a list row count from 0
 * and add 1 to skip the grid's hidden caption row.
 */
#include "editor/frame/TFrmGeschossAuswahl.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

using platform::Element;

TFrmGeschossAuswahl::TFrmGeschossAuswahl(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmGeschossAuswahl"));
    setWindowTitle(QStringLiteral("Geschosse auswählen..."));
    platform::setColor(this, palette().color(QPalette::Button));
    auto* v = new QVBoxLayout(this);
    GrdGeschoss = Element<platform::Grid>(this, "GrdGeschoss");
    GrdGeschoss->setCols(2);
    GrdGeschoss->setRows(1);
    GrdGeschoss->setColWidth(0, 52);
    GrdGeschoss->setColWidth(1, 54);
    // No fixed rows or columns: every row is a storey.
    GrdGeschoss->horizontalHeader()->hide();
    GrdGeschoss->verticalHeader()->hide();
    GrdGeschoss->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(GrdGeschoss, 1);
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Übernehmen"));
    // Enter belongs to the list: only a click takes the choice.
    BtnOk->setAutoDefault(false);
    v->addWidget(BtnOk);
    setFixedSize(165, 425);

    connect(BtnOk, &QPushButton::clicked, this, &TFrmGeschossAuswahl::BtnOkClick);
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void TFrmGeschossAuswahl::SetzePosition(int iTop, int iLeft) {
    move(iLeft, iTop);
    // Placing also clears a choice taken earlier, so it belongs before the window is shown.
    bUebernommen = false;
}

void TFrmGeschossAuswahl::BtnOkClick() {
    // This flag, not the dialog's result code, tells WaehleGeschosse that the choice counts; Esc
    // and the close box leave it false.
    bUebernommen = true;
    accept();
}

void TFrmGeschossAuswahl::FormKeyUp(int iTaste) {
    if (iTaste == Qt::Key_Escape)
        close();
}

void TFrmGeschossAuswahl::FuelleGeschosse(const QStringList& slEintraege) {
    GrdGeschoss->setColKind(0, platform::ColumnKind::CheckBox);
    GrdGeschoss->setColReadOnly(1, true);
    // One row more than entries, for the caption: with "alle" and three storeys the grid has 5
    // rows and AnzahlZeilen gives 4. Refilling also clears earlier ticks.
    GrdGeschoss->setRows(int(slEintraege.size()) + 1);
    for (int i = 0; i < slEintraege.size(); ++i) {
        GrdGeschoss->setCell(1, i + 1, slEintraege.at(i));
        GrdGeschoss->setChecked(0, i + 1, false);
    }
}

int TFrmGeschossAuswahl::AnzahlZeilen() const {
    return GrdGeschoss->rows() - 1;
}

bool TFrmGeschossAuswahl::Angehakt(int iZeile) const {
    return GrdGeschoss->checked(0, iZeile + 1);
}

void TFrmGeschossAuswahl::SetzeHaken(int iZeile, bool bHaken) {
    GrdGeschoss->setChecked(0, iZeile + 1, bHaken);
}

QString TFrmGeschossAuswahl::Geschoss(int iZeile) const {
    return GrdGeschoss->cell(1, iZeile + 1);
}

bool TFrmGeschossAuswahl::WaehleGeschosse(QWidget* pEigentuemer, const QPoint& position,
                                          const QStringList& slGeschosse, QString& sFilter) {
    TFrmGeschossAuswahl dlg(pEigentuemer);
    dlg.SetzePosition(position.y(), position.x());
    dlg.FuelleGeschosse(QStringList{QStringLiteral("alle")} + slGeschosse);
    platform::execModal(dlg);
    if (!dlg.bUebernommen)
        return false;
    QString sNeu;
    // A tick on "alle" outweighs the others. With storeys EG and DG ticked the result is "EG;DG;";
    // with nothing ticked it is empty, the same as for "alle".
    if (!dlg.Angehakt(0)) {
        for (int i = 1; i < dlg.AnzahlZeilen(); ++i)
            if (dlg.Angehakt(i))
                sNeu += dlg.Geschoss(i) + QLatin1Char(';');
    }
    sFilter = sNeu;
    return true;
}

bool TFrmGeschossAuswahl::eventFilter(QObject* watched, QEvent* event) {
    // Ignored releases pass up through parents that have this filter too; only the focused widget
    // counts, or the window if none has focus, so that Esc is handled once.
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
        (watched == focusWidget() || (watched == this && !focusWidget())))
        FormKeyUp(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

// Esc closes on its release (FormKeyUp); Enter closes nothing.
void TFrmGeschossAuswahl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
