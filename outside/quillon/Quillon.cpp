// Stand-in of the pump service bridge: this installation reaches no selection service, so every
// request is answered with no proposals.
#include "outside/quillon/Quillon.h"

extern "C" int _CallGrundfos(const char*, const char*, const char*, const char*, char* sPuffer, const char*,
                             int iPufferGroesse) {
    if (sPuffer && iPufferGroesse > 0)
        sPuffer[0] = '\0';
    return 0;
}
