#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// What other subsystems use of the tree and the room page (rooms folder). The current room's
// record and saving it are the model's (TEditorModell::Raum, RaumSpeichern).
class TRaeumeDienst {
public:
    static constexpr const char* sDienstName = "Heizkreise und Räume";
    virtual ~TRaeumeDienst() = default;

    // The load the current room's heating surfaces must cover, W (room heat load plus the
    // air-network surcharge, minus its reductions, not below 0).
    virtual double ErmittleZuDeckendeRaumHzLast() const = 0;
    // The current room's temperature, °C, and floor area as decimal-comma text.
    virtual double RaumTemperatur() const = 0;
    virtual QString GrundflaecheText() const = 0;
    // The floor area the body table computed (decimal-comma text), and whether the room's floor
    // area and heat load are entered by hand (then the body table leaves them alone).
    virtual void SetzeGrundflaeche(const QString& sFlaeche) = 0;
    virtual bool GrundflaecheManuell() const = 0;
    virtual bool HeizlastManuell() const = 0;
    // The current room's envelope rows or bodies changed: ventilation, transmission with thermal
    // bridges, heat load and specific heat load are recomputed and shown, what depends on the
    // load is re-evaluated (TTeilsystem::RaumlastGeaendert), and the room record is saved. False
    // after a database error (shown): a transmission that could not be stored leaves the record
    // unsaved.
    virtual bool RaumNeuBerechnen() = 0;
    // Gives the focus to the room's name.
    virtual void FokusAufRaumname() = 0;
    // Selects the circuit's node and makes it current, as a click on it does; false when the
    // tree holds no such circuit.
    virtual bool WaehleHeizkreis(const QString& sHKID) = 0;
    // The circuits of the tree in tree order: their names and identifiers, item for item.
    virtual std::pair<QStringList, QStringList> Heizkreise() const = 0;
    // A node for a new room under its circuit's node (the room's pictures, the tree expanded);
    // false when the tree holds no such circuit.
    virtual bool FuegeRaumKnotenEin(const QString& sHKID, const QString& sRaumID, const QString& sText) = 0;
    // Sorts the tree's circuits and rooms by their texts (after rooms were added in bulk).
    virtual void SortiereBaum() = 0;
    // Lets the planner edit the room temperatures of the project ("Raumtemperatur bearbeiten");
    // true when they were saved. nachher (false after a failure it has said) runs in the same
    // action as the save: when it fails, nothing is stored, verworfen is called and the dialog
    // stays open.
    virtual bool BearbeiteRaumTemperaturen(const std::function<bool()>& nachher,
                                           const std::function<void()>& verworfen) = 0;
    // The project passes: transmission of every room at its own room temperature, then the
    // circuits' heat-load totals (each false after a database error).
    virtual bool BerechneTransmission4Projekt() = 0;
    virtual bool BerechneRHzLast4Projekt() = 0;
    // The transmission pass after an import: the imported rooms' ventilation losses first, from
    // their volume and air change as opening a room computes them, all in the pass's transaction.
    virtual bool BerechneImportierteRaeume(const QSet<QString>& raumIDs) = 0;
    // The heat-load totals of one circuit into its record (false after a database error).
    virtual bool BerechneRHzLast(const QString& sHKID) = 0;
};
