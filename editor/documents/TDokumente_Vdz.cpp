// The confirmation forms of hydraulic balancing and the batch print of a circuit's documents.
#include "editor/documents/TDokumente.h"

#include "editor/documents/Dokumentname.h"
#include "editor/documents/TFrmAuswahlDruck.h"
#include "editor/documents/TVdzFormulare.h"
#include "editor/documents/VdzWerte.h"
#include "editor/frame/Bilder.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/HeizkreisDienst.h"
#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <functional>

using platform::Element;

namespace {

const QString sFrageDrucken = QStringLiteral("Möchten Sie alle markierten Berichte direkt ausdrucken?  \n\n");
const QString sFrageSpeichern =
    QStringLiteral("Möchten Sie diese Ausdrucke als finale Dokumente speichern?  \n\nSie können diese dann "
                   "jederzeit unter 'Erstellte Dokumente' öffnen.\nEventuell vorhandene Vorversionen werden "
                   "überschrieben!\n");

bool Ja(const QString& sFrage, const QString& sTitel) {
    return platform::showMessage(sFrage, sTitel, platform::Buttons::YesNo, platform::Icon::Question) ==
           platform::Answer::Yes;
}

} // namespace

// Builds the page with the two buttons for several circuits and wires them to their handlers. The
// lambdas hold this without owning it, and the button is the connection's context, so the
// connection ends with the button.
void TDokumente::AufbauVdzKnoepfe() {
    QWidget* s = frm.TabVDZ;
    auto* text = Element<QLabel>(s, "LabVDZ",
                                 QStringLiteral("Nachdem Sie die einzelnen Heizkreise vollständig bearbeitet haben,\n"
                                                "können Sie hier die VdZ-Formulare ausdrucken."));
    BtnDruckVDZEinzel3 = Element<QPushButton>(s, "BtnDruckVDZEinzel3",
                                              QStringLiteral("VdZ Einzelmaßnahmen für mehrere Heizkreise"));
    BtnDruckVDZEff3 =
        Element<QPushButton>(s, "BtnDruckVDZEff3", QStringLiteral("VdZ Effizienzhaus für mehrere Heizkreise"));
    auto* hinweis = Element<QLabel>(
        s, "LabVDZHinweis", QStringLiteral("-> Hinweis: Die Standard-Druckseiten finden Sie unter \"Ergebnisse\"."));
    SeitenLayout(s)->addWidget(text);
    for (QPushButton* b : {BtnDruckVDZEinzel3, BtnDruckVDZEff3}) {
        b->setToolTip(QStringLiteral("Drucken"));
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(b);
        zeile->addStretch(1);
        SeitenLayout(s)->addLayout(zeile);
    }
    SeitenLayout(s)->addWidget(hinweis);
    SeitenLayout(s)->addStretch(1);
    QObject::connect(BtnDruckVDZEinzel3, &QPushButton::clicked, BtnDruckVDZEinzel3,
                     [this] { BtnDruckVDZEinzel3Click(); });
    QObject::connect(BtnDruckVDZEff3, &QPushButton::clicked, BtnDruckVDZEff3, [this] { BtnDruckVDZEff3Click(); });
}

void TDokumente::BtnDruckVDZEinzelClick() {
    DruckeVdZFormulare(QStringLiteral("Einzel"), TDruckModus::Interaktiv);
}

void TDokumente::BtnDruckVDZEffClick() {
    DruckeVdZFormulare(QStringLiteral("Effizienz"), TDruckModus::Interaktiv);
}

void TDokumente::BtnDruckVDZEinzel3Click() {
    DruckeVdZFormulare(QStringLiteral("Einzel3"), TDruckModus::Interaktiv);
}

void TDokumente::BtnDruckVDZEff3Click() {
    DruckeVdZFormulare(QStringLiteral("Effizienz3"), TDruckModus::Interaktiv);
}

