/*
 * Follows the data of one project between the input fields, its row in QOR_Daten and the planner
 * template in QOR_AUSST. Leaving a changed field saves the form, while loading writes at most the
 * DIN flag; Aenderungen counts the writes, so a test can tell one save from none. The project date
 * decides DIN and the surcharge WBRZuschlag, with 29.04.2019 as the first day of the newer rule.
 * Boxes are answered through hook, and the answer has to be set before the call that opens the
 * box. The last test covers a text helper and needs no form.
 */
#include "tests/app/ProjektverwaltungFixture.h"

#include "platform/ui/DateButton.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using Projektdaten = ProjektverwaltungTest;

const QString sId = QStringLiteral("73900000000001");

} // namespace

TEST_F(Projektdaten, NewProjectRowTakesDateTemplatePlannerAndTheDINDecision) {
    struct Fall {
        QDate heute;
        const char* sDIN;
        const char* sWBR;
    };
    // The first two dates lie on either side of the cut-off: on 28.04.2019 DIN and surcharge stay
    // empty, one day later they become 1 and 0,10.
    const Fall faelle[] = {
        {QDate(2019, 4, 28), "", ""},
        {QDate(2019, 4, 29), "1", "0,10"},
        {QDate(2024, 3, 15), "1", "0,10"},
    };
    // The template has no contact person. Its columns bear the same names as the planner columns
    // of the project row, where the values are expected after the click.
    Zeile("QOR_AUSST", {{"NameAus", QStringLiteral("Kern")},
                        {"VornameAus", QStringLiteral("Ida")},
                        {"TitelAus", QStringLiteral("Frau Dr.")},
                        {"PLZAus", QStringLiteral("97070")},
                        {"OrtAus", QStringLiteral("Würzburg")},
                        {"EmailAus", QStringLiteral("kern@example.org")}});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.heute.toString().toStdString());
        Uhr(f.heute);
        TMainForm1& w = Fenster();
        // A contact person typed for the project shown before is no part of the template.
        FensterKind<QLineEdit>(w, "EdAnsprPlaner")->setText(QStringLiteral("Herr Vogt"));
        // Rows of earlier passes stay in the table, so the count is taken relative to this value,
        // which is 0, 1 and 2 in the three passes.
        const int iVorher = Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daten"));
        w.BtnNewClick();

        const QString sNeu = w.pIoDataMev->LeseProjektID();
        EXPECT_EQ(sNeu.size(), 14);
        EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daten")), iVorher + 1);
        QTreeWidgetItem* pWurzel = FensterKind<QTreeWidget>(w, "Tree1")->topLevelItem(0);
        // The new node is expected as the last child of the root, and it must carry the ID that
        // the click has made current.
        EXPECT_EQ(TMainForm1::KnotenID(pWurzel->child(pWurzel->childCount() - 1)), sNeu);
        EXPECT_EQ(FensterKind<QTreeWidget>(w, "Tree1")->currentItem(),
                  pWurzel->child(pWurzel->childCount() - 1));
        EXPECT_EQ(Spalte(sNeu, "Projektname"), QStringLiteral("Neues Projekt"));
        EXPECT_EQ(Spalte(sNeu, "PDatum"), f.heute.toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(Spalte(sNeu, "NameAus"), QStringLiteral("Kern"));
        EXPECT_EQ(Spalte(sNeu, "TitelAus"), QStringLiteral("Frau Dr."));
        EXPECT_EQ(Spalte(sNeu, "EmailAus"), QStringLiteral("kern@example.org"));
        EXPECT_EQ(Spalte(sNeu, "Dichtheit"), QStringLiteral("dichte Fenster, üblich ab 1995"));
        EXPECT_EQ(Spalte(sNeu, "DIN"), QLatin1String(f.sDIN));
        EXPECT_EQ(Spalte(sNeu, "WBRZuschlag"), QLatin1String(f.sWBR));
        EXPECT_EQ(Spalte(sNeu, "Neubau"), QString());
        EXPECT_EQ(Spalte(sNeu, "Sanierung"), QString());
        EXPECT_EQ(Spalte(sNeu, "Ausblenden"), QString());
        // Index 0 can be read even in an empty literal, where it holds the terminating null, so
        // the comparison is false for a case without DIN.
        EXPECT_EQ(w.pIoData->bDIN, f.sDIN[0] == '1');
        // The message is the one an ordinary save leaves, so creating a project ends with its data
        // saved.
        EXPECT_EQ(FensterKind<QLabel>(w, "PnlStatus")->text(),
                  QStringLiteral("Adressen wurden gespeichert."));
        EXPECT_EQ(FensterKind<QLabel>(w, "LabAnz")->text(), QString::number(iVorher + 1));
    }
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST_F(Projektdaten, LeavingAFieldSavesOnceAndLoadingNeverSaves) {
    // The row contradicts itself: DIN is set although the date lies before the cut-off, and both
    // Neubau and Sanierung are marked. The load corrects the first at once; the second is settled
    // only on screen until the next save.
    Projekt(sId, QStringLiteral("Haus Ahorn"),
            {{"PDatum", QStringLiteral("02.05.2018")},
             {"Neubau", QStringLiteral("x")},
             {"Sanierung", QStringLiteral("x")},
             {"PLZObj", QStringLiteral("97070")},
             {"TitelEig", QStringLiteral("WEG")},
             {"DIN", QStringLiteral("1")}});
    TMainForm1& w = Fenster();
    // The load writes only DIN: Dichtheit stays empty, the flags stay as stored.
    EXPECT_EQ(Spalte(sId, "DIN"), QString());
    EXPECT_EQ(Spalte(sId, "Dichtheit"), QString());
    EXPECT_EQ(Spalte(sId, "Neubau"), QStringLiteral("x"));
    EXPECT_EQ(FensterKind<QLabel>(w, "LabDatum")->text(), QStringLiteral("02.05.2018"));
    EXPECT_EQ(FensterKind<QComboBox>(w, "CBTitelEig")->currentText(), QStringLiteral("WEG"));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdPlzObj")->text(), QStringLiteral("97070"));
    EXPECT_FALSE(FensterKind<QRadioButton>(w, "RBNeubau")->isChecked());
    // With both flags stored, Sanierung wins. The save further down then writes what the buttons
    // show and so clears Neubau.
    EXPECT_TRUE(FensterKind<QRadioButton>(w, "RBSanierung")->isChecked());

    // Counted after the load, whose correction of DIN is already a write of its own.
    const int iNachLaden = Aenderungen();
    FensterKind<QLineEdit>(w, "EdPNummer")->setFocus();
    QTest::keyClicks(FensterKind<QLineEdit>(w, "EdPNummer"), QStringLiteral("P-17"));
    EXPECT_EQ(Aenderungen(), iNachLaden);
    // Moving the focus away is what saves; typing alone has changed nothing in the table.
    FensterKind<QLineEdit>(w, "EdNameEig")->setFocus();
    EXPECT_EQ(Aenderungen(), iNachLaden + 1);
    EXPECT_EQ(Spalte(sId, "PNummer"), QStringLiteral("P-17"));
    // One save writes more than the field that was left: it fills the empty Dichtheit with its
    // default and brings the two flags into line with the buttons.
    EXPECT_EQ(Spalte(sId, "Dichtheit"), QStringLiteral("dichte Fenster, üblich ab 1995"));
    EXPECT_EQ(Spalte(sId, "Neubau"), QString());
    EXPECT_EQ(Spalte(sId, "Sanierung"), QStringLiteral("x"));
    // Before the cut-off date no surcharge is set.
    EXPECT_EQ(Spalte(sId, "WBRZuschlag"), QString());
    EXPECT_EQ(Spalte(sId, "PDatum"), QStringLiteral("02.05.2018"));
    EXPECT_EQ(FensterKind<QLabel>(w, "PnlStatus")->text(), QStringLiteral("Adressen wurden gespeichert."));

    // Each leave after a change once, a description typed into the memo as well; a field left
    // unchanged (the owner's name) writes nothing.
    FensterKind<QPlainTextEdit>(w, "MePBeschr")->setFocus();
    QTest::keyClicks(FensterKind<QPlainTextEdit>(w, "MePBeschr"), QStringLiteral("Altbau"));
    FensterKind<QLineEdit>(w, "EdVornameEig")->setFocus();
    EXPECT_EQ(Aenderungen(), iNachLaden + 2);
    EXPECT_EQ(Spalte(sId, "PBeschr"), QStringLiteral("Altbau"));

    // A load while a field has the focus saves nothing, and the unchanged DIN flag is not
    // written again (a read-only folder would refuse every click).
    const int iVorLaden = Aenderungen();
    w.ProjektDatenLaden();
    EXPECT_EQ(Aenderungen(), iVorLaden);
    EXPECT_EQ(Spalte(sId, "PNummer"), QStringLiteral("P-17"));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST_F(Projektdaten, DatePickerDecidesDINAndKeepsAStoredSurcharge) {
    struct Fall {
        QDate datum;
        const char* sWBRVorher;
        const char* sDIN;
        const char* sWBRNachher;
    };
    // A stored surcharge survives on both sides of the cut-off, 0,05 before it and 0,15 after it.
    // Only an empty one is filled with 0,10, and only from 29.04.2019 on.
    const Fall faelle[] = {
        {QDate(2019, 4, 28), "0,05", "", "0,05"},
        {QDate(2019, 4, 28), "", "", ""},
        {QDate(2019, 4, 29), "", "1", "0,10"},
        {QDate(2019, 4, 29), "0,15", "1", "0,15"},
    };
    // A text other than the default, to show that a save fills Dichtheit only when it is empty.
    Projekt(sId, QStringLiteral("Haus Ahorn"), {{"Dichtheit", QStringLiteral("erhebliche Undichtigkeiten")}});
    TMainForm1& w = Fenster();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datum.toString().toStdString() + " " + f.sWBRVorher);
        // The row is changed behind the form's back. The last pass expects 0,15 although the pass
        // before it stored 0,10, so the save must go by the surcharge in the row and not by one
        // remembered from earlier. No WHERE is needed, as the table holds one project.
        platform::db::Query q(QStringLiteral("qor_temp"),
                              QStringLiteral("UPDATE QOR_Daten SET WBRZuschlag = :W"));
        q.bind(QStringLiteral(":W"), QString::fromLatin1(f.sWBRVorher));
        q.execSql();
        FensterKind<platform::DateButton>(w, "DtpDatum")->setDate(f.datum);
        // Calls the handler directly after setting the date, so that no calendar has to be opened
        // for each case.
        w.DtpDatumCloseUp();
        EXPECT_EQ(FensterKind<QLabel>(w, "LabDatum")->text(), f.datum.toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(Spalte(sId, "PDatum"), FensterKind<QLabel>(w, "LabDatum")->text());
        EXPECT_EQ(Spalte(sId, "DIN"), QLatin1String(f.sDIN));
        EXPECT_EQ(Spalte(sId, "WBRZuschlag"), QLatin1String(f.sWBRNachher));
        EXPECT_EQ(Spalte(sId, "Dichtheit"), QStringLiteral("erhebliche Undichtigkeiten"));
    }
}

