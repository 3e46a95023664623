// The master data of the current project: its row of QOR_Daten shown in the controls and written
// back whenever a field is left, new projects, the DIN EN/TS 12831 decision from the project
// date and the planner template (QOR_AUSST).

#include "app/TMainForm1.h"

#include "common/ProjektSatz.h"
#include "common/Tabellenzeilen.h"
#include "platform/sys/Clock.h"
#include "platform/db/Database.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/ui/DateButton.h"
#include "platform/ui/Widgets.h"
#include "schema/Feldlaengen.h"
#include "schema/Spalten.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>

#include <vector>

namespace {

using platform::db::Query;
using platform::db::sqlText;
namespace D = Spalten::QOR_Daten;
namespace AU = Spalten::QOR_AUSST;

const QString sDichtheitVorgabe = QStringLiteral("dichte Fenster, üblich ab 1995");
const QString sWBRVorgabe = QStringLiteral("0,10");

QString Heute() {
    return platform::now().date().toString(platform::processFormats().shortDateFormat);
}

// A date text in the program's date format; invalid when it is none.
QDate LeseDatum(const QString& sText) {
    const QString t = sText.trimmed();
    QDate d = QDate::fromString(t, platform::processFormats().shortDateFormat);
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    return d;
}

QString Markierung(bool b) {
    return b ? QStringLiteral("x") : QString();
}

} // namespace

// An edit of the master data and its column of the project row.
struct TMainForm1::TProjektFeld {
    QLineEdit* pEdit;
    QLatin1String sSpalte;
    QString TQOR_DatenZeile::*pWert;
};

struct TMainForm1::TVorlageFeld {
    QLineEdit* pEdit;
    QLatin1String sSpalte;
};

struct TMainForm1::TEingabe {
    QLatin1String sSpalte;
    QString TQOR_DatenZeile::*pWert;
    QString sWert;
};

// The edits of the owner, object and planner columns (the title combo boxes apart).
std::vector<TMainForm1::TProjektFeld> TMainForm1::AdressFelder() const {
    return {
        {EdNameEig, D::NameEig, &TQOR_DatenZeile::sNameEig},
        {EdVornameEig, D::VornameEig, &TQOR_DatenZeile::sVornameEig},
        {EdStrasseEig, D::StrasseEig, &TQOR_DatenZeile::sStrasseEig},
        {EdPlzEig, D::PLZEig, &TQOR_DatenZeile::sPLZEig},
        {EdOrtEig, D::OrtEig, &TQOR_DatenZeile::sOrtEig},
        {EdAnsprEig, D::AnsprEig, &TQOR_DatenZeile::sAnsprEig},
        {EdTelEig, D::TelEig, &TQOR_DatenZeile::sTelEig},
        {EdMobilEig, D::MobilEig, &TQOR_DatenZeile::sMobilEig},
        {EdFaxEig, D::FaxEig, &TQOR_DatenZeile::sFaxEig},
        {EdEmailEig, D::EmailEig, &TQOR_DatenZeile::sEmailEig},
        {EdStrasseObj, D::StrasseObj, &TQOR_DatenZeile::sStrasseObj},
        {EdPlzObj, D::PLZObj, &TQOR_DatenZeile::sPLZObj},
        {EdOrtObj, D::OrtObj, &TQOR_DatenZeile::sOrtObj},
        {EdKlimaOrtObj, D::KlimaOrtObj, &TQOR_DatenZeile::sKlimaOrtObj},
        {EdKlimaTempObj, D::KlimaTempObj, &TQOR_DatenZeile::sKlimaTempObj},
        {EdKlimaPLZObj, D::KlimaOrtPLZ, &TQOR_DatenZeile::sKlimaOrtPLZ},
        {EdNamePlaner, D::NameAus, &TQOR_DatenZeile::sNameAus},
        {EdVornamePlaner, D::VornameAus, &TQOR_DatenZeile::sVornameAus},
        {EdFirmaPlaner, D::FirmaAus, &TQOR_DatenZeile::sFirmaAus},
        {EdStrassePlaner, D::StrasseAus, &TQOR_DatenZeile::sStrasseAus},
        {EdPlzPlaner, D::PLZAus, &TQOR_DatenZeile::sPLZAus},
        {EdOrtPlaner, D::OrtAus, &TQOR_DatenZeile::sOrtAus},
        {EdAnsprPlaner, D::AnsprAus, &TQOR_DatenZeile::sAnsprAus},
        {EdTelPlaner, D::TelAus, &TQOR_DatenZeile::sTelAus},
        {EdMobilPlaner, D::MobilAus, &TQOR_DatenZeile::sMobilAus},
        {EdFaxPlaner, D::FaxAus, &TQOR_DatenZeile::sFaxAus},
        {EdEmailPlaner, D::EmailAus, &TQOR_DatenZeile::sEmailAus},
    };
}

