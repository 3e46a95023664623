// Opening a project in the editor: the record is filled from the current project, qor_dll.so is
// loaded for the one call, and the program takes over again when the editor returns.

#include "app/TMainForm1.h"

#include "common/Tabellenzeilen.h"
#include "platform/sys/Clock.h"
#include "platform/db/Database.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Library.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "schema/Spalten.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDate>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeWidget>

#include <exception>
#include <optional>
#include <utility>

namespace {

// The project's row; nothing when there is not exactly one. Engine errors reach the caller.
std::optional<TQOR_DatenZeile> LeseZeile(const QString& sAlias, const QString& sID) {
    const QList<TQOR_DatenZeile> zeilen =
        LeseZeilen<TQOR_DatenZeile>(sAlias, {{Spalten::QOR_Daten::ID, sID}});
    if (zeilen.size() != 1)
        return std::nullopt;
    return zeilen.constFirst();
}

// The DIN EN/TS 12831 decision of a stored project date; an empty or unreadable date counts as
// today's, as the master data show it.
bool IstDINDatum(const QString& sDatum, const QString& sStichtag) {
    const QString sFormat = platform::processFormats().shortDateFormat;
    QDate datum = QDate::fromString(sDatum.trimmed(), sFormat);
    if (!datum.isValid())
        datum = QDate::fromString(sDatum.trimmed(), QStringLiteral("d.M.yyyy"));
    if (!datum.isValid())
        datum = platform::now().date();
    const QDate stichtag = QDate::fromString(sStichtag, sFormat);
    return stichtag.isValid() && datum >= stichtag;
}

void ZeigeLesefehler(const platform::db::DbError& e) {
    platform::showDbError(QStringLiteral("Fehler beim Datenbank-Zugriff !"), e.message(),
                          QStringLiteral("Datenbank-Fehler"));
}

} // namespace

void TMainForm1::Tree1DblClick() {
    try {
        QTreeWidgetItem* pKnoten = Tree1->currentItem();
        if (!pKnoten)
            throw std::runtime_error("kein Knoten");
        if (pKnoten->text(0) == QLatin1String("Projekte"))
            return;
        // Station, temperature and year are handed over from the fields: they must show the
        // node's project (keys like End select a node without showing it).
        if (KnotenID(pKnoten) != sAngezeigteID)
            Tree1Click();
        pIoDataMev->SetzeProjektID(KnotenID(pKnoten));
        pIoDataMev->SetzeProjektName(pKnoten->text(0));
        if (EdKlimaOrtObj->text().isEmpty()) {
            platform::showMessage(QStringLiteral("Bitte zuerst eine Klimastation auswählen.\n\n"),
                                  QStringLiteral("Hinweis"));
            return;
        }
        PB1->setValue(50);
        PB1->show();
        StarteQorDLL(QStringLiteral("Dialog"));
    } catch (const std::exception&) {
        platform::showMessage(QStringLiteral("Keine ID"), QStringLiteral("Fehler"));
    }
}

void TMainForm1::OeffneProjektAusListe(const QString& sID, const QString& sName) {
    try {
        // What is typed belongs to the shown project, not to the listed one.
        SpeichereOffeneEingabe();
        pIoDataMev->SetzeProjektID(sID);
        pIoDataMev->SetzeProjektName(sName);
        StarteQorDLL(QStringLiteral("DB"));
    } catch (const std::exception&) {
        platform::showMessage(QStringLiteral("Keine ID"), QStringLiteral("Fehler"));
    }
}

