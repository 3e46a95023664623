// qor_paradox: reads a Paradox table (.DB, with its .MB blob file when there is one) and writes
// its fields and rows to a plain text file, so that the catalogue library can import older
// catalogue data without linking pxlib itself. It runs as a process of its own.
//
//   qor_paradox --lesen TABELLE.DB ZEILEN.txt      table -> rows file
//   qor_paradox --schreiben TABELLE.DB ZEILEN.txt  rows file -> new table (test fixtures)
//
// Rows file (UTF-8 names, values as the bytes the table holds):
//   QORPX<TAB>1
//   <number of fields>
//   <name><TAB><type><TAB><length>      one line per field
//   <value><TAB><value>...              one line per row, until the end of the file
// Types: A text, M memo text, N number, I integer, L logical (1/0), D date (yyyy-mm-dd),
// T time (hh:mm:ss), S time stamp (yyyy-mm-dd hh:mm:ss), B binary (hexadecimal digits).
// A NULL value is \N; in texts a backslash, tab, LF and CR are written \\, \t, \n and \r.
//
// The records are read and written through pxlib. Blob fields (pictures, memos) are read and
// written here (Blobdatei.h): pxlib aborts as soon as a blob file is attached for reading. A blob
// value that cannot be read fails the whole table, so that no caller takes the rows without it;
// so does a table file shorter than its header declares, a record past the file's end, and a
// header whose record count is not what the data blocks hold.
//
// Exit codes: 0 done, 1 wrong call, 2 the table cannot be read or written, 3 the rows file
// cannot be read or written. A message on stderr says why.

#include "outside/paradox/Blobdatei.h"

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
}

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string g_fehler;

void Fehlerbehandlung(pxdoc_t*, int iArt, const char* pText, void*) {
    if (iArt == PX_Warning)
        return;
    if (!g_fehler.empty())
        g_fehler += "; ";
    g_fehler += pText ? pText : "?";
}

int Abbruch(int iCode, const std::string& sText) {
    std::fprintf(stderr, "%s%s%s\n", sText.c_str(), g_fehler.empty() ? "" : ": ", g_fehler.c_str());
    return iCode;
}

char TypBuchstabe(int iPxTyp) {
    switch (iPxTyp) {
    case pxfAlpha:
        return 'A';
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb:
        return 'M';
    case pxfNumber:
    case pxfCurrency:
    case pxfBCD:
        return 'N';
    case pxfShort:
    case pxfLong:
    case pxfAutoInc:
        return 'I';
    case pxfLogical:
        return 'L';
    case pxfDate:
        return 'D';
    case pxfTime:
        return 'T';
    case pxfTimestamp:
        return 'S';
    default:
        return 'B';
    }
}

void SchreibeText(std::string& sZiel, const char* p, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const char c = p[i];
        switch (c) {
        case '\\':
            sZiel += "\\\\";
            break;
        case '\t':
            sZiel += "\\t";
            break;
        case '\n':
            sZiel += "\\n";
            break;
        case '\r':
            sZiel += "\\r";
            break;
        default:
            sZiel += c;
        }
    }
}

void SchreibeHex(std::string& sZiel, const char* p, size_t n) {
    static const char* ziffern = "0123456789abcdef";
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        sZiel += ziffern[c >> 4];
        sZiel += ziffern[c & 15];
    }
}

bool IstBlob(int iPxTyp) {
    return iPxTyp >= pxfMemoBLOb && iPxTyp <= pxfGraphic;
}

std::string Klein(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

// The blob file beside the table: the table's name with the ending ".MB", in any case; empty when
// there is none.
std::string BlobDateiZu(const std::string& sTabelle) {
    namespace fs = std::filesystem;
    const fs::path tabelle(sTabelle);
    const fs::path ordner = tabelle.has_parent_path() ? tabelle.parent_path() : fs::path(".");
    const std::string sGesucht = Klein(tabelle.stem().string() + ".mb");
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec))
        if (it->is_regular_file(ec) && Klein(it->path().filename().string()) == sGesucht)
            return it->path().string();
    return {};
}

