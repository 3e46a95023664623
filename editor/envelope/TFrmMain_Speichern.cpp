// Saving the envelope editor's rows: defaults, checks with their messages, and the mark-and-sweep
// save of the room in one transaction; the take-over paths of the window.
#include "editor/envelope/TFrmMain.h"

#include "editor/envelope/Huellflaechentabelle.h"
#include "editor/envelope/Nettoflaechen.h"
#include "editor/envelope/Speicherpruefung.h"
#include "editor/envelope/TFrmZurueck.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

#include <QLabel>
#include <QRadioButton>

#include <stdexcept>
#include <utility>
#include <vector>

void TFrmMain::BtnSaveClick() {
    TZellAenderungen a;
    pBib->LogSchreiben(QStringLiteral("default-Werte setzen..."));
    VorgabenVorSpeichern(m_zeilen, &a);
    pBib->LogSchreiben(QStringLiteral("SchreibeLfdNr..."));
    SchreibeLfdNr(m_zeilen, &a);
    ZeigeAenderungen(a);
    pBib->LogSchreiben(QStringLiteral("DoSpeichern..."));
    if (DoSpeichern(true)) {
        bBearbeitet = false;
        // The saved components are offered for re-use at once.
        ZeigeProjektbauteile();
    }
}

bool TFrmMain::DoSpeichern(bool bMitPruefung) {
    try {
        bool bOk = true;
        if (bMitPruefung) {
            pBib->LogSchreiben(QStringLiteral("Checkfunktionen..."));
            // Every check runs; the planner sees each message in a row.
            for (const TPruefMeldung& m : PruefeZeilen(m_zeilen)) {
                platform::showMessage(m.sText, QStringLiteral("Warnung"), platform::Buttons::Ok,
                                      platform::Icon::Warning);
                GrdFlaeche->selectCell(m.iSpalte, m.iZeile + 1);
                bOk = false;
            }
        }
        if (!bOk) {
            LabHinw->setText(QStringLiteral("-> Bitte korrigieren Sie Ihre Eingaben. "));
            return false;
        }
        // A thickness that is no number cannot be stored in metres: refused before anything is written.
        if (const std::optional<int> i = UngueltigeDaemmstaerke(m_zeilen)) {
            GrdFlaeche->selectCell(SpWDIst, *i + 1);
            throw std::invalid_argument("insulation thickness is no number");
        }
        TZellAenderungen a;
        std::vector<TZuGrosserAbzug> zuGross;
        NettoFlaechenBerechnung(&a, &zuGross);
        // Rows without an identifier get one (the marking runs inside the save's transaction).
        for (int i = 0; i < m_zeilen.size(); ++i)
            if (m_zeilen.at(i).Text(SpID).isEmpty())
                SetzeZelle(m_zeilen, i, SpID, TBib::NeueID(), &a);
        SpeichernVorbereiten(m_zeilen, &a);
        ZeigeAenderungen(a);
        // An opening larger than the surface it lies in stays undeducted, as the rule has it; the
        // checked save says so, since the room's loss then counts both areas.
        if (bMitPruefung && !zuGross.empty())
            platform::showMessage(ZuGrosseAbzuegeText(m_zeilen, zuGross), QStringLiteral("Hinweis"),
                                  platform::Buttons::Ok, platform::Icon::Information);
        pBib->LogSchreiben(QStringLiteral("Speichern..."));
        if (!Speichern())
            return false;
        LabHinw->clear();
        return true;
    } catch (const std::exception&) {
        platform::showMessage(QStringLiteral("Fehler (Exception) beim Plausibilisieren der Daten."),
                              QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
}

bool TFrmMain::Speichern() {
    pBib->LogSchreiben(QStringLiteral("Speichern-SQL-Select..."));
    pBib->LogSchreiben(QStringLiteral("Alias: ") + sAliasTemp);
    // Marking, writing and sweeping, and the room's figures after the rows, as one action: after
    // an error the room's rows and figures are as they were, and the caller keeps the window open.
    // A database that refuses every write says so on each click.
    TGespeicherteRaumZeilen nachher;
    bool bOk = false;
    {
        const platform::DbErrorsHeld boxen;
        bOk = platform::db::runAsOneAction(sAliasTemp, {QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
            nachher = SpeichereRaumFlaechen(sAliasTemp, pIoData->sProjektID, pIoData->sHKID.str(),
                                            pIoData->sRaumID.str(), m_zeilen, m_gespeichert);
            return !fnNachSpeichern || fnNachSpeichern();
        });
        if (!bOk && fnVerworfen)
            fnVerworfen();
    }
    pBib->LogSchreiben(QStringLiteral("Speichern-SQL-Select...durchlaufen"));
    pBib->LogSchreiben(QStringLiteral("Alias: ") + sAliasTemp);
    // A failed save's lines go to the file at once; a good one's with the window's next log save
    // (rewriting the whole file would cost the save more than its rows).
    if (!bOk) {
        pBib->LogSpeichern();
        return false;
    }
    m_gespeichert = std::move(nachher);
    // Rows are stored: the marks are the save's from now on.
    m_markenVorher.reset();
    if (RBSchwer->isChecked())
        pIoData->iBauweise = 1;
    else if (RBLeicht->isChecked())
        pIoData->iBauweise = 2;
    return true;
}

bool TFrmMain::PruefeFenstermasse() {
    if (!FensterMitEinheitsmass(m_zeilen))
        return true;
    return platform::showMessage(QStringLiteral("Sind die Fenstermaße korrekt?"), QStringLiteral("Sicherheitsabfrage"),
                                 platform::Buttons::YesNo, platform::Icon::Question) == platform::Answer::Yes;
}

void TFrmMain::BtnOkClick() {
    if (bAnsichtsmodus)
        return;
    int iAuswahl = 0;
    {
        TFrmZurueck dlg(this);
        platform::execModal(dlg);
        iAuswahl = dlg.iAuswahl;
    }
    pIoData->iErgebnisFlaechen = iAuswahl;
    if (iAuswahl == 0)
        return;
    TZellAenderungen a;
    SchreibeLfdNr(m_zeilen, &a);
    ZeigeAenderungen(a);
    // 1: checked save, then the question on 1 × 1 windows; 2: back to the room dimensions, unchecked.
    const bool bSchliessen =
        iAuswahl == 1 ? DoSpeichern(true) && PruefeFenstermasse() : DoSpeichern(false);
    if (bSchliessen) {
        bNichtUebernommen = false;
        close();
    }
}