// The planner template has no contact person.
std::vector<TMainForm1::TVorlageFeld> TMainForm1::VorlageFelder() const {
    return {
        {EdNamePlaner, AU::NameAus},       {EdVornamePlaner, AU::VornameAus}, {EdFirmaPlaner, AU::FirmaAus},
        {EdStrassePlaner, AU::StrasseAus}, {EdPlzPlaner, AU::PLZAus},         {EdOrtPlaner, AU::OrtAus},
        {EdTelPlaner, AU::TelAus},         {EdMobilPlaner, AU::MobilAus},     {EdFaxPlaner, AU::FaxAus},
        {EdEmailPlaner, AU::EmailAus},
    };
}

std::vector<TMainForm1::TEingabe> TMainForm1::Eingaben() const {
    std::vector<TEingabe> e;
    // An empty name is refused where it is typed; a save meanwhile keeps the stored one. The
    // field's length stops typing; a longer stored name is written back whole.
    if (!EdPName->text().trimmed().isEmpty())
        e.push_back({D::Projektname, &TQOR_DatenZeile::sProjektname, EdPName->text()});
    e.push_back({D::PNummer, &TQOR_DatenZeile::sPNummer, EdPNummer->text()});
    e.push_back({D::PDatum, &TQOR_DatenZeile::sPDatum, m_sProjektDatum});
    e.push_back({D::PBeschr, &TQOR_DatenZeile::sPBeschr, MePBeschr->toPlainText()});
    // A number its field refuses (or a stored one it would) is not written: the stored value
    // stays.
    if (const std::optional<QString> s = TBib::GueltigerText(EdBaujahr))
        e.push_back({D::BjGebaeude, &TQOR_DatenZeile::sBjGebaeude, *s});
    e.push_back({D::Neubau, &TQOR_DatenZeile::sNeubau, Markierung(RBNeubau->isChecked())});
    e.push_back({D::Sanierung, &TQOR_DatenZeile::sSanierung, Markierung(RBSanierung->isChecked())});
    e.push_back({D::TitelEig, &TQOR_DatenZeile::sTitelEig, CBTitelEig->currentText()});
    e.push_back({D::TitelAus, &TQOR_DatenZeile::sTitelAus, CBTitelPlaner->currentText()});
    for (const TProjektFeld& f : AdressFelder())
        if (const std::optional<QString> s = TBib::GueltigerText(f.pEdit))
            e.push_back({f.sSpalte, f.pWert, *s});
    return e;
}

QString TMainForm1::EingabeText(QLatin1String sSpalte, const QString& sWert) {
    return sSpalte + QLatin1Char('=') + sWert;
}

QStringList TMainForm1::Gezeigt(const std::vector<TEingabe>& eingaben) {
    QStringList sl;
    for (const TEingabe& e : eingaben)
        sl << EingabeText(e.sSpalte, e.sWert);
    return sl;
}

bool TMainForm1::EingabeGeaendert(const QLineEdit* pEdit, QLatin1String sSpalte) const {
    const std::optional<QString> s = TBib::GueltigerText(pEdit);
    return !s || !m_eingabenGezeigt || !m_eingabenGezeigt->contains(EingabeText(sSpalte, *s));
}

void TMainForm1::VerbindeProjektdaten() {
    const auto speichern = [this] { BtnSaveClick(); };
    for (QWidget* w : std::initializer_list<QWidget*>{
             EdPNummer,     MePBeschr,     CBTitelEig,      CBTitelPlaner, EdNameEig,       EdVornameEig,
             EdStrasseEig,  EdOrtEig,      EdAnsprEig,      EdTelEig,      EdMobilEig,      EdFaxEig,
             EdEmailEig,    EdNamePlaner,  EdVornamePlaner, EdFirmaPlaner, EdStrassePlaner, EdOrtPlaner,
             EdAnsprPlaner, EdTelPlaner,   EdMobilPlaner,   EdFaxPlaner,   EdEmailPlaner,   EdStrasseObj,
             EdOrtObj,      EdKlimaOrtObj, EdKlimaPLZObj,   EdBaujahr,     RBNeubau,        RBSanierung})
        platform::onExit(w, speichern);
    platform::onExit(EdKlimaTempObj, [this] { EdKlimaTempObjExit(); });
    platform::onExit(EdPName, [this] { EdPNameExit(); });
    // The description holds no more than its column.
    TBib::BegrenzeMemo(MePBeschr, Feldlaengen::QOR_Daten::PBeschr);

    DtpDatum->onDateChosen([this](const QDate&) { DtpDatumCloseUp(); });

    connect(BtnNew, &QToolButton::clicked, this, &TMainForm1::BtnNewClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TMainForm1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TMainForm1::SpeedButton2Click);
    connect(BtnOpen, &QToolButton::clicked, this, &TMainForm1::BtnOpenClick);
    connect(Kurzanleitung1, &QAction::triggered, this, &TMainForm1::Kurzanleitung1Click);
}

