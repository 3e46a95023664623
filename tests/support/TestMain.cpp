#include "platform/ui/Application.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

// One application (the program's own) for every test executable; widgets run on the offscreen platform. Its screen is
// a desktop's 1920 x 1080 rather than the platform's 800 x 600: windows larger than their screen
// fit themselves onto it, and the tests see them at their design sizes unless a test sets another
// screen (platform::setScreenSizeOverride).
int main(int argc, char** argv) {
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    QTemporaryFile bildschirm;
    if (plattform.isEmpty() || plattform == "offscreen") {
        if (bildschirm.open()) {
            bildschirm.write(R"({"screens": [{"name": "qor", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            bildschirm.flush();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(bildschirm.fileName()));
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    platform::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
