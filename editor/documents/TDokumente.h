#pragma once

#include "editor/documents/DokumenteDienst.h"
#include "editor/documents/Druckabfragen.h"
#include "editor/frame/TTeilsystem.h"

#include <optional>

class QPushButton;

namespace platform {
class Grid;
}

// Documents: the report road (PDFDrucke, PDFArchiv), the tab "Erstellte Dokumente" with the
// project's archived documents, and the circuit reports of the results page (setting values,
// room heat load, shopping list).
class TDokumente : public TTeilsystem, public TDokumenteDienst {
public:
    explicit TDokumente(TEditorKontext& k);
    ~TDokumente() override;

    // ---- The report road (TDokumenteDienst) -----------------------------------------------------
    bool DruckeBericht(const platform::report::Report& bericht, const QString& sDokument, TDruckModus eModus) override;
    void ArchiviereDokument(const QString& sOrdner, const QString& sDateiname, TDruckModus eModus) override;
    QString HeizkurveDokument(const QString& sEintrag) const override;
    QString HeizlastrechnerPfad() const override;
    // The folder of the working PDFs in the program folder, created when missing.
    static QString PDFDruckeOrdner();

    // ---- Documents tab -------------------------------------------------------------------------------
    void TabDokShow();
    void BtnDoksClick();
    void BtnOpenClick();
    void GrdDokDblClick();
    void BtnLoescheDokClick();
    void BtnExplorerClick();

    // ---- Circuit reports -------------------------------------------------------------------------------
    // False when nothing left the editor (a database error, a failed export or print).
    bool BtnDruckEinstellClick(TDruckModus eModus);
    bool BtnDruckRHzLClick(TDruckModus eModus);
    void BtnDruckRHzLAloneClick();
    bool BtnDruckEinkaufClick(TDruckModus eModus);

    // The print queries for the current project and circuit; none after a database error (the
    // two boxes were shown).
    std::optional<TDruckDaten> SetzeDruckAbfragen();
    std::optional<TDruckDaten> SetzeDruckAbfragenEinkauf();

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Erstellen() override;

private:
    void AufbauDokSeite();
    void AufbauDruckknoepfe();
    bool IstFBH() const;
    QString Dokument(const QString& sWort) const;

    platform::Grid* GrdDok = nullptr;
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnDoks = nullptr;
    QPushButton* BtnLoescheDok = nullptr;
    QPushButton* BtnExplorer = nullptr;

    QPushButton* BtnDruckEinstell = nullptr;
    QPushButton* BtnDruckRHzL = nullptr;
    QPushButton* BtnDruckEinkauf = nullptr;
    QPushButton* BtnDruckRHzLAlone = nullptr;
};