void TMainForm1::ProjektDatenLaden() {
    const QString sID = pIoDataMev->LeseProjektID();
    // No leave handler may save while the controls are filled.
    const bool bVorher = bDatenLaden;
    bDatenLaden = true;
    RueckkehrSchritt(
        QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("Datenbank-Fehler"), [&] {
            const QList<TQOR_DatenZeile> zeilen = LeseZeilen<TQOR_DatenZeile>(sAliasTemp, {{D::ID, sID}});
            if (zeilen.size() != 1)
                return;
            TQOR_DatenZeile p = zeilen.constFirst();
            EdPName->setText(p.sProjektname);
            EdPNummer->setText(p.sPNummer);
            // An empty or unreadable stored date shows today's date; it is stored by the next save.
            SetzeProjektDatum(LeseDatum(p.sPDatum).isValid() ? p.sPDatum.trimmed() : Heute());
            // The calendar opens at the shown project's date, not at one chosen for another.
            {
                const QSignalBlocker sperre(DtpDatum);
                DtpDatum->setDate(LeseDatum(m_sProjektDatum));
            }
            pIoData->bDIN = PruefeDINStichtag();
            TBib::SetzeMemoText(MePBeschr, p.sPBeschr);
            EdBaujahr->setText(p.sBjGebaeude);
            platform::setRadioChecked(RBNeubau, p.sNeubau == QLatin1String("x"));
            platform::setRadioChecked(RBSanierung, p.sSanierung == QLatin1String("x"));
            CBTitelEig->setCurrentText(p.sTitelEig);
            CBTitelPlaner->setCurrentText(p.sTitelAus);
            for (const TProjektFeld& f : AdressFelder())
                f.pEdit->setText(p.*f.pWert);
            sAngezeigteID = sID;
            m_eingabenGezeigt = Gezeigt(Eingaben());

            // Written only when it changed: showing a project writes nothing (also in a
            // read-only folder, which was said once at start).
            const QString sDIN = pIoData->bDIN ? QStringLiteral("1") : QString();
            if (!bNurLesen && p.sDIN != sDIN) {
                p.sDIN = sDIN;
                SchreibeProjektSatz(sAliasTemp, p, {D::DIN});
            }
        });
    bDatenLaden = bVorher;
}

void TMainForm1::SetzeProjektDatum(const QString& sDatum) {
    m_sProjektDatum = sDatum;
    LabDatum->setText(sDatum);
}

bool TMainForm1::PruefeDINStichtag() const {
    const QDate datum = LeseDatum(m_sProjektDatum);
    const QDate stichtag = LeseDatum(sStichtagDIN);
    return datum.isValid() && stichtag.isValid() && datum >= stichtag;
}

