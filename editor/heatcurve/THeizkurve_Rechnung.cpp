// The heating-curve page's handlers: the generator list, the circuit settings, the recompute
// with its curve, heat-pump share and ratio lines, the step buttons and the information panels.

#include "editor/heatcurve/THeizkurve.h"

#include "common/TBib.h"
#include "editor/heatcurve/Waermepumpe.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/RaeumeDienst.h"

#include "platform/chart/Chart.h"
#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

QString THeizkurve::PjID() const {
    return frm.Modell().ProjektID();
}

// ---- Page state --------------------------------------------------------------------------------------

void THeizkurve::ZeigeSeite() {
    LabReglerVaillant->setText(TBib::FloatToStr(m_seite.dSteigung));
    LabRSollTemp->setText(TBib::FloatToStr(m_seite.dRaumTempC));
    LabHGrenzTemp->setText(QString::number(m_seite.iHeizgrenzeC));
    LabVLMinTemp->setText(QString::number(m_seite.iVLMinC));
    // A circuit without a valid flow temperature leaves the generator's highest one unknown.
    LabVLMax2Temp->setText(m_slVorlaufUngueltig.isEmpty() ? QString::number(m_seite.iVLMaxC) : QStringLiteral("xx"));
    LabSpreizung->setText(QString::number(m_seite.iSpreizungK));
}

// With no button checked the mode is Alternativ, the same fallback ZeigeKreis applies to a record
// without a known mode word.
TWPBetrieb THeizkurve::Betriebsweise() const {
    if (RBMonovalent->isChecked())
        return TWPBetrieb::Monovalent;
    if (RBParallel->isChecked())
        return TWPBetrieb::Parallel;
    if (RBTeilParallel->isChecked())
        return TWPBetrieb::TeilParallel;
    return TWPBetrieb::Alternativ;
}

// The button's caption itself is the stored mode word: ZeigeKreis compares it with the record to
// find the button again, so a changed caption no longer matches records written before. Empty when
// no button is checked.
QString THeizkurve::BetriebswortGewaehlt() const {
    for (QRadioButton* rb : {RBMonovalent, RBAlternativ, RBParallel, RBTeilParallel})
        if (rb->isChecked())
            return rb->text();
    return QString();
}

// ---- Page shown, recompute ------------------------------------------------------------------------------

void THeizkurve::TabHeizkurveShow() {
    // The project's value, also where no generator entry lets the curve be computed.
    LabAT1->setText(TBib::FloatToStr(frm.Modell().AussenTempNorm()));
    CBHersteller->setCurrentIndex(0);
    m_seite.sHersteller = CBHersteller->currentText();
    // The list comes first, because Eintrag() reads its selection; then the circuit's settings,
    // because the recompute starts from m_seite and the input fields.
    LadeListBoxWErzHK();
    AusHKDatenLaden(Eintrag());
    BtnHeizkurveVClick(false);
    MerkeGezeigt();
    // The result diagrams' filters are refilled by their page when it is shown.
    CBWaermeerzHK->show();
    ZeigeInfoPanel(0);
}

// Recomputes the curve with the heat-pump share, then the two ratio lines. A true argument
// discards the set slope first: slope 0 makes BerechneHeizkurve search for one. False keeps the
// slope, as the step buttons and a change of entry need.
void THeizkurve::BtnHeizkurveVClick(bool bVonSteuerelement) {
    if (bVonSteuerelement) {
        m_seite.dSteigung = 0;
        ZeigeSeite();
    }
    if (Eintrag().isEmpty())
        return;
    BerechneHeizkurve();
    QCoreApplication::processEvents();
    // Both lines look for the least favourable room among the same rows: read them once.
    m_heizflaechen = LeseHeizflaechenEinmal();
    BerechneRaumHzLastKurve();
    BerechneHKLeistungKurve();
    // The rows serve this one recompute only; a later single call of BerechneHKLeistungKurve from
    // Schritt reads them afresh.
    m_heizflaechen.reset();
}

