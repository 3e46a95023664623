// The measures frame: the detail panel of the shown slot (conductivity, position, system,
// description, costs, rafters) and the cost totals.

#include "editor/insulation/TFrameDmMn.h"

#include "editor/insulation/Daemmkosten.h"

#include "common/TBib.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

namespace {

// Background of a field that cannot be typed in; SetzeLesbar switches between it and white.
const QColor farbeFeld(255, 255, 174);

QString Zahl(double d) {
    return TBib::FloatToStr(d);
}

void Melde(const TWdmMeldung& m) {
    platform::showMessage(m.sText, m.sTitel);
}

} // namespace

// A group of speed buttons: the one named sName pressed, all others released (none when no
// button has that name).
void TFrameDmMn::DrueckeNur(QButtonGroup* pGruppe, const QString& sName) {
    // Buttons are matched by object name, not by caption. The test for an empty sName keeps a
    // button without an object name from matching it. setChecked does not count as a click, so
    // pressing a button here does not emit the group's click signal.
    for (QAbstractButton* k : pGruppe->buttons())
        k->setChecked(!sName.isEmpty() && k->objectName() == sName);
}

// bNurLesen = true locks the field, although the method name suggests the opposite. The colour is
// set together with the lock so that the two cannot disagree.
void TFrameDmMn::SetzeLesbar(QLineEdit* pEdit, bool bNurLesen) {
    pEdit->setReadOnly(bNurLesen);
    platform::setColor(pEdit, bNurLesen ? farbeFeld : QColor(Qt::white));
}

// The slots that an edit in the panel is written to. Handlers for conductivity and position pass
// true, so ZielSlots learns when CBTyp stands on "alle"; those for system, text and costs pass
// false.
QList<int> TFrameDmMn::Wandziele(bool bUnbeheizt) const {
    return ZielSlots(*pIoDataWdm, bGeladen, bUnbeheizt && UnbehAlle());
}

// Reads the pressed state of the position button, so callers set the position group first.
void TFrameDmMn::ZeigeSparrenfelder() {
    PnlSparren->setVisible(Zwischensparren->isChecked());
}

// The system buttons can be used only for slots 0 to 3 with the position aussen pressed. Like the
// rafter fields, this depends on the position group being up to date.
void TFrameDmMn::AktiviereSystemknoepfe() {
    const bool bAn = pIoDataWdm->iAktIndex < 4 && aussen->isChecked();
    for (QAbstractButton* k : GrpSystem->buttons())
        k->setEnabled(bAn);
}

// The bar change handling of the shown slot's panel, for slots up to iBisSlot: it recomputes the
// U after with the slot's new conductivity or rafters.
void TFrameDmMn::BalkenDesSlots(int iBisSlot) {
    const int i = pIoDataWdm->iAktIndex;
    // The limit leaves out the last slots where a caller wants that: after a typed conductivity it
    // is 13, so the door slots 14 and 15 are not recomputed.
    if (i < 0 || i > iBisSlot)
        return;
    // The bar stays where it is. Its present position goes through TBChange, so the slot, the U
    // field and the status marks are renewed just as after a move by hand.
    const TBauteil b = BauteilFuerSlot(i);
    TBChange(b, Panel(b).TB->value());
}

