// The controls of the circuit pages whose work belongs to another subsystem: the page handles
// them and asks that subsystem by value (pump choice and pipe sizes: TAnlagenrechnungDienst;
// batch print: TSchnelldruckDienst), then stores what changed with the circuit.
#include "editor/rooms/THeizkreisSeite.h"

#include "common/TBib.h"

#include "platform/sys/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString sPumpeManuellFrage = QStringLiteral(
    "Wollen Sie die Pumpe und deren Kennziffern manuell erfassen?\n\nBitte beachten Sie, dass Sie bei "
    "manueller "
    "Erfassung darauf achten müssen,\ndass die jeweiligen Förderhöhen entsprechend des benötigten "
    "Volumenstromes\nrichtig eingetragen werden.");

} // namespace

// ---- Pump --------------------------------------------------------------------------------------------

// Pump data from the pump table become the planner's own after a Yes; the refresh tick then
// unlocks them and locks this switch.
void THeizkreisSeite::BtnModusClick() {
    if (platform::showMessage(sPumpeManuellFrage, QStringLiteral("Hinweis"), platform::Buttons::YesNo,
                              platform::Icon::Question) != platform::Answer::Yes)
        return;
    EdPHerkunft->setText(QStringLiteral("MAN"));
    HKAenderungSpeichern();
}

void THeizkreisSeite::BtnPumpenWerteClick() {
    auto* d = frm.FindeDienst<TAnlagenrechnungDienst>();
    if (!d)
        return;
    PumpenwahlLaeuft(true);
    d->WaehlePumpe(CB_Aktualisieren->isChecked());
    PumpenwahlLaeuft(false);
}

void THeizkreisSeite::PumpenwahlLaeuft(bool bLaeuft) {
    BtnPumpenWerte->setEnabled(!bLaeuft);
}

// ---- Riser pipe ----------------------------------------------------------------------------------------

void THeizkreisSeite::CBRohrDimLStrChange() {
    auto* d = frm.FindeDienst<TAnlagenrechnungDienst>();
    if (!d)
        return;
    if (const std::optional<QString> sMm = d->InnenDurchmesser(CBRohrDimLStr->currentText()))
        EdInnenDLStr->setText(*sMm);
}

void THeizkreisSeite::CBRohrDimLStrExit() {
    HKAenderungSpeichern();
}

// The fields' own range checks (an empty diameter stays allowed: the calculation then asks for
// the pipe data); a refused value takes the focus back.
void THeizkreisSeite::EdInnenDLStrExit() {
    if (TBib::PruefeZahlenFeld(EdInnenDLStr))
        HKAenderungSpeichern();
}

void THeizkreisSeite::EdZuschlagLStrExit() {
    if (TBib::PruefeZahlenFeld(EdZuschlagLStr))
        HKAenderungSpeichern();
}

void THeizkreisSeite::RBHKAnlAnExit() {
    HKAenderungSpeichern();
}

void THeizkreisSeite::RBPauschalDVExit() {
    HKAenderungSpeichern();
}

// ---- Remark and batch print ----------------------------------------------------------------------------

void THeizkreisSeite::MemoAnmerkungenExit() {
    HKAenderungSpeichern();
}

void THeizkreisSeite::BtnAlleClick() {
    if (auto* d = frm.FindeDienst<TSchnelldruckDienst>())
        d->DruckeMarkierteBerichte();
}