void THeizkurve::CBWaermeerzHKChange() {
    m_seite.sHersteller = CBHersteller->currentText();
    // Another entry shows its own circuit's settings: the previous circuit's slope and shift
    // would be drawn, printed and, by the next step, stored for the wrong circuit.
    if (Eintrag() != m_sEintragGeladen)
        AusHKDatenLaden(Eintrag());
    BtnHeizkurveVClick(false);
    MerkeGezeigt();
}

// sFehler is the text for a failed read; the caller then gets an empty list and goes on as if the
// project had no circuits.
QList<TQOR_VolumenZeile> THeizkurve::KreisSaetze(const QString& sFehler) {
    QList<TQOR_VolumenZeile> kreise;
    platform::db::runShowingErrors({sFehler}, [&] { kreise = LeseKreisSaetze(frm.sAliasTemp, PjID()); });
    return kreise;
}

// Takes the highest flow temperature from the entry's circuits, lets the free function of the same
// name compute page and curve rows, then shows both. It leaves sHKIDsWaermeErz behind for the room
// search and the heat load sum, so it has to run before them whenever the entry changes.
void THeizkurve::BerechneHeizkurve() {
    const double dNorm = frm.Modell().AussenTempNorm();
    LabAT1->setText(TBib::FloatToStr(dNorm));
    m_seite.sHersteller = CBHersteller->currentText();

    // The circuits of the generator and their highest flow temperature.
    TErzeugerVorlauf vl;
    {
        const QList<TQOR_VolumenZeile> saetze =
            KreisSaetze(QStringLiteral("Fehler beim DB-Zugriff: ErmittleVL4Projekt !"));
        QSet<QString> mischer;
        platform::db::runShowingErrors({QStringLiteral("Fehler beim Datenbank-Zugriff-HKHatMischer !")},
                                       [&] { mischer = LeseKreiseMitMischer(frm.sAliasTemp, PjID()); });
        vl = ErmittleVL4Projekt(Eintrag(), ErzeugerKreise(saetze, mischer));
    }
    sHKIDsWaermeErz = vl.sHKIDsWaermeErz;
    m_slVorlaufUngueltig = vl.slVorlaufUngueltig;
    m_slOhneDurchfluss = vl.slOhneDurchfluss;

    double dMittel = 0;
    // Slope 0 stands for not yet set. The mean room temperature is needed only to search for it;
    // with a set slope dMittel stays 0 and the table is not read.
    if (m_seite.dSteigung == 0)
        platform::db::runShowingErrors(
            {QStringLiteral("Fehler beim DB-Zugriff: ErmittleRaumTemp4ProjektbzwHK !")}, [&] {
                dMittel = ::ErmittleRaumTemp4ProjektbzwHK(sHKIDsWaermeErz,
                                                          LeseRaumTemperaturen(frm.sAliasTemp, PjID()));
            });

    // The leading :: picks the free function; without it the name would mean this method. The
    // returned page replaces m_seite, so ZeigeSeite must follow the assignment.
    const THeizkurvenLauf lauf = ::BerechneHeizkurve(m_seite, vl.dVLMaxC, dMittel, dNorm);
    m_seite = lauf.seite;
    ZeigeSeite();
    // No curve is drawn for an unknown maximum (VLmax 0), and the page says which circuit and why,
    // as its print's refusal does.
    LabVLUngueltig->setText(m_slVorlaufUngueltig.isEmpty()
                                ? QString()
                                : KeinErgebnisKreiseText(m_slVorlaufUngueltig, m_slOhneDurchfluss));
    LabVLUngueltig->setVisible(!m_slVorlaufUngueltig.isEmpty());
    // Stands before the two returns below so that the heat-pump group follows the entry even when
    // no curve is drawn.
    BerechneWPAnteil();
    if (lauf.bKurveAus) {
        for (int i = 0; i < DBChart3->seriesCount(); ++i)
            DBChart3->setSeriesVisible(i, false);
        DBChart3->redraw();
        return;
    }
    if (!lauf.bGezeichnet)
        return;
    for (int iNr = 1; iNr <= 5; ++iNr)
        DBChart3->setPoints(iNr - 1, KurvenPunkte(lauf.zeilen, iNr));
    // The axis top follows the highest point of the four visible series. Series 4 gets points too
    // but is hidden, so it does not count.
    double dHoechste = 0;
    for (int i = 0; i < 4; ++i) {
        DBChart3->setSeriesVisible(i, true);
        for (const QPointF& p : DBChart3->points(i))
            dHoechste = std::max(dHoechste, p.y());
    }
    DBChart3->setSeriesVisible(4, false);
    ZeigeVorlaufachse(HeizkurvenAchseObenC(dHoechste));
    DBChart3->redraw();
}