// Fills the panel from the slot iAktIndex. It also writes to that slot: the conductivity may be
// rounded to a class and missing rafter sizes are filled in. An index outside the slots leaves the
// panel as it was.
void TFrameDmMn::ZeigeDetails() {
    if (!pIoDataWdm)
        return;
    TIoDataWdm& d = *pIoDataWdm;
    const int i = d.iAktIndex;
    if (i < 0 || i >= kWdmSlots)
        return;
    // Setting the widgets below can trigger their change handlers. While the flag is down, the
    // handlers for costs and text return at once, so a half-filled panel is not stored in the
    // slot.
    bGeladen = false;
    WdmData& s = d.aWdmData[i];
    ImageAkt->setPixmap(m_bilder[i]);

    const QStringList lagen = LagenFuerSlot(i, d.iFlachdach);
    for (QAbstractButton* k : GrpLage->buttons())
        k->setEnabled(lagen.contains(k->objectName()));

    // Slot 4, the windows, has no conductivity class. For the others the class buttons work only
    // while the conductivity is taken from a class.
    const bool bKlassen = i != 4 && s.bWLGPauschal;
    for (QAbstractButton* k : GrpWLG->buttons())
        k->setEnabled(bKlassen);
    // The rounded value is stored, not just shown, so that the slot, the field and the pressed
    // class button agree.
    if (bKlassen)
        s.dWLG = RundeWLG(s.dWLG);

    DrueckeNur(GrpSystem, s.sDetails);
    EdWLG->setText(Zahl(s.dWLG));
    CBWLGPausch->setChecked(s.bWLGPauschal);
    SetzeLesbar(EdWLG, s.bWLGPauschal);
    // With a conductivity of its own the slot gets an empty name here, which releases all class
    // buttons.
    DrueckeNur(GrpWLG, s.bWLGPauschal ? WLGKlassenName(s.dWLG) : QString());
    DrueckeNur(GrpLage, s.sLage);

    // Sizes below 1 count as not entered and are replaced in the slot itself: a slot with 0, 0 and
    // 0 leaves here with height 18, width 8 and spacing 60.
    if (s.dSparrenhoehe < 1)
        s.dSparrenhoehe = 18;
    if (s.dSparrenbreite < 1)
        s.dSparrenbreite = 8;
    if (s.dSparrenabstand < 1)
        s.dSparrenabstand = 60;
    EdSparrenhoehe->setText(Zahl(s.dSparrenhoehe));
    EdSparrenbreite->setText(Zahl(s.dSparrenbreite));
    EdSparrenabstand->setText(Zahl(s.dSparrenabstand));
    // Both calls look at the position buttons, so they have to come after GrpLage was set above.
    ZeigeSparrenfelder();
    AktiviereSystemknoepfe();

    CBTextPausch->setChecked(s.bStandardText);
    SetzeLesbar(EdMassn, s.bStandardText);
    EdMassn->setText(BeschreibungText(d, i));

    // With bGeladen still true, this would run TB_KostenChange and copy the level of one wall to
    // the other walls.
    TB_Kosten->setValue(s.iKostenFaktor);
    CBKostenPausch->setChecked(s.bKostenPauschal);
    EdFoerd->setText(Zahl(s.dFoerderung));
    SetzeLesbar(EdVKosten, s.bKostenPauschal);
    SetzeLesbar(EdMKosten, s.bKostenPauschal);
    // Only costs typed by the user are taken from the slot here; flat-rate costs are filled in by
    // ZeigeKosten below. Equal U-values before and after mean no improvement, and the fields stay
    // empty.
    if (!s.bKostenPauschal) {
        EdVKosten->setText(s.dUIst != s.dUSan ? Zahl(s.dVollkosten) : QString());
        EdMKosten->setText(s.dUIst != s.dUSan ? Zahl(s.dMehrkosten) : QString());
    }

    // Must be set before ZeigeKosten, which fills the cost fields only while the flag is up. It
    // goes up even when SetzeDaten called this method in the middle of loading.
    bGeladen = true;
    ZeigeKosten();
    ZeigeErfuellung();
    ZeigeDaemmwiderstand(i);
}

