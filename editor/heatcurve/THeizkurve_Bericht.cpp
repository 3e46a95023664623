// The heating-curve report of the page (button "Drucken", hint "Report Heizkurve").

#include "editor/heatcurve/THeizkurve.h"

#include "editor/documents/DokumenteDienst.h"
#include "editor/frame/Bilder.h"
#include "editor/heatcurve/THeizkurvenbericht.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "platform/chart/Chart.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// Copies the texts as the controls show them, not the numbers in m_seite, so the print agrees with
// the page; a label not refreshed since the last change is printed as it stands.
THeizkurvenWerte THeizkurve::BerichtsWerte() const {
    THeizkurvenWerte w;
    w.sProjekt = frm.Modell().ProjektName();
    w.sAdresse = frm.Modell().ObjektAdresse();
    w.sDatum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    w.sEintrag = CBWaermeerzHK->currentText(); // the planner's words, not the list's key
    w.sHeizkurve = LabReglerVaillant->text();
    w.sAussen = LabAT1->text();
    w.sRaumSoll = LabRSollTemp->text();
    w.sHeizgrenz = LabHGrenzTemp->text();
    w.sVLMax = LabVLMax2Temp->text();
    w.sVLMin = LabVLMinTemp->text();
    w.sWPkW = EdNLWP->text();
    w.sHzLast = LabGHzL->text();
    w.sZuschlag1 = EdZuschlag1->text();
    w.sZuschlag2 = EdZuschlag2->text();
    // The four flags are told apart by position alone: monovalent, alternative, parallel,
    // part-parallel. Swapping two still compiles but prints the wrong mode.
    w.sBetrieb = BetriebsText(RBMonovalent->isChecked(), RBAlternativ->isChecked(), RBParallel->isChecked(),
                              RBTeilParallel->isChecked());
    w.sDA = LabDA->text();
    return w;
}

// Hidden series are skipped, so positions in linien need not match the chart's: with five series
// and index 1 hidden, linien holds four lines and linien[1] is the chart's series 2.
THeizkurvenDiagramm THeizkurve::BerichtsDiagramm() const {
    THeizkurvenDiagramm d;
    for (int i = 0; i < DBChart3->seriesCount(); ++i)
        if (DBChart3->isSeriesVisible(i))
            d.linien.push_back({DBChart3->seriesColor(i), DBChart3->points(i)});
    // The axis limits travel with the points, so the lines can be drawn to the same scale as on
    // the page.
    d.dXMin = DBChart3->xMin();
    d.dXMax = DBChart3->xMax();
    d.dYMin = DBChart3->yMin();
    d.dYMax = DBChart3->yMax();
    return d;
}

// Both early returns come before the bitmap is written, so a refused print leaves the previous
// Heizkurve.bmp untouched.
void THeizkurve::BtnDruckHzKurve1Click() {
    auto* dokumente = frm.FindeDienst<TDokumenteDienst>();
    if (!dokumente)
        return;
    // The list's key, not the shown text: it selects the report variant and the document below.
    const QString sEintrag = Eintrag();
    // The installer sets the controller by it: no curve of a maximum that is unknown.
    if (!m_slVorlaufUngueltig.isEmpty()) {
        platform::showMessage(KeinErgebnisDruckText(m_slVorlaufUngueltig, m_slOhneDurchfluss, QStringLiteral("Heizkurve")),
                              QStringLiteral("Hinweis"), platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    // The chart is kept as a bitmap in the program folder; the report takes the picture itself.
    DBChart3->saveImage(platform::programPath(QStringLiteral("Heizkurve.bmp")));
    const THeizkurvenVariante v = HeizkurvenVariante(CBHersteller->currentText(), sEintrag);
    QImage titel;
    // For the other variants titel stays a null image and is passed on like that.
    if (v == THeizkurvenVariante::Vaillant || v == THeizkurvenVariante::VaillantWP)
        titel = LadeBildNachName(frm.sAliasMain, QStringLiteral("Bericht.HeizkurveTitel")).toImage();
    dokumente->DruckeBericht(ErstelleHeizkurvenbericht(v, BerichtsWerte(), BerichtsDiagramm(), titel),
                             dokumente->HeizkurveDokument(sEintrag), TDruckModus::Interaktiv);
}
