// The measures frame: its data modes, the selection combos and the ten component panels.

#include "editor/insulation/TFrameDmMn.h"

#include "common/TBib.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

namespace {

const QColor farbeFeld(255, 255, 174); // read-only value fields
// Colour of a component's caption while a measure is planned for it.
const QColor farbeGruen(0, 128, 0);

QString Zahl(double d) {
    return TBib::FloatToStr(d);
}

// A bar moved by the frame itself: its change handling is done by the caller.
void SetzeBalkenStill(QSlider* pTB, int iPosition) {
    const QSignalBlocker sperre(pTB);
    pTB->setValue(iPosition);
}

// Clearing and refilling a combo changes its current index. With signals on, its change handler
// would run on a list that is empty or half filled.
void FuelleListe(QComboBox* pCombo, const TAuswahlListe& l) {
    const QSignalBlocker sperre(pCombo);
    pCombo->clear();
    pCombo->addItems(l.slEintraege);
    pCombo->setCurrentIndex(l.iAuswahl);
    pCombo->setEnabled(l.bAktiv);
    pCombo->setVisible(l.bSichtbar);
}

} // namespace

// Loads or redraws the whole frame. Mode 1 takes new data and keeps a backup, mode 2 restores that
// backup into the present data and ignores pDaten, mode 3 redraws without touching the backup.
// With any other mode the method ends with bGeladen down.
void TFrameDmMn::SetzeDaten(TIoDataWdm* pDaten, int iModus) {
    // Both flags stay down while the widgets are filled; ZeigeWA raises bWAAktiv again and
    // ZeigeDetails raises bGeladen.
    bGeladen = false;
    bWAAktiv = false;
    CBLuef->setEnabled(false);
    CBHeiz->setEnabled(false);
    if (iModus == 1 || iModus == 3) {
        if (!pDaten)
            return;
        pIoDataWdm = pDaten;
        TIoDataWdm& d = *pIoDataWdm;
        LabBaujahr->setText(d.iBaujahr > 0 ? QString::number(d.iBaujahr) : QString());
        LabEnev->setText(d.sEnevVersion);
        d.bGeaendert = false;
        pIoDataWdmPruef = std::make_unique<TIoDataWdm>();
        if (const auto meldung = d.PruefeSSTVersion(*pIoDataWdmPruef))
            platform::showMessage(meldung->sText, meldung->sTitel);
        // A conductivity of 0 would divide by zero in the U-value formula.
        for (WdmData& s : d.aWdmData)
            if (s.dWLG == 0)
                s.dWLG = 0.04;
        // The backup is taken after the conductivities of 0 were replaced, so restoring it does
        // not bring them back.
        if (iModus == 1)
            d.KopiereWerte(*pIoDataWdmSicherung);
    } else if (iModus == 2) {
        if (!pIoDataWdm)
            return;
        pIoDataWdmSicherung->KopiereWerte(*pIoDataWdm);
    } else {
        return;
    }
    TIoDataWdm& d = *pIoDataWdm;
    CBLuef->setChecked(d.bLueftungsanlage);
    CBHeiz->setChecked(d.bNeueAnlage);
    LabDenkmal->setVisible(d.bDenkmalschutz);
    // Mode 3 keeps the direction combo as it is, including the choice made and an entry that
    // TBWAChange removed.
    if (iModus != 3)
        LadeCBHR();
    // The combos come before the panels, because PanelSlot reads the texts of CBTyp and CBLage to
    // find the slot.
    LadeCBTyp();
    LadeCBLage();
    ZeigeAllePanels();
    ZeigeMassnahmenGruppe();
    ZeigeDetails();
    // The radio button is set before ZeigeErfuellung, which uses the selected component to colour
    // the single-measure buttons.
    SetzeRadioButton();
    ZeigeErfuellung();
    BerechneGesamtkosten();
    // ZeigeDetails has normally set this already, but it returns early when iAktIndex lies outside
    // the slots.
    bGeladen = true;
}

void TFrameDmMn::BtnNeuLadenClick() {
    SetzeDaten(nullptr, 2);
}

void TFrameDmMn::LadeCBHR() {
    FuelleListe(CBHR, CBHRListe(pIoDataWdm->bHauptrichtungen));
    // These two calls override the visibility and enabling that FuelleListe took from the list:
    // the direction combo can be used in either case.
    CBHR->setVisible(true);
    CBHR->setEnabled(true);
}

