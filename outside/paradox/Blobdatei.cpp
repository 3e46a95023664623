/*
 * Stores and fetches the values of Paradox blob fields, each addressed by the 10-byte reference
 * that ends the field's bytes. When reading, the reference gives a block offset, an entry index
 * and a length, and the block's type byte decides where the value lies; every number is checked
 * against the block and the file before the bytes are taken. When writing, values are collected in
 * memory as finished blocks and references are handed out at once, so the file is written after
 * the last value has been stored. Both directions share the layout constants below, so a change to
 * one of them affects both.
 */
#include "outside/paradox/Blobdatei.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr std::int64_t iBlock = 4096;
// Values up to this length share suballocated blocks; longer ones get blocks of their own.
constexpr std::size_t iTeilGrenze = 2048;
constexpr int iTeilEintraege = 64;
constexpr int iTabelleAb = 12;
// An entry is the first unit (1 byte), the number of units (1), the modification number (2) and
// the bytes used in the last unit (1).
constexpr int iEintragLaenge = 5;
// The values of a suballocated block begin after its table, at a 16-byte boundary (21 * 16).
constexpr int iErsteEinheit = (iTabelleAb + iTeilEintraege * iEintragLaenge + 15) / 16;
constexpr int iEinheiten = int(iBlock / 16);
// Type (1 byte), block count (2), value length (4) and modification number (2) stand before the
// value.
constexpr int iKopfTyp2 = 9;
constexpr int iGrafikKopf = 8;
constexpr int iVerweis = 10;

