// Members of the utility object that work on widgets: kept apart so that the rest of TBib, which
// calculations use, links without Qt Widgets.

#include "common/TBib.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

namespace {

// What a numeric field remembers: the last text it accepted, its range check, its flag.
const char* const kText = "qorZahlText";
const char* const kLabel = "qorZahlLabel";
const char* const kEinheit = "qorZahlEinheit";
const char* const kMin = "qorZahlMin";
const char* const kMax = "qorZahlMax";
const char* const kMarkiert = "qorZahlMarkiert";
const char* const kFarbe = "qorZahlFarbe";
const char* const kHinweis = "qorZahlHinweis";

// The typographic minus sign and the en dash are written as the minus the filters know.
QString MitMinus(QString s) {
    for (QChar& c : s)
        if (c == QChar(0x2212) || c == QChar(0x2013))
            c = QLatin1Char('-');
    return s;
}

// The change is one key: one character typed at the caret (perhaps over a selection), or
// characters deleted at the caret. Anything else came in at once (pasted, dropped).
bool IstTaste(const QString& sAlt, const QString& sNeu, int iCaret) {
    if (iCaret >= 1 && sNeu.size() <= sAlt.size() + 1) {
        const QString vor = sNeu.left(iCaret - 1);
        const QString nach = sNeu.mid(iCaret);
        // Compared by value: a field never set holds a null text, which startsWith refuses.
        if (sAlt.size() >= vor.size() + nach.size() && sAlt.left(vor.size()) == vor &&
            sAlt.right(nach.size()) == nach)
            return true;
    }
    if (sNeu.size() < sAlt.size()) {
        const QString vor = sNeu.left(iCaret);
        const QString nach = sNeu.mid(iCaret);
        return sAlt.left(vor.size()) == vor && sAlt.right(nach.size()) == nach;
    }
    return false;
}

void Markiere(QLineEdit* pEdit, bool bMarkiert) {
    if (pEdit->property(kMarkiert).toBool() == bMarkiert)
        return;
    pEdit->setProperty(kMarkiert, bMarkiert);
    if (bMarkiert) {
        pEdit->setProperty(kFarbe, pEdit->palette());
        pEdit->setProperty(kHinweis, pEdit->toolTip());
        QPalette pal = pEdit->palette();
        pal.setColor(QPalette::Base, QColor(0xff, 0xc8, 0xc8));
        pEdit->setPalette(pal);
        pEdit->setToolTip(QStringLiteral("Der gespeicherte Wert ist keine gültige Zahl."));
    } else {
        pEdit->setPalette(pEdit->property(kFarbe).value<QPalette>());
        pEdit->setToolTip(pEdit->property(kHinweis).toString());
    }
}

// A filter runs on every change of the field's text. A key the field cannot take is dropped, as
// the filter does; a text that came in at once is never rewritten into another number: a stored
// one is shown as it is and flagged, one the user pasted is refused with the field's range box.
template <typename Filter> void FiltereFeld(QLineEdit* pEdit, Filter filter) {
    if (!pEdit)
        return;
    const QString sText = pEdit->text();
    const QString sNeu = MitMinus(sText);
    const QString sAlt = pEdit->property(kText).toString();
    const int iCaret = pEdit->cursorPosition();
    int iGefiltert = iCaret;
    const QString sGefiltert = filter(sNeu, iGefiltert);
    auto Uebernimm = [pEdit](const QString& s, int iPos, bool bMarkiert) {
        pEdit->setProperty(kText, s);
        Markiere(pEdit, bMarkiert);
        if (pEdit->text() != s) {
            pEdit->setText(s);
            pEdit->setCursorPosition(iPos);
        }
    };
    if (sGefiltert == sNeu)
        return Uebernimm(sNeu, iCaret, false);
    // Set by the program (a stored value): shown, never changed.
    if (!pEdit->isModified())
        return Uebernimm(sNeu, iCaret, true);
    if (IstTaste(sAlt, sNeu, iCaret))
        return Uebernimm(sGefiltert, iGefiltert, false);
    Uebernimm(sAlt, int(sAlt.size()), pEdit->property(kMarkiert).toBool());
    const QVariant label = pEdit->property(kLabel);
    TBib::ZeigeWertebereich(label.isValid() ? label.toString() : pEdit->objectName(),
                            pEdit->property(kEinheit).toString(), pEdit->property(kMin).toDouble(),
                            pEdit->property(kMax).toDouble());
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

void TBib::SetzeZahlenFeld(QLineEdit* pEdit, const QString& sLabel, const QString& sEinheit, double dMin,
                           double dMax) {
    if (!pEdit)
        return;
    pEdit->setProperty(kLabel, sLabel);
    pEdit->setProperty(kEinheit, sEinheit);
    pEdit->setProperty(kMin, dMin);
    pEdit->setProperty(kMax, dMax);
}

bool TBib::IstZahlenFeldMarkiert(const QLineEdit* pEdit) {
    return pEdit && pEdit->property(kMarkiert).toBool();
}
