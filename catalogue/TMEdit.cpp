/*
 * Keeps the number dWert and the shown text in step while SumFormat is set. Each change of the
 * text, typed or set by code, reaches Change, which takes over a readable number. Leaving the
 * field runs OnMyExitIntern, which rewrites the text with fixed decimals. As SetText and the exit
 * handling set the text themselves, they pass through Change too, so the order of their
 * assignments matters.
 */
#include "catalogue/TMEdit.h"

#include "catalogue/Bauteilcodes.h"

#include "platform/sys/Formats.h"
#include "platform/ui/Widgets.h"

#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace {

// A number typed, left in the field or handed in by a caller: with a decimal comma, as the field
// shows it, or with a decimal point.
std::optional<double> Zahl(const QString& s) {
    std::optional<double> w;
    if (!ZahlAusText(s, w) || !w)
        return std::nullopt;
    return w;
}

} // namespace

EKonvertierungsfehler::EKonvertierungsfehler(const QString& sText)
    : std::runtime_error(sText.toUtf8().toStdString()) {}

TMEdit::TMEdit(QWidget* pOwner) : QLineEdit(pOwner) {
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
    platform::onExit(this, [this] { OnMyExitIntern(); });
}

TMEdit::~TMEdit() = default;

// Throws when NULL_Val holds a text that is no number; callers that run inside a signal have to
// catch this.
double TMEdit::NullWert() const {
    if (NULL_Val.isEmpty())
        return 0;
    const std::optional<double> w = Zahl(NULL_Val);
    if (!w)
        throw EKonvertierungsfehler(QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(NULL_Val));
    return *w;
}

QString TMEdit::FestesFormat(double d) const {
    // Every number the planner sees carries the decimal comma.
    return QString::number(d, 'f', std::clamp(Decimals, 0, 15)).replace(QLatin1Char('.'), QLatin1Char(','));
}

// In numeric mode the answer comes from dWert, not from the field, so it gives a number even while
// the field is empty.
QString TMEdit::GetText() const {
    return SumFormat ? platform::generalNumberText(dWert) : text();
}

void TMEdit::SetText(const QString& sText) {
    setText(QString());
    // Set here as well, because emptying a field that is already empty emits no textChanged and
    // Change would not run.
    dWert = SumFormat && !NULL_Val.isEmpty() ? NullWert() : 0;
    if (sText == NULL_Val)
        return;
    QString s = sText;
    if (SumFormat && !sText.isEmpty()) {
        if (const std::optional<double> w = Zahl(sText))
            dWert = *w;
        s = FestesFormat(dWert);
    }
    // Change reads this text back, so dWert ends up rounded as shown: 0.126 with two decimals
    // becomes "0,13" and then 0.13.
    setText(s);
}

QString TMEdit::GetTextNULL() const {
    return text().isEmpty() ? NULL_Val : text();
}

double TMEdit::GetAsFloat() {
    QString s = NULL_Val;
    if (!GetText().isEmpty())
        s = GetText();
    if (s.isEmpty())
        return 0;
    const std::optional<double> w = Zahl(s);
    if (!w) {
        if (isEnabled() && isVisible())
            setFocus();
        throw EKonvertierungsfehler(QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(s));
    }
    return *w;
}

void TMEdit::SetAsFloat(double d) {
    SetText(platform::generalNumberText(d));
}

int TMEdit::GetAsInt() {
    QString s = NULL_Val;
    if (!GetText().isEmpty())
        s = GetText();
    if (s.isEmpty())
        return 0;
    bool bOk = false;
    // A fraction is refused rather than rounded: "1,5" throws.
    const int i = s.trimmed().toInt(&bOk);
    if (!bOk) {
        if (isEnabled() && isVisible())
            setFocus();
        throw EKonvertierungsfehler(QStringLiteral("'%1' ist kein gültiger ganzzahliger Wert.").arg(s));
    }
    return i;
}

void TMEdit::SetAsInt(int i) {
    SetText(QString::number(i));
}

void TMEdit::SetEnabled(bool bEnabled) {
    setEnabled(bEnabled);
}

void TMEdit::keyPressEvent(QKeyEvent* event) {
    // A number is typed with the decimal comma it is shown with: a typed point becomes a comma.
    const QString sTaste = event->text();
    if (SumFormat && sTaste.size() == 1) {
        const QChar c = platform::decimalCommaKey(sTaste.at(0));
        if (c != sTaste.at(0)) {
            // The base class inserts the event's text, so a new event carries the comma; returning
            // afterwards keeps the typed point out.
            QKeyEvent komma(event->type(), Qt::Key_Comma, event->modifiers(), QString(c),
                            event->isAutoRepeat(), ushort(event->count()));
            QLineEdit::keyPressEvent(&komma);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TMEdit::Change() {
    if (!SumFormat || bLeereBeimVerlassen)
        return;
    if (!text().isEmpty()) {
        if (const std::optional<double> w = Zahl(text()))
            dWert = *w;
        // An unfinished entry such as "-" leaves the last readable number in dWert.
        return;
    }
    // Change runs as a slot, and an exception must not pass through Qt's signal delivery; an
    // unreadable null value counts as 0 here.
    try {
        dWert = NullWert();
    } catch (const EKonvertierungsfehler&) {
        dWert = 0;
    }
}

void TMEdit::OnMyExitIntern() {
    if (SumFormat) {
        if (const std::optional<double> w = Zahl(text())) {
            dWert = *w;
            setText(FestesFormat(dWert));
        } else {
            // Without the flag, Change would see the empty text and replace dWert with the null
            // value.
            bLeereBeimVerlassen = true;
            setText(QString());
            bLeereBeimVerlassen = false;
        }
    }
    if (OnExit)
        OnExit(this);
}
