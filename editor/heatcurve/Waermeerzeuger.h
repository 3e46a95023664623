#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The heat generators of a project and the circuits each supplies: the list entries of the
// heating-curve page ("generator; circuit>>>kind"), which circuits an entry takes and their highest
// chosen flow temperature, their area-weighted mean room temperature, their heat-load sum, and a
// circuit's identifier by its name. Pure functions over circuit and room records.
//
// Wärmeerzeuger: heat generator. Heizkreis (HK): heating circuit. Strang: riser of a central plant.
// Mischer: mixing valve. Einzel / Zentral: a circuit on its own / the risers of a central plant.

// The circuit list that stands for every circuit of the project.
inline const QString sAlleKreise = QStringLiteral("Gesamt");

// True when the circuit belongs to the list: the list is "Gesamt", or the circuit's identifier
// occurs in the list text ("#" before each identifier). An empty identifier belongs to no list.
bool KreisGelistet(const QString& sListe, const QString& sHKID);

// True when one of a circuit's special fittings is a mixer (Geraet contains "Mischer").
bool HKHatMischer(const QStringList& slGeraete);

// A circuit record as the generator rules read it.
struct TErzeugerKreis {
    QString sHKName;
    QString sHKID;
    QString sStrang;               // "x": one riser of a central plant
    QString sWaermeErz;            // name of its heat generator
    double dGewVorlaufTempC = 0;   // chosen flow temperature (GewVorlaufTemp)
    bool bHatMischer = false;      // HKHatMischer over its special fittings
    bool bVorlaufUngueltig = false; // its flow temperature is no result (VorlaufUngueltig)
    bool bOhneDurchfluss = false;   // its run gave no flow (OhneDurchfluss): no result either
};

// The kind of an entry.
inline const QString sArtEinzel = QStringLiteral("Einzel");
inline const QString sArtZentral = QStringLiteral("Zentral");
inline const QString sArtMischer = QStringLiteral("Mischer");

// The parts of an entry "generator; circuit>>>kind".
struct TErzeugerEintrag {
    QString sWaermeErz; // text before the first ";"
    QString sHKName;    // from the second character after the ";" to the one before ">>>"
    QString sArt;       // "Einzel", "Zentral" or "Mischer"
};
TErzeugerEintrag ZerlegeErzeugerEintrag(const QString& sEintrag);
QString ErzeugerEintragText(const TErzeugerEintrag& e);
// What the page and the report show of an entry: the generator and the circuits it supplies in
// words ("Gas-Brennwertkessel – Heizkreis HK 1"); the entry itself stays the list's key.
QString ErzeugerAnzeige(const QString& sEintrag);

// The entries of the generator list, circuits in table order (LadeListBoxWErzHK): kind "Einzel",
// or for a riser "Mischer" with a mixer and "Zentral" without; one "Zentral" entry per generator
// (named after its first riser); circuits without a generator give none. The selected entry is
// the last whose text contains "Wärmepumpe", else the first; -1 for an empty list.
struct TErzeugerListe {
    QStringList slEintraege;
    int iAuswahl = -1;
};
TErzeugerListe LadeListBoxWErzHK(const std::vector<TErzeugerKreis>& kreise);

// True when the entry's heat generator is a heat pump (the entry contains "Wärmepumpe").
bool IstWaermepumpenEintrag(const QString& sEintrag);

// The circuits an entry takes (ErmittleVL4Projekt): of the entry's generator, the circuit named in
// the entry; for a "Zentral" entry also every other riser of the generator without a mixer. A
// circuit whose flow temperature is no result leaves the highest one unknown: 0, and it is named.
struct TErzeugerVorlauf {
    double dVLMaxC = 0;       // highest GewVorlaufTemp of those circuits, 0 when none or unknown
    QString sHKIDsWaermeErz;  // "#" and the HKID of each circuit taken
    QStringList slVorlaufUngueltig; // names of the circuits taken whose flow temperature is no result
    QStringList slOhneDurchfluss;   // those of them whose run gave no flow
};
TErzeugerVorlauf ErmittleVL4Projekt(const QString& sEintrag, const std::vector<TErzeugerKreis>& kreise);

// A room record as the mean room temperature reads it.
struct TRaumTempZeile {
    QString sHKID;
    double dFlaecheM2 = 0;
    double dRaumTempC = 0;
};
// Area-weighted mean room temperature of the rooms of the listed circuits with area and
// temperature above 0, 1 decimal (half away from zero); 20 when no area counts or the mean is
// below 10 (ErmittleRaumTemp4ProjektbzwHK).
double ErmittleRaumTemp4ProjektbzwHK(const QString& sListe, const std::vector<TRaumTempZeile>& raeume);

// A circuit record as the heat-load sum reads it.
struct THeizlastKreis {
    QString sHKID;
    QString sHKName;
    double dHeizlastKW = 0; // BerechnRaumHeizL of the circuit record: its total room heat load, kW
};
// Sum of the listed circuits' heat loads, kW; with "Gesamt" a circuit named "TEST" (in any case)
// does not count (ErmittleHzLast4ProjektbzwHK).
double ErmittleHzLast4ProjektbzwHK(const QString& sListe, const std::vector<THeizlastKreis>& kreise);

// The identifier of the circuit named so, from the circuit nodes of the project tree as (text,
// identifier) pairs: the last node whose text equals the name; empty for "Gesamt" or no match
// (ErmittleHKID).
QString ErmittleHKID(const QString& sHKName, const std::vector<std::pair<QString, QString>>& kreisKnoten);
