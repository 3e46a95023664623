// Stand-in of the update library: this installation knows no update source, so there is never
// an update to offer and the buffer stays empty.
#include "outside/wenu/wenu_dll.h"

extern "C" int _ShowDialog(const char*, const char*, const char*, char* sPuffer) {
    if (sPuffer)
        sPuffer[0] = '\0';
    return 0;
}
