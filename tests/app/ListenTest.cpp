// Hiding projects, the recently opened projects, the project search and the documents tab, driven
// through the real main window.

#include "tests/app/ProjektverwaltungFixture.h"

#include "app/ProjektListe.h"
#include "app/TFrmAusblenden.h"
#include "app/TFrmSuche.h"
#include "app/TFrmZulGeoeffnet.h"

#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <optional>

namespace {

// Pads n to two digits, so Id(5) is "73900000000005". For n from 1 to 99 each ID has 14 digits,
// and a higher n also sorts higher as text; the "newest first" expectations of the search tests
// rely on that.
QString Id(int n) {
    return QStringLiteral("739000000000%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The texts of one column, data rows top to bottom.
QStringList Zellen(const platform::Grid* g, int iSpalte) {
    // Starts at row 1 because row 0 holds the column headings. rows() counts that heading row too,
    // so an empty list has rows() == 1 and gives an empty QStringList here. A position in the
    // result is therefore the grid row minus one.
    QStringList l;
    for (int r = 1; r < g->rows(); ++r)
        l << g->cell(iSpalte, r);
    return l;
}

// Runs the dialog of type D that the trigger opens; the action answers it (the dialog does not run
// its own loop) and returns its result. Other dialogs (the editor) get `andere`.
template <class D>
int MitDialog(const std::function<void()>& ausloesen, const std::function<void(D&)>& handeln,
              const std::function<std::optional<int>(QDialog&)>& andere = {}) {
    // The return value counts the dialogs of type D that came up; it is not a dialog result. An
    // ASSERT inside `handeln` leaves only that lambda, so the hook still answers with p->result(),
    // which is Rejected for a QDialog that nobody has closed yet.
    int iGesehen = 0;
    // The guard lives until this function returns, so the hook covers just what `ausloesen` opens.
    // The lambda holds references to the arguments and to iGesehen, which is sound because the
    // trigger runs to its end inside that time.
    const platform::DialogHookGuard guard([&](QDialog& dlg) -> std::optional<int> {
        if (auto* p = dynamic_cast<D*>(&dlg)) {
            ++iGesehen;
            handeln(*p);
            return p->result();
        }
        // Without `andere` a foreign dialog gets no answer from here. Tests that expect the editor
        // pass a handler that recognises it by its object name.
        return andere ? andere(dlg) : std::nullopt;
    });
    ausloesen();
    return iGesehen;
}

class Listen : public ProjektverwaltungTest {
protected:
    // Writes both history columns straight into the row, past the application, so that a test can
    // choose order and displayed date independently: TmStmp decides the place in the list,
    // ZulBearb is the text shown. It is an UPDATE, so the project must have been created before;
    // for an unknown ID nothing would be written and no error raised.
    static void Stempel(const QString& sID, const QString& sTmStmp, const QString& sZulBearb) {
        platform::db::Query q(
            QStringLiteral("qor_temp"),
            QStringLiteral("UPDATE QOR_Daten SET TmStmp = :T, ZulBearb = :Z WHERE ID = :ID"));
        q.bind(QStringLiteral(":T"), sTmStmp);
        q.bind(QStringLiteral(":Z"), sZulBearb);
        q.bind(QStringLiteral(":ID"), sID);
        q.execSql();
    }
    // A document belongs to a project through its file name alone, which has to contain the
    // project ID. The content is just a PDF header, as the tests look at names and counts.
    void Dokument(const QString& sName) const {
        tmp.writeFile(QStringLiteral("PDFArchiv/") + sName, "%PDF-1.4");
    }
    // Finds the tab through its page widget instead of a fixed index, so the order of the tabs
    // does not matter. The caption carries the number of documents of the project shown, which
    // makes it a handy check on the reload.
    QString DokReiter() {
        return FensterKind<QTabWidget>(Fenster(), "PGProjekt")
            ->tabText(FensterKind<QTabWidget>(Fenster(), "PGProjekt")
                          ->indexOf(FensterKind<QWidget>(Fenster(), "TSDok")));
    }
};

} // namespace

// ---- Hiding projects ------------------------------------------------------------------------------

TEST_F(Listen, HidingTwoAndShowingOneWritesOnlyTheMovedRowsAndRebuildsTheTree) {
    // The names mix small letters, capitals and an umlaut on purpose. In plain character order
    // "altbau" would come after "Carport" and "Dorfhaus"; the expected lists put it first, so
    // sorting must disregard case.
    Projekt(Id(1), QStringLiteral("Dorfhaus"));
    Projekt(Id(2), QStringLiteral("altbau"));
    Projekt(Id(3), QStringLiteral("Carport"));
    Projekt(Id(4), QStringLiteral("Bürohaus"), {{"Ausblenden", QStringLiteral("x")}});
    // A mark other than "x" hides as well; the dialog offers it among the hidden projects.
    Projekt(Id(5), QStringLiteral("Eiche"), {{"Ausblenden", QStringLiteral("X")}});
    TMainForm1& w = Fenster();
    ASSERT_EQ(KnotenTexte(),
              (QStringList{QStringLiteral("altbau"), QStringLiteral("Carport"), QStringLiteral("Dorfhaus")}));

    // Starts at -1 so that the later comparison with 3 also fails when the dialog never opened and
    // the action below never ran.
    int iAenderungen = -1;
    const int iGesehen = MitDialog<TFrmAusblenden>(
        [&] { FensterKind<QAction>(w, "Ausblenden")->trigger(); },
        [&](TFrmAusblenden& d) {
            platform::Grid* pAngezeigt = Kind<platform::Grid>(d, "GrdProjekt");
            platform::Grid* pAusgeblendet = Kind<platform::Grid>(d, "GrdProjektAus");
            QToolButton* pAusblenden = Kind<QToolButton>(d, "SpeedButton2");
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Projekt ausblenden / einblenden..."));
            EXPECT_EQ(pAngezeigt->cell(0, 0), QStringLiteral(" Projekte, die angezeigt werden"));
            EXPECT_EQ(pAusgeblendet->cell(0, 0), QStringLiteral(" Projekte, die ausgeblendet werden"));
            // The ID and mark columns have width 0: the user sees the name alone, while the other
            // two travel with the row when it changes lists.
            EXPECT_EQ(pAngezeigt->colWidth(0), 250);
            EXPECT_EQ(pAngezeigt->colWidth(1), 0);
            EXPECT_EQ(pAngezeigt->colWidth(2), 0);
            // Left sorted by name, right as the database returns it.
            EXPECT_EQ(Zellen(pAngezeigt, 0), (QStringList{QStringLiteral("altbau"), QStringLiteral("Carport"),
                                                          QStringLiteral("Dorfhaus")}));
            EXPECT_EQ(Zellen(pAusgeblendet, 1), (QStringList{Id(4), Id(5)}));
            EXPECT_EQ(Zellen(pAngezeigt, 2), (QStringList{QString(), QString(), QString()}));

            // The lower row goes first. Taking out Dorfhaus in row 3 leaves altbau in row 1; the
            // other way round Dorfhaus would have slipped to row 2.
            pAngezeigt->selectCell(0, 3); // Dorfhaus
            pAusblenden->click();
            pAngezeigt->selectCell(0, 1); // altbau
            pAusblenden->click();
            EXPECT_EQ(Zellen(pAngezeigt, 0), QStringList{QStringLiteral("Carport")});
            // The right list is sorted once a project moved into it; moved rows carry the mark.
            EXPECT_EQ(Zellen(pAusgeblendet, 0),
                      (QStringList{QStringLiteral("altbau"), QStringLiteral("Bürohaus"),
                                   QStringLiteral("Dorfhaus"), QStringLiteral("Eiche")}));
            // The mark column says "moved in this dialog", not "hidden". Bürohaus and Eiche were
            // hidden from the start and stay empty here, while altbau and Dorfhaus, which just
            // arrived, carry the x. This is how OK can tell which rows need writing.
            EXPECT_EQ(Zellen(pAusgeblendet, 2),
                      (QStringList{QStringLiteral("x"), QString(), QStringLiteral("x"), QString()}));
            // The project moved last is current in its new list.
            EXPECT_EQ(pAusgeblendet->cell(TFrmAusblenden::iSpalteID, pAusgeblendet->currentGridRow()), Id(2));
            pAusgeblendet->selectCell(0, 2); // Bürohaus
            Kind<QToolButton>(d, "SpeedButton1")->click();
            EXPECT_EQ(Zellen(pAngezeigt, 0),
                      (QStringList{QStringLiteral("Bürohaus"), QStringLiteral("Carport")}));

            // The counter is read directly before and after the click on OK, inside the dialog, so
            // that neither the setup of the projects nor the rebuild of the tree after closing
            // falls into the difference.
            const int iVorher = Aenderungen();
            Kind<QPushButton>(d, "BtnOk")->click();
            iAenderungen = Aenderungen() - iVorher;
        });
    EXPECT_EQ(iGesehen, 1);
    // Three rows were moved: Dorfhaus and altbau to the hidden side, Bürohaus back. Carport and
    // Eiche were not touched, and the capital X of Eiche surviving below shows that its row was
    // not rewritten with the usual small x.
    EXPECT_EQ(iAenderungen, 3);
    EXPECT_EQ(Spalte(Id(1), "Ausblenden"), QStringLiteral("x"));
    EXPECT_EQ(Spalte(Id(2), "Ausblenden"), QStringLiteral("x"));
    EXPECT_EQ(Spalte(Id(3), "Ausblenden"), QString());
    EXPECT_EQ(Spalte(Id(4), "Ausblenden"), QString());
    EXPECT_EQ(Spalte(Id(5), "Ausblenden"), QStringLiteral("X"));
    EXPECT_EQ(KnotenTexte(), (QStringList{QStringLiteral("Bürohaus"), QStringLiteral("Carport")}));
    // The rebuild selects the first remaining project and loads it into the form. That is
    // Bürohaus, which was not even in the tree when the dialog opened.
    EXPECT_EQ(FensterKind<QTreeWidget>(w, "Tree1")->currentItem(), Knoten(0));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdPName")->text(), QStringLiteral("Bürohaus"));
    EXPECT_EQ(FensterKind<QLabel>(w, "LabAnz")->text(), QStringLiteral("2"));
    // No message box may have come up on the way. If one did, the texts are printed with the
    // failure, which usually tells the cause at once. The other tests end with the same check.
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST_F(Listen, MovedThereAndBackCancelAndEscapeWriteNoMarkButRebuildTheTree) {
    Projekt(Id(1), QStringLiteral("Altbau"));
    Projekt(Id(2), QStringLiteral("Neubau"));
    TMainForm1& w = Fenster();
    // Selects the second project first, so that the jump back to the first one after the dialog
    // can be seen at all.
    Klick(Knoten(1));
    ASSERT_EQ(FensterKind<QLineEdit>(w, "EdPName")->text(), QStringLiteral("Neubau"));

    // One way to leave the dialog. The moves before it are the same for each case, so a difference
    // in the database could come only from the way of closing.
    struct Fall {
        const char* sWie;
        std::function<void(TFrmAusblenden&)> schliessen;
    };
    const Fall faelle[] = {
        {"Abbrechen", [](TFrmAusblenden& d) { Kind<QPushButton>(d, "BtnExit")->click(); }},
        {"Escape", [](TFrmAusblenden& d) { d.FormKeyUp(Qt::Key_Escape); }},
        {"Ok after there and back",
         [](TFrmAusblenden& d) {
             // Two clicks bring both projects back, one per click. Afterwards the right list holds
             // its heading row alone, hence rows() == 1.
             Kind<QToolButton>(d, "SpeedButton1")->click();
             Kind<QToolButton>(d, "SpeedButton1")->click();
             ASSERT_EQ(Kind<platform::Grid>(d, "GrdProjektAus")->rows(), 1);
             // The x stays on a row that returned, so it records that the row was moved at some
             // time, not where it ends up. On OK the list a row stands in has to decide what is
             // stored; writing the mark itself would hide both projects.
             EXPECT_EQ(Zellen(Kind<platform::Grid>(d, "GrdProjekt"), TFrmAusblenden::iSpalteMarke),
                       (QStringList{QStringLiteral("x"), QStringLiteral("x")}));
             Kind<QPushButton>(d, "BtnOk")->click();
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWie);
        // The round before left Altbau selected by its rebuild, so Neubau has to be chosen again
        // for the check on EdPName to mean anything.
        Klick(Knoten(1));
        MitDialog<TFrmAusblenden>([&] { w.AusblendenClick(); },
                                  [&](TFrmAusblenden& d) {
                                      // Both projects move; a further click on the empty list does nothing.
                                      Kind<QToolButton>(d, "SpeedButton2")->click();
                                      Kind<QToolButton>(d, "SpeedButton2")->click();
                                      Kind<QToolButton>(d, "SpeedButton2")->click();
                                      // Three rows are the heading and two projects, one row is
                                      // the heading alone. The third click above found an empty
                                      // left list and must neither add a blank row nor take the
                                      // heading along.
                                      ASSERT_EQ(Kind<platform::Grid>(d, "GrdProjektAus")->rows(), 3);
                                      ASSERT_EQ(Kind<platform::Grid>(d, "GrdProjekt")->rows(), 1);
                                      f.schliessen(d);
                                  });
        EXPECT_EQ(Spalte(Id(1), "Ausblenden"), QString());
        EXPECT_EQ(Spalte(Id(2), "Ausblenden"), QString());
        // Rebuilt, and the first project is shown instead of the one shown before.
        EXPECT_EQ(KnotenTexte(), (QStringList{QStringLiteral("Altbau"), QStringLiteral("Neubau")}));
        EXPECT_EQ(FensterKind<QLineEdit>(w, "EdPName")->text(), QStringLiteral("Altbau"));
    }
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST_F(Listen, WithEveryProjectHiddenTheTreeShowsOnlyItsRoot) {
    Projekt(Id(1), QStringLiteral("Altbau"));
    // The single document makes the tab read "Dokumente (1)" at first. The change to "(0)" at the
    // end then proves that the view was cleared when no project was left to show.
    Dokument(Id(1) + QStringLiteral(".pdf"));
    TMainForm1& w = Fenster();
    ASSERT_EQ(DokReiter(), QStringLiteral("Dokumente (1)"));
    MitDialog<TFrmAusblenden>([&] { w.AusblendenClick(); },
                              [](TFrmAusblenden& d) {
                                  Kind<QToolButton>(d, "SpeedButton2")->click();
                                  Kind<QPushButton>(d, "BtnOk")->click();
                              });
    EXPECT_EQ(Spalte(Id(1), "Ausblenden"), QStringLiteral("x"));
    // The root node itself stays as top level item 0; only its children are gone. With no project
    // to select there is no current item either, a state the form has to cope with.
    EXPECT_EQ(FensterKind<QTreeWidget>(w, "Tree1")->topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(FensterKind<QTreeWidget>(w, "Tree1")->currentItem(), nullptr);
    EXPECT_EQ(FensterKind<QLabel>(w, "LabAnz")->text(), QStringLiteral("0"));
    EXPECT_EQ(DokReiter(), QStringLiteral("Dokumente (0)"));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST_F(Listen, AFailedWriteOfTheMarksChangesNoneOfThem) {
    Projekt(Id(1), QStringLiteral("Altbau"));
    Projekt(Id(2), QStringLiteral("Neubau"));
    Projekt(Id(3), QStringLiteral("Zubau"), {{"Ausblenden", QStringLiteral("x")}});
    TMainForm1& w = Fenster();
    int iFehlschlaege = 0;
    // Each round lets the injected failure strike one statement later, until OK goes through
    // without a message and the loop ends. Since a failed round must leave the marks as they were,
    // the next round starts from the same lists and can repeat the same clicks. The limit of 20
    // merely stops a run that never succeeds.
    for (int n = 0; n < 20; ++n) {
        // The break below judges the round by an empty message list, so messages of the previous
        // round have to go first.
        hook.clear();
        MitDialog<TFrmAusblenden>([&] { w.AusblendenClick(); },
                                  [n](TFrmAusblenden& d) {
                                      Kind<QToolButton>(d, "SpeedButton2")->click();
                                      Kind<QToolButton>(d, "SpeedButton2")->click();
                                      // Looks up Zubau by name because the right list is sorted
                                      // anew when rows arrive. With Altbau, Neubau and Zubau in it
                                      // the index is 2, and one more for the heading gives row 3.
                                      Kind<platform::Grid>(d, "GrdProjektAus")
                                          ->selectCell(0,
                                                       int(Zellen(Kind<platform::Grid>(d, "GrdProjektAus"), 0)
                                                               .indexOf(QStringLiteral("Zubau"))) +
                                                           1);
                                      Kind<QToolButton>(d, "SpeedButton1")->click();
                                      // Armed only around the click on OK. Filling the lists
                                      // before it must not use up the count, and the call with -1
                                      // comes before the checks below read the database again.
                                      platform::db::injectFailureAfter(n);
                                      Kind<QPushButton>(d, "BtnOk")->click();
                                      platform::db::injectFailureAfter(-1);
                                  });
        if (hook.shown().isEmpty())
            break;
        ++iFehlschlaege;
        ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
        EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Fehler beim Speichern in DB !"));
        // All three columns are compared together, whichever statement failed. A half-written
        // state, such as Altbau hidden and Neubau not, would show that the updates do not stand or
        // fall as one.
        ASSERT_EQ((QStringList{Spalte(Id(1), "Ausblenden"), Spalte(Id(2), "Ausblenden"),
                               Spalte(Id(3), "Ausblenden")}),
                  (QStringList{QString(), QString(), QStringLiteral("x")}))
            << "statement " << n;
    }
    // Guards the test itself. A single failing round could mean that just the very first statement
    // was hit, when there was nothing to undo yet; from the second on a failure comes after a
    // statement that had succeeded.
    EXPECT_GE(iFehlschlaege, 2);
    // The round that ended the loop was the one without a failure, so its changes are stored in
    // full: Altbau and Neubau hidden, Zubau visible again.
    EXPECT_EQ(
        (QStringList{Spalte(Id(1), "Ausblenden"), Spalte(Id(2), "Ausblenden"), Spalte(Id(3), "Ausblenden")}),
        (QStringList{QStringLiteral("x"), QStringLiteral("x"), QString()}));
    EXPECT_EQ(KnotenTexte(), QStringList{QStringLiteral("Zubau")});
}

// ---- Recently opened projects ---------------------------------------------------------------------

TEST_F(Listen, AgeOfEachStampFollowsTheBandsAndAnUnreadableStampShowsNoAge) {
    // The clock stands at 15.03.2024 10:30; each project was edited d days before at 08:15.
    struct Fall {
        // Whole calendar days before the fixed date; a negative number lies in the future. The
        // expected texts begin with a blank, which is part of the cell content.
        int iTage;
        const char* sAlter;
    };
    // The cases sit on both sides of each limit. Up to 30 days, exact weeks read "vor" and the
    // days between read ">". From 31 days the months fit (d - 1) / 30, rounded down: 60 gives 1,
    // 61 gives 2, 361 gives 12. From 366 days the years fit (d - 1) / 365: 730 gives 1, 731 gives
    // 2, 1826 gives 5, and 5 is the highest shown.
    const Fall faelle[] = {
        {0, " heute"},
        {1, " gestern"},
        {2, " vor 2 Tagen"},
        {6, " vor 6 Tagen"},
        {7, " vor 1 Woche"},
        {8, " >1 Woche"},
        {13, " >1 Woche"},
        {14, " vor 2 Wochen"},
        {15, " >2 Wochen"},
        {20, " >2 Wochen"},
        {21, " vor 3 Wochen"},
        {22, " >3 Wochen"},
        {28, " vor 4 Wochen"},
        {29, " >4 Wochen"},
        {30, " >4 Wochen"},
        {31, " vor 1 Monat"},
        {60, " vor 1 Monat"},
        {61, " vor 2 Monaten"},
        {90, " vor 2 Monaten"},
        {91, " vor 3 Monaten"},
        {331, " vor 11 Monaten"},
        {360, " vor 11 Monaten"},
        {361, " vor 12 Monaten"},
        {365, " vor 12 Monaten"},
        {366, " > 1 Jahr"},
        {730, " > 1 Jahr"},
        {731, " > 2 Jahre"},
        {1095, " > 2 Jahre"},
        {1096, " > 3 Jahre"},
        {1461, " > 4 Jahre"},
        {1825, " > 4 Jahre"},
        {1826, " > 5 Jahre"},
        {9000, " > 5 Jahre"},
        {-1, ""}, // a stamp after today: the clock was set back
    };
    // Stored texts that are no moment in the written form, and the forms of older releases.
    struct Text {
        const char* sZulBearb;
        const char* sAlter;
    };
    // The last four fail for different reasons: a wrong separator, a day and an hour out of range,
    // and a word. None of them may raise a message or drop the row; the project stays in the list
    // with an empty age.
    const Text texte[] = {
        {"14.03.2024", " gestern"},       // the date alone: written at midnight
        {"14.03.2024 23:59", " gestern"}, // without seconds
        {"14/03/2024 08:15:00", ""},      {"32.03.2024 08:15:00", ""},
        {"14.03.2024 25:00:00", ""},      {"gestern", ""},
    };
    // Has to agree with the date the clock is set to, as the stored dates are counted back from
    // it.
    const QDate heute(2024, 3, 15);
    // Keyed by project ID, so the ages can be checked row by row in whatever order the list shows
    // them. Projects that must not be listed are left out, which makes its size the expected
    // number of rows.
    QHash<QString, QString> erwartet;
    // Runs on through all groups below, giving each project its own ID and a higher stamp than the
    // one before. The lambda further down sees its final value.
    int n = 0;
    for (const Fall& f : faelle) {
        const QString sID = Id(++n);
        Projekt(sID, QStringLiteral("Projekt %1").arg(n));
        // Seven digits after a fixed start give stamps of equal length, so order as text is order
        // by number. They rise with n while most dates go back in time: the project edited today
        // gets the lowest stamp and must come last, which shows that the list is sorted by stamp
        // and not by date.
        Stempel(sID, QStringLiteral("7390000%1").arg(n, 7, 10, QLatin1Char('0')),
                heute.addDays(-f.iTage).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 08:15:00"));
        erwartet.insert(sID, QString::fromUtf8(f.sAlter));
    }
    for (const Text& t : texte) {
        const QString sID = Id(++n);
        Projekt(sID, QStringLiteral("Projekt %1").arg(n));
        Stempel(sID, QStringLiteral("7390000%1").arg(n, 7, 10, QLatin1Char('0')),
                QString::fromUtf8(t.sZulBearb));
        erwartet.insert(sID, QString::fromUtf8(t.sAlter));
    }
    // A stamp without a date text: listed with empty age, date and documents.
    const QString sOhneText = Id(++n);
    Projekt(sOhneText, QStringLiteral("Ohne Text"));
    // Higher than any counted stamp, so this project leads the list. It also has a document on
    // disk, yet its document cell is expected to stay empty, because a row without a date text
    // shows neither age nor documents.
    Stempel(sOhneText, QStringLiteral("73900009999999"), QString());
    Dokument(sOhneText + QStringLiteral(".pdf"));
    erwartet.insert(sOhneText, QString());
    // Never edited: not listed.
    Projekt(Id(++n), QStringLiteral("Nie bearbeitet"));

    TMainForm1& w = Fenster();
    MitDialog<TFrmZulGeoeffnet>(
        [&] { w.Label32Click(); },
        [&](TFrmZulGeoeffnet& d) {
            platform::Grid* pListe = Kind<platform::Grid>(d, "GrdZG");
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Zuletzt geöffnete Projekte..."));
            const QStringList ids = Zellen(pListe, TFrmZulGeoeffnet::iSpalteID);
            // 34 day cases, 6 text cases and the project without a date text make 41 rows. The
            // check is an ASSERT because the accesses below would run past the end of a shorter
            // list.
            ASSERT_EQ(ids.size(), erwartet.size());
            // Newest stamp first.
            EXPECT_EQ(ids.first(), sOhneText);
            // n is 42 by now, the project that was never edited. Id(n - 2) is therefore project
            // 40, the last of the text cases, with the second highest stamp; Id(n - 3) further
            // down is project 39, the one with hour 25.
            EXPECT_EQ(ids.at(1), Id(n - 2));
            EXPECT_EQ(ids.last(), Id(1));
            for (int r = 1; r < pListe->rows(); ++r) {
                const QString sID = pListe->cell(TFrmZulGeoeffnet::iSpalteID, r);
                EXPECT_EQ(pListe->cell(TFrmZulGeoeffnet::iSpalteAlter, r), erwartet.value(sID))
                    << pListe->cell(TFrmZulGeoeffnet::iSpalteDatum, r).toStdString();
            }
            // Position in the list plus one for the heading gives the grid row.
            const int iOhne = int(ids.indexOf(sOhneText)) + 1;
            EXPECT_EQ(pListe->cell(TFrmZulGeoeffnet::iSpalteDatum, iOhne), QString());
            EXPECT_EQ(pListe->cell(TFrmZulGeoeffnet::iSpalteDokumente, iOhne), QString());
            // The date column shows the stored text as it is.
            EXPECT_EQ(pListe->cell(TFrmZulGeoeffnet::iSpalteDatum, int(ids.indexOf(Id(n - 3))) + 1),
                      QStringLiteral("14.03.2024 25:00:00"));
            Kind<QPushButton>(d, "BtnExit")->click();
        });
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST_F(Listen, EditedLateYesterdayIsGesternJustAfterMidnightAndTheStampReadsBack) {
    Projekt(Id(1), QStringLiteral("Altbau"));
    TMainForm1& w = Fenster();
    // Written under other date formats and at midnight, the stamp keeps its one form.
    platform::processFormats().shortDateFormat = QStringLiteral("yyyy-MM-dd");
    // At midnight the time part is zero and must still be written out as 00:00:00. The changed
    // short date format above must not get into the stored text either, since the age is worked
    // out from the form dd.MM.yyyy.
    Uhr(QDate(2024, 3, 14), QTime(0, 0, 0));
    w.SetzeZuletztBearbeitet(Id(1));
    EXPECT_EQ(Spalte(Id(1), "ZulBearb"), QStringLiteral("14.03.2024 00:00:00"));
    Uhr(QDate(2024, 3, 14), QTime(23, 59, 0));
    w.SetzeZuletztBearbeitet(Id(1));
    EXPECT_EQ(Spalte(Id(1), "ZulBearb"), QStringLiteral("14.03.2024 23:59:00"));

    // The age counts calendar days, not spans of 24 hours. The stamp is from 23:59:00: thirty
    // seconds later it is still " heute", two minutes later the date has changed and it is "
    // gestern".
    const std::pair<QDateTime, const char*> faelle[] = {
        {QDateTime(QDate(2024, 3, 14), QTime(23, 59, 30)), " heute"},
        {QDateTime(QDate(2024, 3, 15), QTime(0, 1)), " gestern"},
    };
    for (const auto& [jetzt, sAlter] : faelle) {
        Uhr(jetzt.date(), jetzt.time());
        MitDialog<TFrmZulGeoeffnet>(
            [&] { w.Label32Click(); },
            [&](TFrmZulGeoeffnet& d) {
                ASSERT_EQ(Kind<platform::Grid>(d, "GrdZG")->rows(), 2);
                EXPECT_EQ(Kind<platform::Grid>(d, "GrdZG")->cell(TFrmZulGeoeffnet::iSpalteAlter, 1),
                          QString::fromUtf8(sAlter));
                Kind<QPushButton>(d, "BtnExit")->click();
            });
    }
}

TEST_F(Listen, AHiddenProjectOpensFromTheListWithItsOwnRowAndMovesToTheTop) {
    // QFile::copy does not overwrite and returns false on any failure, so the ASSERT stops the
    // test before the window is created without the library in the data folder.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so"))));
    Projekt(Id(1), QStringLiteral("Altbau"),
            {{"PDatum", QStringLiteral("10.01.2024")}, {"KlimaTempObj", QStringLiteral("-12")}});
    // Differs from Altbau in date and outside temperature, so that values left over from the
    // project in the tree would be noticed. The temperature is stored with a decimal comma.
    Projekt(Id(2), QStringLiteral("Versteckt"),
            {{"PDatum", QStringLiteral("03.05.2010")},
             {"BjGebaeude", QStringLiteral("1978")},
             {"KlimaTempObj", QStringLiteral("-14,5")},
             {"Ausblenden", QStringLiteral("x")}});
    // Altbau has the higher stamp and starts on top. Both lie below the stamp that the application
    // writes when Versteckt is opened, so the order must turn round afterwards.
    Stempel(Id(1), QStringLiteral("73800000000020"), QStringLiteral("14.03.2024 09:00:00"));
    Stempel(Id(2), QStringLiteral("73800000000010"), QStringLiteral("01.03.2024 09:00:00"));
    // One name ends with the ID and one begins with it, and the extensions differ in case; both
    // have to count for the 2 expected in the list.
    Dokument(QStringLiteral("Heizlast_") + Id(2) + QStringLiteral(".pdf"));
    Dokument(Id(2) + QStringLiteral("_Bericht.PDF"));
    TMainForm1& w = Fenster();
    ASSERT_EQ(KnotenTexte(), QStringList{QStringLiteral("Altbau")});
    // The project in the tree starts with bDIN set. Only against that does the false found in the
    // editor later show that the flag was worked out again for the chosen project.
    ASSERT_TRUE(w.pIoData->bDIN);

    // Stays empty if the editor never opens, which the ASSERT after the dialog turns into a clear
    // failure.
    std::optional<TIoDataQor> uebergeben;
    // Copies the project data at the moment the editor appears, since that is what the editor gets
    // to work with. Rejected closes it at once; any other dialog is left unanswered by this
    // handler.
    const auto editor = [&](QDialog& dlg) -> std::optional<int> {
        if (dlg.objectName() != QLatin1String("FrmVol"))
            return std::nullopt;
        uebergeben.emplace();
        uebergeben->sProjektID = w.pIoData->sProjektID;
        uebergeben->sBaujahr = w.pIoData->sBaujahr;
        uebergeben->dAussenTempNorm = w.pIoData->dAussenTempNorm;
        uebergeben->bDIN = w.pIoData->bDIN;
        return QDialog::Rejected;
    };
    // Moves the clock on from its starting time, so that the 11:00:00 expected in ZulBearb can
    // only come from this opening.
    Uhr(QDate(2024, 3, 15), QTime(11, 0, 0));
    MitDialog<TFrmZulGeoeffnet>(
        [&] {
            FensterKind<QLabel>(w, "Label32")->setFocus();
            w.Label32Click();
        },
        [&](TFrmZulGeoeffnet& d) {
            platform::Grid* pListe = Kind<platform::Grid>(d, "GrdZG");
            EXPECT_EQ(Zellen(pListe, TFrmZulGeoeffnet::iSpalteName),
                      (QStringList{QStringLiteral("Altbau"), QStringLiteral("Versteckt")}));
            EXPECT_EQ(Zellen(pListe, TFrmZulGeoeffnet::iSpalteDokumente),
                      (QStringList{QString(), QStringLiteral("2")}));
            EXPECT_TRUE(HatDokumentSymbol(pListe, TFrmZulGeoeffnet::iSpalteDokumente, 2));
            EXPECT_FALSE(HatDokumentSymbol(pListe, TFrmZulGeoeffnet::iSpalteDokumente, 1));
            // Column 1, row 2: Versteckt, the second project below the heading.
            pListe->selectCell(1, 2);
            Kind<QPushButton>(d, "BtnOk")->click();
        },
        editor);
    ASSERT_TRUE(uebergeben.has_value());
    EXPECT_EQ(uebergeben->sProjektID, Id(2));
    EXPECT_EQ(uebergeben->sBaujahr, QStringLiteral("1978"));
    EXPECT_DOUBLE_EQ(uebergeben->dAussenTempNorm, -14.5);
    // The project's own date decides: 2010 lies before the DIN EN/TS 12831 cut-off.
    EXPECT_FALSE(uebergeben->bDIN);

    // The edited project is stamped and remembered, though the tree shows another one.
    EXPECT_EQ(Spalte(Id(2), "ZulBearb"), QStringLiteral("15.03.2024 11:00:00"));
    EXPECT_GT(Spalte(Id(2), "TmStmp"), Spalte(Id(1), "TmStmp"));
    EXPECT_EQ(Spalte(Id(1), "ZulBearb"), QStringLiteral("14.03.2024 09:00:00"));
    // The line breaks on both sides make sure that the whole line is matched, not the end of a
    // longer key or the start of a longer value.
    EXPECT_TRUE(QString::fromUtf8(tmp.readFile(QStringLiteral("Qor_P.ini")))
                    .contains(QStringLiteral("\nProjektID=") + Id(2) + QLatin1Char('\n')));
    // A hidden project has no node to select. The tree, the form and pIoDataMev therefore stay
    // with Altbau, while pIoData carries the project that was edited; the two objects hold
    // different projects here on purpose.
    EXPECT_EQ(TMainForm1::KnotenID(FensterKind<QTreeWidget>(w, "Tree1")->currentItem()), Id(1));
    EXPECT_EQ(w.pIoDataMev->LeseProjektID(), Id(1));
    EXPECT_EQ(FensterKind<QLineEdit>(w, "EdPName")->text(), QStringLiteral("Altbau"));
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();

    // Opens the list again to see that the new stamp has its effect: Versteckt is now on top and
    // reads " heute".
    MitDialog<TFrmZulGeoeffnet>(
        [&] { w.Label32Click(); },
        [&](TFrmZulGeoeffnet& d) {
            EXPECT_EQ(Zellen(Kind<platform::Grid>(d, "GrdZG"), TFrmZulGeoeffnet::iSpalteName),
                      (QStringList{QStringLiteral("Versteckt"), QStringLiteral("Altbau")}));
            EXPECT_EQ(Kind<platform::Grid>(d, "GrdZG")->cell(TFrmZulGeoeffnet::iSpalteAlter, 1),
                      QStringLiteral(" heute"));
            Kind<QPushButton>(d, "BtnExit")->click();
        });
    EXPECT_EQ(w.pIoData->sProjektID, Id(2)); // nothing opened by cancelling
}

TEST_F(Listen, ClearingTheHistoryEmptiesEveryStampAfterYesOnly) {
    Projekt(Id(1), QStringLiteral("Altbau"));
    Projekt(Id(2), QStringLiteral("Neubau"));
    Stempel(Id(1), QStringLiteral("73900000000020"), QStringLiteral("14.03.2024 09:00:00"));
    // A date text without a stamp is not listed, but cleared with the rest.
    Stempel(Id(2), QString(), QStringLiteral("13.03.2024 09:00:00"));
    TMainForm1& w = Fenster();
    // The order matters: No has to leave the history intact, or the round with Yes would find
    // nothing to clear. Both rounds expect two rows at first, the heading and Altbau, as Neubau
    // has no stamp.
    for (const platform::Answer antwort : {platform::Answer::No, platform::Answer::Yes}) {
        hook.clear();
        // The answer is laid ready before the dialog opens, because the question comes up in the
        // middle of the click on Label1.
        hook.answer(antwort);
        MitDialog<TFrmZulGeoeffnet>(
            [&] { QTest::mouseClick(FensterKind<QLabel>(w, "Label32"), Qt::LeftButton); },
            [&](TFrmZulGeoeffnet& d) {
                ASSERT_EQ(Kind<platform::Grid>(d, "GrdZG")->rows(), 2);
                QTest::mouseClick(Kind<QLabel>(d, "Label1"), Qt::LeftButton);
                EXPECT_EQ(Kind<platform::Grid>(d, "GrdZG")->rows(), antwort == platform::Answer::Yes ? 1 : 2);
                // On an empty list neither the question nor opening does anything.
                if (antwort == platform::Answer::Yes) {
                    // The list is empty now. Had this second call asked again, the message count
                    // checked after the dialog would be 2 instead of 1.
                    d.Label1Click();
                    d.GrdZGDblClick();
                    EXPECT_EQ(d.iAuswahl, 0);
                    EXPECT_EQ(d.result(), QDialog::Rejected);
                    d.FormKeyUp(Qt::Key_Escape);
                } else {
                    Kind<QPushButton>(d, "BtnExit")->click();
                }
            });
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Sicherheitsabfrage"));
        EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Wollen Sie die Historie komplett löschen ?"));
    }
    for (const QString& sID : {Id(1), Id(2)}) {
        EXPECT_EQ(Spalte(sID, "TmStmp"), QString());
        EXPECT_EQ(Spalte(sID, "ZulBearb"), QString());
    }
}

// ---- Project search -------------------------------------------------------------------------------

namespace {

// Two project databases: the active one and a parked DB2 (folder TEMP2).
class Suche : public Listen {
protected:
    // The order is fixed: the base class provides the active database, which is then copied while
    // it has no projects of this test in it. So DB2 gets the same tables but none of the projects
    // added below.
    void SetUp() override {
        Listen::SetUp();
        // QFile::copy does not create missing folders, so the target folder has to exist first.
        QDir().mkpath(tmp.file(QStringLiteral("database_qor/temp2")));
        ASSERT_TRUE(QFile::copy(tmp.file(QStringLiteral("database_qor/temp/qor.sqlite")),
                                tmp.file(QStringLiteral("database_qor/temp2/qor.sqlite"))));
        // Has to come before the rows for DB2 are written, as they reach that database through
        // this alias.
        platform::db::declareAlias(QStringLiteral("qor_inakt"),
                                   tmp.file(QStringLiteral("database_qor/temp2")));
        const auto aktiv = [](int n, const char* sName, const char* sNummer) {
            Projekt(Id(n), QString::fromUtf8(sName),
                    {{"PNummer", QString::fromUtf8(sNummer)}, {"PDatum", QStringLiteral("01.02.2024")}});
        };
        // Each special character the search test types occurs in exactly one of these names. If %
        // or _ acted as a wildcard, the search would return more than that one project.
        aktiv(1, "MÜLLER Wohnhaus", "2023-001");
        aktiv(2, "Schulze Halle", "2024-017");
        aktiv(3, "100% Dämmung", "2024-018");
        aktiv(4, "Haus A_B", "2024-019");
        aktiv(5, "O'Brien Büro", "2024-020");
        aktiv(6, "Villa \"Sonne\"", "2024-021");
        aktiv(7, "Straße 5", "X-7");
        aktiv(8, "Lager", "2024-022");
        // Shares the beginning "Mül" with project 1 of the active database, so the same search
        // text has one hit on either side and the ID tells which database was read.
        Zeile("QOR_Daten",
              {{"ID", Id(20)},
               {"Projektname", QStringLiteral("Müllerhof alt")},
               {"PNummer", QStringLiteral("1999-4")}},
              QStringLiteral("qor_inakt"));
        Zeile(
            "QOR_Daten",
            {{"ID", Id(21)}, {"Projektname", QStringLiteral("Kita")}, {"PNummer", QStringLiteral("1999-5")}},
            QStringLiteral("qor_inakt"));
    }
};

} // namespace

TEST_F(Suche, NameOrNumberMatchesInCodeWithoutRegardToCaseAndEveryTypedCharacterIsPlain) {
    Dokument(Id(1) + QStringLiteral("_Heizlast.pdf"));
    Dokument(QStringLiteral("Angebot_") + Id(1) + QStringLiteral(".Pdf"));
    // Belongs to a project of the parked database. It must not raise the count of project 1, but
    // has to appear as 1 once DB2 is searched.
    Dokument(QStringLiteral("Fremd_") + Id(21) + QStringLiteral(".pdf"));
    struct Fall {
        const char* sSuche;
        QList<int> ids; // expected, newest first
    };
    // An empty text matches every project. "2024-01" is found in 2024-017, 2024-018 and 2024-019,
    // but not in 2024-020. The entries with quotes and OR would list everything or cause an SQL
    // error if the text became part of the statement; as plain text they occur in no name and no
    // number.
    const Fall faelle[] = {
        {"", {8, 7, 6, 5, 4, 3, 2, 1}},
        {"müller", {1}}, // umlaut in small letters finds capitals
        {"MÜLLER", {1}},
        {"dämmung", {3}},
        {"STRASSE", {7}},       // ß upper-cases to SS
        {"2024-01", {4, 3, 2}}, // in the number only
        {"x-7", {7}},
        {"%", {3}},
        {"_", {4}},
        {"'", {5}},
        {"\"", {6}},
        {"' OR '1'='1", {}},
        {"%\" OR 1=1 --", {}},
        {"Kita", {}}, // a project of the other database
    };
    TMainForm1& w = Fenster();
    MitDialog<TFrmSuche>(
        [&] { FensterKind<QToolButton>(w, "BtnSuche")->click(); },
        [&](TFrmSuche& d) {
            platform::Grid* pListe = Kind<platform::Grid>(d, "GrdZG");
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Projekt suchen..."));
            EXPECT_FALSE(Kind<QRadioButton>(d, "RBAktiv")->isHidden());
            EXPECT_EQ(Kind<QRadioButton>(d, "RBAktiv")->text(), QStringLiteral("DB1 (aktive DB)"));
            EXPECT_EQ(Kind<QRadioButton>(d, "RBInAktiv")->text(), QStringLiteral("DB2 (inaktive DB)"));
            EXPECT_TRUE(Kind<QRadioButton>(d, "RBAktiv")->isChecked());
            EXPECT_EQ(TBib::FeldLaenge(Kind<QLineEdit>(d, "EdSuche")), 50);
            for (const Fall& f : faelle) {
                SCOPED_TRACE(f.sSuche);
                // Setting the text is enough to search; no button is pressed before the list and
                // the counter are read.
                Kind<QLineEdit>(d, "EdSuche")->setText(QString::fromUtf8(f.sSuche));
                QStringList ids;
                for (int n : f.ids)
                    ids << Id(n);
                EXPECT_EQ(Zellen(pListe, TFrmSuche::iSpalteID), ids);
                EXPECT_EQ(Kind<QLabel>(d, "PnlStatus")->text(),
                          QStringLiteral("Anzahl der Projekte: %1").arg(f.ids.size()));
            }
            Kind<QLineEdit>(d, "EdSuche")->setText(QStringLiteral("mül"));
            EXPECT_EQ(Zellen(pListe, TFrmSuche::iSpalteNummer), QStringList{QStringLiteral("2023-001")});
            EXPECT_EQ(Zellen(pListe, TFrmSuche::iSpalteDatum), QStringList{QStringLiteral("01.02.2024")});
            // Two documents of its own in any letter case of the extension, the foreign one not.
            EXPECT_EQ(Zellen(pListe, TFrmSuche::iSpalteDokumente), QStringList{QStringLiteral("2")});
            EXPECT_TRUE(HatDokumentSymbol(pListe, TFrmSuche::iSpalteDokumente, 1));

            // The parked database: found there, but not opened.
            Kind<QRadioButton>(d, "RBInAktiv")->click();
            // The search text "mül" is still in the field, so switching the database has to repeat
            // the search by itself. It now finds Müllerhof alt.
            EXPECT_EQ(Zellen(pListe, TFrmSuche::iSpalteID), QStringList{Id(20)});
            Kind<QLineEdit>(d, "EdSuche")->clear();
            // With the field empty both projects of DB2 are listed, the higher ID first. Kita has
            // its one document, Müllerhof alt none, which shows as an empty cell and not as 0.
            EXPECT_EQ(Zellen(pListe, TFrmSuche::iSpalteID), (QStringList{Id(21), Id(20)}));
            EXPECT_EQ(Zellen(pListe, TFrmSuche::iSpalteDokumente),
                      (QStringList{QStringLiteral("1"), QString()}));
            // The double click on a project of the inactive database ends in a message. iAuswahl
            // stays 0 and the dialog stays open, so it can still be left through BtnExit.
            d.GrdZGDblClick();
            EXPECT_EQ(d.iAuswahl, 0);
            EXPECT_EQ(d.result(), QDialog::Rejected);
            Kind<QPushButton>(d, "BtnExit")->click();
        });
    // Exactly one message for the whole session, so none of the search texts with quotes produced
    // an error box.
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Information"));
    EXPECT_EQ(
        hook.shown().at(0).text,
        QStringLiteral("Dieses Projekt befindet sich in der inaktiven Datenbank: DB2\nWechseln Sie in der "
                       "Projektverwaltung die Datenbank, um damit zu arbeiten.\n\n"
                       "Projektverwaltung->Bearbeiten->Datenbank wechseln"));
    // Reading only.
    EXPECT_EQ(Zeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Daten")), 8);
}

TEST_F(Suche, AProjectChosenInTheActiveDatabaseOpensInTheEditor) {
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so"))));
    // Hides the project as well: the search has to find and open it although the tree does not
    // show it.
    platform::db::Query q(
        QStringLiteral("qor_temp"),
        QStringLiteral("UPDATE QOR_Daten SET KlimaTempObj = '-13', Ausblenden = 'x' WHERE ID = :ID"));
    q.bind(QStringLiteral(":ID"), Id(2));
    q.execSql();
    TMainForm1& w = Fenster();
    QString sGeoeffnet;
    MitDialog<TFrmSuche>([&] { w.BtnSucheClick(); },
                         [&](TFrmSuche& d) {
                             Kind<QLineEdit>(d, "EdSuche")->setText(QStringLiteral("schulze"));
                             // The heading and a single hit. The double click below comes without
                             // a selectCell, so the list itself must have made the first hit
                             // current.
                             ASSERT_EQ(Kind<platform::Grid>(d, "GrdZG")->rows(), 2);
                             d.GrdZGDblClick();
                             EXPECT_EQ(d.iAuswahl, 1);
                         },
                         [&](QDialog& dlg) -> std::optional<int> {
                             if (dlg.objectName() != QLatin1String("FrmVol"))
                                 return std::nullopt;
                             sGeoeffnet = w.pIoData->sProjektID;
                             return QDialog::Rejected;
                         });
    EXPECT_EQ(sGeoeffnet, Id(2));
    EXPECT_EQ(w.pIoData->sProjektName, QStringLiteral("Schulze Halle"));
    // The opened project has received a stamp of full length; it had none after the setup.
    EXPECT_EQ(Spalte(Id(2), "TmStmp").size(), 14);
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();

    // Escape and "Abbrechen" open nothing.
    for (const bool bEscape : {true, false}) {
        sGeoeffnet.clear();
        MitDialog<TFrmSuche>([&] { w.BtnSucheClick(); },
                             [&](TFrmSuche& d) {
                                 // A project is selected before leaving, so an empty choice
                                 // afterwards comes from cancelling and not from a missing
                                 // selection.
                                 Kind<platform::Grid>(d, "GrdZG")->selectCell(1, 1);
                                 if (bEscape)
                                     d.FormKeyUp(Qt::Key_Escape);
                                 else
                                     Kind<QPushButton>(d, "BtnExit")->click();
                                 EXPECT_EQ(d.iAuswahl, 0);
                             },
                             [&](QDialog&) -> std::optional<int> {
                                 // Answers any dialog other than the search, whatever its name.
                                 // The text set here is the trace that something was opened.
                                 sGeoeffnet = QStringLiteral("geöffnet");
                                 return QDialog::Rejected;
                             });
        EXPECT_TRUE(sGeoeffnet.isEmpty());
    }
}

TEST_F(Listen, WithOneDatabaseTheChoiceIsHiddenAndTheActiveOneIsSearched) {
    Projekt(Id(1), QStringLiteral("Altbau"));
    TMainForm1& w = Fenster();
    MitDialog<TFrmSuche>([&] { w.BtnSucheClick(); },
                         [&](TFrmSuche& d) {
                             platform::Grid* pListe = Kind<platform::Grid>(d, "GrdZG");
                             // This test uses Listen directly, without the second database that
                             // Suche sets up, so there is nothing to choose between. The search
                             // must still work with both buttons hidden.
                             EXPECT_TRUE(Kind<QRadioButton>(d, "RBAktiv")->isHidden());
                             EXPECT_TRUE(Kind<QRadioButton>(d, "RBInAktiv")->isHidden());
                             EXPECT_EQ(Zellen(pListe, TFrmSuche::iSpalteID), QStringList{Id(1)});
                             EXPECT_EQ(Kind<QLabel>(d, "PnlStatus")->text(),
                                       QStringLiteral("Anzahl der Projekte: 1"));
                             EXPECT_EQ(Zellen(pListe, TFrmSuche::iSpalteDokumente), QStringList{QString()});
                             EXPECT_FALSE(HatDokumentSymbol(pListe, TFrmSuche::iSpalteDokumente, 1));
                             Kind<QPushButton>(d, "BtnExit")->click();
                         });
}

// ---- Documents tab --------------------------------------------------------------------------------

TEST_F(Listen, DocumentsTabListsTheProjectsOwnPdfsInAnyCaseAndOpensOne) {
    Projekt(Id(1), QStringLiteral("Altbau"));
    Projekt(Id(2), QStringLiteral("Neubau"));
    Projekt(Id(3), QStringLiteral("Ohne"));
    Dokument(QStringLiteral("X_") + Id(1) + QStringLiteral(".PDF"));
    Dokument(Id(1) + QStringLiteral("_Heizlast.pdf"));
    // From here on come the entries that must not be counted: a document of another project, a
    // file with the right ID but another extension, and a folder whose name looks like a PDF.
    Dokument(QStringLiteral("Fremd_") + Id(2) + QStringLiteral(".pdf"));
    tmp.writeFile(QStringLiteral("PDFArchiv/") + Id(1) + QStringLiteral(".txt"), "kein PDF");
    QDir().mkpath(tmp.file(QStringLiteral("PDFArchiv/Ordner_") + Id(1) + QStringLiteral(".pdf")));
    QStringList geoeffnet;
    // Records what would be opened instead of starting a viewer, and returns true to report
    // success to the caller.
    platform::setShellHook([&](const QString& was, const QStringList&) {
        geoeffnet << was;
        return true;
    });
    TMainForm1& w = Fenster();
    const int iSpalte = 0;
    EXPECT_EQ(FensterKind<platform::Grid>(w, "GrdDok")->cell(iSpalte, 0),
              QStringLiteral(" Dateiname des erstellten Dokumentes"));
    ASSERT_EQ(KnotenTexte(),
              (QStringList{QStringLiteral("Altbau"), QStringLiteral("Neubau"), QStringLiteral("Ohne")}));
    EXPECT_EQ(DokReiter(), QStringLiteral("Dokumente (2)"));
    // The names come sorted: the one that starts with a digit stands before "X_". Row 2, selected
    // below, is therefore the file with the capital extension.
    EXPECT_EQ(Zellen(FensterKind<platform::Grid>(w, "GrdDok"), iSpalte),
              (QStringList{Id(1) + QStringLiteral("_Heizlast.pdf"),
                           QStringLiteral("X_") + Id(1) + QStringLiteral(".PDF")}));
    EXPECT_EQ(w.iAnzahlDokumente, 2);

    FensterKind<platform::Grid>(w, "GrdDok")->selectCell(0, 2);
    w.GrdDokDblClick();
    ASSERT_EQ(geoeffnet.size(), 1);
    // Compares resolved paths, so a link or a different spelling of the temporary folder does not
    // matter. canonicalFilePath gives an empty text for a missing file, so the opened path must
    // really exist to match.
    EXPECT_EQ(QFileInfo(geoeffnet.at(0)).canonicalFilePath(),
              QFileInfo(tmp.file(QStringLiteral("PDFArchiv/X_") + Id(1) + QStringLiteral(".PDF")))
                  .canonicalFilePath());

    Klick(Knoten(1));
    EXPECT_EQ(DokReiter(), QStringLiteral("Dokumente (1)"));
    Klick(Knoten(2));
    EXPECT_EQ(DokReiter(), QStringLiteral("Dokumente (0)"));
    EXPECT_EQ(FensterKind<platform::Grid>(w, "GrdDok")->rows(), 1);
    // The header row opens nothing.
    FensterKind<platform::Grid>(w, "GrdDok")->selectCell(0, 0);
    // Still one entry in geoeffnet: a double click with the heading row current must not hand the
    // heading text to the shell as a file name.
    w.GrdDokDblClick();
    EXPECT_EQ(geoeffnet.size(), 1);

    // Entering the tab lists anew: a document archived meanwhile shows up.
    Dokument(QStringLiteral("Neu_") + Id(3) + QStringLiteral(".pdf"));
    // The change of page is what triggers the new listing; Qt reports it only if another page was
    // current before. Ohne had no documents, so the step from 0 to 1 can only come from reading
    // the folder again.
    FensterKind<QTabWidget>(w, "PGProjekt")->setCurrentWidget(FensterKind<QWidget>(w, "TSDok"));
    EXPECT_EQ(DokReiter(), QStringLiteral("Dokumente (1)"));
    EXPECT_EQ(Zellen(FensterKind<platform::Grid>(w, "GrdDok"), iSpalte),
              QStringList{QStringLiteral("Neu_") + Id(3) + QStringLiteral(".pdf")});
    // The hook refers to the local list geoeffnet, so it is taken out while that list still
    // exists.
    platform::setShellHook({});
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
}

TEST_F(Listen, WithoutTheArchiveFolderTheTabCountsNone) {
    Projekt(Id(1), QStringLiteral("Altbau"));
    TMainForm1& w = Fenster();
    EXPECT_EQ(DokReiter(), QStringLiteral("Dokumente (0)"));
    EXPECT_EQ(FensterKind<platform::Grid>(w, "GrdDok")->rows(), 1);
    // An empty project ID has to give 0 as well. As a search text it would be contained in any
    // file name.
    EXPECT_EQ(w.LadeDokumente(QString()), 0);
}

TEST_F(Listen, AFailedClearingKeepsTheWholeHistory) {
    Projekt(Id(1), QStringLiteral("Altbau"));
    Projekt(Id(2), QStringLiteral("Neubau"));
    Stempel(Id(1), QStringLiteral("73800000000020"), QStringLiteral("14.03.2024 09:00:00"));
    Stempel(Id(2), QStringLiteral("73800000000010"), QStringLiteral("13.03.2024 09:00:00"));
    TMainForm1& w = Fenster();
    hook.answer(platform::Answer::Yes);
    MitDialog<TFrmZulGeoeffnet>([&] { w.Label32Click(); },
                                [&](TFrmZulGeoeffnet& d) {
                                    // With 0 the failure is due at the first statement. It is
                                    // switched off again right after the click, so the checks that
                                    // follow read the real content of the database.
                                    platform::db::injectFailureAfter(0);
                                    d.Label1Click();
                                    platform::db::injectFailureAfter(-1);
                                    // Read again: both projects are still listed.
                                    EXPECT_EQ(Kind<platform::Grid>(d, "GrdZG")->rows(), 3);
                                    Kind<QPushButton>(d, "BtnExit")->click();
                                });
    // The order counts: first the question, answered with Yes, then the two error boxes. Index 1
    // below is therefore the DB-Fehler message.
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("Sicherheitsabfrage"), QStringLiteral("DB-Fehler"),
                                            QStringLiteral("SQL Error")}));
    EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("Fehler beim Aktualisieren der Tabelle QOR_Daten !"));
    // Takes a different column from each project: neither the date text nor the stamp may have
    // been emptied, in either row.
    EXPECT_EQ(Spalte(Id(1), "ZulBearb"), QStringLiteral("14.03.2024 09:00:00"));
    EXPECT_EQ(Spalte(Id(2), "TmStmp"), QStringLiteral("73800000000010"));
}