void TFrameDmMn::LadeCBTyp() {
    FuelleListe(CBTyp, CBTypListe(*pIoDataWdm));
}

void TFrameDmMn::LadeCBLage() {
    FuelleListe(CBLage, CBLageListe(*pIoDataWdm));
}

// The slot a panel stands for at the moment. For WA, WK and TA it depends on the direction filter
// or on a combo, so the result must not be kept across a change of these; the other panels have a
// fixed slot.
int TFrameDmMn::PanelSlot(TBauteil b) const {
    switch (b) {
    case TBauteil::WA:
        return WandIndex(pIoDataWdm->sHiRiFilter);
    case TBauteil::WK:
        return WandUnbehIndex(*pIoDataWdm, CBTyp->currentText());
    case TBauteil::TA:
        return TuerIndex(CBLage->currentText());
    case TBauteil::AF:
        return 4;
    case TBauteil::WE:
        return 5;
    case TBauteil::KB:
        return 9;
    case TBauteil::DA:
        return 10;
    case TBauteil::OG:
        return 11;
    case TBauteil::KD:
        return 12;
    case TBauteil::BP:
        return 13;
    }
    return 0;
}

bool TFrameDmMn::UnbehAlle() const {
    return CBTyp->currentText() == QLatin1String("alle");
}

// The component of the first checked radio button. If none is checked, the shown slot decides, or
// slot 0 when there is no data.
TBauteil TFrameDmMn::GewaehltesBauteil() const {
    for (const TPanel& p : aPanels)
        if (p.RB->isChecked())
            return p.b;
    return BauteilFuerSlot(pIoDataWdm ? pIoDataWdm->iAktIndex : 0);
}

// Used when the component is missing. The bar goes to 0 before ZeigeStatus runs, because for
// insulated components the bar position decides whether a measure is marked.
void TFrameDmMn::SperrePanel(TPanel& p) {
    p.RB->setEnabled(false);
    p.TB->setEnabled(false);
    SetzeBalkenStill(p.TB, 0);
    TBib::EditSperren(p.EdUW);
    ZeigeStatus(p.b);
}

// Does not renew the status itself: callers first write the U after into the field and then call
// ZeigeStatus, which reads it from there.
void TFrameDmMn::FreigabePanel(TPanel& p) {
    p.RB->setEnabled(true);
    p.TB->setEnabled(true);
    TBib::EditFreigeben(p.EdUW, farbeFeld);
}

void TFrameDmMn::ZeigeAllePanels() {
    // Comes first because it may move iAktIndex to the wall that the direction filter selects.
    ZeigeWA();
    ZeigeAF();
    for (TBauteil b : {TBauteil::WE})
        ZeigeDicke(b);
    ZeigeWK();
    for (TBauteil b : {TBauteil::KB, TBauteil::DA, TBauteil::OG, TBauteil::KD, TBauteil::BP})
        ZeigeDicke(b);
    ZeigeTA();
}

// A redisplay that moves a bar writes the (clamped) position and its U after back into the slot,
// as a move of the bar does.
void TFrameDmMn::ZeigeDicke(TBauteil b) {
    TIoDataWdm& d = *pIoDataWdm;
    TPanel& p = Panel(b);
    // The same panel serves both roof forms, so its caption follows the data at each redisplay.
    if (b == TBauteil::DA)
        p.RB->setText(d.iFlachdach > 0 ? QStringLiteral("Flachdach") : QStringLiteral("Dachschräge"));
    const int iSlot = PanelSlot(b);
    if (!d.aWdmData[iSlot].bMassnahme) {
        SperrePanel(p);
        return;
    }
    const int iPosition = DickeFuerAnzeige(d, iSlot, p.TB->value());
    // Compared while the bar still has its old position. With the bar at 12 and a thickness that
    // gives 14, the data is marked as changed and the bar then moves to 14.
    if (iPosition != p.TB->value())
        d.bGeaendert = true;
    SetzeBalkenStill(p.TB, iPosition);
    FreigabePanel(p);
    p.EdUW->setText(Zahl(d.aWdmData[iSlot].dUSan));
    ZeigeStatus(b);
}