void TFrameDmMn::SB020Click(QAbstractButton* pKnopf) {
    if (!pIoDataWdm)
        return;
    TIoDataWdm& d = *pIoDataWdm;
    d.bGeaendert = true;
    const double dWLG = WLGAusKlasse(pKnopf->text());
    // The button has to be pressed before CBWLGPauschClick runs, because that method looks for the
    // pressed one.
    DrueckeNur(GrpWLG, pKnopf->objectName());
    for (int j : Wandziele(true))
        d.aWdmData[j].dWLG = dWLG;
    EdWLG->setText(Zahl(dWLG));
    // CBWLGPauschClick calls this method again for the pressed button. The box is checked by then,
    // so the second pass skips this block and the recursion ends.
    if (!CBWLGPausch->isChecked()) {
        CBWLGPausch->setChecked(true);
        CBWLGPauschClick();
    }
    if (bGeladen)
        BalkenDesSlots(kWdmSlots - 1);
    EdMassn->setText(BeschreibungText(d, d.iAktIndex));
    ZeigeErfuellung();
    ZeigeKosten();
}

void TFrameDmMn::EdWLGExit() {
    // A class button set the value: there is nothing typed to take.
    if (!pIoDataWdm || EdWLG->isReadOnly())
        return;
    TIoDataWdm& d = *pIoDataWdm;
    const double dWLG = TBib::Text2Zahl(EdWLG->text());
    if (const auto meldung = PruefeWLG(dWLG)) {
        Melde(*meldung);
        // Brings back the stored conductivity in place of the rejected input.
        ZeigeDetails();
        return;
    }
    for (int j : Wandziele(true))
        d.aWdmData[j].dWLG = dWLG;
    // A typed value belongs to no class button.
    DrueckeNur(GrpWLG, QString());
    if (bGeladen)
        BalkenDesSlots(13);
    EdMassn->setText(BeschreibungText(d, d.iAktIndex));
    ZeigeErfuellung();
    ZeigeKosten();
}

void TFrameDmMn::CBWLGPauschClick() {
    if (!pIoDataWdm)
        return;
    TIoDataWdm& d = *pIoDataWdm;
    const bool bPauschal = CBWLGPausch->isChecked();
    d.aWdmData[d.iAktIndex].bWLGPauschal = bPauschal;
    SetzeLesbar(EdWLG, bPauschal);
    for (QAbstractButton* k : GrpWLG->buttons())
        k->setEnabled(bPauschal);
    // Applies the class that is still pressed. After a typed value EdWLGExit has released the
    // buttons, so the loop may find none and the conductivity stays as it is.
    if (bPauschal)
        for (QAbstractButton* k : GrpWLG->buttons())
            if (k->isChecked())
                SB020Click(k);
    if (!bGeladen)
        return;
    BalkenDesSlots(14);
    EdMassn->setText(BeschreibungText(d, d.iAktIndex));
    ZeigeErfuellung();
    ZeigeKosten();
}

void TFrameDmMn::aussenClick(QAbstractButton* pKnopf) {
    if (!pIoDataWdm)
        return;
    TIoDataWdm& d = *pIoDataWdm;
    d.bGeaendert = true;
    // ZeigeSparrenfelder and AktiviereSystemknoepfe below read the pressed button, so it is set
    // first.
    DrueckeNur(GrpLage, pKnopf->objectName());
    const QString sLage = LageAusBeschriftung(pKnopf->text());
    for (int j : Wandziele(true))
        d.aWdmData[j].sLage = sLage;
    ZeigeSparrenfelder();
    const int i = d.iAktIndex;
    // Slots 9 to 11 (KB, DA, OG) are recomputed with the new position. For slot 10 with the bar at
    // 16 this calls TBChange(DA, 16).
    if (i >= 9 && i <= 11) {
        const TBauteil b = BauteilFuerSlot(i);
        TBChange(b, Panel(b).TB->value());
    }
    ZeigeStatus(BauteilFuerSlot(i));
    AktiviereSystemknoepfe();
    EdMassn->setText(BeschreibungText(d, i));
    ZeigeErfuellung();
    ZeigeKosten();
}

