// The report of the heat-load estimate dialog ("Bericht"): shown in the preview, with print and
// PDF export from there.

#include "editor/heatcurve/TFrmHzLstR.h"
#include "common/Adresszeile.h"

#include "editor/documents/DokumenteDienst.h"
#include "editor/heatcurve/THeizlastrechnerBericht.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportPreview.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>

// Gathers the texts the dialog shows into one record and builds the printed report from it.
// BerichtsWerte reads the controls afresh on each call, and both frxReport1 and frxReport1GetValue
// go through it, so the page and a single variable cannot differ while the dialog stays unchanged.
// The inputs go in as displayed and the heat load as LabErg shows it; no calculation is started
// here.
THeizlastBerichtWerte TFrmHzLstR::BerichtsWerte() const {
    THeizlastBerichtWerte w;
    w.sProjekt = sProjektName;
    w.sAdresse = AdressZeile(EdStrasseObj->text(), EdPlzObj->text(), EdOrtObj->text());
    w.sDatum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    w.sEnergieV = EdEnergieV->text();
    w.sWohnFl = EdWohnFl->text();
    w.sWErzTyp = CBWErzTyp->currentText();
    w.sNG = EdNG->text();
    w.sBaujahr = EdBaujahr->text();
    w.sTrinkW = CBTrinkW->currentText();
    w.sNGWW = EdNGWW->text();
    w.sAnzPers = CBAnzPers->currentText();
    w.sWMenge = EdWMenge->text();
    w.sHeizGTemp = CBHeizGTemp->currentText();
    w.sVollBSt = EdVollBSt->text();
    w.sHeizlast = LabErg->text();
    // A hidden per-m² label holds an earlier value or its design text: nothing to print then.
    if (!LabErgProQM->isHidden())
        w.sErgProQM = LabErgProQM->text();
    w.sKlimaOrt = EdKlimaOrtObj->text();
    w.sKlimaTemp = EdKlimaTempObj->text();
    w.sKlimaTempMittel = EdKlimaTempMittel->text();
    w.sKlimaHoehe = EdKlimaHoehe->text();
    return w;
}

platform::report::Report TFrmHzLstR::frxReport1() const {
    return ErstelleHeizlastrechnerBericht(BerichtsWerte());
}

// Collects the full record again for one name, so an answer reflects the controls at that moment.
void TFrmHzLstR::frxReport1GetValue(const QString& sName, QVariant& value) const {
    HeizlastrechnerWert(BerichtsWerte(), sName, value);
}

void TFrmHzLstR::BtnReportClick() {
    // Without a documents service the path stays empty and the preview still opens.
    const QString sPfad = pDokumente ? pDokumente->HeizlastrechnerPfad() : QString();
    platform::report::showPreview(platform::report::prepareReport(frxReport1()), sPfad, this);
}
