// Members of the utility object that work on widgets: kept apart so that the rest of TBib, which
// calculations use, links without Qt Widgets.

#include "common/TBib.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

namespace {

template <typename Filter> void FiltereFeld(QLineEdit* pEdit, Filter filter) {
    if (!pEdit)
        return;
    int iCaret = pEdit->cursorPosition();
    const QString sNeu = filter(pEdit->text(), iCaret);
    if (sNeu == pEdit->text())
        return;
    pEdit->setText(sNeu);
    pEdit->setCursorPosition(iCaret);
}

} // namespace

void TBib::EditSperren(QLineEdit* pEdit) {
    if (!pEdit)
        return;
    pEdit->setEnabled(false);
    pEdit->clear();
    QPalette pal = pEdit->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Active, QPalette::Button));
    pEdit->setPalette(pal);
}

void TBib::EditFreigeben(QLineEdit* pEdit, const QColor& farbe) {
    if (!pEdit)
        return;
    pEdit->setEnabled(true);
    QPalette pal = pEdit->palette();
    pal.setColor(QPalette::Base, farbe);
    pEdit->setPalette(pal);
}

void TBib::EingabeFilterDezimal(QLineEdit* pEdit) {
    FiltereFeld(pEdit, [](const QString& s, int& c) { return EingabeFilterDezimal(s, c); });
}

void TBib::EingabeFilterVorzeichen(QLineEdit* pEdit) {
    FiltereFeld(pEdit, [](const QString& s, int& c) { return EingabeFilterVorzeichen(s, c); });
}

void TBib::EingabeFilterZiffern(QLineEdit* pEdit) {
    FiltereFeld(pEdit, [](const QString& s, int& c) { return EingabeFilterZiffern(s, c); });
}

void TBib::WaehleComboEintrag(QComboBox* pCombo, const QString& sText) {
    if (!pCombo || pCombo->count() == 0)
        return;
    // The last equal entry wins; the selection is set once, so currentIndexChanged fires at most once.
    int iIndex = 0;
    for (int i = 0; i < pCombo->count(); ++i)
        if (pCombo->itemText(i) == sText)
            iIndex = i;
    pCombo->setCurrentIndex(iIndex);
}
