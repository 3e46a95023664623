// The measures frame: packages and single measures, their fulfilment display, removing all
// measures, even thicknesses and the diagnostic dump.

#include "editor/insulation/TFrameDmMn.h"

#include "editor/insulation/TFrmSetKfW.h"
#include "editor/insulation/WdmDump.h"

#include "common/TBib.h"
#include "platform/sys/Files.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QIODevice>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Bold green for fulfilled, normal black otherwise. Both states are set explicitly, so a widget
// that was fulfilled before loses its highlight.
void SetzeErfuelltSchrift(QWidget* w, bool bErfuellt) {
    QFont f = w->font();
    f.setBold(bErfuellt);
    w->setFont(f);
    platform::setFontColor(w, bErfuellt ? QColor(0, 128, 0) : QColor(Qt::black));
}

} // namespace

// The values are filled by position: even thicknesses first, flat-rate costs second.
TPaketOptionen TFrameDmMn::Optionen() const {
    return {CB_Gerade->isChecked(), CBKostenPausch->isChecked()};
}

void TFrameDmMn::ZeigeErfuelltButton(QAbstractButton* pButton, QLabel* pLabel, bool bErfuellt) {
    SetzeErfuelltSchrift(pButton, bErfuellt);
    SetzeErfuelltSchrift(pLabel, bErfuellt);
    pLabel->setText(bErfuellt ? QStringLiteral("ja") : QStringLiteral("nein"));
}

void TFrameDmMn::ZeigeMarken() {
    // Holds pointers into m_marken, so the texts are those of the latest check. A new component
    // needs its own row here and a larger array size.
    const std::array<std::pair<TBauteil, const QString*>, 10> marken = {{
        {TBauteil::WA, &m_marken.sWA},
        {TBauteil::WE, &m_marken.sWE},
        {TBauteil::WK, &m_marken.sWK},
        {TBauteil::AF, &m_marken.sAF},
        {TBauteil::TA, &m_marken.sTA},
        {TBauteil::KB, &m_marken.sKB},
        {TBauteil::DA, &m_marken.sDA},
        {TBauteil::OG, &m_marken.sOG},
        {TBauteil::KD, &m_marken.sKD},
        {TBauteil::BP, &m_marken.sBP},
    }};
    for (const auto& [b, s] : marken) {
        QLabel* l = Panel(b).LabMaxKfW;
        // An empty mark hides the label but leaves its old text in place, which does not show.
        if (!s->isEmpty())
            l->setText(*s);
        l->setVisible(!s->isEmpty());
    }
    MemoHinweis1->setPlainText(m_marken.sHinweis);
    MemoHinweis1->setVisible(m_marken.bHinweisSichtbar);
}

// Renews the package and single-measure marks after a change. The checks fill m_marken,
// ZeigeMarken then shows it, and the buttons below are coloured from the visible labels, so this
// order has to stay.
void TFrameDmMn::ZeigeErfuellung() {
    if (!pIoDataWdm)
        return;
    // The package check stops at its first failure; the single-measure check then renews every
    // group's marks.
    ZeigeErfuelltButton(BtnPaket0, LabErf0, PaketErfuellt(*pIoDataWdm, 0, m_marken));
    ZeigeErfuelltButton(BtnEinzelM, LabErfEM, PaketErfuellt(*pIoDataWdm, 5, m_marken));
    ZeigeMarken();
    bool bNichtErfuellt = false;
    // LabMax was set by ZeigeStatus for each panel. isHidden is asked instead of isVisible because
    // isVisible is also false while the frame itself is not on screen.
    for (const TPanel& p : aPanels)
        bNichtErfuellt = bNichtErfuellt || !p.LabMax->isHidden();
    SetzeErfuelltSchrift(BtnPaket0e, !bNichtErfuellt);
    const TPanel& gewaehlt = aPanels[static_cast<int>(GewaehltesBauteil())];
    SetzeErfuelltSchrift(BtnEinzelMe, gewaehlt.LabMax->isHidden());
    // Replaces the font that ZeigeErfuelltButton gave this button: it now depends on the selected
    // component alone, while LabErfEM keeps the "ja" or "nein" of the check above.
    SetzeErfuelltSchrift(BtnEinzelM, !gewaehlt.LabMaxKfW->isHidden());
}

