// "Auswahl Heizkörper" of the radiator page: a radiator from the catalogue for new planning.

#include "editor/surfaces/THeizflaechen.h"

#include "editor/rooms/HeizkreisDienst.h"
#include "editor/surfaces/TFrmHKAuswahl.h"
#include "common/TBib.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

// Hands the room's conditions to the modal catalogue dialog, then copies the chosen entry into the
// current radiator row, or into a new one; leaving the dialog without a choice changes nothing in
// the grid.
void THeizflaechen::BtnHKFindenClick(QObject*) {
    TFrmHKAuswahl dlg(&frm.Fenster(), frm.sAliasMain, frm.sAliasTemp);
    dlg.bWaermepumpe = IstWaermepumpe();
    const THeizkreisDienst* kreis = frm.FindeDienst<THeizkreisDienst>();
    // Without a heating-circuit service the maximum flow temperature goes in as 0.0.
    dlg.dVorlaufTemperatur = AuswahlVorlaufTemperatur(kreis ? kreis->MaxVorlauf() : 0.0);
    dlg.dZuDeckendeHeizlast = ZuDeckendeLast();
    dlg.dRaumTemperatur = RaumTemperatur();
    // Row 0 is the header, so a count of 1 means no radiators yet.
    const QString sBauart = GrdHK->rows() > 1 ? GrdHK->cell(HKSpalte::Bauart, AktuelleZeile())
                                              : QStringLiteral("Flachheizkörper");
    dlg.InitHKAuswahlDialog(frm.pBib.get(), sBauart);
    platform::execModal(dlg);
    if (dlg.iAuswahlErgebnis != 1 || dlg.AuswahlZeile() == 0)
        return;

    // A row the user did not pick is never overwritten: without a current row a new one is added.
    if (GrdHK->rows() == 1 || AktuelleZeile() == 0)
        BtnNewHKClick(nullptr);
    // Read again, because adding a row may have moved the current row; 0 still means there is no
    // row to fill.
    const int r = AktuelleZeile();
    if (r == 0)
        return;
    using A = TFrmHKAuswahl;
    const std::pair<int, int> spalten[] = {
        {A::Bauart, HKSpalte::Bauart},     {A::Typ, HKSpalte::Typ},
        {A::Hoehe, HKSpalte::Hoehe},       {A::Laenge, HKSpalte::Laenge},
        {A::Tiefe, HKSpalte::Tiefe},       {A::Nischenhoehe, HKSpalte::Nischenhoehe},
        {A::ProMeter, HKSpalte::ProMeter}, {A::ProGlied, HKSpalte::ProGlied},
        {A::Exponent, HKSpalte::Exponent}, {A::Leistung, HKSpalte::Leistung}};
    for (const auto& [von, nach] : spalten)
        GrdHK->setCell(nach, r, dlg.AuswahlText(von));
    // Needs the Bauart just copied by the loop; for "Flachheizkörper", for example, the Glieder
    // cell is left as it was.
    if (GrdHK->cell(HKSpalte::Bauart, r).contains(QStringLiteral("Radiator")))
        GrdHK->setCell(HKSpalte::Glieder, r, dlg.AuswahlText(A::Glieder));
    HKZeileEinrichten(GrdHK->cell(HKSpalte::Bauart, r), r, GrdHK->cell(HKSpalte::Typ, r));
    BtnVLClick(nullptr);
    HKVentileSpeichern();
}
