// A pump service for the tests: its first line echoes the request (the buffer size it was given,
// head, flow, the two fixed texts, the number wanted), then proposals follow; with 50 wanted it
// writes as many as the buffer holds, each line whole.
#include "outside/quillon/Quillon.h"

#include <cstring>
#include <string>

extern "C" int _CallGrundfos(const char* sVolumenstrom, const char* sFoerderhoehe, const char* sKennung,
                             const char* sParameter, char* sPuffer, const char* sAnzahl, int iPufferGroesse) {
    if (!sPuffer || iPufferGroesse <= 0)
        return 0;
    const std::string sEcho = "Echo;" + std::to_string(iPufferGroesse) + ";" + sFoerderhoehe + ";" +
                              sVolumenstrom + ";" + sKennung + ";" + sParameter + ";" + sAnzahl + "/\n";
    const std::string sVoll =
        "UP 25-40;96281375;1.25;0.8;199.00;10;4.1 0.5 0.03/3.2 0.7 0.04/2.1 0.9 0.05/1.0 1.1 "
        "0.06\n";
    const std::string sLuecke = "UP 25-60;;;;;;1.2/2.3/3.4/4.5\n";
    std::string s = sEcho + sVoll + sLuecke;
    int n = 3;
    if (std::string(sAnzahl) == "50")
        while (s.size() + sVoll.size() < std::size_t(iPufferGroesse)) {
            s += sVoll;
            ++n;
        }
    if (s.size() >= std::size_t(iPufferGroesse))
        return 0;
    std::memcpy(sPuffer, s.c_str(), s.size() + 1);
    return n;
}
