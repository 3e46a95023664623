// "Raumtemperatur bearbeiten" of the insulation page.

#include "editor/insulation/TDaemmung.h"

#include "editor/rooms/RaeumeDienst.h"

#include <QPlainTextEdit>

void TDaemmung::BtnRaumTempClick() {
    TRaeumeDienst& raeume = frm.Dienst<TRaeumeDienst>();
    // The heat loads follow the temperatures in the same action; the memo keeps no progress
    // lines of a try that was rolled back.
    const QString sMemoVorher = MemoDaemmInfo->toPlainText();
    if (!raeume.BearbeiteRaumTemperaturen(
            [&] { return raeume.BerechneTransmission4Projekt() && raeume.BerechneRHzLast4Projekt(); },
            [&] { MemoDaemmInfo->setPlainText(sMemoVorher); }))
        return;
    const QString sStrich(48, QLatin1Char('-'));
    MemoDaemmInfo->appendPlainText(sStrich);
    MemoDaemmInfo->appendPlainText(QStringLiteral("->Raumtemperaturen wurden gespeichert."));
    MemoDaemmInfo->appendPlainText(sStrich);
    MemoDaemmInfo->appendPlainText(QStringLiteral("->Wärmebedarf wurde neu berechnet."));
    ZeigeGebaeudeheizlast();
}
