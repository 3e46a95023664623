#include "platform/ui/Message.h"

#include "platform/ui/Screen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

QMessageBox::StandardButtons toQt(Buttons b) {
    switch (b) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon toQt(Icon i) {
    switch (i) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

Answer fromQt(int r) {
    switch (r) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Abort:
        return Answer::Abort;
    case QMessageBox::Ignore:
        return Answer::Ignore;
    default:
        return Answer::Cancel;
    }
}

// The part of a text a box can show on the screen: a box wraps its text at about half the
// screen's width (at most 500 pixels, as Qt's box does), so a line that would need more than a few
// rows, or a word wider than a row, is cut, and lines stop where the rows fill the screen's
// height. Empty when nothing had to be cut.
QString textForScreen(const QString& text, const QSize& screen, const QFontMetrics& fm) {
    const int iZeile = std::max(200, std::min(screen.width() / 2, 500));
    const int iMaxZeilen = std::max(5, (screen.height() - 220) / std::max(1, fm.lineSpacing()));
    const QString sMehr = QStringLiteral("…");
    QStringList out;
    int iZeilen = 0;
    bool bGekuerzt = false;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (QString z : zeilen) {
        if (iZeilen >= iMaxZeilen) {
            out << sMehr;
            bGekuerzt = true;
            break;
        }
        int iWortBreite = 0;
        for (const QString& w : z.split(QLatin1Char(' ')))
            iWortBreite = std::max(iWortBreite, fm.horizontalAdvance(w));
        const int iErlaubt = iWortBreite > iZeile ? iZeile : 4 * iZeile;
        if (fm.horizontalAdvance(z) > iErlaubt) {
            z = fm.elidedText(z, Qt::ElideRight, iErlaubt);
            bGekuerzt = true;
        }
        iZeilen += std::max(1, int(std::ceil(double(fm.horizontalAdvance(z)) / iZeile)));
        out << z;
    }
    return bGekuerzt ? out.join(QLatin1Char('\n')) : QString();
}

class MessageBoxPresenter final : public MessagePresenter {
public:
    Answer present(const ShownMessage& m) override {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            // No widgets (command-line tools): report on stderr and take the first answer.
            qWarning("%s: %s", qPrintable(m.caption), qPrintable(m.text));
            return firstAnswer(m.buttons);
        }
        // Over the window the user works in; without one (no window manager, focus elsewhere) the
        // box is a window of its own, and closing it must not count as closing the program's last
        // window while the main window is hidden behind the editor.
        QWidget* pEltern = QApplication::activeModalWidget();
        if (!pEltern)
            pEltern = QApplication::activeWindow();
        QMessageBox box(toQt(m.icon), m.caption, m.text, toQt(m.buttons), pEltern);
        box.setAttribute(Qt::WA_QuitOnClose, false);
        // A box never grows past the screen: a text too long for it is shown cut, whole under
        // "Details".
        const QString sKurz =
            textForScreen(m.text, availableScreenArea(pEltern).size(), QFontMetrics(box.font()));
        if (!sKurz.isEmpty()) {
            box.setText(sKurz);
            box.setDetailedText(m.text);
        }
        return fromQt(box.exec());
    }
    void beep() override {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::beep();
    }
};

MessageBoxPresenter& presenter() {
    static MessageBoxPresenter p;
    return p;
}

// Loading the UI library installs its boxes: every process that has widgets has them.
[[maybe_unused]] const bool installedAtLoad = (installMessageBoxes(), true);

} // namespace

void installMessageBoxes() {
    setMessagePresenter(&presenter());
}

} // namespace platform