void TFrameDmMn::ZeigeWK() {
    TIoDataWdm& d = *pIoDataWdm;
    TPanel& p = Panel(TBauteil::WK);
    // One panel for the three unheated walls in slots 6 to 8; it is locked only if none of them is
    // present.
    if (!(d.aWdmData[6].bMassnahme || d.aWdmData[7].bMassnahme || d.aWdmData[8].bMassnahme)) {
        SperrePanel(p);
        return;
    }
    const int iSlot = PanelSlot(TBauteil::WK);
    const int iPosition = DickeFuerAnzeige(d, iSlot, p.TB->value(), UnbehAlle());
    if (iPosition != p.TB->value())
        d.bGeaendert = true;
    SetzeBalkenStill(p.TB, iPosition);
    FreigabePanel(p);
    p.EdUW->setText(Zahl(d.aWdmData[iSlot].dUSan));
    ZeigeStatus(TBauteil::WK);
}

void TFrameDmMn::ZeigeWA() {
    TIoDataWdm& d = *pIoDataWdm;
    TPanel& p = Panel(TBauteil::WA);
    // If an outer wall is shown, the detail panel follows the direction filter. Another component
    // stays the shown one.
    if (d.iAktIndex < 4)
        d.iAktIndex = WandIndex(d.sHiRiFilter);
    const int iSlot = WandIndex(d.sHiRiFilter);
    bool bWandDa = false;
    for (int i = 0; i <= 3; ++i)
        bWandDa = bWandDa || d.aWdmData[i].bMassnahme;
    // Under "alle" one present wall out of the four is enough to keep the panel usable, even if
    // the slot chosen by WandIndex is not present.
    if (!d.aWdmData[iSlot].bMassnahme && !(d.sHiRiFilter == QLatin1String("alle") && bWandDa)) {
        SperrePanel(p);
        return;
    }
    // With the flag down TBWAChange stores nothing, so placing the bar here cannot change a wall.
    // Unlike ZeigeDicke, this method does not write the position back to the slot.
    bWAAktiv = false;
    const int iPosition = BalkenPosition(TBauteil::WA, d.aWdmData[iSlot].dDaemmSt);
    if (iPosition != p.TB->value())
        d.bGeaendert = true;
    SetzeBalkenStill(p.TB, iPosition);
    bWAAktiv = true;
    FreigabePanel(p);
    p.EdUW->setText(Zahl(d.aWdmData[iSlot].dUSan));
    ZeigeStatus(TBauteil::WA);
}

// A window or door that is present can always be given a replacement, so its panel is enabled
// also when no replacement is planned yet.
void TFrameDmMn::ZeigeAF() {
    TIoDataWdm& d = *pIoDataWdm;
    TPanel& p = Panel(TBauteil::AF);
    if (!d.aWdmData[4].bMassnahme) {
        SperrePanel(p);
        return;
    }
    const TErsatzAnzeige a = FensterAnzeige(d.aWdmData[4]);
    SetzeBalkenStill(p.TB, a.iPosition);
    FreigabePanel(p);
    p.EdUW->setText(Zahl(a.dU));
    ZeigeStatus(TBauteil::AF);
}

void TFrameDmMn::ZeigeTA() {
    TIoDataWdm& d = *pIoDataWdm;
    TPanel& p = Panel(TBauteil::TA);
    // The panel covers the doors in slots 14 and 15. It stays usable if one of them is present,
    // and CBLage decides which one is shown.
    if (!d.aWdmData[14].bMassnahme && !d.aWdmData[15].bMassnahme) {
        SperrePanel(p);
        return;
    }
    const TErsatzAnzeige a = TuerAnzeige(d.aWdmData[PanelSlot(TBauteil::TA)]);
    SetzeBalkenStill(p.TB, a.iPosition);
    FreigabePanel(p);
    p.EdUW->setText(Zahl(a.dU));
    ZeigeStatus(TBauteil::TA);
}