void TFrameDmMn::PSClick(QAbstractButton* pKnopf) {
    if (!pIoDataWdm)
        return;
    TIoDataWdm& d = *pIoDataWdm;
    d.bGeaendert = true;
    DrueckeNur(GrpSystem, pKnopf->objectName());
    const QString sDetails = DetailsAusBeschriftung(pKnopf->text());
    // The system is stored without recomputing a U-value; only the description and the costs are
    // renewed.
    for (int j : Wandziele(false))
        d.aWdmData[j].sDetails = sDetails;
    EdMassn->setText(BeschreibungText(d, d.iAktIndex));
    ZeigeKosten();
}

void TFrameDmMn::CBTextPauschClick() {
    if (!pIoDataWdm || !bGeladen)
        return;
    TIoDataWdm& d = *pIoDataWdm;
    const bool bStandard = CBTextPausch->isChecked();
    SetzeLesbar(EdMassn, bStandard);
    // Stored before the text is fetched, because BeschreibungText sees only the data and not the
    // check box.
    for (int j : Wandziele(false))
        d.aWdmData[j].bStandardText = bStandard;
    EdMassn->setText(BeschreibungText(d, d.iAktIndex));
}

// Only a text of the user's own is stored; with the standard text switched on the field is just a
// display.
void TFrameDmMn::EdMassnExit() {
    if (!pIoDataWdm || CBTextPausch->isChecked())
        return;
    for (int j : Wandziele(false))
        pIoDataWdm->aWdmData[j].sEigenerText = EdMassn->text();
}

void TFrameDmMn::EdVollChange(QLineEdit*) {
    if (pIoDataWdm && bGeladen)
        KostenUebernehmen();
}

void TFrameDmMn::EdVKostenExit() {
    if (!pIoDataWdm || !bGeladen)
        return;
    KostenUebernehmen();
    PruefeKosten();
    BerechneGesamtkosten();
}

// Stores all three fields at once in each target slot. A caller must therefore be sure that the
// fields already belong to the shown slot, which is what bGeladen tells.
void TFrameDmMn::KostenUebernehmen() {
    const double dVoll = TBib::Text2Zahl(EdVKosten->text());
    const double dMehr = TBib::Text2Zahl(EdMKosten->text());
    const double dFoerd = TBib::Text2Zahl(EdFoerd->text());
    for (int j : Wandziele(false)) {
        WdmData& s = pIoDataWdm->aWdmData[j];
        s.dVollkosten = dVoll;
        s.dMehrkosten = dMehr;
        s.dFoerderung = dFoerd;
    }
}

// Checks the stored values, so KostenUebernehmen has to run first. It only reports and corrects
// nothing. The :: is needed because the member hides the free function of the same name.
void TFrameDmMn::PruefeKosten() {
    const WdmData& s = pIoDataWdm->aWdmData[pIoDataWdm->iAktIndex];
    if (const auto meldung = ::PruefeKosten(s.dVollkosten, s.dMehrkosten))
        Melde(*meldung);
}

void TFrameDmMn::CBKostenPauschClick() {
    if (!pIoDataWdm || !bGeladen)
        return;
    const bool bPauschal = CBKostenPausch->isChecked();
    SetzeLesbar(EdVKosten, bPauschal);
    SetzeLesbar(EdMKosten, bPauschal);
    // Applies to the shown slot alone. Switched on, ZeigeKosten replaces the typed costs by
    // computed ones; switched off, the last values stay in the fields for editing.
    pIoDataWdm->aWdmData[pIoDataWdm->iAktIndex].bKostenPauschal = bPauschal;
    ZeigeKosten();
}

void TFrameDmMn::TB_KostenChange() {
    if (!pIoDataWdm || !bGeladen)
        return;
    TIoDataWdm& d = *pIoDataWdm;
    const int iStufe = TB_Kosten->value();
    const int i = d.iAktIndex;
    d.aWdmData[i].iKostenFaktor = iStufe;
    // Walls of every kind share one cost level.
    if (i < 9 && i != 4)
        for (int j : {0, 1, 2, 3, 5, 6, 7, 8})
            d.aWdmData[j].iKostenFaktor = iStufe;
    ZeigeKosten();
}