bool TDokumente::Neubau() const {
    // The project row as the pages hold it now ("Neubau" chosen on the results panel).
    TQOR_DatenZeile p = frm.Modell().Projekt();
    // Each subsystem writes what its page holds into the local copy p, so sNeubau may be read only
    // after the loop has gone through all of them.
    for (const auto& t : frm.Teilsysteme())
        t->ProjektSammeln(p);
    return p.sNeubau == QLatin1String("x");
}

// Prints one confirmation form and tells how it went. The data is read first, then the refusal
// check runs; for several circuits the choice dialog and a check on the chosen ones follow, and
// nothing is printed before these have passed. DbFehler stops the batch print, the other results
// let it go on.
TDruckErgebnis TDokumente::DruckeVdZFormulare(const QString& sArt, TDruckModus eModus) {
    // sArt is read in two parts: the beginning picks the form, a closing 3 asks for several
    // circuits. Effizienz3 does not start with Einzel and ends in 3, so it is the efficiency form
    // for several circuits.
    const bool bEinzel = sArt.startsWith(QLatin1String("Einzel"));
    const bool bDreifach = sArt.endsWith(QLatin1Char('3'));
    const TVdzForm eForm = bEinzel ? TVdzForm::Einzel : TVdzForm::Effizienz;
    QString sDokument = Dokument(bEinzel ? Berichtswort::VdzEinzel : Berichtswort::VdzEffizienzhaus);

    // d stays empty when the query fails inside runShowingErrors. That is told apart from data
    // without a circuit, where d is set and d->kreis is empty.
    std::optional<TDruckDaten> d;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff! \nSetzeDruckAbfragen")}, [&] {
        d = SetzeDruckAbfragenKopf(frm.sAliasTemp, frm.Modell().ProjektID(), frm.Modell().HKID());
    });
    if (!d)
        return TDruckErgebnis::DbFehler;
    const QString sForm = bEinzel ? QStringLiteral("VdZ Einzelmaßnahmen") : QStringLiteral("VdZ Effizienzhaus");
    // A confirmation form certifies the circuit's values: none of a run that serves no design.
    if (!bDreifach && d->kreis && DruckVerweigert(*d->kreis, sForm))
        return TDruckErgebnis::Verweigert;
    TVdzFormDaten daten;
    daten.projekt = d->projekt;
    daten.kreis = d->kreis;
    daten.bNeubau = Neubau();

    if (bDreifach) {
        TFrmAuswahlDruck dlg(&frm.Fenster());
        dlg.InitAuswahlDruck(frm.sAliasTemp, frm.Modell().ProjektID());
        platform::execModal(dlg);
        // iErgebnis becomes 1 only on a valid OK, so a dialog closed in another way leaves 0 and
        // ends the print here.
        if (dlg.iErgebnis < 1)
            return TDruckErgebnis::Abgebrochen;
        // The choice must be stored before LeseVdZWerte runs, because that method picks the values
        // of the chosen circuits by sDruckHeizkreise.
        sDruckHeizkreise = dlg.sAuswahl;
        const QList<TQOR_VolumenZeile> kreise = LeseVdZWerte();
        if (DruckVerweigert(VdzUngueltigeKreise(kreise, sDruckHeizkreise),
                            VdzUngueltigeKreise(kreise, sDruckHeizkreise, OhneDurchfluss), sForm))
            return TDruckErgebnis::Verweigert;
        sDokument = DokumentName(frm.Modell().ProjektName(), sDruckHeizkreise,
                                 bEinzel ? Berichtswort::VdzEinzel : Berichtswort::VdzEffizienzhausAuswahl,
                                 frm.Modell().ProjektID());
        daten.bDreifach = true;
        daten.sVdZWerte = sVdZWerte;
    }

    const QString sAlias = frm.sAliasMain;
    platform::report::Report r =
        ErstelleVdzFormular(eForm, daten, [sAlias](const QString& sName) { return LadeBildNachName(sAlias, sName).toImage(); });
    // The values come from the window's handlers, as every report asks its owner.
    if (bEinzel)
        r.variables = [this](const QString& sName, QVariant& wert) { frxReport3GetValue(sName, wert); };
    else
        r.variables = [this](const QString& sName, QVariant& wert) { frxReport4GetValue(sName, wert); };
    return DruckeBericht(r, sDokument, eModus) ? TDruckErgebnis::Gedruckt : TDruckErgebnis::Fehlgeschlagen;
}

