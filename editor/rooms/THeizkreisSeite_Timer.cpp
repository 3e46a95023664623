// What the refresh tick re-applies on the circuit and plant-component pages: the regulator's
// groups and fields, the layers of the plant scheme, the layout by circuit kind and the pump.
#include "editor/rooms/THeizkreisSeite.h"

#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/rooms/TPlanBild.h"
#include "common/TBib.h"

#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor clWhite(255, 255, 255);
const QColor clHellgelb(255, 255, 206);

// Fittings listed in a text of the lists before and after the regulator: each ends with ";".
int ZaehleEintraege(const QString& s) {
    return s.isEmpty() ? 0 : int(QStringView(s).left(s.size() - 1).count(u';'));
}

void SetzeBreite(QWidget* w, int iBreite) {
    if (w)
        w->resize(iBreite, w->height());
}

} // namespace

void THeizkreisSeite::Zeige(const char* sName, bool bSichtbar) const {
    if (PlanAnlage)
        PlanAnlage->ZeigeEbene(QLatin1String(sName), bSichtbar);
}

void THeizkreisSeite::TimerSchritt(int iSchritt, TTimerTick& t) {
    switch (iSchritt) {
    case 1:
        TimerRegler();
        break;
    case 4:
        TimerAnlage(t);
        break;
    case 5:
        TimerBilder(t);
        break;
    case 6:
        TimerKreisart();
        break;
    case 8:
        TimerPumpe();
        break;
    case 9:
        TimerPumpenDaten();
        break;
    default:
        break;
    }
}

// Step 1, while a circuit or a room is selected: the groups of the fittings before and after the
// ticked device, and the regulator's set value by hand.
void THeizkreisSeite::TimerRegler() {
    const auto* r = frm.Teil<THeizkreiseRaeume>();
    if (r && r->HeizkreisdatenVerdeckt())
        return;
    if (CBDDR->isChecked() || CBUebStr->isChecked() || CBStrReg->isChecked()) {
        GBSEBVor->setVisible(true);
        const auto titel = [&](const QCheckBox* cb, const QString& sGeraet) {
            if (!cb->isChecked())
                return;
            GBSEBVor->setTitle(QStringLiteral("Sondereinbauten vor ") + sGeraet);
            GBSEBNach->setTitle(QStringLiteral("Sondereinbauten nach ") + sGeraet);
        };
        titel(CBDDR, QStringLiteral("Differenzdruckregler"));
        titel(CBUebStr, QStringLiteral("Überstromventil"));
        titel(CBStrReg, QStringLiteral("Strangregulierventil"));
    } else {
        GBSEBVor->setVisible(false);
        GBSEBNach->setTitle(QStringLiteral("Sondereinbauten"));
    }
    EdDDRVon->setReadOnly(!CBDDRMan->isChecked());
    platform::setColor(EdDDRVon, CBDDRMan->isChecked() ? clWhite : clHellgelb);
}

// Step 4: the pipe group, the flow-temperature labels, the covers of the regulator's fields and
// the regulator's layer.
void THeizkreisSeite::TimerAnlage(TTimerTick&) {
    ZeigeRohrUndDeckel();
    ZeigeVorlaufTexte();
    LabLaengeMax1->setText(EdLaengeMax->text() + QStringLiteral(" m"));
    if (CBDDR->isChecked()) {
        Zeige("ImageR", true);
        Zeige("ImageU", false);
        Zeige("ImageS", false);
    }
}

// The pipe group (none for underfloor heating) and the covers of the regulator's fields, which lie
// open while their device is ticked.
void THeizkreisSeite::ZeigeRohrUndDeckel() {
    GBLStr->setVisible(!RBFBH->isChecked());
    SetzeBreite(Panel22, CBDDR->isChecked() ? 1 : 165);
    SetzeBreite(Panel23, CBDDR->isChecked() ? 1 : 165);
    SetzeBreite(Panel24, CBUebStr->isChecked() ? 1 : 100);
}