void TFrameDmMn::PnlKostenfGlobalClick() {
    if (!pIoDataWdm)
        return;
    for (int i = 0; i < kWdmSlots; ++i) {
        pIoDataWdm->aWdmData[i].iKostenFaktor = TB_Kosten->value();
        // The new factor must be in the slot before its costs are computed. The totals follow
        // once, after the loop.
        BerechneKosten(i);
    }
    BerechneGesamtkosten();
    platform::showMessage(QStringLiteral("Der Kostenfaktor wurde für alle Maßnahmen umgesetzt.\n"),
                          QStringLiteral("Hinweis"));
}

// Computes and shows the costs only for a slot with flat-rate costs; typed costs are left alone.
// The totals are renewed in either case.
void TFrameDmMn::ZeigeKosten() {
    if (!pIoDataWdm)
        return;
    const int i = pIoDataWdm->iAktIndex;
    if (bGeladen && i >= 0 && i < kWdmSlots && pIoDataWdm->aWdmData[i].bKostenPauschal) {
        // The change handling of the two fields stores what they show.
        const TSlotKosten k = SlotKosten(*pIoDataWdm, i);
        // The first setText stores the new full costs together with the old additional costs still
        // in the other field; the second one completes the pair. Both values come from k, so the
        // state in between does not affect them.
        EdVKosten->setText(k.bVerbessert ? Zahl(k.dVollkosten) : QString());
        EdMKosten->setText(k.bVerbessert ? Zahl(k.dMehrkosten) : QString());
    }
    BerechneGesamtkosten();
}

void TFrameDmMn::BerechneKosten(int iSlot) {
    if (bGeladen)
        ::BerechneKosten(*pIoDataWdm, iSlot);
}

void TFrameDmMn::BerechneGesamtkosten() {
    if (!pIoDataWdm)
        return;
    ::BerechneGesamtkosten(*pIoDataWdm);
    LabVKGes->setText(GesamtkostenText(pIoDataWdm->dVollkostenGesamt));
    LabMKGes->setText(GesamtkostenText(pIoDataWdm->dMehrkostenGesamt));
}

void TFrameDmMn::ZeigeDaemmwiderstand(int iSlot) {
    if (iSlot < 0 || iSlot >= kWdmSlots)
        return;
    const WdmData& s = pIoDataWdm->aWdmData[iSlot];
    EdDaemmWiderst->setText(Zahl(Daemmwiderstand(s.dDaemmSt, s.dWLG)));
}

// One handler for the three rafter fields: the field that was left decides both the check and the
// member that is written.
void TFrameDmMn::EdSparrenExit(QLineEdit* pEdit) {
    if (!pIoDataWdm)
        return;
    TIoDataWdm& d = *pIoDataWdm;
    const double dWert = TBib::Text2Zahl(pEdit->text());
    const TSparrenWert w = pEdit == EdSparrenhoehe    ? PruefeSparrenhoehe(dWert)
                           : pEdit == EdSparrenbreite ? PruefeSparrenbreite(dWert)
                                                      : PruefeSparrenabstand(dWert);
    // When there is a message, the field takes over the value returned by the check, and that
    // value is also stored below.
    if (w.meldung) {
        Melde(*w.meldung);
        pEdit->setText(Zahl(w.dWert));
    }
    WdmData& s = d.aWdmData[d.iAktIndex];
    (pEdit == EdSparrenhoehe ? s.dSparrenhoehe : pEdit == EdSparrenbreite ? s.dSparrenbreite : s.dSparrenabstand) =
        w.dWert;
    const int i = d.iAktIndex;
    // Same slots as in aussenClick: here the U after is recomputed with the new rafter size.
    if (i >= 9 && i <= 11) {
        const TBauteil b = BauteilFuerSlot(i);
        TBChange(b, Panel(b).TB->value());
    }
}