void TMainForm1::BtnSaveClick() {
    if (bDatenLaden)
        return;
    // The controls belong to the project they were loaded from, whatever is current by now.
    const QString sID = sAngezeigteID;
    if (sID.isEmpty())
        return;
    // Leaving a field the planner did not change stores nothing: neither the field nor the
    // defaults the page shows for a row without them (today's date, the air tightness, the
    // thermal-bridge surcharge), which are stored with the planner's first change.
    const std::vector<TEingabe> eingaben = Eingaben();
    const QStringList gezeigt = Gezeigt(eingaben);
    if (m_eingabenGezeigt == gezeigt)
        return;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
        const QList<TQOR_DatenZeile> zeilen = LeseZeilen<TQOR_DatenZeile>(sAliasTemp, {{D::ID, sID}});
        if (zeilen.size() != 1)
            return;
        TQOR_DatenZeile p = zeilen.constFirst();
        QStringList spalten;
        const auto setze = [&](QString TQOR_DatenZeile::*pWert, QLatin1String sSpalte, const QString& sWert) {
            p.*pWert = sWert;
            spalten << sSpalte;
        };
        for (const TEingabe& e : eingaben)
            setze(e.pWert, e.sSpalte, e.sWert);
        if (p.sDichtheit.isEmpty())
            setze(&TQOR_DatenZeile::sDichtheit, D::Dichtheit, sDichtheitVorgabe);
        if (pIoData->bDIN && p.sWBRZuschlag.isEmpty())
            setze(&TQOR_DatenZeile::sWBRZuschlag, D::WBRZuschlag, sWBRVorgabe);
        setze(&TQOR_DatenZeile::sDIN, D::DIN, pIoData->bDIN ? QStringLiteral("1") : QString());
        if (SchreibeProjektSatz(sAliasTemp, p, spalten)) {
            PnlStatus->setText(QStringLiteral("Adressen wurden gespeichert."));
            m_eingabenGezeigt = gezeigt;
        }
    });
}

bool TMainForm1::ProjektNameSpeichern(const QString& sName, const QString& sID) {
    // Only the project's one row: without it (or with several) the name is not stored.
    bool bGespeichert = false;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
        TQOR_DatenZeile p;
        p.sID = sID;
        p.sProjektname = sName.left(iProjektnameMax);
        bGespeichert = SchreibeProjektSatz(sAliasTemp, p, {D::Projektname});
    });
    return bGespeichert;
}

void TMainForm1::BtnNewClick() {
    // A field still being typed in belongs to the project shown so far: leaving it saves it.
    if (QWidget* pFokus = QApplication::focusWidget(); pFokus && isAncestorOf(pFokus))
        BtnNew->setFocus();

    const QString sID = TBib::NeueID();
    const QString sName = QStringLiteral("Neues Projekt");
    QTreeWidgetItem* pKnoten = ProjektKnotenEinfuegen(sID, sName);
    Tree1->expandAll();
    // A project without a row would take typed data that no save can store.
    bool bAngelegt = false;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
        TQOR_DatenZeile p;
        p.sID = sID;
        p.sProjektname = sName;
        bAngelegt = FuegeProjektSatzEin(sAliasTemp, p);
    });
    if (!bAngelegt) {
        delete pKnoten;
        return;
    }
    Tree1->setCurrentItem(pKnoten);
    Tree1Click();
    PnlStatus->setText(sHinweisProjektname);
    SetzeProjektDatum(Heute());
    PlanerVorlageLaden();
    // A new project is stored with the page's defaults at once.
    m_eingabenGezeigt.reset();
    BtnSaveClick();
    LabAnz->setText(QString::number(AnzahlProjekte()));
}

bool TMainForm1::PruefeProjektname(const QString& sName) {
    if (!sName.trimmed().isEmpty())
        return true;
    platform::showMessage(QStringLiteral("Bitte geben Sie einen Projektnamen ein.\n\n"
                                         "Ein Projekt ohne Namen ist im Projektbaum nicht zu finden."),
                          QStringLiteral("Hinweis"));
    return false;
}

void TMainForm1::EdPNameExit() {
    if (!bDatenLaden && !sAngezeigteID.isEmpty() && !PruefeProjektname(EdPName->text())) {
        // The stored name comes back.
        platform::db::runShowingErrors(
            {QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("Datenbank-Fehler")}, [&] {
                const QList<TQOR_DatenZeile> zeilen =
                    LeseZeilen<TQOR_DatenZeile>(sAliasTemp, {{D::ID, sAngezeigteID}});
                if (zeilen.size() == 1)
                    EdPName->setText(zeilen.constFirst().sProjektname);
            });
        return;
    }
    BtnSaveClick();
    QTreeWidgetItem* pKnoten = Tree1->currentItem();
    const QString sID = KnotenID(pKnoten);
    if (!sID.isEmpty() && sID == sAngezeigteID && pKnoten->text(0) != EdPName->text()) {
        pKnoten->setText(0, EdPName->text());
        SortiereKnoten(pKnoten->parent());
    }
}

void TMainForm1::SpeichereOffeneEingabe() {
    // The window's focus control, also while another window (a menu, a dialog) is active.
    QWidget* pFeld = focusWidget();
    if (!pFeld || !TabSheet1->isAncestorOf(pFeld))
        return;
    // As leaving the field: its check first (a refused number gives its box and is not stored),
    // then its exit handler; a control without one is saved with the page.
    if (!platform::finishFocusedInput(this))
        BtnSaveClick();
}