std::uint32_t Le32(const unsigned char* p) {
    // Each byte is widened to unsigned before the shift, since a top byte of 0x80 or more shifted
    // by 24 would not fit a signed int.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t Le16(const unsigned char* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

void SetzeLe32(char* p, std::uint32_t w) {
    for (int i = 0; i < 4; ++i)
        p[i] = char((w >> (8 * i)) & 0xFF);
}

void SetzeLe16(char* p, std::uint16_t w) {
    p[0] = char(w & 0xFF);
    p[1] = char(w >> 8);
}

// Header bytes must be read unsigned: where char is signed, a unit number such as 200 would come
// out negative.
const unsigned char* U(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

} // namespace

// ---- Reading ---------------------------------------------------------------------------------------

TBlobLeser::~TBlobLeser() {
    if (pDatei)
        std::fclose(pDatei);
}

bool TBlobLeser::Oeffne(const std::string& sPfad) {
    pDatei = std::fopen(sPfad.c_str(), "rb");
    if (!pDatei)
        return false;
    sName = sPfad;
    // The size measured here is the limit that LiesBytes holds every later read to. On failure the
    // handle is reset, so that IstOffen reports false and the destructor does not close it twice.
    if (std::fseek(pDatei, 0, SEEK_END) != 0 || (iGroesse = std::ftell(pDatei)) < 0) {
        std::fclose(pDatei);
        pDatei = nullptr;
        return false;
    }
    return true;
}

bool TBlobLeser::LiesBytes(std::int64_t iAb, std::size_t iAnzahl, std::string& sZiel) {
    // The range is checked before the buffer grows, so a damaged length cannot ask for more memory
    // than the file has bytes.
    if (iAb < 0 || iAb + std::int64_t(iAnzahl) > iGroesse || std::fseek(pDatei, long(iAb), SEEK_SET) != 0)
        return false;
    sZiel.resize(iAnzahl);
    return std::fread(sZiel.data(), 1, iAnzahl, pDatei) == iAnzahl;
}

TBlobLeser::Ergebnis TBlobLeser::Lies(const char* pFeld, int iFeldLaenge, bool bGrafik, std::string& sWert,
                                      std::string& sFehler) {
    sWert.clear();
    const int iVorspann = iFeldLaenge - iVerweis;
    if (iVorspann < 0) {
        sFehler = "Das Blob-Feld ist kürzer als sein Verweis";
        return Ergebnis::Fehler;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(pFeld) + iVorspann;
    const std::uint32_t iOffset = Le32(p);
    const std::uint32_t iLaenge = Le32(p + 4);
    // Length 0 means NULL, so an empty string stored by Speichere also comes back as Null.
    if (iLaenge == 0)
        return Ergebnis::Null;
    // This must come before the checks for encryption and a missing file, because a value held in
    // the leader needs neither block nor file.
    if (iLaenge <= std::uint32_t(iVorspann)) {
        sWert.assign(pFeld, iLaenge);
        return Ergebnis::Wert;
    }
    if (bVerschluesselt) {
        sFehler = "Die Tabelle ist verschlüsselt: ihre Blob-Datei (Bilder, Memos) kann nicht gelesen werden";
        return Ergebnis::Fehler;
    }
    if (!pDatei) {
        sFehler = "Die Blob-Datei (.MB) der Tabelle fehlt";
        return Ergebnis::Fehler;
    }
    const auto Kaputt = [&](const char* sWarum) {
        sFehler = std::string("Die Blob-Datei ") + sName + " ist beschädigt (" + sWarum + ", Offset " +
                  std::to_string(iOffset) + ", Länge " + std::to_string(iLaenge) + ")";
        return Ergebnis::Fehler;
    };
    // Offset 4099 (0x1003) splits into the block at 4096 and entry 3; 0x10FF names the same block
    // as one value's own.
    const std::int64_t iBlockAb = std::int64_t(iOffset & 0xFFFFFF00u);
    const int iIndex = int(iOffset & 0xFFu);
    // The header block holds no value.
    if (iBlockAb < iBlock || iBlockAb % iBlock != 0)
        return Kaputt("Verweis auf keinen Datenblock");
    std::string sKopf;
    if (!LiesBytes(iBlockAb, iTabelleAb, sKopf))
        return Kaputt("Block fehlt");
    const int iTyp = U(sKopf)[0];
    if (iTyp == 2) {
        if (iIndex != 0xFF)
            return Kaputt("Eintrag in einem Block eines Werts");
        const std::int64_t iBloecke = Le16(U(sKopf) + 1);
        if (Le32(U(sKopf) + 3) != iLaenge)
            return Kaputt("Länge im Block weicht ab");
        const int iAb = iKopfTyp2 + (bGrafik ? iGrafikKopf : 0);
        // The sum is taken in 64 bits, so a length near 4 GiB cannot wrap round and pass the
        // check.
        if (iAb + std::int64_t(iLaenge) > iBloecke * iBlock)
            return Kaputt("Wert länger als seine Blöcke");
        if (!LiesBytes(iBlockAb + iAb, iLaenge, sWert))
            return Kaputt("Wert reicht über das Dateiende");
        return Ergebnis::Wert;
    }
    if (iTyp == 3) {
        if (iIndex >= iTeilEintraege)
            return Kaputt("Eintrag außerhalb der Tabelle");
        std::string sEintrag;
        if (!LiesBytes(iBlockAb + iTabelleAb + iIndex * iEintragLaenge, iEintragLaenge, sEintrag))
            return Kaputt("Eintrag fehlt");
        const int iEinheit = U(sEintrag)[0];
        const int iAnzahl = U(sEintrag)[1];
        const int iRest = U(sEintrag)[4];
        // The length is the units used, the last one holding 1 to 16 bytes.
        if (iAnzahl < 1 || std::uint32_t((iAnzahl - 1) * 16 + iRest) != iLaenge)
            return Kaputt("Länge im Eintrag weicht ab");
        // Units before the first value unit belong to the entry table, and a value may not run on
        // into the next block.
        if (iEinheit < iErsteEinheit || iEinheit + iAnzahl > iEinheiten)
            return Kaputt("Wert außerhalb seines Blocks");
        if (!LiesBytes(iBlockAb + iEinheit * 16, iLaenge, sWert))
            return Kaputt("Wert reicht über das Dateiende");
        return Ergebnis::Wert;
    }
    return Kaputt("Verweis auf einen leeren oder unbekannten Block");
}

// ---- Writing (test fixtures) ------------------------------------------------------------------------

void TBlobSchreiber::Speichere(const std::string& sWert, char* pFeld, int iFeldLaenge) {
    const int iVorspann = iFeldLaenge - iVerweis;
    std::memset(pFeld, 0, std::size_t(iFeldLaenge));
    const std::size_t n = sWert.size();
    // The leader gets the first bytes even of a long value, which is also kept whole in the blob
    // file.
    std::memcpy(pFeld, sWert.data(), std::min(n, std::size_t(iVorspann)));
    std::uint32_t iOffset = 0;
    std::uint16_t iNr = 0;
    if (n > std::size_t(iVorspann)) {
        iNr = ++iAenderung;
        if (n > iTeilGrenze) {
            // Rounds up to whole blocks: 5000 bytes with the 9-byte header give (9 + 5000 + 4095)
            // / 4096 = 2.
            const std::size_t iBloecke = (iKopfTyp2 + n + iBlock - 1) / iBlock;
            const std::size_t iErster = bloecke.size();
            std::string sDaten(iBloecke * iBlock, '\0');
            sDaten[0] = 2;
            SetzeLe16(&sDaten[1], std::uint16_t(iBloecke));
            SetzeLe32(&sDaten[3], std::uint32_t(n));
            SetzeLe16(&sDaten[7], iNr);
            std::memcpy(&sDaten[iKopfTyp2], sWert.data(), n);
            for (std::size_t b = 0; b < iBloecke; ++b)
                bloecke.push_back(sDaten.substr(b * iBlock, iBlock));
            // The header block comes first in the file, so bloecke[0] lies at offset 4096. Block
            // offsets are multiples of 4096, which leaves the low byte free for the index.
            iOffset = std::uint32_t((iErster + 1) * iBlock) | 0xFFu;
        } else {
            const int iAnzahl = int((n + 15) / 16);
            // A new block starts when the table is full or the units run out; the old one's
            // remaining space stays unused. A fresh block offers 256 - 21 = 235 units, enough for
            // the 128 that the largest shared value takes.
            if (iTeilblock < 0 || iEintraege == iTeilEintraege || iFreiAb + iAnzahl > iEinheiten) {
                std::string sBlock(iBlock, '\0');
                sBlock[0] = 3;
                SetzeLe16(&sBlock[1], 1);
                bloecke.push_back(sBlock);
                iTeilblock = int(bloecke.size()) - 1;
                iEintraege = 0;
                iFreiAb = iErsteEinheit;
            }
            // The reference is taken only after the push_back above, which may move the strings.
            std::string& sBlock = bloecke[std::size_t(iTeilblock)];
            char* pEintrag = &sBlock[std::size_t(iTabelleAb + iEintraege * iEintragLaenge)];
            pEintrag[0] = char(iFreiAb);
            pEintrag[1] = char(iAnzahl);
            SetzeLe16(pEintrag + 2, iNr);
            // Bytes in the last unit, 1 to 16: 20 bytes take 2 units and leave 4, while 32 bytes
            // take 2 and give 16, not 0.
            pEintrag[4] = char(n - std::size_t(iAnzahl - 1) * 16);
            std::memcpy(&sBlock[std::size_t(iFreiAb) * 16], sWert.data(), n);
            iOffset = std::uint32_t((iTeilblock + 1) * iBlock) | std::uint32_t(iEintraege);
            ++iEintraege;
            iFreiAb += iAnzahl;
        }
    }
    char* pVerweis = pFeld + iVorspann;
    // A value that fits into the leader keeps offset 0 and modification number 0; its length alone
    // tells Lies where to look.
    SetzeLe32(pVerweis, iOffset);
    SetzeLe32(pVerweis + 4, std::uint32_t(n));
    SetzeLe16(pVerweis + 8, iNr);
}

bool TBlobSchreiber::SchreibeDatei(const std::string& sPfad, std::string& sFehler) const {
    // The header block: its type, its size in blocks, the modification count, the block and
    // suballocation sizes, the unit, the entries per suballocated block and the threshold.
    std::string sKopf(iBlock, '\0');
    SetzeLe16(&sKopf[1], 1);
    SetzeLe16(&sKopf[3], iAenderung);
    SetzeLe16(&sKopf[11], std::uint16_t(iBlock));
    SetzeLe16(&sKopf[13], std::uint16_t(iBlock));
    sKopf[16] = 16;
    SetzeLe16(&sKopf[17], iTeilEintraege);
    SetzeLe16(&sKopf[19], std::uint16_t(iTeilGrenze));
    std::FILE* f = std::fopen(sPfad.c_str(), "wb");
    if (!f) {
        sFehler = "Blob-Datei kann nicht angelegt werden: " + sPfad + ": " + std::strerror(errno);
        return false;
    }
    bool bOk = std::fwrite(sKopf.data(), 1, sKopf.size(), f) == sKopf.size();
    for (const std::string& b : bloecke)
        bOk = bOk && std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // fclose stands first in the condition so that the file is closed even after a failed write,
    // and buffered data that cannot be written out is noticed here.
    if (std::fclose(f) != 0 || !bOk) {
        sFehler = "Blob-Datei kann nicht geschrieben werden: " + sPfad;
        return false;
    }
    return true;
}
