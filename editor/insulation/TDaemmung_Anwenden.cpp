// The insulation page: loading the measures when the page is shown, applying and removing them.

#include "editor/insulation/TDaemmung.h"

#include "editor/frame/Bilder.h"
#include "editor/frame/TIoDataWdm.h"
#include "editor/heatcurve/HeizkurveDienst.h"
#include "editor/insulation/Daemmanwendung.h"
#include "editor/insulation/Daemmsaetze.h"
#include "editor/insulation/TFrameDmMn.h"
#include "editor/rooms/RaeumeDienst.h"

#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

const QString sStrich(48, QLatin1Char('-'));

} // namespace

void TDaemmung::TabDaemmenShow() {
    if (!frm.pIoDataWdm)
        return;
    LadeDaemmwerte();
    LadeKZ_und_UIst();
    InitWdmKopf();
    FrameDmMn1->SetzeAussentemperatur(frm.Modell().Projekt().sKlimaTempObj + QStringLiteral("°C"));
    FrameDmMn1->SetzeDaten(frm.pIoDataWdm.get(), 1);
    FrameDmMn1->BlendeSeitenfremdesAus();
    ZeigeGebaeudeheizlast();
}

// Slots with a stored row take its values; the others keep what the record holds (edits in the
// frame that were not applied).
void TDaemmung::LadeDaemmwerte() {
    QList<TQOR_DaemmenZeile> zeilen;
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("Datenbank-Fehler")},
        [&] { zeilen = LeseDaemmwerte(frm.sAliasTemp, frm.Modell().ProjektID()); });
    SetzeGespeicherteDaemmwerte(*frm.pIoDataWdm, zeilen);
}

void TDaemmung::LadeKZ_und_UIst() {
    QList<TQOR_Kor_MastdatZeile> flaechen;
    if (platform::db::runShowingErrors({QStringLiteral("Fehler bei Funktion LadeKZ_und_UIst !")}, [&] {
            flaechen = LeseFlaechenKennzeichen(frm.sAliasTemp, frm.Modell().ProjektID());
        }))
        SetzeUIstAusFlaechen(*frm.pIoDataWdm, flaechen);
}

void TDaemmung::InitWdmKopf() {
    TIoDataWdm& d = *frm.pIoDataWdm;
    SetzeWdmKopf(d, frm.Modell().Baujahr());
    if (!bKostenGelesen) {
        bKostenGelesen = true;
        // Without the insulation tables every measure costs 0.
        if (platform::db::aliasExists(sAliasWdm))
            platform::db::runShowingErrors(
                {QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("Datenbank-Fehler")},
                [&] { d.aKostenZeilen = LeseZeilen<TWDM_KostenZeile>(sAliasWdm, {}); });
    }
    if (!bBilderGeladen) {
        bBilderGeladen = true;
        std::array<QPixmap, kWdmSlots> bilder;
        for (int i = 0; i < kWdmSlots; ++i)
            bilder[i] = LadeBildNachName(frm.sAliasMain, QStringLiteral("TFrmVol.") + WdmSlots()[i].sBild);
        FrameDmMn1->SetzeSlotBilder(bilder);
        FrameDmMn1->LadeBilder(frm.sAliasMain);
    }
}

bool TDaemmung::SchreibeMassnahmen(bool bEntfernen) {
    const QString& sAlias = frm.sAliasTemp;
    const QString& sPNr = frm.Modell().ProjektID();
    QString sFehler = bEntfernen ? QStringLiteral("Fehler bei Funktion DaemmungEntfernen !")
                                 : QStringLiteral("Fehler bei Funktion Daemmen !");
    QString sTitel = QStringLiteral("DB-Fehler");
    QStringList slLog;
    {
        platform::HourglassCursor sanduhr;
        try {
            // Rolled back as it ends uncommitted, before the boxes.
            platform::db::Transaction tr(sAlias);
            SchreibeFlaechenDaemmung(sAlias, *frm.pIoDataWdm, sPNr, bEntfernen);
            sFehler = QStringLiteral("Fehler beim Datenbank-Zugriff !");
            sTitel = QStringLiteral("Datenbank-Fehler");
            slLog = SpeichereDaemmwerte(sAlias, *frm.pIoDataWdm, sPNr);
            tr.commit();
        } catch (const platform::db::DbError& e) {
            platform::showDbError(sFehler, e.message(), sTitel);
            return false;
        }
    }
    if (bEntfernen)
        MemoDaemmInfo->appendPlainText(QStringLiteral("->Die Maßnahmen wurden an allen Flächen entfernt."));
    for (const QString& s : slLog)
        MemoDaemmInfo->appendPlainText(s);
    return true;
}