// Frees the values pxlib made for one record.
void GibSatzFrei(pxdoc_t* px, pxval_t** werte, int iFelder) {
    for (int i = 0; i < iFelder; ++i) {
        pxval_t* v = werte[i];
        if (!v)
            continue;
        if (!v->isnull && (v->type == pxfAlpha || TypBuchstabe(v->type) == 'M' || TypBuchstabe(v->type) == 'B') &&
            v->value.str.val)
            px->free(px, v->value.str.val);
        px->free(px, v);
    }
    px->free(px, werte);
}

int LiesLe16(const unsigned char* p) {
    return int(p[0]) | int(p[1]) << 8;
}

// Walks the chain of data blocks from the header's first block and counts the records each block
// holds: its own count (from its header) must fit into the block, must not reach into the zeros
// after its last record, and all together must be the header's count. Empty when they agree, else
// what disagrees. The file holds every block the header declares (checked before).
std::string PruefeBloecke(const char* pTabelle, const pxhead_t& kopf) {
    const long iBlockGroesse = long(kopf.px_maxtablesize) * 1024;
    const long iSatz = kopf.px_recordsize;
    FILE* f = std::fopen(pTabelle, "rb");
    if (!f)
        return "die Datenblöcke sind nicht lesbar";
    std::vector<unsigned char> block(static_cast<size_t>(iBlockGroesse));
    std::vector<bool> gesehen(size_t(kopf.px_fileblocks) + 1, false);
    long long iGezaehlt = 0;
    std::string sFehler;
    for (unsigned int iBlock = kopf.px_firstblock; iBlock != 0 && sFehler.empty();) {
        if (iBlock > kopf.px_fileblocks || gesehen[iBlock]) {
            sFehler = "die Kette der Datenblöcke ist unterbrochen (Block " + std::to_string(iBlock) + ")";
            break;
        }
        gesehen[iBlock] = true;
        const long iAb = long(kopf.px_headersize) + long(iBlock - 1) * iBlockGroesse;
        if (std::fseek(f, iAb, SEEK_SET) != 0 ||
            std::fread(block.data(), 1, block.size(), f) != block.size()) {
            sFehler = "Block " + std::to_string(iBlock) + " ist nicht lesbar";
            break;
        }
        // Block header: next block, previous block, bytes of the records after the first.
        const int iNaechster = LiesLe16(&block[0]);
        const int iMehr = int(int16_t(LiesLe16(&block[4])));
        const long iSaetze = iMehr < 0 ? 0 : iMehr / iSatz + 1;
        if ((iMehr >= 0 && iMehr % iSatz != 0) || (iMehr < 0 && iMehr != -iSatz) ||
            6 + iSaetze * iSatz > iBlockGroesse) {
            sFehler = "Block " + std::to_string(iBlock) + " nennt eine unmögliche Zahl von Datensätzen";
            break;
        }
        // The records end with the last byte that is not zero: a block's space after its last
        // record is zero. A last record of only zeros (every field empty) cannot be told from
        // that space and fails the table as well.
        long iEnde = 6 + iSaetze * iSatz;
        while (iEnde > 6 && block[size_t(iEnde - 1)] == 0)
            --iEnde;
        const long iGehalten = (iEnde - 6 + iSatz - 1) / iSatz;
        if (iGehalten < iSaetze) {
            sFehler = "Block " + std::to_string(iBlock) + " nennt " + std::to_string(iSaetze) +
                      " Datensätze, enthält aber nur " + std::to_string(iGehalten);
            break;
        }
        iGezaehlt += iSaetze;
        iBlock = unsigned(iNaechster);
    }
    std::fclose(f);
    if (sFehler.empty() && iGezaehlt != kopf.px_numrecords)
        sFehler = "der Kopf nennt " + std::to_string(kopf.px_numrecords) + " Datensätze, die Datenblöcke halten " +
                  std::to_string(iGezaehlt);
    return sFehler;
}

