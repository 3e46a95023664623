#pragma once

// The blob file (.MB) of a Paradox table, read and written without pxlib, whose reader aborts as
// soon as a blob file is attached.
//
// A blob field of a record holds a leader (the field's length minus 10 bytes: the first bytes of
// the value) and a 10-byte reference, all little-endian: the offset into the blob file (4 bytes;
// its low byte is the entry index within a suballocated block, 0xFF for a block of its own), the
// value's length (4 bytes) and a modification number (2 bytes). A value that fits into the leader
// stands there alone. The blob file is made of 4096-byte blocks: a header block first, then blocks
// of type 2 (one value, possibly over several blocks: type, block count, length, modification
// number, then the value) and of type 3 (up to 64 small values: type, block count, nine reserved
// bytes, a table of 64 five-byte entries, the values in 16-byte units after it).

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The blob file of a table being read.
class TBlobLeser {
public:
    TBlobLeser() = default;
    ~TBlobLeser();
    TBlobLeser(const TBlobLeser&) = delete;
    TBlobLeser& operator=(const TBlobLeser&) = delete;

    // Opens the blob file; without a file the values that stand in their leader are still read.
    bool Oeffne(const std::string& sPfad);
    bool IstOffen() const { return pDatei != nullptr; }
    // The blocks of an encrypted table's blob file are encrypted too and cannot be read here.
    bool bVerschluesselt = false;

    enum class Ergebnis { Null, Wert, Fehler };
    // The value of a blob field from the field's bytes (leader and reference). Graphic fields keep
    // eight bytes more before their value in a block of their own.
    Ergebnis Lies(const char* pFeld, int iFeldLaenge, bool bGrafik, std::string& sWert, std::string& sFehler);

private:
    bool LiesBytes(std::int64_t iAb, std::size_t iAnzahl, std::string& sZiel);
    std::FILE* pDatei = nullptr;
    std::string sName;
    std::int64_t iGroesse = 0;
};

// Collects the blob values of a table being written and writes its blob file.
class TBlobSchreiber {
public:
    // Fills the field's bytes for the value (leader and reference) and keeps the value for the
    // blob file when it does not fit into the leader. The field has at least 11 bytes.
    void Speichere(const std::string& sWert, char* pFeld, int iFeldLaenge);
    // True when a value went into the blob file (only then is there one to write).
    bool HatBloecke() const { return !bloecke.empty(); }
    bool SchreibeDatei(const std::string& sPfad, std::string& sFehler) const;

private:
    // The blocks after the header block, 4096 bytes each.
    std::vector<std::string> bloecke;
    // The suballocated block being filled (index into bloecke, -1 for none), its entries in use
    // and its first free 16-byte unit.
    int iTeilblock = -1;
    int iEintraege = 0;
    int iFreiAb = 0;
    std::uint16_t iAenderung = 0;
};
