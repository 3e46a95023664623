/*
 * Holds the table of number inputs with their limits, finds the entry for a control or grid
 * column, and judges a text against it. A caller looks up the entry with Zahlenfeld, then passes
 * it to PruefeZahlenText together with the limits that apply at that moment, which may differ from
 * the ones in the table. The check runs from cheap to specific: empty text, permitted characters,
 * readable number, finite value, range. The table is constant and shared by the lookup and the
 * full listing, so pointers and references to its entries stay valid while the program runs.
 */
#include "common/Zahlenfelder.h"

#include "common/TBib.h"
#include "schema/Feldlaengen.h"

#include <cmath>

namespace {

// Limits far beyond any real building, where a window's own rules give none: they stop texts no
// building has (40 digits, 1e308) before they reach a table or a calculation.
constexpr double kMaxWatt = 1000000;     // a room's or radiator's heat (1 MW)
// Also the limit of the height and length filters of TFrmHKAuswahl, whose entries allow five
// characters: "10000" just fits, while "99999" fits the length and is refused by the range. A
// larger limit with more digits would need a larger length in those entries too.
constexpr double kMaxMillimeter = 10000; // a radiator's or pipe's size (10 m)
// Has the same number as kMaxMillimeter but counts metres, so the two must stay separate: changing
// the limit for radiator sizes must not move the one for pipe runs.
constexpr double kMaxMeter = 10000;      // a pipe run (10 km)
// The pump heads use this limit too, although their unit is chosen per circuit. The check compares
// the bare number, so 10000 is the bound whether the planner typed mbar or metres.
constexpr double kMaxMbar = 10000;       // a pressure (10 bar)
// Bounds the area column of GrdFBH. The room's own area field EdFlaeche does not use it, as it has
// the narrower limit of 200.
constexpr double kMaxFlaeche = 10000;    // an area in m²
// Used with both signs: the columns of GrdVolumen and the Temp column run from -1e9 to 1e9, while
// the other columns of GrdFlaeche start at 0. There "-5" therefore counts as a number outside the
// range, not as a text that is no number.
constexpr double kMaxZelle = 1e9;        // a number of the envelope or body grid (the rows check ranges)

using Z = TZeichen;

// clang-format off
const std::vector<TZahlenfeld> kFelder = {
    // ---- Project manager: project and object data --------------------------------------------------
    {"TMainForm1", "EdBaujahr", nullptr, "Baujahr", "", 0, 9999, Z::Dezimal, false, 4},
    {"TMainForm1", "EdPlzObj", nullptr, "PLZ", "", 0, 99999, Z::Ziffern, false, 5},
    {"TMainForm1", "EdPlzEig", nullptr, "PLZ", "", 0, 99999, Z::Ziffern, false, 5},
    {"TMainForm1", "EdPlzPlaner", nullptr, "PLZ", "", 0, 99999, Z::Ziffern, false, 5},
    {"TMainForm1", "EdKlimaTempObj", nullptr, "Norm-Außentemperatur", "°C", -40, 15, Z::Vorzeichen, false, 5},
    {"TMainForm1", "EdKlimaPLZObj", nullptr, "PLZ der Klimastation", "", 0, 99999, Z::Ziffern, false, 5},

    // ---- Editor: project page ---------------------------------------------------------------------
    {"TFrmVol", "EdBaujahr", nullptr, "Gebäudebaujahr", "", 0, 9999, Z::Ziffern, false, 4},

    // ---- Editor: room page and air network --------------------------------------------------------
    {"TFrmVol", "EdRaumTemp", nullptr, "Raumtemperatur", "° C", -5, 25, Z::Dezimal, true, 5},
    // The upper limit follows the expert field "Max. Luftwechselrate" (10 when the editor starts).
    {"TFrmVol", "EdLuftWR", nullptr, "Luftwechselrate", "", 0.1, 10, Z::Dezimal, true, 5},
    {"TFrmVol", "EdFlaeche", nullptr, "Grundfläche", "m²", 0, 200, Z::Dezimal, false, 8},
    {"TFrmVol", "EdHeizLastMan", nullptr, "Extern berechnete Raumheizlast", "W", 0, kMaxWatt, Z::Dezimal, false, 12},
    {"TFrmVol", "EdZPlus1", nullptr, "Zuschlag durch Luftverbund", "W", 0, kMaxWatt, Z::Ziffern, false, 7},
    {"TFrmVol", "EdZMinus1", nullptr, "Reduziert durch Luftverbund", "W", 0, kMaxWatt, Z::Ziffern, false, 7},
    {"TFrmVol", "EdZMinus2", nullptr, "Reduziert durch elektr. Zusatzheizung", "W", 0, kMaxWatt, Z::Ziffern, false, 7},

    // ---- Editor: circuit page -------------------------------------------------------------------
    {"TFrmVol", "EdLaengeMax", nullptr, "Länge des längsten Stranges in  ", "m", 1, 300, Z::Dezimal, true, 10},
    {"TFrmVol", "EdMaxTV", nullptr, "Maximale Vorlauftemperatur", "°C", 25, 99, Z::Dezimal, true, 10},
    {"TFrmVol", "EdMaxTR", nullptr, "Maximale Rücklauftemperatur", "°C", 25, 99, Z::Dezimal, true, 10},

    // ---- Editor: plant components ---------------------------------------------------------------
    {"TFrmVol", "EdDDRVon", nullptr, "Einstellwert", "mbar", 0, kMaxMbar, Z::Dezimal, false, 10},
    {"TFrmVol", "EdDDRPVerl", nullptr, "Druckverlust des Reglers", "mbar", 0, 1000, Z::Dezimal, false, 10},
    {"TFrmVol", "EdAnsprDr", nullptr, "Ansprechdruck", "mbar", 0, kMaxMbar, Z::Dezimal, false, 10},
    // Pump heads in the unit the circuit chose (mbar or m).
    {"TFrmVol", "EdSt1", nullptr, "Förderhöhe Stufe1", "", 0, kMaxMbar, Z::Dezimal, false, 10},
    {"TFrmVol", "EdSt2", nullptr, "Förderhöhe Stufe2", "", 0, kMaxMbar, Z::Dezimal, false, 10},
    {"TFrmVol", "EdSt3", nullptr, "Förderhöhe Stufe3", "", 0, kMaxMbar, Z::Dezimal, false, 10},
    {"TFrmVol", "EdSt4", nullptr, "Förderhöhe Stufe4", "", 0, kMaxMbar, Z::Dezimal, false, 10},
    {"TFrmVol", "EdSt5", nullptr, "Förderhöhe Stufe5", "", 0, kMaxMbar, Z::Dezimal, false, 10},
    {"TFrmVol", "EdPMin", nullptr, "Förderhöhe Min", "", 0, kMaxMbar, Z::Dezimal, false, 10},
    {"TFrmVol", "EdPMax", nullptr, "Förderhöhe Max", "", 0, kMaxMbar, Z::Dezimal, false, 10},
    {"TFrmVol", "EdInnenDLStr", nullptr, "Innendurchmesser", "mm", 5, 200, Z::Dezimal, false, 10},
    {"TFrmVol", "EdZuschlagLStr", nullptr, "Zuschlag", "%", 0, 200, Z::Dezimal, false, 10},

    // ---- Editor: system scheme, expert inputs, controller ----------------------------------------
    {"TFrmVol", "EdLaengeZul", nullptr, "Länge (Vor-und Rücklauf)", "m", 0, kMaxMeter, Z::Dezimal, false, 10},
    {"TFrmVol", "EdInnenDZul", nullptr, "Innendurchmesser", "mm", 5, 200, Z::Dezimal, false, 10},
    {"TFrmVol", "EdZuschlag", nullptr, "Zuschlag", "%", 0, 200, Z::Dezimal, false, 10},
    {"TFrmVol", "CBZuschlag", nullptr, "Zuschlag-Übertemperatur", "K", 0.1, 50, Z::Dezimal, true, 10},
    {"TFrmVol", "EdKVVerteiler", nullptr, "Verteiler KV  offen  m3/h", "", 0.01, 1000, Z::Dezimal, true, 10},
    {"TFrmVol", "EdMaxLWR", nullptr, "Max. Luftwechselrate", "", 0.1, 100, Z::Dezimal, true, 10},
    {"TFrmVol", "EdParal", nullptr, "Parallelverschiebung:", "", 0, 2, Z::Dezimal, false, 10},

    // ---- Editor: grids of the circuit and room pages -----------------------------------------------
    {"TFrmVol", "GrdHK", "Bauhoehe", "Höhe", "mm", 0, kMaxMillimeter, Z::Dezimal, false, Feldlaengen::QOR_HK_Ventile::Bauhoehe},
    {"TFrmVol", "GrdHK", "Baulaenge", "Länge", "mm", 0, kMaxMillimeter, Z::Dezimal, false, Feldlaengen::QOR_HK_Ventile::Baulaenge},
    {"TFrmVol", "GrdHK", "Bautiefe", "Tiefe", "mm", 0, kMaxMillimeter, Z::Dezimal, false, Feldlaengen::QOR_HK_Ventile::Bautiefe},
    {"TFrmVol", "GrdHK", "Nischenhoehe", "Nischenhöhe", "mm", 0, kMaxMillimeter, Z::Dezimal, false, Feldlaengen::QOR_HK_Ventile::Nischenhoehe},
    {"TFrmVol", "GrdHK", "Gliederzahl", "Gliederzahl", "", 0, 1000, Z::Ziffern, false, Feldlaengen::QOR_HK_Ventile::Gliederzahl},
    {"TFrmVol", "GrdHK", "Leistung", "Leistung", "W", 0, kMaxWatt, Z::Dezimal, false, Feldlaengen::QOR_HK_Ventile::Leistung},
    {"TFrmVol", "GrdHK", "Exponent", "Exponent", "", 1.1, 1.5, Z::Dezimal, false, 10,
     "Der Wertebereich für den Exponent ist 1,1-1,5 !", true},
    {"TFrmVol", "GrdFBH", "FBFlaeche", "Fläche", "m²", 0, kMaxFlaeche, Z::Dezimal, false, 0},
    {"TFrmVol", "GrdFBH", "VerlAb", "Verlegeabstand", "cm", 1, 100, Z::Dezimal, false, 0},
    {"TFrmVol", "GrdFBH", "EstUeb", "Estrich Überdeckung", "mm", 0, 1000, Z::Dezimal, false, 0},
    {"TFrmVol", "GrdFBH", "Leistung", "Leistung", "W", 0, kMaxWatt, Z::Dezimal, false, 0},
    {"TFrmVol", "GrdSonder", "Kv", "kvs-Wert", "m³/h", 0.01, 1000, Z::Dezimal, false, Feldlaengen::QOR_SonderEB::Kv},
    {"TFrmVol", "GrdSonder", "VolStrAnteil", "Volumenstrom Anteil", "%", 0, 100, Z::Dezimal, false, Feldlaengen::QOR_SonderEB::VolStrAnteil},
    {"TFrmVol", "GrdVerteiler", "LaengeZul", "Länge der Verteilerzuleitung", "m", 0, kMaxMeter, Z::Dezimal, false, Feldlaengen::QOR_Verteiler::LaengeZul},
    {"TFrmVol", "GrdVerteiler", "InnenDurchm", "Rohrinnen-Durchm.", "mm", 5, 200, Z::Dezimal, false, Feldlaengen::QOR_Verteiler::InnenDurchm},
    // The body table on "Abmessungen": any number is taken here (a negative one too); whether it
    // fits the body is judged by the page's own checks of the row.
    {"TFrmVol", "GrdVolumen", "A", "a", "m", -kMaxZelle, kMaxZelle, Z::Vorzeichen, false, Feldlaengen::QOR_Volumen::A,
     "Ungültige Eingabe im Feld: a.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmVol", "GrdVolumen", "B", "b", "m", -kMaxZelle, kMaxZelle, Z::Vorzeichen, false, Feldlaengen::QOR_Volumen::B,
     "Ungültige Eingabe im Feld: b.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmVol", "GrdVolumen", "C", "c", "m", -kMaxZelle, kMaxZelle, Z::Vorzeichen, false, Feldlaengen::QOR_Volumen::C,
     "Ungültige Eingabe im Feld: c.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmVol", "GrdVolumen", "D", "d", "m", -kMaxZelle, kMaxZelle, Z::Vorzeichen, false, Feldlaengen::QOR_Volumen::D,
     "Ungültige Eingabe im Feld: d.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmVol", "GrdVolumen", "E", "e", "m", -kMaxZelle, kMaxZelle, Z::Vorzeichen, false, Feldlaengen::QOR_Volumen::E,
     "Ungültige Eingabe im Feld: e.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmVol", "GrdVolumen", "F", "f", "m", -kMaxZelle, kMaxZelle, Z::Vorzeichen, false, Feldlaengen::QOR_Volumen::F,
     "Ungültige Eingabe im Feld: f.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmVol", "GrdVolumen", "H", "H", "m", -kMaxZelle, kMaxZelle, Z::Vorzeichen, false, Feldlaengen::QOR_Volumen::H,
     "Ungültige Eingabe im Feld: H.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmVol", "GrdVolumen", "Alpha", "alpha", "°", -kMaxZelle, kMaxZelle, Z::Vorzeichen, false, Feldlaengen::QOR_Volumen::Alpha,
     "Ungültige Eingabe im Feld: alpha.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmVol", "GrdVolumen", "Beta", "beta", "°", -kMaxZelle, kMaxZelle, Z::Vorzeichen, false, Feldlaengen::QOR_Volumen::Beta,
     "Ungültige Eingabe im Feld: beta.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmVol", "GrdVolumen", "Volumen", "Volumen", "m³", -kMaxZelle, kMaxZelle, Z::Vorzeichen, false, Feldlaengen::QOR_Volumen::Volumen,
     "Ungültige Eingabe im Feld: Volumen.\n\nBitte geben Sie eine Zahl ein."},

    // ---- Envelope editor: number columns of the surface grid -----------------------------------------
    // Only a text that is no number is refused here (with a hint, not a range the row does not
    // have); the ranges by code, with their reset values, are checked on leaving the cell
    // (editor/envelope/Wertebereiche.h).
    {"TFrmMain", "GrdFlaeche", "Neigung", "Neigung", "°", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::Neigung,
     "Ungültige Eingabe im Feld: Neigung.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "AZ", "Anzahl", "", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::AZ,
     "Ungültige Eingabe im Feld: Anzahl.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "Breite", "Breite", "m", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::Breite,
     "Ungültige Eingabe im Feld: Breite.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "Hoehe", "Höhe", "m", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::Hoehe,
     "Ungültige Eingabe im Feld: Höhe.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "FaktorFl", "Flächenfaktor", "", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::FaktorFl,
     "Ungültige Eingabe im Feld: Flächenfaktor.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "Bruttoflaeche", "Bruttofläche", "m²", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::Bruttoflaeche,
     "Ungültige Eingabe im Feld: Bruttofläche.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "KMittel", "U-Wert", "W/(m²K)", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::KMittel,
     "Ungültige Eingabe im Feld: U-Wert.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "FWert", "Fx", "", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::FWert,
     "Ungültige Eingabe im Feld: Fx.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "GWert", "g-Wert", "", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::GWert,
     "Ungültige Eingabe im Feld: g-Wert.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "Rahmenanteil", "Ff", "", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::Rahmenanteil,
     "Ungültige Eingabe im Feld: Ff.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "FC", "Fc", "", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::FC,
     "Ungültige Eingabe im Feld: Fc.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "Daemmstaerke", "Dämmung", "cm", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::Daemmstaerke,
     "Ungültige Eingabe im Feld: Dämmung.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "WLZ", "WLS", "W/(mK)", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::WLZ,
     "Ungültige Eingabe im Feld: WLS.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "Prozentsatzneu", "Anteil der Dämmung", "%", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::Prozentsatzneu,
     "Ungültige Eingabe im Feld: Anteil der Dämmung.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "DaemstaerkeSan", "Dämmung", "cm", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::DaemstaerkeSan,
     "Ungültige Eingabe im Feld: Dämmung.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "WLGPauschal", "WLS", "W/(mK)", 0, kMaxZelle, Z::Dezimal, false, 0,
     "Ungültige Eingabe im Feld: WLS.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "AnbauAbzug", "Anbau-Abzug", "m²", 0, kMaxZelle, Z::Dezimal, false, Feldlaengen::QOR_Kor_Mastdat::AnbauAbzug,
     "Ungültige Eingabe im Feld: Anbau-Abzug.\n\nBitte geben Sie eine Zahl ein."},
    {"TFrmMain", "GrdFlaeche", "Temp", "Temperatur", "°C", -kMaxZelle, kMaxZelle, Z::Vorzeichen, false, Feldlaengen::QOR_Kor_Mastdat::Temp,
     "Ungültige Eingabe im Feld: Temperatur.\n\nBitte geben Sie eine Zahl ein."},

    // ---- Editor dialogs ----------------------------------------------------------------------------
    // Room temperatures of the project: the dialog's own message, a value outside set to the limit.
    {"TFrmRaumTemp", "Grd", "Raumtemperatur", "Raumtemperatur", "° C", 0, 25, Z::Vorzeichen, true, 5,
     "Der Wertebereich für die Raumtemperatur ist 0-25 Grad !", true},
    {"TFrmErf9070", "EdWert90", nullptr, "Norm 90/70/20 [W]", "W", 0, 999999, Z::Dezimal, false, 6},
    {"TFrmErf9070", "EdWert75", nullptr, "Norm 75/65/20 [W]", "W", 0, 999999, Z::Dezimal, false, 6},
    {"TFrmHKAuswahl", "CBAnteil", nullptr, "Anteil [%]", "%", 1, 1000, Z::Dezimal, true, 6},
    {"TFrmHKAuswahl", "CBSchritt", nullptr, "Schrittweite (Glieder)", "", 1, 100, Z::Ziffern, true, 3},
    {"TFrmHKAuswahl", "CBTypFilter", nullptr, "Typ", "", 0, 99, Z::Ziffern, false, 2},
    {"TFrmHKAuswahl", "CBH1Filter", nullptr, "Höhe", "mm", 0, kMaxMillimeter, Z::Ziffern, false, 5},
    {"TFrmHKAuswahl", "CBH2Filter", nullptr, "Höhe bis", "mm", 0, kMaxMillimeter, Z::Ziffern, false, 5},
    {"TFrmHKAuswahl", "CBL1Filter", nullptr, "Länge", "mm", 0, kMaxMillimeter, Z::Ziffern, false, 5},
    {"TFrmHKAuswahl", "CBL2Filter", nullptr, "Länge bis", "mm", 0, kMaxMillimeter, Z::Ziffern, false, 5},
    {"TFrmHKAuswahl", "CBSpreizMinFilter", nullptr, "Spreizung [°C]", "°C", 0, 100, Z::Ziffern, false, 3},
    {"TFrmHKAuswahl", "CBSpreizMaxFilter", nullptr, "Spreizung [°C] bis", "°C", 0, 100, Z::Ziffern, false, 3},
    {"TFrmRaumTemp", "CBFilter", nullptr, "Raumtemperatur", "° C", 0, 25, Z::Dezimal, false, 5},
    {"TFrmEinheiten", "EdWert", nullptr, "Eingabe", "", 0, 1e9, Z::Dezimal, false, 15},

    // ---- Project manager dialogs -------------------------------------------------------------------
    {"TFrmKlimaort", "EdPLZFilter", nullptr, "PLZ-Filter", "", 0, 999, Z::Dezimal, false, 3},
};
// clang-format on

bool IstZiffer(QChar c) {
    // Compares with the ASCII digits on purpose instead of asking QChar::isDigit, which also
    // accepts the decimal digits of other scripts. Such characters would otherwise pass as input
    // for the number conversion.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Only the characters of a number the input takes, in their order: [-] digits [separator digits].
// The minus is judged by the range: a field whose keys take none still refuses "-5" with the
// range box that says why, and a negative value the program stored stays one.
bool NurErlaubteZeichen(TZeichen eZeichen, const QString& s) {
    // The position is shared by the sign test and the loop below, so the loop starts behind a
    // leading minus. For "-12,5" it starts at 1, sees two digits, the separator and another digit,
    // and the text is accepted for Z::Dezimal but refused for Z::Ziffern.
    qsizetype i = 0;
    // A minus is skipped at the first place only. In "5-3" or "--5" the later minus reaches the
    // loop, where it is neither digit nor separator, and the text is refused. The size test comes
    // first because at(0) is not allowed on an empty string.
    if (i < s.size() && s.at(i) == QLatin1Char('-'))
        ++i;
    // Remembers that a separator was seen, whichever of the two it was. Comma and point share this
    // flag, so "1.234,5" fails at the comma: thousands separators are not taken.
    bool bTrenner = false;
    // Tracks whether there is a digit at all. Without it "-", "," and "-," would pass, since each
    // of their characters is allowed where it stands.
    bool bZiffer = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (IstZiffer(c)) {
            // One digit anywhere is enough, before or behind the separator. This function
            // therefore lets ",5" and "5," through and leaves the decision about them to
            // TBib::IstZahl in PruefeZahlenText.
            bZiffer = true;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && eZeichen != TZeichen::Ziffern &&
                   !bTrenner) {
            bTrenner = true;
        } else {
            // Reached by letters, blanks, a plus sign, a second separator, and by the first
            // separator of a Z::Ziffern field. "1e5" ends here at the "e", so no exponent gets as
            // far as the conversion.
            return false;
        }
    }
    // An empty text gives false as well, because no digit was seen. PruefeZahlenText must
    // therefore deal with empty texts before it calls this function.
    return bZiffer;
}

} // namespace