// Colours the caption, shows the icon for a planned measure and sets LabMax. It reads the bar and
// the U field, so both must be up to date before the call.
void TFrameDmMn::ZeigeStatus(TBauteil b) {
    const TIoDataWdm& d = *pIoDataWdm;
    TPanel& p = Panel(b);
    bool bMassnahme = false;
    QString sKZ = BauteilCode(b);
    if (b == TBauteil::AF || b == TBauteil::TA) {
        const int iSlot = PanelSlot(b);
        const WdmData& s = d.aWdmData[iSlot];
        // Windows and doors are replaced, not insulated, so the U-values decide instead of the
        // bar: 2.8 before and 1.3 after is a measure, while 0 after or an unchanged value is none.
        bMassnahme = s.dUSan > 0 && s.dUSan < s.dUIst;
        // The second door slot and the flat roof are checked under codes of their own, so the code
        // is adjusted before PruefeUMaxEnEV is called.
        if (iSlot == 15)
            sKZ = QStringLiteral("TN");
    } else {
        bMassnahme = p.TB->value() > 0;
        if (b == TBauteil::DA && d.iFlachdach > 0)
            sKZ = QStringLiteral("DF");
    }
    platform::setFontColor(p.RB, bMassnahme ? farbeGruen : QColor(Qt::black));
    // Image can be null, so a panel may do without an icon.
    if (p.Image)
        p.Image->setVisible(bMassnahme);
    // The check takes the text of the field, not the value in the slot. ZeigeErfuellung later
    // reads this label to judge the requirement.
    p.LabMax->setVisible(!PruefeUMaxEnEV(sKZ, p.EdUW->text()));
}

// Entry point for a bar position, whether the bar was moved or the detail panel wants a
// recalculation after a change of conductivity, position or rafters.
void TFrameDmMn::TBChange(TBauteil b, int iPosition) {
    if (!pIoDataWdm)
        return;
    switch (b) {
    case TBauteil::WA:
        TBWAChange(iPosition);
        break;
    case TBauteil::AF:
    case TBauteil::TA:
        TBErsatzChange(b, iPosition);
        break;
    default:
        TBDickeChange(b, iPosition);
    }
}

void TFrameDmMn::TBDickeChange(TBauteil b, int iPosition) {
    TIoDataWdm& d = *pIoDataWdm;
    d.bGeaendert = true;
    TPanel& p = Panel(b);
    // Moving the bar of another component selects it first, so that the detail panel and
    // NachBalken below refer to the slot being changed.
    if (!p.RB->isChecked() && bGeladen)
        RBClick(b);
    const int iSlot = PanelSlot(b);
    const bool bVorhanden = b == TBauteil::WK ? d.aWdmData[6].bMassnahme || d.aWdmData[7].bMassnahme ||
                                                    d.aWdmData[8].bMassnahme
                                              : d.aWdmData[iSlot].bMassnahme;
    // For a missing component nothing is stored; status, description and costs are still renewed.
    if (bVorhanden) {
        if (b == TBauteil::WK) {
            // Under "alle" each unheated wall takes the U after of its own U before.
            SetzeWandUnbehDicke(d, iSlot, iPosition, UnbehAlle());
            // Once the unheated walls differ in their U-values, the entry "alle" is removed.
            // Signals are blocked so that the removal does not start CBTypChange in the middle of
            // this change. If the entry is already gone, findText returns -1 and nothing happens.
            if (!UnbehAlle() && WandUnbehUWerteVerschieden(d)) {
                const int iAlle = CBTyp->findText(QStringLiteral("alle"));
                if (iAlle >= 0) {
                    const QSignalBlocker sperre(CBTyp);
                    CBTyp->removeItem(iAlle);
                }
            }
        } else {
            SetzeDicke(d, iSlot, iPosition);
        }
        p.EdUW->setText(Zahl(d.aWdmData[iSlot].dUSan));
    }
    ZeigeStatus(b);
    NachBalken();
}

void TFrameDmMn::TBWAChange(int iPosition) {
    TIoDataWdm& d = *pIoDataWdm;
    d.bGeaendert = true;
    // Stores only when loading is finished and ZeigeWA is not placing the bar itself.
    if (bGeladen && bWAAktiv) {
        bool bWandDa = false;
        for (int i = 0; i <= 3; ++i)
            bWandDa = bWandDa || d.aWdmData[i].bMassnahme;
        const int i = d.iAktIndex;
        const bool bAktDa = i >= 0 && i < kWdmSlots && d.aWdmData[i].bMassnahme;
        if (bAktDa || (d.sHiRiFilter == QLatin1String("alle") && bWandDa)) {
            // Also called when the wall is already selected: it moves iAktIndex to the wall of the
            // direction filter and refills the detail panel before the thickness is stored.
            RBClick(TBauteil::WA);
            // Under "alle" each wall takes the U after of its own U before.
            SetzeWandDicke(d, iPosition);
            Panel(TBauteil::WA).EdUW->setText(Zahl(d.aWdmData[WandIndex(d.sHiRiFilter)].dUSan));
            // Same idea as for the unheated walls: with different U-values the entry at index 4
            // goes. The count test keeps a later move from removing anything once only four
            // entries are left.
            if (d.sHiRiFilter != QLatin1String("alle") && WandUWerteVerschieden(d) && CBHR->count() > 4) {
                const QSignalBlocker sperre(CBHR);
                CBHR->removeItem(4);
            }
        }
    }
    ZeigeStatus(TBauteil::WA);
    NachBalken();
}

