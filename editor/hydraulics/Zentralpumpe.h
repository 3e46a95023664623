#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

// System scheme and central-pump balancing, pure. The scheme page (TabZentP) shows every branch
// circuit (circuit record with Strang "x", ordered by HKName) as one column of GrdZP, computes the
// central plant values and balances the branches to the central pump (BtnBerechnenZPClick):
// branches without mixer are recalculated at the highest flow temperature, the primary flow of
// mixer branches is corrected to it, centrally fed branches are recalculated with the central
// differential pressure as their pump's minimum head.
//
// Wiring for the window: HKErgebnisseLaden reads the branch records into TStrangDaten (with
// sSonderEinbauten = MischerVorhanden of the circuit's QOR_SonderEB rows) and shows BildeSchema;
// the balancing calls GleicheZentralpumpeAb with an IStrangRechner whose methods make the circuit
// current, change its fields, save (HKDatenSpeichern) and run BtnErgebnisseClick without sender,
// and whose LadeStraenge reads the branches again. With bAbgeschlossen the window marks the cells
// (maroon font of row 9 in column iSpalteVorlaufMax, clInfoBk in rows 9/15 of the raised branches),
// writes row 16 from volumenstromKorrektur, the plant cells and the group "Verteilleitung"
// (LabRohrWid red when bRohrWidRot), shows ImOKZP and saves zentral into QOR_Daten in one
// transaction (ZentralDatenSpeichern); without it nothing is saved.

// A special fitting of the circuit (QOR_SonderEB row): Geraet and Position.
struct TSonderEinbauZeile {
    QString sGeraet;
    QString sPosition; // "vor": before the differential-pressure regulator
};

// The circuit's special-fitting text: the fittings "vor", each followed by ", ", the marker
// "##NACH##", then the others the same way (table order).
QString MischerVorhanden(const std::vector<TSonderEinbauZeile>& zeilen);

// The fields of a branch circuit record as stored (texts, decimal comma).
struct TStrangDaten {
    QString sHKID;
    QString sHKName;
    QString sBerechnRaumHeizL;               // kW
    QString sFBH;                            // "x": underfloor
    QString sDDRVorh, sStrRegVorh, sUebVorh; // "1" or "x": present
    QString sOhnePumpe;                      // empty: the branch has its own pump
    QString sGewVorlaufTemp;                 // °C
    QString sRuecklaufTemp;                  // °C, unrounded
    QString sVolStrom;                       // l/h
    QString sDiffDruckMin, sSonderEBDruckNach, sFoerderhPumpeErf, sFoerderhPumpeGew; // mbar
    QString sHinweise;                                                               // "ja" / "nein"
    QString sSonderEinbauten; // MischerVorhanden of the circuit
    // The stored run is no result (VorlaufUngueltig of the circuit record): its flow, return, heads
    // and pressures are no design values. bOhneDurchfluss (OhneDurchfluss of the record): the run
    // gave no flow at all; else its flow temperature is no valid one.
    bool bVorlaufUngueltig = false;
    bool bOhneDurchfluss = false;
};
// "3-Wege-Mischer" among the fittings: the branch is marked "M".
bool HatMischer(const TStrangDaten& s);
// Own pump (OhnePumpe empty) and no mixer: the branch is marked "P".
bool HatEigenePumpe(const TStrangDaten& s);

// Pictures of the scheme cells.
enum class TZPBild {
    Keins,
    HK,
    FussbH,
    Leit,
    Leit35,
    LMSond,
    WMZ,
    DDR,
    StrReg,
    USV,
    Mischer3WM,
    StrangOP,
    StrangOPEnde,
    StrangMP,
    StrangMPEnde,
    PumpeZ,
    PumpeZOhne,
};
struct TZPZelle {
    QString sText;
    TZPBild bild = TZPBild::Keins;
};

inline constexpr int iZPZeilen = 18;
// Titles of column 0, rows 0 … 17.
extern const std::array<const char*, iZPZeilen> asZPTitel;

struct TZPSchema {
    bool bKeineStraenge = true; // show PnlKeineZP over the page
    // Plant column (column 1): row 0 " Anlage", row 1 the load sum, row 8 the central pump picture.
    std::array<TZPZelle, iZPZeilen> anlage;
    // One column per branch (grid columns 2 …); row 16 is the balancing's and stays empty here.
    // A branch whose run is no result shows sZPKeinWert in rows 9 to 15, a branch not calculated
    // yet (no return temperature stored) in row 10.
    std::vector<std::array<TZPZelle, iZPZeilen>> straenge;
    // The names of those branches: the page names them over the grid (ZPVorlaufUngueltigText), and
    // the plant's central values are no design while there is one. slOhneDurchfluss: those of
    // them whose run gave no flow.
    QStringList slVorlaufUngueltig;
    QStringList slOhneDurchfluss;
};
TZPSchema BildeSchema(const std::vector<TStrangDaten>& straenge);