// The project's date is shown once, in its label; the button beside it opens the calendar, and the
// day chosen there becomes the project's date.
TEST_F(Projektdaten, DateIsShownOnceAndTheCalendarButtonSetsIt) {
    // Today differs from the project's date, so a button that displayed the current day would be
    // noticed below.
    Uhr(QDate(2024, 3, 15));
    Projekt(sId, QStringLiteral("Haus Ahorn"), {{"PDatum", QStringLiteral("03.04.2021")}});
    TMainForm1& w = Fenster();
    Klick(Knoten(0));
    // Counts the visible labels, line edits and buttons of the group whose text contains the date.
    // Other widgets leave s empty and add nothing, and hidden ones are skipped because the user
    // does not see them.
    const auto gezeigt = [&w](const QString& sText) {
        int n = 0;
        for (const QWidget* c : FensterKind<QGroupBox>(w, "GBProjekt")->findChildren<QWidget*>()) {
            if (!c->isVisible())
                continue;
            QString s;
            if (const auto* l = qobject_cast<const QLabel*>(c))
                s = l->text();
            else if (const auto* e = qobject_cast<const QLineEdit*>(c))
                s = e->text();
            else if (const auto* b = qobject_cast<const QAbstractButton*>(c))
                s = b->text();
            n += s.contains(sText) ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(FensterKind<QLabel>(w, "LabDatum")->text(), QStringLiteral("03.04.2021"));
    EXPECT_EQ(gezeigt(QStringLiteral("03.04.2021")), 1);
    EXPECT_EQ(gezeigt(QStringLiteral("15.03.2024")), 0);

    QTest::mouseClick(FensterKind<platform::DateButton>(w, "DtpDatum"), Qt::LeftButton);
    ASSERT_TRUE(FensterKind<platform::DateButton>(w, "DtpDatum")->calendarWidget()->isVisible());
    // The calendar must open on the project's date and not on today.
    EXPECT_EQ(FensterKind<platform::DateButton>(w, "DtpDatum")->calendarWidget()->selectedDate(),
              QDate(2021, 4, 3));
    // Emitting the signal takes the place of a click on a day cell, whose position would depend on
    // the layout. Whatever is connected to it has to close the calendar, set the label and store
    // the row.
    emit FensterKind<platform::DateButton>(w, "DtpDatum")->calendarWidget()->clicked(QDate(2021, 5, 10));
    EXPECT_FALSE(FensterKind<platform::DateButton>(w, "DtpDatum")->calendarWidget()->isVisible());
    EXPECT_EQ(FensterKind<QLabel>(w, "LabDatum")->text(), QStringLiteral("10.05.2021"));
    EXPECT_EQ(Spalte(sId, "PDatum"), QStringLiteral("10.05.2021"));
    EXPECT_EQ(gezeigt(QStringLiteral("10.05.2021")), 1);
}

TEST_F(Projektdaten, EmptyOrUnreadableStoredDateShowsTodayAndTheLoadGoesOn) {
    struct Fall {
        const char* sDatum;
        const char* sGezeigt;
    };
    // 31.02.2019 has the right form but is no day of the calendar, so it is treated like plain
    // text: today is shown in its place.
    const Fall faelle[] = {
        {"", "15.03.2024"},
        {"31.02.2019", "15.03.2024"},
        {"irgendwann", "15.03.2024"},
        {"28.04.2019", "28.04.2019"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sDatum);
        // The same ID is inserted again in each pass; without the delete the table would hold
        // several rows for it.
        platform::db::Query q(QStringLiteral("qor_temp"), QStringLiteral("DELETE FROM QOR_Daten"));
        q.execSql();
        Projekt(sId, QStringLiteral("Haus Ahorn"),
                {{"PDatum", QString::fromLatin1(f.sDatum)}, {"NameEig", QStringLiteral("Lorenz")}});
        Neustart();
        EXPECT_EQ(FensterKind<QLabel>(Fenster(), "LabDatum")->text(), QLatin1String(f.sGezeigt));
        // The owner's name shows that the load did not stop at the unreadable date.
        EXPECT_EQ(FensterKind<QLineEdit>(Fenster(), "EdNameEig")->text(), QStringLiteral("Lorenz"));
        // DIN follows the date shown, not the one stored: the three cases that fall back to
        // 15.03.2024 get 1, while 28.04.2019 lies one day before the cut-off and gets none.
        EXPECT_EQ(Spalte(sId, "DIN"), QString::fromLatin1(f.sGezeigt).endsWith(QLatin1String("2024"))
                                          ? QStringLiteral("1")
                                          : QString());
        // The date is stored only by the next save.
        EXPECT_EQ(Spalte(sId, "PDatum"), QLatin1String(f.sDatum));
    }
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST_F(Projektdaten, PlannerTemplateIsSavedOnlyWhenCompleteAndWithoutContactPerson) {
    Projekt(sId, QStringLiteral("Haus Ahorn"));
    TMainForm1& w = Fenster();
    FensterKind<QLineEdit>(w, "EdNamePlaner")->setText(QStringLiteral("Kern"));
    FensterKind<QLineEdit>(w, "EdPlzPlaner")->setText(QStringLiteral("97070"));
    FensterKind<QLineEdit>(w, "EdOrtPlaner")->setText(QStringLiteral("Würzburg"));
    // The first name is still missing, so the click must end in the error box and store nothing.
    FensterKind<QLineEdit>(w, "EdAnsprPlaner")->setText(QStringLiteral("Herr Vogt"));
    w.SpeedButton1Click();
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Bitte die Felder Name, Vorname, PLZ, Ort vollständig erfassen!"));
    EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_AUSST")), 0);

    // Empties the record, so that the positions used below count from the first question.
    hook.clear();
    FensterKind<QLineEdit>(w, "EdVornamePlaner")->setText(QStringLiteral("Ida"));
    hook.answer(platform::Answer::No);
    w.SpeedButton1Click();
    EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_AUSST")), 0);
    hook.answer(platform::Answer::Yes);
    w.SpeedButton1Click();
    hook.answer(platform::Answer::Yes);
    FensterKind<QLineEdit>(w, "EdNamePlaner")->setText(QStringLiteral("Kern-Adler"));
    w.SpeedButton1Click();
    // The refused question gives one caption, and each of the two confirmed ones gives a question
    // followed by a notice: 1 + 2 + 2 = 5. Position 2 is therefore the first notice.
    EXPECT_EQ(hook.captions(),
              (QStringList{QStringLiteral("Frage"), QStringLiteral("Frage"), QStringLiteral("Hinweis"),
                           QStringLiteral("Frage"), QStringLiteral("Hinweis")}));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Wollen Sie den Planer als Vorlage speichern ?\n\nSind die Angaben korrekt?\n"));
    EXPECT_EQ(hook.shown().at(2).text, QStringLiteral("Planer gespeichert !"));
    // One template row at most.
    EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_AUSST")), 1);

    // Loading it into another project: the contact person there stays.
    FensterKind<QLineEdit>(w, "EdNamePlaner")->clear();
    FensterKind<QLineEdit>(w, "EdAnsprPlaner")->setText(QStringLiteral("Frau Roth"));
    hook.answer(platform::Answer::Yes);
    w.BtnOpenClick();
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdNamePlaner")->text(), QStringLiteral("Kern-Adler"));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdVornamePlaner")->text(), QStringLiteral("Ida"));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdAnsprPlaner")->text(), QStringLiteral("Frau Roth"));
    // Loading the template also saves the project, without any field being left.
    EXPECT_EQ(Spalte(sId, "NameAus"), QStringLiteral("Kern-Adler"));
    EXPECT_EQ(Spalte(sId, "AnsprAus"), QStringLiteral("Frau Roth"));
}

TEST_F(Projektdaten, EmptyTemplateLeavesThePlannerAndStillSaves) {
    Projekt(sId, QStringLiteral("Haus Ahorn"), {{"NameAus", QStringLiteral("Kern")}});
    TMainForm1& w = Fenster();
    hook.answer(platform::Answer::Yes);
    w.BtnOpenClick();
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdNamePlaner")->text(), QStringLiteral("Kern"));
    // The row began without Dichtheit, and a load does not fill it. Finding the default here shows
    // that a save took place although there was no template to take over.
    EXPECT_EQ(Spalte(sId, "Dichtheit"), QStringLiteral("dichte Fenster, üblich ab 1995"));
}

TEST_F(Projektdaten, ProjectNameFieldRenamesOnlyTheCurrentProjectsNode) {
    Projekt(sId, QStringLiteral("Haus Ahorn"));
    Projekt(QStringLiteral("73900000000002"), QStringLiteral("Haus Birke"));
    TMainForm1& w = Fenster();
    FensterKind<QLineEdit>(w, "EdPName")->setFocus();
    FensterKind<QLineEdit>(w, "EdPName")->setText(QStringLiteral("Villa Zeder"));
    FensterKind<QLineEdit>(w, "EdNameEig")->setFocus();
    EXPECT_EQ(Spalte(sId, "Projektname"), QStringLiteral("Villa Zeder"));
    // Villa Zeder sorts behind Haus Birke, so the renamed node moves to place 1 and Knoten(0) is
    // the other project from here on.
    EXPECT_EQ(KnotenTexte(), (QStringList{QStringLiteral("Haus Birke"), QStringLiteral("Villa Zeder")}));

    // The selected node belongs to another project: the node keeps its text.
    FensterKind<QTreeWidget>(w, "Tree1")->setCurrentItem(Knoten(0));
    FensterKind<QLineEdit>(w, "EdPName")->setText(QStringLiteral("Villa Eibe"));
    // Called directly, because the focus is in another field and moving it would not leave this
    // one.
    w.EdPNameExit();
    EXPECT_EQ(Spalte(sId, "Projektname"), QStringLiteral("Villa Eibe"));
    EXPECT_EQ(KnotenTexte(), (QStringList{QStringLiteral("Haus Birke"), QStringLiteral("Villa Zeder")}));
}

TEST_F(Projektdaten, FieldsKeepTheirLimitsAndInputFilters) {
    Projekt(sId, QStringLiteral("Haus Ahorn"));
    TMainForm1& w = Fenster();
    struct Fall {
        QLineEdit* pEdit;
        const char* sEingabe;
        const char* sErgebnis;
    };
    // Unwanted characters are dropped one by one and the rest is kept: 19a7 becomes 197, and the
    // fifth digit of 19788 is refused. In the temperature field a minus counts only at the front,
    // so -1-2 becomes -12, while x-14,5 keeps its minus because the x never got in. The owner's
    // name has no filter, so wildcards and quotes stay.
    const Fall faelle[] = {
        {FensterKind<QLineEdit>(w, "EdBaujahr"), "19a7", "197"},
        {FensterKind<QLineEdit>(w, "EdBaujahr"), "19788", "1978"},
        {FensterKind<QLineEdit>(w, "EdPlzObj"), "9a7-070", "97070"},
        {FensterKind<QLineEdit>(w, "EdPlzEig"), "D-10115", "10115"},
        {FensterKind<QLineEdit>(w, "EdPlzPlaner"), "A-1010", "1010"},
        {FensterKind<QLineEdit>(w, "EdKlimaTempObj"), "-1-2", "-12"},
        {FensterKind<QLineEdit>(w, "EdKlimaTempObj"), "x-14,5", "-14,5"},
        {FensterKind<QLineEdit>(w, "EdKlimaPLZObj"), "9707a", "9707"},
        {FensterKind<QLineEdit>(w, "EdNameEig"), "%_\"x", "%_\"x"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sEingabe);
        // Several cases share a field, so each one has to start with it empty.
        f.pEdit->clear();
        f.pEdit->setFocus();
        // Sent key by key, since text put in with setText would pass by checks that act on typing.
        QTest::keyClicks(f.pEdit, QString::fromUtf8(f.sEingabe));
        EXPECT_EQ(f.pEdit->text(), QString::fromUtf8(f.sErgebnis));
    }
    EXPECT_EQ(TBib::FeldLaenge(FensterKind<QLineEdit>(w, "EdPName")), 50);
    EXPECT_EQ(TBib::FeldLaenge(FensterKind<QLineEdit>(w, "EdKlimaOrtObj")), 50);
    EXPECT_EQ(TBib::FeldLaenge(FensterKind<QLineEdit>(w, "EdOrtObj")), 30);
    EXPECT_EQ(TBib::FeldLaenge(FensterKind<QLineEdit>(w, "EdEmailPlaner")), 100);
    // QPlainTextEdit has no length limit of its own, so the form has to cut the text itself, even
    // when it is set from code: 300 characters become 255.
    FensterKind<QPlainTextEdit>(w, "MePBeschr")->setPlainText(QString(300, QLatin1Char('a')));
    EXPECT_EQ(FensterKind<QPlainTextEdit>(w, "MePBeschr")->toPlainText().size(), 255);
}

TEST(TextErsetzen, ReplacesTheFirstOccurrenceOnly) {
    struct Fall {
        const char* sText;
        const char* sAlt;
        const char* sNeu;
        const char* sErgebnis;
    };
    // Only the first 12 is replaced and the later one stays. A text that does not occur changes
    // nothing, and plan does not match Plan because case counts. An empty search text also changes
    // nothing, although a plain search would find it at position 0 and put the X in front.
    const Fall faelle[] = {
        {"Plan_12_12.pdf", "12", "34", "Plan_34_12.pdf"},
        {"Plan_12_12.pdf", "99", "34", "Plan_12_12.pdf"},
        {"Plan_12.pdf", "plan", "X", "Plan_12.pdf"},
        {"Plan_12.pdf", "", "X", "Plan_12.pdf"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TBib::TextErsetzen(QLatin1String(f.sText), QLatin1String(f.sAlt), QLatin1String(f.sNeu)),
                  QLatin1String(f.sErgebnis));
}