// Hands out the table itself, not a copy, so walking it costs nothing and the addresses match
// those Zahlenfeld returns. The vector is filled during static initialisation, so the constructor
// of a global object in another source file must not rely on it being there yet.
const std::vector<TZahlenfeld>& Zahlenfelder() {
    return kFelder;
}

// Window and element must match exactly, including case, while the column is compared without
// regard to case. The window is part of the key because control names repeat: EdBaujahr exists in
// TMainForm1 and in TFrmVol, and the two entries take different characters. An entry without a
// column matches only an empty sSpalte, and an entry with one is never found by an empty sSpalte,
// so asking for "GrdHK" alone yields nothing.
const TZahlenfeld* Zahlenfeld(const QString& sFenster, const QString& sElement, const QString& sSpalte) {
    // The first match wins, so a second entry with the same window, element and column would never
    // be used. The loop variable must remain a reference: its address is returned, and that of a
    // copy would dangle. QLatin1String reads the stored names byte by byte, so these three keys
    // have to stay plain ASCII, unlike the labels and units.
    for (const TZahlenfeld& f : kFelder)
        if (sFenster == QLatin1String(f.sFenster) && sElement == QLatin1String(f.sElement) &&
            (f.sSpalte ? sSpalte.compare(QLatin1String(f.sSpalte), Qt::CaseInsensitive) == 0 : sSpalte.isEmpty()))
            return &f;
    // An input without an entry is an ordinary outcome and not an error here. The caller has to
    // test the pointer before it passes the entry on, since PruefeZahlenText takes a reference.
    return nullptr;
}