// What a scheme cell shows in place of a value that is no result, as the circuit's own pages do.
inline const QString sZPKeinWert = QStringLiteral("xx");
// The line over the scheme (and its picture) naming the branches whose run is no result (slNamen),
// each with the reason the prints give: those without a valid flow temperature as "Vorlauftemperatur
// ungültig! …", those of slOhneDurchfluss (among slNamen) as runs without flow.
QString ZPVorlaufUngueltigText(const QStringList& slNamen, const QStringList& slOhneDurchfluss);
// The box of a balancing refused for them, naming each the same way.
QString ZPAbgleichVerweigertText(const QStringList& slNamen, const QStringList& slOhneDurchfluss = {});

// Recalculation of one branch circuit for the balancing. A test gives a fake.
class IStrangRechner {
public:
    virtual ~IStrangRechner() = default;
    // Make the circuit current, tick RBManu, HKDatenSpeichern, EdVorlauf = dVorlaufC, recalculate.
    // False when the recalculation stored no results (a check stopped it, the database refused).
    virtual bool BerechneMitVorlauf(const QString& sHKID, double dVorlaufC) = 0;
    // Make the circuit current, EdPMin = dPMinMbar, CBPTyp "stufenlos einstellbar",
    // HKDatenSpeichern, recalculate. False as above.
    virtual bool BerechneMitPMin(const QString& sHKID, double dPMinMbar) = 0;
    // The branch records as they are now, ordered by HKName.
    virtual std::vector<TStrangDaten> LadeStraenge() = 0;
};

// Inputs of the group "Verteilleitung" as typed.
struct TVerteilleitung {
    QString sLaengeZul;                       // EdLaengeZul, m (flow and return)
    QString sRohrDimZul;                      // CBRohrDimZul text
    QString sInnenDZul;                       // EdInnenDZul, mm
    QString sZuschlag = QStringLiteral("50"); // EdZuschlag, %; empty counts as 0
};

// The eleven central columns of QOR_Daten (project row), as texts.
struct TZentralDaten {
    QString sVLTemp, sRLTemp, sVolStr, sDiffDruck, sZuschlProz, sZuschlWert, sLaengeZul, sRohrDimZul,
        sRohrWider, sRohrInDZul, sDruckVZul;
};

struct TZPAbgleich {
    // False when a branch's stored run is no result (slVorlaufUngueltig) or no branch has a flow
    // temperature above 0 (in both cases nothing was recalculated), or a branch's recalculation
    // failed or left it without a result (sAbbruchHKID; the balancing stops there). The window
    // then stores nothing of the balancing: the recalculations made so far are rolled back.
    bool bAbgeschlossen = false;
    QStringList slVorlaufUngueltig; // names of the branches refused for a run that is no result
    QStringList slOhneDurchfluss;   // those of them whose run gave no flow
    QString sAbbruchHKID;
    bool bAbbruchOhneErgebnis = false; // sAbbruchHKID was recalculated, but its run is no result
    int iSpalteVorlaufMax = -1; // branch index (0 = grid column 2) of the leftmost highest flow temperature
    double dVorlaufMaxC = 0;    // t_max: plant cell (1, 9)
    double dRuecklaufC = 0;     // mixed return temperature, whole °C: plant cell (1, 10)
    double dVolStromLh = 0;     // total plant flow: plant cell (1, 11)
    double dZuschlagMbar = 0;   // surcharge on the distribution pipe: plant cell (1, 13)
    double dRohrWiderPaM = 0;   // distribution pipe gradient, whole Pa/m (LabRohrWid)
    bool bRohrWidRot = false;   // gradient above 150 Pa/m
    double dDruckVZulMbar = 0;  // pipe loss with surcharge (LabDruckVZul)
    double dHMaxMbar = 0;       // highest required head of the centrally fed branches
    double dDiffDruckZentralMbar = 0;                // H_max + pipe loss: plant cell (1, 15)
    std::map<QString, double> volumenstromKorrektur; // row 16 by HKID: primary flow of mixer branches, l/h
    QStringList slVorlaufAngehoben;                  // HKIDs recalculated at t_max (row 9 clInfoBk)
    QStringList slPMinAngehoben;        // HKIDs recalculated with P-min = H_max (row 15 clInfoBk)
    std::vector<TStrangDaten> straenge; // the branches after the last reload
    TZentralDaten zentral;
};

// The balancing. Branches are found by their HKID, so each is recalculated once even when two
// circuits share a name; "M" and "P" branches never set H_max and are never raised by head. A
// failed recalculation ends the balancing unfinished: the central values of a half-balanced plant
// would be wrong. A branch whose stored run is no result (no valid flow temperature, or no flow)
// has no flow, return or head to size the central pump with, whatever its temperature (leaving it
// out would size the pump for a part of the plant): every branch is checked before anything
// changes, and with any such branch the balancing does not start and names each.
TZPAbgleich GleicheZentralpumpeAb(IStrangRechner& rechner, const TVerteilleitung& leitung);