void THeizkurve::ZeigeVorlaufachse(double dObenC) {
    // The last argument counts the axis marks with both ends: a span of 55 K in steps of 5 K gives
    // 55 / 5 + 1 = 12. The cast cuts off fractions, so dObenC should lie a whole number of steps
    // above the bottom.
    DBChart3->setFixedYRange(dAchseVLUntenC, dObenC, int((dObenC - dAchseVLUntenC) / dAchseSchrittK) + 1);
}

// ---- Generator list and circuit settings -------------------------------------------------------------

void THeizkurve::LadeListBoxWErzHK() {
    CBWaermeerzHK->clear();
    const QList<TQOR_VolumenZeile> saetze = KreisSaetze(QStringLiteral("Fehler beim DB-Zugriff: LadeListBoxWErzHK !"));
    QSet<QString> mischer;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Datenbank-Zugriff-HKHatMischer !")},
                                   [&] { mischer = LeseKreiseMitMischer(frm.sAliasTemp, PjID()); });
    const TErzeugerListe liste = ::LadeListBoxWErzHK(ErzeugerKreise(saetze, mischer));
    // The visible text is only for reading; the unchanged entry is kept as item data, and
    // Eintrag(), the loading and the storing work with that.
    for (const QString& sEintrag : liste.slEintraege)
        CBWaermeerzHK->addItem(ErzeugerAnzeige(sEintrag), sEintrag);
    CBWaermeerzHK->setCurrentIndex(liste.iAuswahl);
}

QString THeizkurve::Eintrag() const {
    return CBWaermeerzHK->currentData().toString();
}

// Finds the circuit by the name inside the entry. If the read fails, the page and
// m_sEintragGeladen stay as they are, so the next change event for this entry loads again.
void THeizkurve::AusHKDatenLaden(const QString& sEintrag) {
    QList<TQOR_VolumenZeile> saetze;
    if (!platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: AusHKDatenLaden !")}, [&] {
            saetze = LeseKreisSaetzeNachName(frm.sAliasTemp, PjID(), ZerlegeErzeugerEintrag(sEintrag).sHKName);
        }))
        return;
    // Two circuits of one name: neither is meant, so nothing is loaded; the settings another entry
    // left on the page are not this entry's either, so it shows the defaults (the slope searched).
    if (saetze.size() != 1) {
        if (sEintrag != m_sEintragGeladen)
            ZeigeKreis(sEintrag, THeizkurvenKreis{});
        return;
    }
    ZeigeKreis(sEintrag, HeizkurvenKreisAusSatz(saetze.first()));
}