// Works on its own copy, so the caller's text stays as typed. Each character is replaced by
// exactly one other, which keeps the length and the positions: a length limit or a cursor position
// holds before and after the call.
QString MitMinus(QString s) {
    // Replaces the signs wherever they stand, not just in front. "5–3" becomes "5-3", which is
    // still no number, because NurErlaubteZeichen takes a minus at the start only.
    for (QChar& c : s)
        if (c == QChar(0x2212) || c == QChar(0x2013))
            c = QLatin1Char('-');
    return s;
}

// Uses only the character class and the required flag of the entry. The range comes from dMin and
// dMax, so a caller without limits of its own has to pass f.dMin and f.dMax. EdLuftWR needs this:
// its upper limit can differ from the 10 in the table. The length, the special message and the
// clamping to a limit are not handled here; the result only tells the caller which case applies.
TEingabe PruefeZahlenText(const TZahlenfeld& f, const QString& sText, double dMin, double dMax) {
    // Has to come first: the character check refuses a text without digits, so an optional field
    // could otherwise not be cleared. An empty EdFlaeche gives Gut, an empty EdRaumTemp gives
    // Leer. A text of blanks is not empty and ends as KeineZahl unless the caller trimmed it.
    if (sText.isEmpty())
        return f.bPflicht ? TEingabe::Leer : TEingabe::Gut;
    // The typographic minus signs count as the minus; exponents, NaN, infinity and blanks inside
    // are no number an input takes.
    const QString s = MitMinus(sText);
    // The two tests complement each other. The first keeps to the characters of this field, so
    // "12,5" is refused in a Z::Ziffern field although it is a number. The second decides whether
    // the remaining text can be read as one. The order matters for the conversion below, which
    // should see only texts that passed both.
    if (!NurErlaubteZeichen(f.eZeichen, s) || !TBib::IstZahl(s))
        return TEingabe::KeineZahl;
    // The value is tested for being finite before the range is looked at, because NaN compares
    // false with both limits and would come out as Gut. The zero test needs the text as well as
    // the value: -0.0 == 0 is true, so the number alone does not show the sign. Without that test
    // "-0" or "-0,0" would pass a range such as 0 to 200, since zero is not below the lower limit.
    const double v = TBib::Text2Zahl(s);
    // "-0" reads as a number but stands for none the planner means.
    if (!std::isfinite(v) || (v == 0 && s.startsWith(QLatin1Char('-'))))
        return TEingabe::KeineZahl;
    // Both limits belong to the range. With 25 to 99 for EdMaxTV, "25" and "99" give Gut, while
    // "99,5" and "-30" give Ausserhalb. The minus gets this far even in a Z::Dezimal field, so the
    // planner is told about the range instead of a wrong character. If a caller passes dMin above
    // dMax, no number is accepted.
    return v < dMin || v > dMax ? TEingabe::Ausserhalb : TEingabe::Gut;
}
