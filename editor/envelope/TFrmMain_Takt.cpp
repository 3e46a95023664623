// The envelope editor's recalculation tick and the reactions to edited cells: the rows are
// recomputed in the row model, the grid repaints only the cells that changed.
#include "editor/envelope/TFrmMain.h"

#include "editor/envelope/Berechnungstakt.h"
#include "editor/envelope/Flaechenform.h"
#include "editor/envelope/Huellflaechentabelle.h"
#include "editor/envelope/Kennzeichen.h"
#include "editor/envelope/Nettoflaechen.h"
#include "editor/envelope/TFrmAndere.h"
#include "editor/envelope/TFrmKZ.h"
#include "editor/envelope/THuellDialoge.h"
#include "editor/envelope/UWerte.h"
#include "editor/envelope/Zelleneingabe.h"
#include "editor/envelope/Zeilenvorgaben.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QTimer>

// Turns false for good once Timer1Timer has stopped the timer after a calculation error.
bool TFrmMain::TaktLaeuft() const {
    return Timer1->isActive();
}

void TFrmMain::ZeigeAenderungenUndFarben(const TZellAenderungen& aend) {
    ZeigeAenderungen(aend);
    ZeilenFaerben();
}

// The returned function holds this, so it must not be kept longer than the window. The database is
// read when the row code calls it, not here. If reading fails, gespeichert stays empty and
// WaehleVorbelegung gets an empty list.
std::function<std::optional<TQOR_Kor_MastdatZeile>(const QString&)> TFrmMain::Vorbelegung() {
    return [this](const QString& sKZ) -> std::optional<TQOR_Kor_MastdatZeile> {
        pBib->LogSchreiben(QStringLiteral("BauteilVorbelegenAusDB"));
        pBib->LogSpeichern();
        QList<TQOR_Kor_MastdatZeile> gespeichert;
        // A read error is reported; the code change goes on without a pre-fill.
        platform::db::runShowingErrors({QStringLiteral("Fehler beim Lesen der Bauteile !")}, [&] {
            gespeichert = LeseProjektZeilenMitKZ(sAliasTemp, pIoData->sProjektID, sKZ);
        });
        return WaehleVorbelegung(gespeichert);
    };
}