void THeizkurve::ZeigeKreis(const QString& sEintrag, const THeizkurvenKreis& k) {
    // Has to be determined before the next line overwrites m_sEintragGeladen; otherwise it would
    // be false for every circuit.
    const bool bAndererKreis = sEintrag != m_sEintragGeladen;
    m_sEintragGeladen = sEintrag;
    m_seite = HeizkurvenSeiteAusKreis(k.regler, m_seite);
    EdNLWP->setText(k.sWPLeistung);
    EdZuschlag1->setText(k.sZuschlag1);
    EdZuschlag2->setText(k.sZuschlag2);
    // An empty source keeps the choice of the same circuit, not that of another.
    if (k.sWQuelle.isEmpty() && bAndererKreis)
        CBWQuelle->setCurrentIndex(-1);
    // The stored source need only be part of an item's text, and the loop runs to the end: if
    // several items contain it, the last one is chosen.
    if (!k.sWQuelle.isEmpty())
        for (int i = 0; i < CBWQuelle->count(); ++i)
            if (CBWQuelle->itemText(i).contains(k.sWQuelle))
                CBWQuelle->setCurrentIndex(i);
    // The stored mode word has to equal a button's caption exactly. An empty or unknown word
    // checks none of the four, and Alternativ takes over.
    bool bGewaehlt = false;
    for (QRadioButton* rb : {RBMonovalent, RBAlternativ, RBParallel, RBTeilParallel}) {
        const bool b = rb->text() == k.sWPBetrieb;
        platform::setRadioChecked(rb, b);
        bGewaehlt = bGewaehlt || b;
    }
    if (!bGewaehlt)
        platform::setRadioChecked(RBAlternativ, true);
    ZeigeSeite();
}

THeizkurvenKreis THeizkurve::KreisAufSeite() const {
    THeizkurvenKreis k;
    k.regler = HeizkurvenKreisTexte(m_seite);
    k.sWPLeistung = EdNLWP->text();
    k.sZuschlag1 = EdZuschlag1->text();
    k.sZuschlag2 = EdZuschlag2->text();
    k.sWQuelle = CBWQuelle->currentText();
    k.sWPBetrieb = BetriebswortGewaehlt();
    return k;
}

// Writes the page's settings into the record of the entry's circuit. With TSpeichern::Aenderung it
// does so only if they differ from m_kreisGezeigt, which holds the entry as well, so equal
// settings under another entry still count as a change.
void THeizkurve::ZuHKDatenSpeichern(const QString& sEintrag, TSpeichern art) {
    const THeizkurvenKreis k = KreisAufSeite();
    // Leaving a field the planner did not change stores nothing: neither the field nor what the
    // page shows for a circuit record without settings (the defaults, a searched slope), which
    // is stored with the planner's first change.
    if (art == TSpeichern::Aenderung && m_kreisGezeigt == std::pair{sEintrag, k})
        return;
    const QString sHKName = ZerlegeErzeugerEintrag(sEintrag).sHKName;
    bool bGeschrieben = false;
    const bool bOk = platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim DB-Zugriff: ZuHKDatenSpeichern!")}, [&] {
            QList<TQOR_VolumenZeile> saetze = LeseKreisSaetzeNachName(frm.sAliasTemp, PjID(), sHKName);
            // With no record, or with two of one name, nothing is written. The transaction can
            // still succeed, which is why bGeschrieben is tracked beside bOk.
            if (saetze.size() != 1)
                return;
            SetzeHeizkurvenKreis(saetze.first(), k);
            SchreibeKreisSatz(frm.sAliasTemp, saetze.first());
            bGeschrieben = true;
        });
    // Remembered only after a completed write; after a failure the next field left still counts as
    // changed and tries again.
    if (bOk && bGeschrieben)
        m_kreisGezeigt = std::pair{sEintrag, k};
}

// ---- Step buttons ---------------------------------------------------------------------------------------

void THeizkurve::Schritt(THeizkurvenSchritt eSchritt) {
    // A step that HeizkurvenSchritt turns down with false leaves page, record and chart untouched.
    if (!HeizkurvenSchritt(m_seite, eSchritt, frm.Modell().AussenTempNorm()))
        return;
    ZeigeSeite();
    // The consequences depend on the step: storing, a full recompute, or just the curve or the
    // output line. The full recompute contains the other two, hence the return after it. It is
    // called with false, because true would throw away the slope just stepped.
    const THeizkurvenSchrittFolge f = HeizkurvenSchrittFolge(eSchritt);
    if (f.bSpeichern)
        ZuHKDatenSpeichern(Eintrag());
    if (f.bNeuBerechnen) {
        BtnHeizkurveVClick(false);
        return;
    }
    if (f.bHeizkurve)
        BerechneHeizkurve();
    if (f.bLeistungKurve)
        BerechneHKLeistungKurve();
}