void TMainForm1::StarteQorDLL(const QString& sModus) {
    // A field still being typed in is saved before the editor reads the row.
    if (QWidget* pFokus = QApplication::focusWidget(); pFokus && pFokus != Tree1 && isAncestorOf(pFokus))
        Tree1->setFocus();

    pIoData->iToDo = 2;
    IoDatenFuellen();
    const QString sID = pIoDataMev->LeseProjektID();
    QString sKlimaTemp = EdKlimaTempObj->text();
    if (sModus == QLatin1String("DB"))
        sKlimaTemp = LeseBaujahrKlimaTemp(sID);

    // Every heat load of the project uses this temperature: 0 °C standing in for a missing one
    // would be plainly wrong.
    if (sKlimaTemp.trimmed().isEmpty()) {
        PB1->setValue(0);
        PB1->hide();
        platform::showMessage(
            QStringLiteral("Bitte zuerst die Norm-Außentemperatur der Klimastation eingeben.\n\n"),
            QStringLiteral("Hinweis"));
        return;
    }
    // Nor does a stored text that is no number (or lies outside the range) become 0 °C.
    if (!PruefeKlimaTemp(sKlimaTemp)) {
        PB1->setValue(0);
        PB1->hide();
        return;
    }

    hDLL = std::make_unique<platform::Library>();
    if (!hDLL->loadFromProgramFolder(QStringLiteral("qor_dll.so"))) {
        const QString sFehler = hDLL->errorText();
        hDLL.reset();
        PB1->setValue(0);
        PB1->hide();
        platform::showMessage(
            QStringLiteral("Der Projekteditor (qor_dll.so) konnte nicht geladen werden.\n\n") + sFehler,
            QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    PB1->setValue(90);

    using ShowDialogFn = int (*)(TIoDataQor*);
    const auto fnShowDialog = hDLL->function<ShowDialogFn>("_ShowDialog");
    if (!fnShowDialog) {
        PB1->setValue(0);
        PB1->hide();
        platform::showMessage(hDLL->errorText(), QStringLiteral("GetLastError"), platform::Buttons::Ok,
                              platform::Icon::Information);
    } else {
        // The editor works under the DIN mode of the project it opens, whichever project was
        // shown. Set only once the editor runs: the shown project's saves and look-ups keep
        // their own mode when the editor is not started.
        try {
            if (const auto zeile = LeseZeile(sAliasTemp, sID))
                pIoData->bDIN = IstDINDatum(zeile->sPDatum, sStichtagDIN);
        } catch (const platform::db::DbError& e) {
            ZeigeLesefehler(e);
        }
        slStarterLog << ZeitZeile(QStringLiteral("Starte QOR-DLL..."));
        slStarterLog << ZeitZeile(QStringLiteral("Projekt ##### : ") + pIoData->sProjektName +
                                  QStringLiteral(" #### "));
        const bool bSichtbar = isVisible();
        {
            // This window is hidden while the editor runs: closing the editor's windows must not
            // end the program.
            const platform::KeepRunningOnLastWindowClose keinEnde;
            hide();
            fnShowDialog(pIoData.get());
            PB1->setValue(0);
            PB1->hide();
            if (bSichtbar)
                show();
        }

        slStarterLog << ZeitZeile(QStringLiteral("zurück aus QOR-DLL..."));
        // The way back reads the project again and stamps it (RueckkehrSchritt).
        struct Rueckkehr {
            TMainForm1& w;
            ~Rueckkehr() { w.bRueckkehr = false; }
        } rueckkehr{*this};
        bRueckkehr = true;
        bSperreGesagt = false;
        const QString sName = pIoDataMev->LeseProjektName();
        SelektiereAktuellesProjekt();
        slStarterLog << ZeitZeile(QStringLiteral("Adressdaten anzeigen..."));
        // With every project hidden there is no node to show.
        if (Tree1->currentItem())
            Tree1Click();
        slStarterLog << ZeitZeile(QStringLiteral("Merke letztes Projekt..."));
        // A project opened from a list may be hidden from the tree, which then shows another one:
        // the settings and the history name the project that was edited, not the one shown.
        const QString sGezeigtID = pIoDataMev->LeseProjektID();
        pIoDataMev->SetzeProjektID(sID);
        pIoDataMev->SetzeProjektName(sName);
        MerkeLetztesProjekt();
        if (sGezeigtID != sID)
            pIoDataMev->SetzeProjektID(sGezeigtID);
        SetzeZuletztBearbeitet(sID);
        TSDokEnter();
    }

    slStarterLog << ZeitZeile(QStringLiteral("Warte einen Moment..."));
    // What the editor left pending runs now; a deferred delete of one of its objects must not
    // run after the library is gone.
    TBib::Warteschleife(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    slStarterLog << ZeitZeile(QStringLiteral("Entlade QOR-DLL..."));
    hDLL.reset();
    slStarterLog << ZeitZeile(QStringLiteral("Entlade QOR-DLL...fertig"));
    SpeichereStarterLog();
}

bool TMainForm1::RueckkehrSchritt(const QString& sText, const QString& sCaption,
                                  const std::function<void()>& routine) {
    if (!bRueckkehr)
        return platform::db::runShowingErrors({sText, sCaption}, routine);
    try {
        routine();
        return true;
    } catch (const platform::db::DbError& e) {
        // The way back only notes the project for the program's own lists; on a read-only
        // database, which the start has said and every store of the planner says, that adds no box.
        if (platform::isReadOnlyRefusal(e.message())) {
            platform::noteFailure();
            return false;
        }
        if (!platform::isLockRefusal(e.message())) {
            platform::showDbError(sText, e.message(), sCaption);
            return false;
        }
        // Every step after it meets the same lock: one box names it, in the planner's words.
        platform::noteFailure();
        if (!std::exchange(bSperreGesagt, true))
            platform::showMessage(
                platform::lockedDatabaseText() +
                    QStringLiteral("\n\nDie Projektverwaltung konnte das Projekt deshalb nicht auf den "
                                   "neuesten Stand bringen (Anzeige der Projektdaten, Vermerk \"zuletzt "
                                   "bearbeitet\"). Bitte das andere Programm beenden und das Projekt danach "
                                   "erneut anklicken."),
                QStringLiteral("Hinweis"), platform::Buttons::Ok, platform::Icon::Warning);
        return false;
    }
}

void TMainForm1::IoDatenFuellen() {
    try {
        pIoData->sProjektID = pIoDataMev->LeseProjektID();
        pIoData->sProjektName = pIoDataMev->LeseProjektName();
        pIoData->iVariante = 0;
        pIoData->iIndexVar = 0;
        pIoData->sBaujahr = EdBaujahr->text();
        pIoData->bFenstermodus = 0;
        pIoData->bKorrekturmodus = 1;
        pIoData->bHiRiHaupt = 1;
        pIoData->dAussenTempNorm = TBib::Text2Zahl(EdKlimaTempObj->text());
        for (int i = 0; i < TIoDataQor::iAnzBauteilVorgaben; ++i) {
            KorBaut& b = pIoData->aBauteilVorgabe[i];
            b.sBauteilbezeichnung.clear();
            b.sBeschreibung.clear();
            b.dKWert2 = 0.0;
            b.dKMittel = 0.0;
            if (i == 5) {
                b.dGWert = 0.0;
                continue;
            }
            b.dDaemmstaerke = 2.0;
            b.dWLZ = 0.04;
            b.dProzentSatzNeu = 100.0;
        }
    } catch (const std::exception&) {
        // The fields set so far stay.
    }
}

QString TMainForm1::LeseBaujahrKlimaTemp(const QString& sID) {
    QString sKlimaTemp = EdKlimaTempObj->text();
    try {
        if (const auto zeile = LeseZeile(sAliasTemp, sID)) {
            pIoData->sBaujahr = zeile->sBjGebaeude;
            pIoData->dAussenTempNorm = TBib::Text2Zahl(zeile->sKlimaTempObj);
            sKlimaTemp = zeile->sKlimaTempObj;
        }
    } catch (const platform::db::DbError& e) {
        ZeigeLesefehler(e);
    }
    return sKlimaTemp;
}