bool TDaemmung::NeuBerechnen() {
    const int iFehler = platform::dbErrorsShown();
    const bool bIstzustand = PruefeIstzustand();
    if (platform::dbErrorsShown() != iFehler)
        return false;
    // The caption follows the model's variant; the passes read it.
    frm.Modell().SetzeIstzustand(bIstzustand);
    TRaeumeDienst* raeume = frm.FindeDienst<TRaeumeDienst>();
    return !raeume || (raeume->BerechneTransmission4Projekt() && raeume->BerechneRHzLast4Projekt());
}

bool TDaemmung::WendeMassnahmenAn(bool bEntfernen) {
    const bool bIstzustand = frm.Modell().Istzustand();
    const bool bOk = platform::db::runAsOneAction(
        frm.sAliasTemp,
        {bEntfernen ? QStringLiteral("Fehler bei Funktion DaemmungEntfernen !") : QStringLiteral("Fehler bei Funktion Daemmen !")},
        [&] {
            if (!SchreibeMassnahmen(bEntfernen))
                return false;
            if (!bEntfernen) {
                MemoDaemmInfo->appendPlainText(sStrich);
                MemoDaemmInfo->appendPlainText(QStringLiteral("->Dämmstärken wurden gespeichert."));
            }
            return NeuBerechnen();
        });
    if (!bOk) {
        // Nothing of it is stored: the memo tells of nothing, the variant is the tables' again.
        MemoDaemmInfo->clear();
        frm.Modell().SetzeIstzustand(bIstzustand);
    }
    return bOk;
}

void TDaemmung::BtnDaemmenClick() {
    MemoDaemmInfo->clear();
    if (!WendeMassnahmenAn(false))
        return;
    MemoDaemmInfo->appendPlainText(sStrich);
    MemoDaemmInfo->appendPlainText(QStringLiteral("->Wärmebedarf wurde neu berechnet."));
    ZeigeGebaeudeheizlast();
}

// After a No the surfaces lose their insulation while the record and the measures table keep
// the planned measures, which "Dämmung anwenden" writes into the surfaces again. When nothing of
// it could be stored the frame shows the measures as they were (and are stored).
void TDaemmung::BtnEntfernenClick() {
    MemoDaemmInfo->clear();
    const TIoDataWdm vorher = *frm.pIoDataWdm;
    FrameDmMn1->BtnEntfClick();
    if (!WendeMassnahmenAn(true)) {
        *frm.pIoDataWdm = vorher;
        FrameDmMn1->SetzeDaten(frm.pIoDataWdm.get(), 3);
        frm.pIoDataWdm->bGeaendert = vorher.bGeaendert;
        return;
    }
    MemoDaemmInfo->appendPlainText(QStringLiteral("->Wärmebedarf wurde neu berechnet."));
    ZeigeGebaeudeheizlast();
}

void TDaemmung::ZeigeGebaeudeheizlast() {
    THeizkurveDienst* heizkurve = frm.FindeDienst<THeizkurveDienst>();
    if (!heizkurve)
        return;
    LabGHzLGesamt->setText(
        TBib::FloatToStr(TBib::RundeN(1, heizkurve->ErmittleHzLast4ProjektbzwHK(QStringLiteral("Gesamt")))));
}