// This handler and the nine below merely name their step; what it changes and what follows from it
// is decided by HeizkurvenSchritt and HeizkurvenSchrittFolge.
void THeizkurve::SpeedButton8Click() {
    Schritt(THeizkurvenSchritt::SteigungHoch);
}
void THeizkurve::SpeedButton9Click() {
    Schritt(THeizkurvenSchritt::SteigungRunter);
}
void THeizkurve::SpeedButton10Click() {
    Schritt(THeizkurvenSchritt::VerschiebungHoch);
}
void THeizkurve::SpeedButton11Click() {
    Schritt(THeizkurvenSchritt::VerschiebungRunter);
}
void THeizkurve::SpeedButton12Click() {
    Schritt(THeizkurvenSchritt::SpreizungHoch);
}
void THeizkurve::SpeedButton13Click() {
    Schritt(THeizkurvenSchritt::SpreizungRunter);
}
void THeizkurve::BtnHGrenzHochClick() {
    Schritt(THeizkurvenSchritt::HeizgrenzeHoch);
}
void THeizkurve::BtnHGrenzRunterClick() {
    Schritt(THeizkurvenSchritt::HeizgrenzeRunter);
}
void THeizkurve::BtnVLMinHochClick() {
    Schritt(THeizkurvenSchritt::VLMinHoch);
}
void THeizkurve::BtnVLMinRunterClick() {
    Schritt(THeizkurvenSchritt::VLMinRunter);
}

// ---- Heat-pump group ---------------------------------------------------------------------------------

double THeizkurve::ErmittleHzLast4ProjektbzwHK(const QString& sListe) {
    double dSumme = 0;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: ErmittleHzLast4ProjektbzwHK !")}, [&] {
        dSumme = ::ErmittleHzLast4ProjektbzwHK(sListe, HeizlastKreise(LeseKreisSaetze(frm.sAliasTemp, PjID())));
    });
    return dSumme;
}

// Fills the heat-pump group for the current entry, or hides it with the panels when the entry is
// no heat pump. The heat load is summed over sHKIDsWaermeErz, so BerechneHeizkurve has to have set
// that for this entry.
void THeizkurve::BerechneWPAnteil() {
    LabHinweisDA->hide();
    const QString sEintrag = Eintrag();
    if (!IstWaermepumpenEintrag(sEintrag)) {
        GBBiVaPu->hide();
        ZeigeInfoPanel(2);
        return;
    }
    TWPEingabe e;
    e.sEintrag = sEintrag;
    e.dHeizlastKW = ErmittleHzLast4ProjektbzwHK(sHKIDsWaermeErz);
    e.sZuschlag1 = EdZuschlag1->text();
    e.sZuschlag2 = EdZuschlag2->text();
    e.sLeistungWP = EdNLWP->text();
    e.sWaermequelle = CBWQuelle->currentText();
    e.betrieb = Betriebsweise();
    std::vector<TDeckungsZeile> tabelle;
    // The coverage table is read only if a source is chosen and the mode is not Monovalent;
    // otherwise the calculation receives an empty one.
    if (!e.sWaermequelle.isEmpty() && e.betrieb != TWPBetrieb::Monovalent)
        platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff-ErmittleDeckungsanteil!")},
                                       [&] { tabelle = LeseDeckungstabelle(frm.sAliasMain); });
    const TWPAnteil r = ::BerechneWPAnteil(e, tabelle);
    LabGHzL->setText(TBib::FloatToStr(r.dHeizlastKW));
    // The calculation may hand back another output than was typed. The field is set only when the
    // text differs, as setText would move the cursor and drop the undo history.
    if (EdNLWP->text() != r.sLeistungWP)
        EdNLWP->setText(r.sLeistungWP);
    LabHinweisDA->setVisible(r.bHinweisDA);
    LabDA->setText(r.sDA);
    GBBiVaPu->show();
    ZeigeInfoPanel(0);
}

