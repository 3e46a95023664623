#pragma once

#include "editor/documents/DokumenteDienst.h"
#include "editor/documents/Druckabfragen.h"
#include "editor/frame/TTeilsystem.h"
#include "editor/rooms/HeizkreisDienst.h"

#include <array>
#include <optional>

#include <QStringList>

class QPushButton;
class QVariant;

namespace platform {
class Grid;
}

// What a print operation came to: the batch goes on after a failed export or print (the
// operation told it) and stops after a database error.
// Verweigert: a document of a circuit whose flow temperature is no result (its box was shown).
enum class TDruckErgebnis { Gedruckt, Fehlgeschlagen, DbFehler, Abgebrochen, Verweigert };

// Documents: the report road (PDFDrucke, PDFArchiv), the tab "Erstellte Dokumente" with the
// project's archived documents, the circuit reports of the results page (setting values,
// room heat load, shopping list), the confirmation forms of hydraulic balancing for the current
// circuit or up to three, and the batch print of a circuit's ticked documents.
class TDokumente : public TTeilsystem, public TDokumenteDienst, public TSchnelldruckDienst {
public:
    explicit TDokumente(TEditorKontext& k);
    ~TDokumente() override;

    // ---- The report road (TDokumenteDienst) -----------------------------------------------------
    bool DruckeBericht(const platform::report::Report& bericht, const QString& sDokument, TDruckModus eModus) override;
    void ArchiviereDokument(const QString& sOrdner, const QString& sDateiname, TDruckModus eModus) override;
    QString HeizkurveDokument(const QString& sEintrag) const override;
    QString HeizlastrechnerPfad() const override;
    void DruckeKreisbericht(TKreisbericht eBericht) override;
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
    TDruckErgebnis BtnDruckEinstellClick(TDruckModus eModus);
    TDruckErgebnis BtnDruckRHzLClick(TDruckModus eModus);
    void BtnDruckRHzLAloneClick();
    TDruckErgebnis BtnDruckEinkaufClick(TDruckModus eModus);

    // ---- Confirmation forms of hydraulic balancing -------------------------------------------------
    // sArt "Einzel" or "Effizienz" (the current circuit), "Einzel3" or "Effizienz3" (up to three
    // circuits chosen in TFrmAuswahlDruck; Abgebrochen when the dialog was not confirmed).
    TDruckErgebnis DruckeVdZFormulare(const QString& sArt, TDruckModus eModus);
    // Fills sVdZWerte from sDruckHeizkreise; returns the circuit records read (none after a
    // database error, whose boxes were shown: the form is made with empty values).
    QList<TQOR_VolumenZeile> LeseVdZWerte();
    // The forms' variables (single measures, efficiency house); other names leave wert alone.
    void frxReport3GetValue(const QString& sName, QVariant& wert) const;
    void frxReport4GetValue(const QString& sName, QVariant& wert) const;
    void BtnDruckVDZEinzelClick();
    void BtnDruckVDZEffClick();
    void BtnDruckVDZEinzel3Click();
    void BtnDruckVDZEff3Click();

    // The choice of the last confirmed circuit dialog and the 24 form values read for it.
    QString sDruckHeizkreise;
    QStringList sVdZWerte = QStringList(24);

    // ---- Batch print of the ticked documents of the current circuit (its button is the circuit page's)
    void DruckeMarkierteBerichte() override;

    // The print queries for the current project and circuit; none after a database error (the
    // two boxes were shown).
    std::optional<TDruckDaten> SetzeDruckAbfragen(TDruckZeilen eZeilen);
    std::optional<TDruckDaten> SetzeDruckAbfragenEinkauf();

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Erstellen() override;

private:
    void AufbauDokSeite();
    void AufbauDruckknoepfe();
    void AufbauVdzKnoepfe();
    bool IstFBH() const;
    bool Neubau() const;
    QString Dokument(const QString& sWort) const;
    // The setting values and the confirmation forms give values as a design: for circuits whose
    // flow temperature is no result (VorlaufUngueltig) they are refused with one box naming them,
    // those whose run gave no flow (slOhneDurchfluss, among them) with their own reason. True when
    // refused.
    static bool DruckVerweigert(const QStringList& slUngueltigeKreise, const QStringList& slOhneDurchfluss,
                                const QString& sDokument);
    // The same for one circuit.
    static bool DruckVerweigert(const TQOR_VolumenZeile& kreis, const QString& sDokument);
    // The ticked documents in the order of their boxes, but those marked in abVerweigert; a document
    // refused is marked there. False after a database error.
    bool DruckeMarkierte(TDruckModus eModus, std::array<bool, 5>& abVerweigert);

    platform::Grid* GrdDok = nullptr;
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnDoks = nullptr;
    QPushButton* BtnLoescheDok = nullptr;
    QPushButton* BtnExplorer = nullptr;

    QPushButton* BtnDruckRHzLAlone = nullptr;
    QPushButton* BtnDruckVDZEinzel3 = nullptr;
    QPushButton* BtnDruckVDZEff3 = nullptr;
};