// Fills sVdZWerte for the chosen circuits and returns the circuits of the whole project, which the
// caller needs for its refusal check.
QList<TQOR_VolumenZeile> TDokumente::LeseVdZWerte() {
    // A full set of empty strings goes in first: should the read fail, the form meets blank values
    // of the right count and not those of an earlier choice.
    sVdZWerte = QStringList(iVdzSpalten * iVdzWerteJeSpalte);
    QList<TQOR_VolumenZeile> kreise;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Lesen in DB !")}, [&] {
        kreise = LeseVdzKreise(frm.sAliasTemp, frm.Modell().ProjektID());
        sVdZWerte = VdzWerte(kreise, sDruckHeizkreise);
    });
    return kreise;
}

// Answers one variable of the Einzel form; false here and true in the sister method tell
// VdzVariable which form asks. Neubau() is worked out again with every variable.
void TDokumente::frxReport3GetValue(const QString& sName, QVariant& wert) const {
    VdzVariable(sVdZWerte, false, Neubau(), sName, wert);
}

void TDokumente::frxReport4GetValue(const QString& sName, QVariant& wert) const {
    VdzVariable(sVdZWerte, true, Neubau(), sName, wert);
}

// ---- Batch print ----------------------------------------------------------------------------------

bool TDokumente::DruckeMarkierte(TDruckModus eModus, std::array<bool, 5>& abVerweigert) {
    const auto* hk = frm.FindeDienst<THeizkreisDienst>();
    // Without the service no box can be read as marked, so there is nothing to print; true lets
    // the caller go on, as false is kept for a database failure.
    if (!hk)
        return true;
    // The position is the contract: index i names the box asked through DruckMarkiert(i), the
    // print run here and the entry in abVerweigert. Moving a line would print another document
    // than the one marked.
    const std::array<std::function<TDruckErgebnis()>, 5> berichte{
        [&] { return BtnDruckEinstellClick(eModus); },
        [&] { return BtnDruckRHzLClick(eModus); },
        [&] { return DruckeVdZFormulare(QStringLiteral("Einzel"), eModus); },
        [&] { return DruckeVdZFormulare(QStringLiteral("Effizienz"), eModus); },
        [&] { return BtnDruckEinkaufClick(eModus); },
    };
    for (int i = 0; i < int(berichte.size()); ++i) {
        // Read just before its run: a box may change while an earlier document prints.
        if (!hk->DruckMarkiert(i) || abVerweigert[size_t(i)])
            continue;
        const TDruckErgebnis e = berichte[size_t(i)]();
        if (e == TDruckErgebnis::DbFehler)
            return false;
        // Entries already true are skipped above and so keep their value; false after a failed
        // print leaves the document open to the next pass.
        abVerweigert[size_t(i)] = e == TDruckErgebnis::Verweigert;
    }
    return true;
}

void TDokumente::DruckeMarkierteBerichte() {
    // A document refused on paper is refused for the archive as well (nothing it depends on can
    // change between the two questions): its box is said once per press.
    std::array<bool, 5> abVerweigert{};
    // No to paper skips the print and still leads to the archive question. Yes followed by a
    // database failure ends the press here, without the second question.
    if (Ja(sFrageDrucken, QStringLiteral("Aufruf des Ausdruckes")) &&
        !DruckeMarkierte(TDruckModus::Papier, abVerweigert))
        return;
    if (Ja(sFrageSpeichern, QStringLiteral("Dokumente speichern")))
        DruckeMarkierte(TDruckModus::Archivieren, abVerweigert);
}