// Mode 0 shows the panel of the checked operating mode and hides the other three, but does nothing
// for an entry without a heat pump and leaves PnlHK1 alone. Mode 1 shows only PnlHK1, mode 2 hides
// all five panels, and another number changes nothing.
void THeizkurve::ZeigeInfoPanel(int iModus) {
    const std::pair<QRadioButton*, QFrame*> modi[] = {{RBMonovalent, PnlMonovalent},
                                                      {RBAlternativ, PnlAlternativ},
                                                      {RBParallel, PnlParallel},
                                                      {RBTeilParallel, PnlTeilParallel}};
    switch (iModus) {
    case 0:
        if (!IstWaermepumpenEintrag(Eintrag()))
            return;
        for (const auto& [rb, pnl] : modi)
            pnl->setVisible(rb->isChecked());
        return;
    case 1:
        PnlHK1->show();
        for (const auto& m : modi)
            m.second->hide();
        return;
    case 2:
        PnlHK1->hide();
        for (const auto& m : modi)
            m.second->hide();
        return;
    default:
        return;
    }
}

void THeizkurve::EdNLWPExit() {
    // Computed first, because this can replace the text of EdNLWP: the value then stored is the
    // one the page shows.
    BerechneWPAnteil();
    ZuHKDatenSpeichern(Eintrag(), TSpeichern::Aenderung);
}

void THeizkurve::CBWQuelleChange() {
    ZuHKDatenSpeichern(Eintrag(), TSpeichern::Aenderung);
    BerechneWPAnteil();
    ZeigeInfoPanel(0);
}

void THeizkurve::RBAlternativClick() {
    // Until bFormBereit is set a click neither computes nor stores, so fields not yet filled do
    // not reach the record.
    if (!frm.bFormBereit)
        return;
    BerechneWPAnteil();
    ZeigeInfoPanel(0);
    ZuHKDatenSpeichern(Eintrag(), TSpeichern::Aenderung);
}

void THeizkurve::RBAlternativExit() {
    ZuHKDatenSpeichern(Eintrag(), TSpeichern::Aenderung);
}

void THeizkurve::BtnInfoHKClick() {
    // isHidden asks whether the panel itself was hidden, not whether it can be seen at present, so
    // the toggle also works while a parent is not shown.
    ZeigeInfoPanel(PnlHK1->isHidden() ? 1 : 2);
}

void THeizkurve::SpeedButton14Click(QFrame* pPanel) {
    pPanel->hide();
}

// ---- Ratio of the least favourable room's heat load to its installed output ------------------------

std::optional<std::vector<THeizflaechenZeile>> THeizkurve::LeseHeizflaechenEinmal() {
    // An empty list means that the read found no rows, std::nullopt that it failed; UngRaum passes
    // this difference on.
    std::vector<THeizflaechenZeile> zeilen;
    if (!platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: ErmittleUngRaum !")},
                                        [&] { zeilen = LeseHeizflaechen(frm.sAliasTemp, PjID()); }))
        return std::nullopt;
    return zeilen;
}

// Picks the room from the rows and hands back both, as the output line needs the rows too. The
// cached rows are copied, so moving them into the result leaves m_heizflaechen intact for the
// second line.
std::optional<std::pair<TUngRaum, std::vector<THeizflaechenZeile>>> THeizkurve::UngRaum() {
    std::optional<std::vector<THeizflaechenZeile>> zeilen = m_heizflaechen ? m_heizflaechen : LeseHeizflaechenEinmal();
    if (!zeilen)
        return std::nullopt;
    TUngRaum raum = ErmittleUngRaum(sHKIDsWaermeErz, *zeilen);
    return std::make_pair(std::move(raum), std::move(*zeilen));
}

