#include "platform/ui/Message.h"

#include <QApplication>
#include <QMessageBox>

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
