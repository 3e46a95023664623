// The editor's settings from Qor_P.ini and its two one-key writers.
#include "editor/frame/TFrmVol.h"

#include "common/TBib.h"
#include "editor/hydraulics/THydraulik.h"
#include "common/TQorEinstellungen.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

void TFrmVol::LeseEinstellungen() {
    const TEditorEinstellungen e = TQorEinstellungen::LeseEditorEinstellungen();
    dRMax = e.dRMax;
    dAWert = e.dAWert;
    dVorgabeMassenStromV = e.dVorgabeMassenStromV;
    dFlaechenfaktor = e.dFlaechenfaktor;
    iLog = e.iLog;
    bDialogHKAuswahlSichtbar = e.bDialogHKAuswahlSichtbar;
    bShowTabBilder = e.bShowTabBilder;
    bShowPanelMode = e.bShowPanelMode;
    iVorlaufMinTemp = e.iVorlaufMinTemp;
    iVorgabeSpreizung = e.iVorgabeSpreizung;
    sAliasBauteile = e.sAliasBauteile;
    // Without a readable file the label and the menu item keep their design state.
    if (e.bGelesen) {
        pHydraulik->LabWVL->setText(e.sWunschVL);
        CAD1->setVisible(e.bShowCADImport);
    }

    if (pHydraulik->EdMaxLWR->text().isEmpty())
        pHydraulik->EdMaxLWR->setText(QStringLiteral("10"));

    pHydraulik->LabRErf->setText(QStringLiteral("R-Wert <") + TBib::FloatToStr(dRMax) +
                                 QStringLiteral(" mbar/m erfüllt?"));
    pHydraulik->LabAWertErf->setText(QStringLiteral("TV-Regelfähigkeit  > ") + TBib::FloatToStr(dAWert) +
                                     QStringLiteral(" erfüllt?"));
    pHydraulik->LabMStrVErfuellt->setText(QStringLiteral("Massenstromverhältnis <= ") +
                                          TBib::FloatToStr(dVorgabeMassenStromV) +
                                          QStringLiteral(" erfüllt?"));
    pHydraulik->LabVorgabeSpreizung->setText(QStringLiteral("Vorgabe für Spreizung = ") +
                                             TBib::Int2Text(iVorgabeSpreizung));
}

void TFrmVol::SpeichereWunschVL() {
    TQorEinstellungen::SpeichereWert(QStringLiteral("WunschVL"), pHydraulik->LabWVL->text());
}

void TFrmVol::SpeichereMaxLWR() {
    TQorEinstellungen::SpeichereWert(QStringLiteral("MaxLWR"), pHydraulik->EdMaxLWR->text());
}
