#include "platform/sys/Version.h"

// Read by the program like a version resource (platform::fileVersion).
QOR_DEFINE_FILE_VERSION(QOR_FILE_VERSION)
