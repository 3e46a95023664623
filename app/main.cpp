#include "app/TMainForm1.h"

#include "platform/sys/Memory.h"
#include "platform/sys/Version.h"
#include "platform/ui/Application.h"

QOR_DEFINE_FILE_VERSION(QOR_FILE_VERSION)

int main(int argc, char** argv) {
    // A process-wide setting, made once: a calculation reads and frees a circuit's rows at each
    // press, a report lays out and compresses its pages through large buffers; without it the heap
    // hands that memory back each time and the next pass pays a page fault for every page again.
    platform::keepFreedMemory();
    platform::Application app(argc, argv);
    return TMainForm1::RunProgram(app);
}
