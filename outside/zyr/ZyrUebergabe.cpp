/*
 * Copies texts and flags between Qt values and fixed places in a raw byte record. The functions
 * take the record's address without its size, so the caller must pass a buffer reaching to the end
 * of the field used.
 */
#include "outside/zyr/ZyrUebergabe.h"

#include "platform/sys/TextCodec.h"

#include <cstring>

namespace zyr {

bool SchreibeText(char* pUebergabe, Feld feld, const QString& sText) {
    QByteArray bytes = platform::encodeWindows1252(sText);
    // Decoding the bytes again reveals characters lost in encoding, as the result then differs
    // from sText.
    bool bVollstaendig = platform::decodeWindows1252(bytes) == sText;
    // A zero inside the text would end it early; the field keeps only what comes before it.
    if (const qsizetype iNull = bytes.indexOf('\0'); iNull >= 0) {
        bytes.truncate(iNull);
        bVollstaendig = false;
    }
    // A field of 20 bytes holds at most 19 bytes of text.
    if (bytes.size() > feld.iLaenge - 1) {
        bytes.truncate(feld.iLaenge - 1);
        bVollstaendig = false;
    }
    char* p = pUebergabe + feld.iAb;
    // Clearing the whole field removes leftovers of a longer earlier text and supplies the closing
    // zero.
    std::memset(p, 0, size_t(feld.iLaenge));
    std::memcpy(p, bytes.constData(), size_t(bytes.size()));
    return bVollstaendig;
}

QString LiesText(const char* pUebergabe, Feld feld) {
    const char* p = pUebergabe + feld.iAb;
    return platform::decodeWindows1252(QByteArray(p, qsizetype(strnlen(p, size_t(feld.iLaenge)))));
}

void SchreibeFlag(char* pUebergabe, int iAb, bool bWert) {
    pUebergabe[iAb] = bWert ? 1 : 0;
}

bool LiesFlag(const char* pUebergabe, int iAb) {
    return pUebergabe[iAb] != 0;
}

} // namespace zyr
