#include <QApplication>

#include <benchmark/benchmark.h>

#include "platform/sys/Memory.h"

// Widgets run offscreen; one application object for every benchmark. The heap keeps freed memory
// as the program's does from its start.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::keepFreedMemory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
