#include "app/TMainForm1.h"

#include "platform/sys/Version.h"

#include <QApplication>

QOR_DEFINE_FILE_VERSION(QOR_FILE_VERSION)

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return TMainForm1::RunProgram(app);
}
