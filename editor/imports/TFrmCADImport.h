#pragma once

#include "editor/imports/CADImport.h"
#include "editor/imports/TFrmRaumImport.h"

#include <QList>
#include <QStringList>

class QCheckBox;
class TBib;

namespace platform {
class Grid;
}

// The dialog "CAD-Import": the rooms and surfaces the CAD component left in the exchange files,
// on the pages "Räume" and "Flächen". The planner marks rooms and assigns a heating circuit to
// them; the caller (TImporte) creates the rooms with a circuit.
class TFrmCADImport : public TFrmRaumImport {
public:
    explicit TFrmCADImport(QWidget* pOwner);
    ~TFrmCADImport() override;

    // Sets up both grids with the lines of raumdata.txt, mastdata.txt and globdata.txt (kept, not
    // owned) and shows the page "Räume".
    void DialogVorbelegen(TBib* pBib, const QStringList* slRaeume, const QStringList* slFlaechen,
                          const QStringList* slGlobal);
    void GridsFuellen();

    // The data rows of the grids (row 1 on) as records, and back.
    QList<TCADRaumZeile> Raeume() const;
    QList<TCADFlaechenZeile> Flaechen() const;
    void ZeigeRaeume(const QList<TCADRaumZeile>& raeume);
    void ZeigeFlaechen(const QList<TCADFlaechenZeile>& flaechen);
    // Openings are deducted from their wall (the box is hidden and stays unticked).
    bool AbzugFA() const;

protected:
    // Rooms with a circuit whose texts (or their surfaces' texts) their columns could not hold:
    // one box naming them, nothing taken.
    bool PruefeUebernahme() override;

private:
    TBib* pBib = nullptr;
    const QStringList* slRaeume = nullptr;
    const QStringList* slFlaechen = nullptr;
    const QStringList* slGlobal = nullptr;

    platform::Grid* Grd = nullptr;
    platform::Grid* GrdBt = nullptr;
    QCheckBox* CBAbzugFA = nullptr;
};
