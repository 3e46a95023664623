#pragma once

#include "TIoDataQor.h"

#include <QMainWindow>

#include <memory>

class QApplication;

// The program's main window: keeps the hand-over record for the whole run.
class TMainForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm1(QWidget* parent = nullptr);
    ~TMainForm1() override;

    static int RunProgram(QApplication& app);

    std::unique_ptr<TIoDataQor> pIoDataQor;

    // Loads qor_dll.so from the program folder and runs the editor on the record.
    bool StarteQorDLL();
};