void THeizkurve::BerechneRaumHzLastKurve() {
    const auto ung = UngRaum();
    const TUngRaum raum = ung ? ung->first : TUngRaum{};
    LabUngRaum->setText(raum.Text());
    LabRHzLastUngR->setToolTip(raum.Hinweis());
    std::optional<TUngRaumDaten> daten;
    if (raum.bGefunden)
        platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: ErmittleRaumHzLast4Raum !")}, [&] {
            if (const auto satz = LeseRaumSatzDesKreises(frm.sAliasTemp, PjID(), raum.sHKID, raum.sRaumID))
                daten = UngRaumDaten(*satz);
        });
    const TLastKurve kurve = ::BerechneRaumHzLastKurve(m_seite, raum, daten);
    // No room: no figures of a room (nor those of the generator shown before).
    if (!raum.bGefunden)
        LabRHzLastUngR->clear();
    else if (kurve.dRaumHzLastW)
        LabRHzLastUngR->setText(TBib::FloatToStr(*kurve.dRaumHzLastW));
    // Series 0 of this chart is the heat load, series 1 the output drawn by
    // BerechneHKLeistungKurve; each method replaces only its own points.
    DBChart5->setPoints(0, KurvenPunkte(kurve.zeilen, iNrRaumHzLast));
    DBChart5->setSeriesVisible(0, true);
    DBChart5->setSeriesVisible(1, true);
    DBChart5->redraw();
}

void THeizkurve::BerechneHKLeistungKurve() {
    platform::HourglassCursor sanduhr;
    const auto ung = UngRaum();
    const TUngRaum raum = ung ? ung->first : TUngRaum{};
    // 20 °C applies when there is no room, no record for it, or the read fails.
    double dRaumTempC = 20;
    if (raum.bGefunden)
        platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: ErmittleHKLeistung4Raum !")}, [&] {
            if (const auto satz = LeseRaumSatzDesKreises(frm.sAliasTemp, PjID(), raum.sHKID, raum.sRaumID))
                dRaumTempC = RaumtemperaturC(satz->sRaumtemperatur);
        });
    const TLeistungKurve kurve =
        ::BerechneHKLeistungKurve(m_seite, raum, ung ? ung->second : std::vector<THeizflaechenZeile>{},
                                  dRaumTempC, frm.Modell().ZuschlagUebertemp(), frm.Modell().AussenTempNorm());
    if (kurve.bFehler)
        platform::showMessage(sFehlerHKLeistung, QStringLiteral("Fehler"));
    if (!raum.bGefunden)
        LabLeistHKUngR->clear();
    else if (kurve.dLeistungW)
        LabLeistHKUngR->setText(TBib::FloatToStr(*kurve.dLeistungW));
    QCoreApplication::processEvents();
    DBChart5->setPoints(1, KurvenPunkte(kurve.zeilen, iNrHKLeistung));
    DBChart5->setSeriesVisible(0, true);
    DBChart5->setSeriesVisible(1, true);
    DBChart5->redraw();
}

// ---- Service --------------------------------------------------------------------------------------------

QString THeizkurve::ErmittleHKID(const QString& sHKName) const {
    std::vector<std::pair<QString, QString>> kreise;
    if (const TRaeumeDienst* raeume = frm.FindeDienst<TRaeumeDienst>()) {
        const auto [slNamen, slIDs] = raeume->Heizkreise();
        // value(i) yields an empty ID where the second list is shorter; at(i) would be out of
        // range there.
        for (qsizetype i = 0; i < slNamen.size(); ++i)
            kreise.emplace_back(slNamen.at(i), slIDs.value(i));
    }
    return ::ErmittleHKID(sHKName, kreise);
}