// Serves several buttons and reads from the caption of the sender which scheme is meant and
// whether it is a package or a single measure.
void TFrameDmMn::BtnPaket0Click(QAbstractButton* pSender) {
    if (!pIoDataWdm || !pSender)
        return;
    TIoDataWdm& d = *pIoDataWdm;
    const QString sBeschriftung = pSender->text();
    const TSchema schema = SchemaFuerButton(sBeschriftung);
    const bool bEinzel = sBeschriftung.contains(QStringLiteral("Einzelmaßnahme"));
    const bool bPaket = sBeschriftung.contains(QStringLiteral("Paket"));
    TFrmSetKfW dlg(this);
    dlg.SetzePaket(sBeschriftung);
    const bool bBestaetigung = BestaetigungNoetig(d, schema);
    // Single measures, and a selected window or door panel, count as confirmed without showing the
    // dialog.
    if (bEinzel || Panel(TBauteil::AF).RB->isChecked() || Panel(TBauteil::TA).RB->isChecked())
        dlg.iErgebnis = 1;
    else if (bBestaetigung)
        platform::execModal(dlg);
    // The result matters only if a confirmation was needed; otherwise the method goes on although
    // the dialog was never shown.
    if (dlg.iErgebnis != 1 && bBestaetigung)
        return;
    if (bPaket) {
        // A package starts from cleared measures, whereas a single measure below is added to the
        // existing ones.
        MassnahmenZuruecksetzen(d);
        SetzePaket(d, schema, PaketWLG(dlg.EinheitlicheWLG(), dlg.WLGKlasse()), Optionen());
        // Mode 3 redraws everything from the data but leaves the backup alone, so BtnNeuLadenClick
        // still returns to the values from before the package.
        SetzeDaten(&d, 3);
    } else if (bEinzel) {
        const auto hinweis = SetzeEinzelmassnahme(d, schema, GewaehltesBauteil(), Optionen());
        if (hinweis)
            platform::showMessage(hinweis->sText, hinweis->sTitel);
        SetzeDaten(&d, 3);
    }
    BerechneGesamtkosten();
}

void TFrameDmMn::BtnEntfClick() {
    if (!pIoDataWdm)
        return;
    if (platform::showMessage(QStringLiteral("Wollen Sie alle Maßnahmen entfernen ?\n"), QStringLiteral("Frage"),
                              platform::Buttons::YesNo, platform::Icon::Question) != platform::Answer::Yes)
        return;
    MassnahmenZuruecksetzen(*pIoDataWdm);
    SetzeDaten(pIoDataWdm, 3);
    // Has to follow SetzeDaten, which clears the flag in mode 3.
    pIoDataWdm->bGeaendert = true;
    BerechneGesamtkosten();
}

void TFrameDmMn::CB_GeradeClick() {
    // Only checking the box changes thicknesses. Unchecking it merely alters what Optionen reports
    // from then on.
    if (!pIoDataWdm || !CB_Gerade->isChecked())
        return;
    // Answering no keeps the present thicknesses but leaves the box checked, so Optionen still
    // passes the setting on to later packages.
    if (platform::showMessage(QStringLiteral("Wollen Sie alle Dämmstärken auf gerade Werte setzen ?\n"),
                              QStringLiteral("Frage"), platform::Buttons::YesNo,
                              platform::Icon::Question) != platform::Answer::Yes)
        return;
    SetzeGeradeDaemmstaerken(*pIoDataWdm, Optionen());
    SetzeDaten(pIoDataWdm, 3);
}

// Writes the data as text to WDM.txt in the program folder and opens it. The result is false
// without data or when writing failed.
bool TFrameDmMn::Label111DblClick() {
    if (!pIoDataWdm)
        return false;
    const QString sDatei = platform::programPath(QStringLiteral("WDM.txt"));
    const QByteArray text = WdmDumpText(*pIoDataWdm).toUtf8();
    // The write counts as successful only if every byte of the UTF-8 text was taken; a short write
    // returns false and the file is not opened.
    const bool bOk = platform::writeFileReplacing(
        sDatei, [&](QIODevice& out) { return out.write(text) == text.size(); });
    if (bOk)
        TBib::DateiOeffnen(sDatei);
    return bOk;
}
