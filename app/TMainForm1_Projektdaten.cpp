// The master data of the current project: its row of QOR_Daten shown in the controls and written
// back whenever a field is left, new projects, the DIN EN/TS 12831 decision from the project
// date and the planner template (QOR_AUSST).

#include "app/TMainForm1.h"

#include "platform/sys/Clock.h"
#include "platform/db/Database.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/ui/DateButton.h"
#include "platform/ui/Widgets.h"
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

struct TFeld {
    QLineEdit* pEdit;
    QLatin1String sSpalte;
};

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

namespace {

// The edits of the owner, object and planner columns (the title combo boxes apart).
std::vector<TFeld> AdressFelder(const TMainForm1& f) {
    return {
        {f.EdNameEig, D::NameEig},
        {f.EdVornameEig, D::VornameEig},
        {f.EdStrasseEig, D::StrasseEig},
        {f.EdPlzEig, D::PLZEig},
        {f.EdOrtEig, D::OrtEig},
        {f.EdAnsprEig, D::AnsprEig},
        {f.EdTelEig, D::TelEig},
        {f.EdMobilEig, D::MobilEig},
        {f.EdFaxEig, D::FaxEig},
        {f.EdEmailEig, D::EmailEig},
        {f.EdStrasseObj, D::StrasseObj},
        {f.EdPlzObj, D::PLZObj},
        {f.EdOrtObj, D::OrtObj},
        {f.EdKlimaOrtObj, D::KlimaOrtObj},
        {f.EdKlimaTempObj, D::KlimaTempObj},
        {f.EdKlimaPLZObj, D::KlimaOrtPLZ},
        {f.EdNamePlaner, D::NameAus},
        {f.EdVornamePlaner, D::VornameAus},
        {f.EdFirmaPlaner, D::FirmaAus},
        {f.EdStrassePlaner, D::StrasseAus},
        {f.EdPlzPlaner, D::PLZAus},
        {f.EdOrtPlaner, D::OrtAus},
        {f.EdAnsprPlaner, D::AnsprAus},
        {f.EdTelPlaner, D::TelAus},
        {f.EdMobilPlaner, D::MobilAus},
        {f.EdFaxPlaner, D::FaxAus},
        {f.EdEmailPlaner, D::EmailAus},
    };
}

// The planner template has no contact person.
std::vector<TFeld> VorlageFelder(const TMainForm1& f) {
    return {
        {f.EdNamePlaner, AU::NameAus},   {f.EdVornamePlaner, AU::VornameAus},
        {f.EdFirmaPlaner, AU::FirmaAus}, {f.EdStrassePlaner, AU::StrasseAus},
        {f.EdPlzPlaner, AU::PLZAus},     {f.EdOrtPlaner, AU::OrtAus},
        {f.EdTelPlaner, AU::TelAus},     {f.EdMobilPlaner, AU::MobilAus},
        {f.EdFaxPlaner, AU::FaxAus},     {f.EdEmailPlaner, AU::EmailAus},
    };
}

} // namespace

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
    // The description holds at most 255 characters, as its column.
    connect(MePBeschr, &QPlainTextEdit::textChanged, this, [this] {
        const QString s = MePBeschr->toPlainText();
        if (s.size() > 255) {
            MePBeschr->setPlainText(s.left(255));
            MePBeschr->moveCursor(QTextCursor::End);
        }
    });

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
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("Datenbank-Fehler")}, [&] {
            Query q(sAliasTemp, sqlText("SELECT * FROM", D::Tabelle, "WHERE", D::ID, "= :ID"));
            q.bind(QStringLiteral(":ID"), sID);
            q.open();
            if (q.recordCount() == 1) {
                const auto spalte = [&q](QLatin1String s) { return q.fieldText(s); };
                EdPName->setText(spalte(D::Projektname));
                EdPNummer->setText(spalte(D::PNummer));
                // An empty or unreadable stored date shows today's date; it is stored by the next save.
                const QString sDatum = spalte(D::PDatum);
                SetzeProjektDatum(LeseDatum(sDatum).isValid() ? sDatum.trimmed() : Heute());
                // The calendar opens at the shown project's date, not at one chosen for another.
                {
                    const QSignalBlocker sperre(DtpDatum);
                    DtpDatum->setDate(LeseDatum(m_sProjektDatum));
                }
                pIoData->bDIN = PruefeDINStichtag();
                MePBeschr->setPlainText(spalte(D::PBeschr));
                EdBaujahr->setText(spalte(D::BjGebaeude));
                platform::setRadioChecked(RBNeubau, spalte(D::Neubau) == QLatin1String("x"));
                platform::setRadioChecked(RBSanierung, spalte(D::Sanierung) == QLatin1String("x"));
                CBTitelEig->setCurrentText(spalte(D::TitelEig));
                CBTitelPlaner->setCurrentText(spalte(D::TitelAus));
                for (const TFeld& f : AdressFelder(*this))
                    f.pEdit->setText(spalte(f.sSpalte));
                sAngezeigteID = sID;

                // Written only when it changed: showing a project writes nothing (also in a
                // read-only folder, which was said once at start).
                const QString sDIN = pIoData->bDIN ? QStringLiteral("1") : QString();
                if (!bNurLesen && spalte(D::DIN) != sDIN) {
                    q.edit();
                    q.setField(D::DIN, sDIN);
                    q.post();
                }
            }
            q.close();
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
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
        Query q(sAliasTemp, sqlText("SELECT * FROM", D::Tabelle, "WHERE", D::ID, "= :ID"));
        q.bind(QStringLiteral(":ID"), sID);
        q.open();
        if (q.recordCount() != 1)
            return;
        const bool bDIN = pIoData->bDIN;
        const QString sDichtheit = q.fieldText(D::Dichtheit);
        const QString sWBR = q.fieldText(D::WBRZuschlag);
        q.edit();
        // An empty name is refused where it is typed; a save meanwhile keeps the stored one. The
        // field's length stops typing; a longer stored name is written back whole.
        if (!EdPName->text().trimmed().isEmpty())
            q.setField(D::Projektname, EdPName->text());
        q.setField(D::PNummer, EdPNummer->text());
        q.setField(D::PDatum, m_sProjektDatum);
        q.setField(D::PBeschr, MePBeschr->toPlainText());
        // A number its field refuses (or a stored one it would) is not written: the stored value
        // stays.
        if (const std::optional<QString> s = TBib::GueltigerText(EdBaujahr))
            q.setField(D::BjGebaeude, *s);
        if (sDichtheit.isEmpty())
            q.setField(D::Dichtheit, sDichtheitVorgabe);
        if (bDIN && sWBR.isEmpty())
            q.setField(D::WBRZuschlag, sWBRVorgabe);
        q.setField(D::DIN, bDIN ? QStringLiteral("1") : QString());
        q.setField(D::Neubau, Markierung(RBNeubau->isChecked()));
        q.setField(D::Sanierung, Markierung(RBSanierung->isChecked()));
        q.setField(D::TitelEig, CBTitelEig->currentText());
        q.setField(D::TitelAus, CBTitelPlaner->currentText());
        for (const TFeld& f : AdressFelder(*this))
            if (const std::optional<QString> s = TBib::GueltigerText(f.pEdit))
                q.setField(f.sSpalte, *s);
        q.post();
        PnlStatus->setText(QStringLiteral("Adressen wurden gespeichert."));
    });
}

