#pragma once

#include "common/Bauteilkennzeichen.h"

#include <QString>
#include <QStringList>

#include <optional>

// The component short codes (KZ) of envelope surfaces: one table of the 33 codes the envelope
// editor knows, and everything derived from it — default adjacency, catalogue type,
// the conversion to and from the catalogue's codes, the groups other rules test, the code list of
// the drop-down and the two text columns of the code help window.

// Groups of codes, as bits of a code's entry.
enum TKZGruppe : unsigned {
    kzFenster = 1u << 0,               // windows: FA, FW, FD, FG
    kzAbzug = 1u << 1,                 // choosing it ticks the deduction and sets the area factor "1,0"
    kzOhneHimmelsrichtung = 1u << 2,   // an empty orientation is not taken from the row above
    kzOhneErdreich = 1u << 3,          // its adjacency choice lacks "Erdreich"
    kzFolgtFenster = 1u << 4,          // sized from a window directly above (RO, HK)
    kzWaehlenWirdAussenluft = 1u << 5, // an adjacency containing "wählen" becomes "Außenluft"
    kzOhneIstDaemmung = 1u << 6,       // the actual-state insulation cells stay empty
    kzOhneKZSumme = 1u << 7,           // left out of the record's per-code summary
    // Host groups: which deductions a row of this code can take.
    kzTraegerOeffnung = 1u << 8,     // of FA, FW, TA, RO, HK (same orientation)
    kzTraegerInnentuer = 1u << 9,    // of TN (same orientation)
    kzTraegerDachfenster = 1u << 10, // of FG, FD (any orientation)
    kzTraegerKorrektur = 1u << 11,   // of KR (any orientation)
};

// Where a row with the deduction tick is deducted.
enum class TAbzugAn {
    EigenerKZ,   // a row of its own code, same orientation
    Oeffnung,    // a kzTraegerOeffnung row, same orientation
    Innentuer,   // a kzTraegerInnentuer row, same orientation
    Dachfenster, // a kzTraegerDachfenster row, any orientation
    Korrektur,   // a kzTraegerKorrektur row, any orientation
};

// One code of the table.
struct TKZEintrag {
    const char* sKZ;
    const char* sBeschreibung;    // text of the help window; empty: the code has no line there
    int iListe;                   // position in the code drop-down (1-18), 0: not offered
    const char* sGrenztAnVorgabe; // default adjacency
    const char* sKatalogArt;      // component type asked of the catalogue
    const char* sKatalogKZ;       // the code in the catalogue's form
    int iMemo;                    // help-window column 1 or 2, 0: none
    int iLeer;                    // blanks between code and description in the help window
    unsigned iGruppen;            // TKZGruppe bits
    TAbzugAn eAbzugAn;
};

// The 33 codes in the order of the help window (its first column, then its second, then KK).
const QList<TKZEintrag>& KZTabelle();
// The entry of a code, or nullptr for a code outside the table.
const TKZEintrag* KZEintrag(const QString& sKZ);
bool HatKZGruppe(const QString& sKZ, unsigned iGruppe);

bool IstFenster(const QString& sKZ);
// Default of the temperature factor FX: FxVorgabe of common/Bauteilkennzeichen.h.
// Default adjacency ("Außenluft", "Erdreich", "unbeheizt" or empty).
QString GrenztAnVorgabe(const QString& sKZ);

// The catalogue's component type of a code; sKatalogKZ (the row's code in the catalogue's form)
// matters for DN only (KB: "Kehlbalkendecke"). Also knows the catalogue codes KB, OG and KK.
// Empty for KR; nullopt for a code nobody knows.
std::optional<QString> KatalogBauteilartErmitteln(const QString& sKZ, const QString& sKatalogKZ);
// The same for the caller: an unknown code (not KR) shows "Nicht erkanntes KZ !" ("Warnung") and
// gives the empty text.
QString KatalogBauteilart(const QString& sKZ, const QString& sKatalogKZ);

// Conversion between the editor's codes and the catalogue's: direction "VonIWU" (catalogue to
// editor) or "NachIWU" (editor to catalogue); the two are not inverse. Any other text, any other
// direction: the code unchanged.
QString KZUmsetzenIWU(const QString& sKZ, const QString& sRichtung);

// The wall code an adjacency asks for: WA for "Außenluft", WE for "Erdreich", WN for "unbeheizt",
// "teilbeheizt", "beheizt"; any other adjacency gives sKZ back.
QString WandKZFuerGrenztAn(const QString& sGrenztAn, const QString& sKZ);

// Whether a row of code sTraeger can take the deduction of a row of code sAbzug, and whether their
// orientations must then be equal.
bool IstTraegerFuer(const QString& sAbzug, const QString& sTraeger);
bool AbzugBrauchtGleicheHimmelsrichtung(const QString& sAbzug);

// The 18 codes of the code drop-down, in the order they are added (the list shows them sorted).
QStringList LadeKZListe();

// The lines of the help window's two text columns: the code, its blanks, its description.
QStringList MemoKZ1();
QStringList MemoKZ2();
// The description of a code as the help window gives it (the rest of the last line beginning
// with the code, trimmed; first column, then second); empty for KK and unknown codes.
QString KZBeschreibung(const QString& sKZ);

// The component group whose house picture stands for a code ("Aa" for the outer walls, "Fe" for
// the windows, …); empty for a code without a picture, also the empty code.
QString KZBildGruppe(const QString& sKZ);
