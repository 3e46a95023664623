// Test update library: answers with a set-up file named after the version it was handed, or with
// the text of WENU_TEST_ANTWORT (copied without its end when it fills the buffer).
#include "outside/wenu/wenu_dll.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int _ShowDialog(const char* sLeer, const char* sVersion, const char* sProdukt, char* sPuffer) {
    std::string s;
    if (const char* a = std::getenv("WENU_TEST_ANTWORT"))
        s = a;
    else
        s = std::string("/opt/velqor-update/Velqor-Setup-") + sVersion + "-" + sProdukt +
            (sLeer[0] ? "-x" : "") + ".run";
    if (s.size() >= std::size_t(WENU_PUFFERGROESSE)) {
        std::memcpy(sPuffer, s.data(), WENU_PUFFERGROESSE);
        return 1;
    }
    std::memcpy(sPuffer, s.c_str(), s.size() + 1);
    return 1;
}