bool TMainForm1::ProjektNameSpeichern(const QString& sName, const QString& sID) {
    if (!platform::db::runShowingErrors({QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
            Query q(sAliasTemp, sqlText("SELECT * FROM", D::Tabelle, "WHERE", D::ID, "= :ID"));
            q.bind(QStringLiteral(":ID"), sID);
            q.open();
            if (q.recordCount() == 1)
                q.edit();
            else
                q.append();
            q.setField(D::ID, sID);
            q.setField(D::Projektname, sName.left(iProjektnameMax));
            q.post();
        }))
        return false;
    return true;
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
    if (!ProjektNameSpeichern(sName, sID)) {
        delete pKnoten;
        return;
    }
    Tree1->setCurrentItem(pKnoten);
    Tree1Click();
    PnlStatus->setText(sHinweisProjektname);
    SetzeProjektDatum(Heute());
    PlanerVorlageLaden();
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
                Query q(sAliasTemp,
                        sqlText("SELECT", D::Projektname, "FROM", D::Tabelle, "WHERE", D::ID, "= :ID"));
                q.bind(QStringLiteral(":ID"), sAngezeigteID);
                q.open();
                if (q.recordCount() == 1)
                    EdPName->setText(q.fieldText(D::Projektname));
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
    BtnSaveClick();
}

void TMainForm1::SpeedButton2Click() {
    EdStrasseObj->setText(EdStrasseEig->text());
    EdPlzObj->setText(EdPlzEig->text());
    EdOrtObj->setText(EdOrtEig->text());
    EdPlzObjExit();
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
                for (const TFeld& f : VorlageFelder(*this))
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
            for (const TFeld& f : VorlageFelder(*this))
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