int Lesen(const char* pTabelle, const char* pZiel) {
    pxdoc_t* px = PX_new3(Fehlerbehandlung, nullptr, nullptr, nullptr, nullptr);
    if (!px)
        return Abbruch(2, "pxlib kann nicht gestartet werden");
    if (PX_open_file(px, pTabelle) < 0) {
        PX_delete(px);
        return Abbruch(2, std::string("Tabelle kann nicht geöffnet werden: ") + pTabelle);
    }
    const auto Ende = [px](int iCode, const std::string& sText) {
        PX_close(px);
        PX_delete(px);
        return Abbruch(iCode, sText);
    };

    const int iFelder = PX_get_num_fields(px);
    const int iZeilen = PX_get_num_records(px);
    pxfield_t* pFelder = PX_get_fields(px);
    const int iSatzLaenge = PX_get_recordsize(px);
    if (iFelder <= 0 || !pFelder || iZeilen < 0 || iSatzLaenge <= 0)
        return Ende(2, std::string("Tabelle ist beschädigt: ") + pTabelle);
    // pxlib reads what lies past the end of a cut-off file as empty fields: the file must hold
    // every block its header declares, and each record is checked against its end below.
    std::error_code ec;
    const std::uintmax_t iDateiGroesse = std::filesystem::file_size(pTabelle, ec);
    const pxhead_t* pKopf = px->px_head;
    if (ec || !pKopf || pKopf->px_headersize <= 0 || pKopf->px_maxtablesize <= 0)
        return Ende(2, std::string("Tabelle ist beschädigt: ") + pTabelle);
    const std::uintmax_t iSollGroesse =
        std::uintmax_t(pKopf->px_headersize) +
        std::uintmax_t(pKopf->px_fileblocks) * std::uintmax_t(pKopf->px_maxtablesize) * 1024;
    if (iDateiGroesse < iSollGroesse)
        return Ende(2, std::string("Tabelle ist beschädigt: ") + pTabelle +
                           " ist kürzer, als ihr Kopf angibt (" + std::to_string(iDateiGroesse) + " statt " +
                           std::to_string(iSollGroesse) + " Bytes)");

    // pxlib trusts the header's record count: a count below what the blocks hold drops rows
    // silently, and a count raised in header and block alike reads the zeros after a block's last
    // record as rows. The records are counted in the blocks themselves.
    if (const std::string sZaehlung = PruefeBloecke(pTabelle, *pKopf); !sZaehlung.empty())
        return Ende(2, std::string("Tabelle ist beschädigt: ") + pTabelle + ": " + sZaehlung);

    // Where each field stands in the record, for the blob fields read from the record's bytes.
    std::vector<int> ab(static_cast<size_t>(iFelder));
    bool bBlobs = false;
    for (int i = 0, iAb = 0; i < iFelder; ++i) {
        ab[size_t(i)] = iAb;
        iAb += pFelder[i].px_flen;
        bBlobs = bBlobs || IstBlob(pFelder[i].px_ftype);
        if (iAb > iSatzLaenge)
            return Ende(2, std::string("Tabelle ist beschädigt: ") + pTabelle);
    }
    TBlobLeser blobs;
    if (bBlobs) {
        const std::string sBlobDatei = BlobDateiZu(pTabelle);
        if (!sBlobDatei.empty() && !blobs.Oeffne(sBlobDatei))
            return Ende(2, "Blob-Datei kann nicht geöffnet werden: " + sBlobDatei);
        blobs.bVerschluesselt = px->px_head && px->px_head->px_encryption != 0;
    }
    std::vector<char> satz(static_cast<size_t>(iSatzLaenge));

    std::string sAus = "QORPX\t1\n" + std::to_string(iFelder) + "\n";
    for (int i = 0; i < iFelder; ++i) {
        sAus += pFelder[i].px_fname ? pFelder[i].px_fname : "";
        sAus += '\t';
        sAus += TypBuchstabe(pFelder[i].px_ftype);
        sAus += '\t' + std::to_string(pFelder[i].px_flen) + "\n";
    }
    for (int r = 0; r < iZeilen; ++r) {
        int iGeloescht = 0;
        pxdatablockinfo_t block{};
        if (!PX_get_record2(px, r, satz.data(), &iGeloescht, &block))
            return Ende(2, "Datensatz " + std::to_string(r + 1) + " kann nicht gelesen werden");
        if (block.recordpos < 0 ||
            std::uintmax_t(block.recordpos) + std::uintmax_t(iSatzLaenge) > iDateiGroesse)
            return Ende(2, std::string("Tabelle ist beschädigt: ") + pTabelle + ": Datensatz " +
                               std::to_string(r + 1) + " reicht über das Dateiende");
        pxval_t** werte = PX_retrieve_record(px, r);
        if (!werte)
            return Ende(2, "Datensatz " + std::to_string(r + 1) + " kann nicht gelesen werden");
        // pxlib's complaints about the blob fields it cannot read are answered below.
        g_fehler.clear();
        std::string sBlobFehler;
        for (int i = 0; i < iFelder; ++i) {
            if (i > 0)
                sAus += '\t';
            pxval_t* v = werte[i];
            const char cTyp = TypBuchstabe(pFelder[i].px_ftype);
            if (IstBlob(pFelder[i].px_ftype)) {
                std::string sWert;
                const TBlobLeser::Ergebnis e = blobs.Lies(&satz[size_t(ab[size_t(i)])], pFelder[i].px_flen,
                                                          pFelder[i].px_ftype == pxfGraphic, sWert, sBlobFehler);
                if (e == TBlobLeser::Ergebnis::Fehler) {
                    sBlobFehler = std::string("Feld ") + (pFelder[i].px_fname ? pFelder[i].px_fname : "?") +
                                  ", Datensatz " + std::to_string(r + 1) + ": " + sBlobFehler;
                    break;
                }
                if (e == TBlobLeser::Ergebnis::Null)
                    sAus += "\\N";
                else if (cTyp == 'M')
                    SchreibeText(sAus, sWert.data(), sWert.size());
                else
                    SchreibeHex(sAus, sWert.data(), sWert.size());
            } else if (!v || v->isnull) {
                sAus += "\\N";
            } else {
                char puffer[64];
                switch (cTyp) {
                case 'A':
                    SchreibeText(sAus, v->value.str.val, v->value.str.val ? size_t(v->value.str.len) : 0);
                    break;
                case 'B':
                    SchreibeHex(sAus, v->value.str.val, v->value.str.val ? size_t(v->value.str.len) : 0);
                    break;
                case 'N':
                    std::snprintf(puffer, sizeof puffer, "%.17g", v->value.dval);
                    sAus += puffer;
                    break;
                case 'I':
                case 'L':
                    sAus += std::to_string(v->value.lval);
                    break;
                case 'D': {
                    char* s = PX_date2string(px, v->value.lval, "Y-m-d");
                    sAus += s ? s : "";
                    if (s)
                        px->free(px, s);
                    break;
                }
                case 'T': {
                    char* s = PX_time2string(px, v->value.lval, "H:i:s");
                    sAus += s ? s : "";
                    if (s)
                        px->free(px, s);
                    break;
                }
                case 'S': {
                    char* s = PX_timestamp2string(px, v->value.dval, "Y-m-d H:i:s");
                    sAus += s ? s : "";
                    if (s)
                        px->free(px, s);
                    break;
                }
                }
            }
        }
        GibSatzFrei(px, werte, iFelder);
        if (!sBlobFehler.empty())
            return Ende(2, sBlobFehler);
        sAus += '\n';
    }
    PX_close(px);
    PX_delete(px);

    FILE* f = std::fopen(pZiel, "wb");
    if (!f)
        return Abbruch(3, std::string("Zeilendatei kann nicht geschrieben werden: ") + std::strerror(errno));
    const bool bOk = std::fwrite(sAus.data(), 1, sAus.size(), f) == sAus.size();
    if (std::fclose(f) != 0 || !bOk)
        return Abbruch(3, "Zeilendatei kann nicht geschrieben werden");
    return 0;
}