void TFrameDmMn::TBErsatzChange(TBauteil b, int iPosition) {
    TIoDataWdm& d = *pIoDataWdm;
    d.bGeaendert = true;
    TPanel& p = Panel(b);
    if (!p.RB->isChecked() && bGeladen)
        RBClick(b);
    const int iSlot = PanelSlot(b);
    // Unlike TBDickeChange this also needs bGeladen, so a bar position arriving during loading
    // does not replace the stored window or door.
    if (d.aWdmData[iSlot].bMassnahme && bGeladen) {
        if (b == TBauteil::AF)
            SetzeFensterPosition(d, iPosition);
        else
            SetzeTuerPosition(d, iSlot, iPosition);
        p.EdUW->setText(Zahl(d.aWdmData[iSlot].dUSan));
    }
    ZeigeStatus(b);
    NachBalken();
}

// What every bar move ends with: description, requirement marks, costs, resistance.
void TFrameDmMn::NachBalken() {
    const TIoDataWdm& d = *pIoDataWdm;
    // The index is checked here because the text is fetched for the shown slot; ZeigeKosten and
    // ZeigeDaemmwiderstand check it themselves.
    if (d.iAktIndex >= 0 && d.iAktIndex < kWdmSlots)
        EdMassn->setText(BeschreibungText(d, d.iAktIndex));
    ZeigeErfuellung();
    ZeigeKosten();
    ZeigeDaemmwiderstand(d.iAktIndex);
}

// Makes a component the shown one: radio button, then slot, then detail panel. ZeigeDetails works
// from iAktIndex, so the slot has to be set before it.
void TFrameDmMn::RBClick(TBauteil b) {
    if (!pIoDataWdm)
        return;
    // During loading the call is ignored, except for the outer walls.
    if (b != TBauteil::WA && !bGeladen)
        return;
    platform::setRadioChecked(Panel(b).RB, true);
    pIoDataWdm->iAktIndex = PanelSlot(b);
    ZeigeDetails();
}

void TFrameDmMn::CBHRChange() {
    if (!pIoDataWdm)
        return;
    pIoDataWdm->sHiRiFilter = CBHR->currentText();
    // ZeigeWA moves iAktIndex to the newly chosen wall, but only if an outer wall is shown. With
    // the roof shown, for example, the detail panel stays on the roof.
    ZeigeWA();
    ZeigeDetails();
}

void TFrameDmMn::CBTypChange() {
    if (!pIoDataWdm)
        return;
    // Unlike the direction combo, this one always switches the detail panel to its own component,
    // even if another one was shown before. CBLageChange does the same for the doors.
    pIoDataWdm->iAktIndex = PanelSlot(TBauteil::WK);
    ZeigeWK();
    ZeigeDetails();
}

void TFrameDmMn::CBLageChange() {
    if (!pIoDataWdm)
        return;
    pIoDataWdm->iAktIndex = PanelSlot(TBauteil::TA);
    ZeigeTA();
    ZeigeDetails();
}

void TFrameDmMn::SetzeRadioButton() {
    // Brings the radio buttons in line with the shown slot, for example slot 2 selects the WA
    // panel and slot 10 the DA panel.
    platform::setRadioChecked(Panel(BauteilFuerSlot(pIoDataWdm->iAktIndex)).RB, true);
}

void TFrameDmMn::ZeigeMassnahmenGruppe() {
    GBKfW->show();
    // Without packages only the two package buttons are hidden; the group itself stays visible.
    if (!pIoDataWdm->bPaketeZeigen) {
        BtnPaket0->hide();
        BtnPaket0e->hide();
    }
    GBMassnahme->setMinimumWidth(iBreiteGBMassnahme);
}
