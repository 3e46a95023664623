// "Raumtemperatur bearbeiten" of the insulation page.

#include "editor/insulation/TDaemmung.h"

#include "editor/rooms/RaeumeDienst.h"

#include <QPlainTextEdit>

void TDaemmung::BtnRaumTempClick() {
    TRaeumeDienst& raeume = frm.Dienst<TRaeumeDienst>();
    if (!raeume.BearbeiteRaumTemperaturen())
        return;
    const QString sStrich(48, QLatin1Char('-'));
    MemoDaemmInfo->appendPlainText(sStrich);
    MemoDaemmInfo->appendPlainText(QStringLiteral("->Raumtemperaturen wurden gespeichert."));
    raeume.BerechneTransmission4Projekt();
    raeume.BerechneRHzLast4Projekt();
    MemoDaemmInfo->appendPlainText(sStrich);
    MemoDaemmInfo->appendPlainText(QStringLiteral("->Wärmebedarf wurde neu berechnet."));
    ZeigeGebaeudeheizlast();
}