void TMainForm1::DtpDatumCloseUp() {
    SetzeProjektDatum(DtpDatum->date().toString(platform::processFormats().shortDateFormat));
    pIoData->bDIN = PruefeDINStichtag();
    // A date chosen is the planner's, also the one the page showed for a row without one.
    m_eingabenGezeigt.reset();
    BtnSaveClick();
}

void TMainForm1::SpeedButton2Click() {
    EdStrasseObj->setText(EdStrasseEig->text());
    EdPlzObj->setText(EdPlzEig->text());
    EdOrtObj->setText(EdOrtEig->text());
    // The planner asked for the owner's address: its postcode looks up the station also when it
    // is the object's already.
    ObjektOrtNachPLZ();
}

void TMainForm1::SpeedButton1Click() {
    if (EdNamePlaner->text().isEmpty() || EdVornamePlaner->text().isEmpty() ||
        EdPlzPlaner->text().isEmpty() || EdOrtPlaner->text().isEmpty()) {
        platform::showMessage(
            QStringLiteral("Bitte die Felder Name, Vorname, PLZ, Ort vollständig erfassen!"),
            QStringLiteral("Fehler"));
        return;
    }
    if (platform::showMessage(QStringLiteral("Wollen Sie den Planer als Vorlage speichern ?\n\n") +
                                  QStringLiteral("Sind die Angaben korrekt?\n"),
                              QStringLiteral("Frage"), platform::Buttons::YesNo,
                              platform::Icon::Question) == platform::Answer::Yes)
        PlanerVorlageSpeichern();
    raise();
    activateWindow();
}

void TMainForm1::PlanerVorlageSpeichern() {
    if (!platform::db::runShowingErrors(
            {QStringLiteral("Fehler beim Speichern in DB !"), QStringLiteral("Datenbank-Fehler")}, [&] {
                Query q(sAliasTemp, sqlText("SELECT * FROM", AU::Tabelle));
                q.open();
                if (q.recordCount() == 1)
                    q.edit();
                else
                    q.append();
                q.setField(AU::TitelAus, CBTitelPlaner->currentText());
                for (const TVorlageFeld& f : VorlageFelder())
                    q.setField(f.sSpalte, f.pEdit->text());
                q.post();
                q.close();
            }))
        return;
    platform::showMessage(QStringLiteral("Planer gespeichert !"), QStringLiteral("Hinweis"));
}

void TMainForm1::BtnOpenClick() {
    if (platform::showMessage(QStringLiteral("Wollen Sie den Planer aus der Vorlage laden ?\n"),
                              QStringLiteral("Frage"), platform::Buttons::YesNo,
                              platform::Icon::Question) == platform::Answer::Yes) {
        PlanerVorlageLaden();
        // The planner asked for the template: the project is stored, also when it is empty.
        m_eingabenGezeigt.reset();
        BtnSaveClick();
    }
    raise();
    activateWindow();
}

void TMainForm1::PlanerVorlageLaden() {
    const bool bVorher = bDatenLaden;
    bDatenLaden = true;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Datenbank-Zugriff !")}, [&] {
        Query q(sAliasTemp, sqlText("SELECT * FROM", AU::Tabelle));
        q.open();
        if (!q.isEmpty()) {
            q.first();
            CBTitelPlaner->setCurrentText(q.fieldText(AU::TitelAus));
            for (const TVorlageFeld& f : VorlageFelder())
                f.pEdit->setText(q.fieldText(f.sSpalte));
        }
        q.close();
    });
    bDatenLaden = bVorher;
}

void TMainForm1::SelektiereAktuellesProjekt() {
    const QString sID = pIoDataMev->LeseProjektID();
    QTreeWidgetItem* pWurzel = Tree1->topLevelItem(0);
    if (!pWurzel || pWurzel->childCount() < 1)
        return;
    if (KnotenID(Tree1->currentItem()) == sID)
        return;
    Tree1->setCurrentItem(pWurzel->child(0));
    if (sID.isEmpty())
        return;
    for (int i = 0; i < pWurzel->childCount(); ++i)
        if (KnotenID(pWurzel->child(i)) == sID)
            Tree1->setCurrentItem(pWurzel->child(i));
}

void TMainForm1::Kurzanleitung1Click() {
    TBib::DateiOeffnen(QStringLiteral("Programmstart.pdf"));
}