// ---- Writing (test fixtures) ----------------------------------------------------------------------

std::vector<std::string> Teile(const std::string& sZeile) {
    std::vector<std::string> teile;
    size_t a = 0;
    for (;;) {
        const size_t b = sZeile.find('\t', a);
        teile.push_back(sZeile.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos)
            return teile;
        a = b + 1;
    }
}

std::string Entschluessle(const std::string& s) {
    std::string t;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            t += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            t += s[i];
        }
    }
    return t;
}

std::string AusHex(const std::string& s) {
    std::string t;
    for (size_t i = 0; i + 1 < s.size(); i += 2)
        t += char(std::strtol(s.substr(i, 2).c_str(), nullptr, 16));
    return t;
}

int PxTyp(char c) {
    switch (c) {
    case 'A':
        return pxfAlpha;
    case 'M':
        return pxfMemoBLOb;
    case 'N':
        return pxfNumber;
    case 'I':
        return pxfLong;
    case 'L':
        return pxfLogical;
    case 'B':
        return pxfBLOb;
    default:
        return 0;
    }
}

int PxLaenge(char c, int iLaenge) {
    switch (c) {
    case 'A':
        return iLaenge > 0 ? iLaenge : 1;
    case 'M':
    case 'B':
        return iLaenge >= 11 ? iLaenge : 11; // leader of a blob field
    case 'N':
        return 8;
    case 'I':
        return 4;
    case 'L':
        return 1;
    default:
        return 0;
    }
}

