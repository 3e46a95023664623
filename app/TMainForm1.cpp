#include "TMainForm1.h"

#include "Library.h"
#include "Message.h"

#include <QApplication>

TMainForm1::TMainForm1(QWidget* parent) : QMainWindow(parent), pIoDataQor(std::make_unique<TIoDataQor>()) {
    setObjectName(QStringLiteral("MainForm1"));
    setWindowTitle(QStringLiteral("Velqor"));
    resize(1024, 700);
}

TMainForm1::~TMainForm1() = default;

int TMainForm1::RunProgram(QApplication& app) {
    TMainForm1 w;
    w.show();
    return app.exec();
}

bool TMainForm1::StarteQorDLL() {
    platform::Library lib;
    if (!lib.loadFromProgramFolder(QStringLiteral("qor_dll.so"))) {
        platform::showMessage(lib.errorText(), QStringLiteral("Fehler"));
        return false;
    }
    using ShowDialogFn = int (*)(TIoDataQor*);
    auto fn = lib.function<ShowDialogFn>("_ShowDialog");
    if (!fn) {
        platform::showMessage(lib.errorText(), QStringLiteral("GetLastError"));
        return false;
    }
    pIoDataQor->iToDo = 2;
    hide();
    fn(pIoDataQor.get());
    show();
    return true;
}
