#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Pump fields of the plant-components page, heads in mbar.
struct TPumpenDaten {
    bool bStufenpumpe = false;            // CBPTyp text contains "nicht stufenlos"
    std::array<double, 5> adStufenMbar{}; // EdSt1 … EdSt5 (empty = 0)
    double dPMinMbar = 0;                 // EdPMin (stepless pump)
    double dPMaxMbar = 0;                 // EdPMax: shown, never limits the choice
    bool bOhnePumpe = false;              // CBOhneP: the branch has no pump of its own
};

// Condensing operation the circuit's return temperature allows (LabOel, LabGas, LabPellets).
struct TBrennwertBetrieb {
    bool bOel = false;
    bool bGas = false;
    bool bPellets = false;
};

// What a calculation of the circuit shows on the results and plant pages.
struct TKreisErgebnis {
    QString sDimText;                  // "einheitlich" / "uneinheitlich"
    double dDimFaktor = 0;             // largest / smallest load factor, 2 decimals
    std::optional<double> dRuecklaufC; // whole degrees; none when no flow was computed (kept)
    TBrennwertBetrieb brennwert;
    double dPumpeGewMbar = 0; // chosen pump head
};

// The special fittings' devices before and after the regulator, in the order of their grid.
struct TSonderEBListen {
    QStringList slVor;
    QStringList slNach;
    bool operator==(const TSonderEBListen&) const = default;
};

// A pump taken from the pump table for the circuit.
struct TPumpenWahl {
    QString sName;
    bool bStufen = false; // a stage pump ("nicht stufenlos einstellbar")
    std::array<QString, 5> asStufen;
    QString sPMin, sPMax; // mbar
};

// What other subsystems use of the circuit page (rooms folder): the circuit's kind, heat generator,
// pump and plant values, its remark, and the results it shows. The circuit record itself, its
// flow temperature, and loading and saving it are the model's (TEditorModell).
class THeizkreisDienst {
public:
    static constexpr const char* sDienstName = "Heizkreisdaten";
    virtual ~THeizkreisDienst() = default;

    // The circuit is an underfloor heating circuit, not a radiator circuit.
    virtual bool IstFBH() const = 0;
    // The current circuit's heat generator is a heat pump.
    virtual bool IstWaermepumpe() const = 0;
    // The heat generator chosen in the list; empty when none of its items is chosen.
    virtual QString Waermeerzeuger() const = 0;
    // Longest branch (m) and maximum flow temperature (°C) of the circuit.
    virtual double LaengeMax() const = 0;
    virtual double MaxVorlauf() const = 0;
    // The circuit record the page holds is the current one (project and circuit key).
    virtual bool HeizkreisGeladen() const = 0;

    // Shows a new flow temperature at once on the plant page ("62 °C") and sets it in the model.
    virtual void ZeigeVorlauf(double dVorlaufC) = 0;
    // The return temperature as last shown, whole degrees; none before a calculation found one
    // and while the circuit's flow temperature is no result (its record marked VorlaufUngueltig).
    virtual std::optional<double> Ruecklauf() const = 0;
    // The results of a calculation of the circuit.
    virtual void ZeigeBerechnet(const TKreisErgebnis& e) = 0;
    virtual TBrennwertBetrieb Brennwert() const = 0;

    // The pump: its fields as the calculation reads them (heads in mbar), its maker; a pump taken
    // from the table (shown; the caller stores it, then the answers follow); a stepless pump.
    virtual TPumpenDaten PumpenDaten() const = 0;
    virtual QString PumpenHersteller() const = 0;
    virtual void UebernehmePumpe(const TPumpenWahl& p) = 0;
    virtual void SetzeStufenlosePumpe(const QString& sPMinMbar) = 0;
    // The calculation runs a pump choice of its own: meanwhile the page's choice button waits.
    virtual void PumpenwahlLaeuft(bool bLaeuft) = 0;
    // The type text a stepless pump is stored with.
    static QString StufenlosText() { return QStringLiteral("stufenlos einstellbar"); }

    // The circuit's remark (on the hints page), as long as its column holds (iAnmerkungMaxZeichen).
    static constexpr int iAnmerkungMaxZeichen = 255;
    virtual QString Anmerkungen() const = 0;
    virtual void SetzeAnmerkungen(const QString& sText) = 0;

    // The print-set box of the circuit's document iBericht (0 setting values, 1 room heat load,
    // 2 single-measures form, 3 efficiency-house form, 4 shopping list) is ticked.
    virtual bool DruckMarkiert(int iBericht) const = 0;
};

// ---- What the circuit pages ask of other subsystems ------------------------------------------
// The pages own their buttons and fields and handle them. Where the work behind a control belongs
// to another subsystem, the page asks it through one of these services by value; that subsystem
// implements the service and registers it beside its own (editor/Teilsysteme.cpp). A control whose
// service is not registered does nothing.

// The pump choice and the pipe sizes of the plant-components page (hydraulics).
class TAnlagenrechnungDienst {
public:
    static constexpr const char* sDienstName = "Pumpenwahl und Rohrdimensionen";
    virtual ~TAnlagenrechnungDienst() = default;

    // "Pumpenkennwerte wählen": the circuit is recalculated first when bAktualisieren; the pump
    // table offers the pumps for its operating point, and a pump chosen is taken over
    // (THeizkreisDienst::UebernehmePumpe), saved and the circuit recalculated.
    virtual void WaehlePumpe(bool bAktualisieren) = 0;
    // The inner diameter of a pipe size of the page's list, mm as the dimension table holds it;
    // none for the empty item or a size the table does not hold.
    virtual std::optional<QString> InnenDurchmesser(const QString& sDimension) = 0;
};

// The batch print of the circuit's ticked reports (documents).
class TSchnelldruckDienst {
public:
    static constexpr const char* sDienstName = "Schnelldruck";
    virtual ~TSchnelldruckDienst() = default;

    // "Schnelldruck der markierten Berichte": asks, prints the ticked reports (DruckMarkiert) on
    // paper, then offers to archive them.
    virtual void DruckeMarkierteBerichte() = 0;
};