// Step 5: the layers of the plant scheme by the devices and fittings, the riser, and the flow
// temperature the later steps compare.
void THeizkreisSeite::TimerBilder(TTimerTick& t) {
    if (CBUebStr->isChecked()) {
        Zeige("ImageR", false);
        Zeige("ImageU", true);
        Zeige("ImageS", false);
    }
    if (CBStrReg->isChecked()) {
        Zeige("ImageR", false);
        Zeige("ImageU", false);
        Zeige("ImageS", true);
    }
    if (!CBUebStr->isChecked() && !CBDDR->isChecked() && !CBStrReg->isChecked())
        for (const char* s : {"ImageR", "ImageU", "ImageS"})
            Zeige(s, false);

    const QString sVor = SonderEBText(m_sonderEB.slVor);
    const QString sNach = SonderEBText(m_sonderEB.slNach);
    const auto erkannt = [&](const char* sEbene, bool b, int& iZaehler) {
        Zeige(sEbene, b);
        if (b)
            ++iZaehler;
    };
    const auto istWMZ = [](const QString& s) {
        return s.contains(QLatin1String("WMZ")) || s.contains(QStringLiteral("Wärmezähler"));
    };
    erkannt("ImageWMZVor", istWMZ(sVor), t.iErkanntVor);
    erkannt("ImageWMZNach", istWMZ(sNach), t.iErkanntNach);
    erkannt("ImageRVVVor", sVor.contains(QStringLiteral("Rückflussverhind")), t.iErkanntVor);
    erkannt("ImageRVVNach", sNach.contains(QStringLiteral("Rückflussverhind")), t.iErkanntNach);
    t.iGelistetVor = ZaehleEintraege(sVor);
    t.iGelistetNach = ZaehleEintraege(sNach);
    Zeige("ImageSVor", !sVor.isEmpty() && t.iGelistetVor > t.iErkanntVor);
    Zeige("ImageSNach", !sNach.isEmpty() && t.iGelistetNach > t.iErkanntNach);

    ZeigeOhnePumpe();
    Zeige("ImStrPumpe", !CBOhneP->isChecked());
    if (sNach.contains(QLatin1String("3-Wege-Mischer")) || sVor.contains(QLatin1String("3-Wege-Mischer"))) {
        Zeige("ImPMisch", true);
        Zeige("ImStrPumpe", true);
    } else {
        Zeige("ImPMisch", false);
    }
    if (CBStrang->isChecked()) {
        frm.ZeigeStrangBild(true);
        CBUebStr->setChecked(false);
        EdAnsprDr->clear();
        CBUebStr->setEnabled(false);
    } else {
        frm.ZeigeStrangBild(false);
        CBUebStr->setEnabled(true);
    }
    const bool bFBH = RBFBH->isChecked();
    Zeige("ImStrangFBH", CBStrang->isChecked() && bFBH);
    Zeige("ImStrangFBH1", CBStrang->isChecked() && bFBH);
    Zeige("ImStrangHK", CBStrang->isChecked() && !bFBH);
    Zeige("ImStrangHK1", CBStrang->isChecked() && !bFBH);
    t.dVorlauf = Vorlauf();
}

void THeizkreisSeite::ZeigeOhnePumpe() {
    CBOhneP->setVisible(CBStrang->isChecked());
}

// A circuit chosen in the tree: the groups the next tick would show or hide stand as it leaves
// them at once, so that the pages do not move under the planner's pointer a second later (a riser
// without a pump of its own loses the pump group, a regulator brings the fittings before it).
void THeizkreisSeite::ZeigeGruppenDesKreises() {
    TimerRegler();
    ZeigeRohrUndDeckel();
    ZeigeOhnePumpe();
    TimerKreisart();
    TimerPumpe();
    TimerPumpenDaten();
}

// Step 6: what depends on the circuit kind on these pages.
void THeizkreisSeite::TimerKreisart() {
    const bool bFBH = RBFBH->isChecked();
    frm.ZeigeFBHBilder(bFBH);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label118, Label116, LabDPNah, LabDPMittel, LabDPWeit, CB5})
        w->setVisible(!bFBH);
}

// Step 8: the chosen pump is too small for the required head.
void THeizkreisSeite::TimerPumpe() {
    const double dErf = TBib::Text2Zahl(Heizkreis().sFoerderhPumpeErf);
    bool bHinweis = false;
    if (CBPTyp->currentText().contains(QLatin1String("nicht stufenlos"))) {
        bool bReicht = false;
        bool bAlleLeer = true;
        for (const QLineEdit* e : Stufen()) {
            bReicht = bReicht || TBib::Text2Zahl(e->text()) >= dErf;
            bAlleLeer = bAlleLeer && e->text().isEmpty();
        }
        bHinweis = dErf > 0 && !bReicht && !bAlleLeer;
    } else {
        const double dMax = TBib::Text2Zahl(EdPMax->text());
        bHinweis = dErf > 0 && dMax > 0 && dErf > dMax;
    }
    // The head of a run at a flow temperature that is no result is none to compare.
    LabHinwPumpe->setVisible(bHinweis && !VorlaufUngueltig(Heizkreis()));
}

// Step 9: pump data from the pump table are locked (the switch to manual entry only for them); the
// pump group, the pipe data of the plant connection, and the flat rate greyed for a heat pump
// connected by its riser.
void THeizkreisSeite::TimerPumpenDaten() {
    const bool bDB = PumpeAusKatalog();
    BtnModus->setEnabled(bDB);
    CBPTyp->setEnabled(!bDB);
    EdPHerst->setEnabled(!bDB);
    QList<QWidget*> pumpe{CBPTyp, EdPHerst, EdPMin, EdPMax, CBPumpeEinh};
    for (QLineEdit* e : Stufen())
        pumpe << e;
    for (QWidget* w : pumpe)
        platform::setColor(w, bDB ? clHellgelb : clWhite);
    GBPumpenDaten->setVisible(!CBOhneP->isChecked());
    PnlAA->setVisible(!RBPauschalDV->isChecked() && !RBFBH->isChecked());
    if (IstWaermepumpe())
        platform::setFontColor(RBPauschalDV,
                               RBHKAnlAn->isChecked() ? QColor(128, 128, 128) : QColor(Qt::black));
}