int Schreiben(const char* pTabelle, const char* pQuelle) {
    FILE* f = std::fopen(pQuelle, "rb");
    if (!f)
        return Abbruch(3, std::string("Zeilendatei kann nicht gelesen werden: ") + std::strerror(errno));
    std::string sInhalt;
    char puffer[65536];
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;)
        sInhalt.append(puffer, n);
    std::fclose(f);

    std::vector<std::string> zeilen;
    for (size_t a = 0; a < sInhalt.size();) {
        size_t b = sInhalt.find('\n', a);
        if (b == std::string::npos)
            b = sInhalt.size();
        zeilen.push_back(sInhalt.substr(a, b - a));
        a = b + 1;
    }
    if (zeilen.size() < 2 || zeilen[0] != "QORPX\t1")
        return Abbruch(3, "Zeilendatei hat nicht das erwartete Format");
    const int iFelder = std::atoi(zeilen[1].c_str());
    if (iFelder <= 0 || zeilen.size() < size_t(2 + iFelder))
        return Abbruch(3, "Zeilendatei nennt keine Felder");

    std::vector<pxfield_t> felder(static_cast<size_t>(iFelder));
    std::vector<char> typen(static_cast<size_t>(iFelder));
    std::vector<std::string> namen(static_cast<size_t>(iFelder));
    std::vector<int> laengen(static_cast<size_t>(iFelder));
    bool bBlobs = false;
    for (int i = 0; i < iFelder; ++i) {
        const std::vector<std::string> t = Teile(zeilen[size_t(2 + i)]);
        if (t.size() < 3 || t[1].size() != 1 || PxTyp(t[1][0]) == 0)
            return Abbruch(3, "Feld " + std::to_string(i + 1) + " ist unbekannt");
        namen[size_t(i)] = t[0];
        typen[size_t(i)] = t[1][0];
        laengen[size_t(i)] = PxLaenge(typen[size_t(i)], std::atoi(t[2].c_str()));
        bBlobs = bBlobs || typen[size_t(i)] == 'M' || typen[size_t(i)] == 'B';
    }

    pxdoc_t* px = PX_new3(Fehlerbehandlung, nullptr, nullptr, nullptr, nullptr);
    if (!px)
        return Abbruch(2, "pxlib kann nicht gestartet werden");
    for (int i = 0; i < iFelder; ++i) {
        felder[size_t(i)].px_fname = PX_strdup(px, namen[size_t(i)].c_str());
        felder[size_t(i)].px_ftype = char(PxTyp(typen[size_t(i)]));
        felder[size_t(i)].px_flen = laengen[size_t(i)];
        felder[size_t(i)].px_fdc = 0;
    }
    pxfield_t* pFelder =
        static_cast<pxfield_t*>(px->malloc(px, sizeof(pxfield_t) * size_t(iFelder), "Felder"));
    std::memcpy(pFelder, felder.data(), sizeof(pxfield_t) * size_t(iFelder));
    if (PX_create_file(px, pFelder, iFelder, pTabelle, pxfFileTypNonIndexDB) < 0) {
        PX_delete(px);
        return Abbruch(2, std::string("Tabelle kann nicht angelegt werden: ") + pTabelle);
    }
    PX_set_value(px, "codepage", 1252);

    // Each record is laid out here, the blob fields by the blob file's writer, and stored whole.
    TBlobSchreiber blobs;
    std::vector<char> satz(static_cast<size_t>(PX_get_recordsize(px)));
    for (size_t z = size_t(2 + iFelder); z < zeilen.size(); ++z) {
        if (zeilen[z].empty())
            continue;
        const std::vector<std::string> t = Teile(zeilen[z]);
        std::fill(satz.begin(), satz.end(), '\0');
        char* pFeld = satz.data();
        for (int i = 0; i < iFelder; ++i) {
            const int iLaenge = laengen[size_t(i)];
            const std::string s = size_t(i) < t.size() ? t[size_t(i)] : "\\N";
            const bool bNull = s == "\\N";
            switch (typen[size_t(i)]) {
            case 'A': {
                std::string sText = bNull ? std::string() : Entschluessle(s);
                PX_put_data_alpha(px, pFeld, iLaenge, sText.data());
                break;
            }
            case 'M':
                blobs.Speichere(bNull ? std::string() : Entschluessle(s), pFeld, iLaenge);
                break;
            case 'B':
                blobs.Speichere(bNull ? std::string() : AusHex(s), pFeld, iLaenge);
                break;
            case 'N':
                PX_put_data_double(px, pFeld, bNull ? 0 : iLaenge, bNull ? 0 : std::strtod(s.c_str(), nullptr));
                break;
            case 'I':
                PX_put_data_long(px, pFeld, bNull ? 0 : iLaenge, bNull ? 0 : int(std::atol(s.c_str())));
                break;
            case 'L':
                PX_put_data_byte(px, pFeld, bNull ? 0 : iLaenge, char(!bNull && std::atol(s.c_str()) != 0));
                break;
            }
            pFeld += iLaenge;
        }
        if (PX_put_record(px, satz.data()) < 0) {
            PX_close(px);
            PX_delete(px);
            return Abbruch(2, "Datensatz kann nicht geschrieben werden");
        }
    }
    PX_close(px);
    PX_delete(px);

    // A table with blob fields has its blob file, also when every value fits into its leader.
    if (bBlobs) {
        std::string sBlob = pTabelle;
        const size_t iPunkt = sBlob.find_last_of('.');
        sBlob = (iPunkt == std::string::npos ? sBlob : sBlob.substr(0, iPunkt)) + ".MB";
        std::string sFehler;
        if (!blobs.SchreibeDatei(sBlob, sFehler))
            return Abbruch(2, sFehler);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: qor_paradox --lesen|--schreiben TABELLE.DB ZEILEN.txt\n");
        return 1;
    }
    PX_boot();
    int iErgebnis = 1;
    if (std::strcmp(argv[1], "--lesen") == 0)
        iErgebnis = Lesen(argv[2], argv[3]);
    else if (std::strcmp(argv[1], "--schreiben") == 0)
        iErgebnis = Schreiben(argv[2], argv[3]);
    else
        std::fprintf(stderr, "Unbekannter Auftrag: %s\n", argv[1]);
    PX_shutdown();
    return iErgebnis;
}