// One tick: first all rows and the room's totals, then the current row with any pending net area
// calculation, last the messages and questions.
void TFrmMain::Timer1Timer() {
    if (bImTakt)
        return;
    // Message boxes and dialogs opened below keep the event loop running, so the timer can fire
    // again inside this call; the flag makes that nested tick return at once. The rollback resets
    // it on every way out, including the early return after an error.
    const QScopedValueRollback<bool> imTakt(bImTakt, true);

    TTransmissionsParameter p;
    p.dRaumTempC = pIoData->dRaumTemp;
    p.dAussenTempC = pIoData->dAussenTempRaum;
    p.bIstzustand = bIstzustand;
    p.bDIN = pIoData->bDIN;
    p.dWBRZuschlagWm2K = pIoData->dWBRZuschlag;
    // The ventilation total is taken from the label's text, so the format shown there is also an
    // input of the calculation.
    const TTaktErgebnis t = TaktAlleZeilen(m_zeilen, p, LabLueftungGes->text(), Vorbelegung());
    ZeigeAenderungen(t.aenderungen);
    Label10->setVisible(t.bWBRSichtbar);
    LabWBRGes->setVisible(t.bWBRSichtbar);
    LabWBRE->setVisible(t.bWBRSichtbar);
    LabTransmissionGes->setText(t.sTransmissionGes);
    LabWBRGes->setText(t.sWBRGes);
    LabRHzLastGes->setText(t.sRHzLastGes);

    const int r = GrdFlaeche->currentGridRow();
    // Grid rows count from 1 below the header, model rows from 0: with five rows, r runs from 1 to
    // 5 and the index from 0 to 4.
    const bool bZeile = r > 0 && r <= m_zeilen.size();
    if (bZeile)
        SpaltenNachZustand();
    // The row code works on this copy of the three request fields, and the copy is written back
    // afterwards. A change made to the members during the call, for instance from TaktSchritt,
    // would be overwritten.
    TTaktZustand z{bNeuBerechnen, iNeuBerechnenZaehler, bFrageROHK};
    if (bZeile && (z.bNeuBerechnen || z.iNeuBerechnenZaehler > 0)) {
        pBib->LogSchreiben(QStringLiteral("Nettofläche wird neu berechnet."));
        pBib->LogSchreiben(QStringLiteral("Start NettoFlaechenBerechnung..."));
    }
    // An index of -1 tells the row code that no row is current.
    const TZeilenTaktErgebnis e = TaktAktuelleZeile(m_zeilen, bZeile ? r - 1 : -1, GrdFlaeche->currentGridCol(),
                                                    pIoData->iZiel, z, [this](const QString& s) { TaktSchritt(s); });
    if (e.bNettoNeu)
        pBib->LogSchreiben(QStringLiteral("NettoFlaechenBerechnung durchlaufen"));
    // Written back before the error box and FrageROHK, so that requests raised while those are
    // open are kept for the next tick.
    bNeuBerechnen = z.bNeuBerechnen;
    iNeuBerechnenZaehler = z.iNeuBerechnenZaehler;
    bFrageROHK = z.bFrageROHK;
    ZeigeAenderungen(e.aenderungen);
    if (e.bNettoNeu)
        ZeilenFaerben();
    if (e.sFehler) {
        // The tick stays off for the rest of the window's life; the rows keep what it wrote.
        Timer1->stop();
        platform::showMessage(*e.sFehler, QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    if (e.bROHKFragen)
        FrageROHK(r - 1);
}

// Called from the tick, while bImTakt is still set, so no further tick recalculates during the
// dialog and the insertions. The gross area text is built once at the start; the later log lines
// repeat that value and do not read the row again.
void TFrmMain::FrageROHK(int iZeile) {
    const QString sBrutto =
        QStringLiteral("Bruttofläche ist in aktueller Zeile: ") + m_zeilen.at(iZeile).Text(SpBrutto);
    pBib->LogSchreiben(sBrutto);
    pBib->LogSchreiben(QStringLiteral("Öffne Dialog RO-HK."));
    const auto [bRO, bHK] = FrageKastenUndNische();
    pBib->LogSchreiben(QStringLiteral("Schließe Dialog RO-HK."));
    pBib->LogSchreiben(sBrutto);
    // Each goes directly below the current row (the window row iZeile): window, box, niche.
    if (bRO) {
        NeueZeileMitKZ(QStringLiteral("RO"));
        pBib->LogSchreiben(QStringLiteral("Bauteil einfügen RO."));
        pBib->LogSchreiben(sBrutto);
    }
    if (bHK) {
        NeueZeileMitKZ(QStringLiteral("HK"));
        pBib->LogSchreiben(QStringLiteral("Bauteil einfügen HK."));
        pBib->LogSchreiben(sBrutto);
    }
    pBib->LogSpeichern();
}

// Brings a chosen code into the current row. The free function of the same name changes the rows
// and reports through its result what the window has to do: repaint, count down, hint.
void TFrmMain::CBKZChange(const QString& sKZ, bool bMitAuswahl) {
    const int r = GrdFlaeche->currentGridRow();
    if (r < 1 || r > m_zeilen.size())
        return;
    pBib->LogSchreiben(QStringLiteral("KZ gewählt: ") + sKZ);
    TKZWahlParameter p;
    p.bDIN = pIoData->bDIN;
    p.dFlaechenfaktor = dFlaechenfaktor;
    p.fnVorbelegung = Vorbelegung();
    const TKZWahlErgebnis e = ::CBKZChange(m_zeilen, r - 1, sKZ, bMitAuswahl, p);
    // Set, not added: a second choice before the counter has run out starts again at 3 and does
    // not reach 6. Timer1Timer hands the counter to the row calculation and takes it back on each
    // tick.
    if (e.bNeuBerechnenDreimal)
        iNeuBerechnenZaehler = 3;
    ZeigeAenderungenUndFarben(e.aenderungen);
    // The picture follows the code now in the row, read after the call, and not the sKZ passed in.
    GrdFlaeche->setPicture(SpKZBild, r, pFrmKZ->BildFuerKZ(m_zeilen.at(r - 1).KZ()));
    if (e.bGaubenHinweis)
        platform::showMessage(QStringLiteral("Die Gaubenfenster bitte nur bei der Erfassung der Gauben eintragen."),
                              QStringLiteral("Hinweis"), platform::Buttons::Ok, platform::Icon::Information);
}

void TFrmMain::CBGAChange(const QString& sGrenztAn) {
    const int r = GrdFlaeche->currentGridRow();
    if (r < 1 || r > m_zeilen.size())
        return;
    TKZWahlParameter p;
    p.bDIN = pIoData->bDIN;
    p.dFlaechenfaktor = dFlaechenfaktor;
    p.fnVorbelegung = Vorbelegung();
    // The row code asks for the factor through this callback, which keeps the dialog out of it.
    // dFx starts with the preselection, so that value goes back if the dialog writes no other.
    const TKZWahlErgebnis e = ::CBGAChange(m_zeilen, r - 1, sGrenztAn, p, [this](double dVorauswahl) {
        TFrmFrageFx dlg(this);
        dlg.dFx = dVorauswahl;
        dlg.WaehleFx(dVorauswahl);
        platform::execModal(dlg);
        return dlg.dFx;
    });
    if (e.bNeuBerechnenDreimal)
        iNeuBerechnenZaehler = 3;
    ZeigeAenderungenUndFarben(e.aenderungen);
    if (e.bGaubenHinweis)
        platform::showMessage(QStringLiteral("Die Gaubenfenster bitte nur bei der Erfassung der Gauben eintragen."),
                              QStringLiteral("Hinweis"), platform::Buttons::Ok, platform::Icon::Information);
}

// Takes an edited cell into the row model first and then starts the reactions, because these read
// m_zeilen and not the grid.
void TFrmMain::GrdFlaecheCellChanged(int iSpalte, int r) {
    if (r < 1 || r > m_zeilen.size() || iSpalte < 0 || iSpalte >= iAnzFlaechenSpalten)
        return;
    const int i = r - 1;
    QString sText = GrdFlaeche->cell(iSpalte, r);
    // For example "aw Text" is cut to "aw" and stored as "AW"; a one-letter code followed by a
    // blank loses the blank through trimmed().
    if (iSpalte == SpKZ) {
        // The drop-down's items begin with the code.
        sText = sText.left(2).trimmed().toUpper();
        GrdFlaeche->setCell(SpKZ, r, sText);
    }
    // Read after setCell: should that call report the cell as changed again, the nested run has
    // already stored the code, and the comparison below finds nothing new.
    const QString sVorher = m_zeilen.at(i).Text(iSpalte);
    m_zeilen[i].Text(iSpalte) = sText;
    // Code and adjoining side react to a real change, since their handlers may pre-fill the row or
    // open a dialog. The measures are recomputed even when the text is the same.
    if (iSpalte == SpKZ && sText != sVorher) {
        CBKZChange(sText, true);
    } else if (iSpalte == SpGrenztAn && sText != sVorher) {
        CBGAChange(sText);
    } else if (iSpalte == SpAZ || iSpalte == SpBreite || iSpalte == SpHoehe || iSpalte == SpFaktor) {
        // The gross area follows count, measures and factor through the row's shape, also for a
        // pasted text (the checks and the window question come with leaving the cell or editor).
        TZellAenderungen a;
        BruttoNachFormel(m_zeilen, i, &a);
        ZeigeAenderungen(a);
    }
    // Runs for every column and after the branches above, so the U-values are refreshed from the
    // row as the code change or the new gross area left it.
    TZellAenderungen a;
    UWerteAuffrischen(m_zeilen, i, TUWertAnlass::Zellausgang, &a);
    ZeigeAenderungen(a);
    bNeuBerechnen = true;
}

void TFrmMain::GrdFlaecheCheckBoxChanged(int iSpalte, int r, bool bHaken) {
    // Showing the rows sets the grid's ticks from the rows: nothing to do then.
    if (r < 1 || r > m_zeilen.size() || iSpalte < 0 || iSpalte >= iAnzFlaechenSpalten ||
        m_zeilen.at(r - 1).Haken(iSpalte) == bHaken)
        return;
    // The model is updated before the calculation, which reads the ticks from the rows. Unlike an
    // edited text, a tick has its net areas recomputed at once; the flag additionally leaves a
    // request for the next tick.
    m_zeilen[r - 1].aHaken[size_t(iSpalte)] = bHaken;
    bNeuBerechnen = true;
    TZellAenderungen a;
    NettoFlaechenBerechnung(&a);
    ZeigeAenderungen(a);
}

void TFrmMain::FlaechenformWaehlen() {
    const int r = GrdFlaeche->currentGridRow();
    if (bAnsichtsmodus || r < 1 || r > m_zeilen.size())
        return;
    // Taken before the dialog's values go into the row, because the question further down depends
    // on the net area the row had until now.
    const double dNettoVorher = m_zeilen.at(r - 1).Zahl(SpNetto);
    TFrmAndere dlg(this);
    dlg.ZeileEinlesen(m_zeilen.at(r - 1).Text(SpFormelNr), m_zeilen.at(r - 1));
    platform::execModal(dlg);
    if (dlg.iErgebnis <= 0)
        return;
    TZellAenderungen a;
    dlg.ZeileUebernehmen(m_zeilen, r - 1, &a);
    ZeigeAenderungen(a);
    // This call takes the grid row r, while ZeileUebernehmen above takes the model index r - 1.
    SetzeFlaechenform(r, dlg.iFormel);
    // Asks about box and niche when a window row gets its first area: with 0 before, the question
    // is due; with 12.5 before, a changed shape does not raise it again. The dialog is not opened
    // here; the flag goes to the next tick, which also receives the newly selected column and
    // calls FrageROHK.
    if (m_zeilen.at(r - 1).KZ() == QLatin1String("FA") && dNettoVorher < 0.1) {
        bFrageROHK = true;
        GrdFlaeche->selectCell(SpFormel + 1, r);
    }
    bNeuBerechnen = true;
}
