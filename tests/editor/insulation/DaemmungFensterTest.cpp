// The insulation page in the real editor window: a measure chosen in the frame, applied to the
// project's envelope rows and stored, the heat loads following, removed again; a failure while
// applying changes nothing; the measures report.

#include "editor/insulation/TDaemmung.h"
#include "editor/insulation/TMassnahmenbericht.h"
#include "tests/editor/insulation/DaemmungFixture.h"

#include "common/TBib.h"
#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"
#include "editor/rooms/TFrmRaumTemp.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "platform/report/PreparedReport.h"
#include "tests/support/BerichtPruefung.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/Schreibschutz.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace {

namespace KM = Spalten::QOR_Kor_Mastdat;
namespace DM = Spalten::QOR_Daemmen;

using namespace DaemmungFixture;
const QString sTemp = QStringLiteral("qor_temp");

// Opens the real editor window on a seeded project for each test. The helpers look the page and
// its controls up anew on every call, so they still work after a test has closed and reopened the
// window; a pointer kept across that would not.
class DaemmungFenster : public EditorFensterTest {
protected:
    DaemmungFenster() {
        // The rows and the project record have to be complete before Oeffne, because the window is
        // opened on them.
        Schreibe(sTemp);
        rec.sProjektID = sPj;
        rec.sProjektName = QStringLiteral("Haus/Linde");
        rec.dAussenTempNorm = -12;
        Oeffne();
        // Takes the place of the system's viewer: the path is only noted, and the caller is told
        // that opening worked. The lambda holds this, so the destructor has to take it out again.
        platform::setShellHook([this](const QString& s, const QStringList&) {
            geoeffnet << s;
            return true;
        });
    }
    ~DaemmungFenster() override {
        // Failure injection and the shell hook outlive the test object. A test left early by an
        // ASSERT would otherwise pass them on to the next one.
        platform::db::injectFailureAfter(-1);
        platform::setShellHook({});
    }

    TDaemmung& D() { return *frm->Teil<TDaemmung>(); }
    template <class W> W* K(const char* sName) { return Kind<W>(D(), sName); }
    void ZeigeSeite() {
        frm->show();
        // Goes by way of the project page, so that the insulation page is entered by a change of
        // page whichever one stood in front.
        platform::activatePage(frm->TabProjekt);
        platform::activatePage(frm->TabDaemmen);
    }
    QList<TQOR_Kor_MastdatZeile> Flaechen() {
        // Sorted by ID, so that a row keeps its index between two reads and can be compared with
        // the expected table by position.
        return LeseZeilen<TQOR_Kor_MastdatZeile>(sTemp, {{KM::Nummer, sPj}}, {KM::ID});
    }
    QList<TQOR_DaemmenZeile> Massnahmen() {
        // Sorted by slot, which lets the tests address the rows by index.
        return LeseZeilen<TQOR_DaemmenZeile>(sTemp, {{DM::PNr, sPj}}, {DM::WDMIndex});
    }
    QString Transmission() {
        // The room's row must exist, as the result is dereferenced at once. The loss is stored as
        // text, so callers turn it into a number first.
        return LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{QStringLiteral("PjID"), sPj}, {QStringLiteral("RaumID"), sRaum}})
            ->sHeizlastTransV;
    }
    // As the planner sets them in the frame: the single measure of the regulation on the outer
    // walls (12 cm of class 035 outside under "alle"), windows moved to U 1,3.
    void PlaneMassnahmen() {
        K<QToolButton>("BtnEinzelMe")->click();
        // The slider counts steps, not U values: step 14 stands for 1.3, which the first test
        // asserts before relying on it.
        K<QSlider>("TBAF")->setValue(14);
    }
    QString Memo() { return K<QPlainTextEdit>("MemoDaemmInfo")->toPlainText(); }

    QStringList geoeffnet;
};

TEST_F(DaemmungFenster, ApplyWritesTheRowsStoresTheMeasuresAndRemoveTakesThemBack) {
    ZeigeSeite();
    // A reference into the window's own record, so the checks after the clicks see its present
    // state.
    const TIoDataWdm& d = *frm->pIoDataWdm;
    EXPECT_EQ(d.aWdmData[0].dUIst, 1.4);
    EXPECT_TRUE(d.aWdmData[2].bMassnahme);
    EXPECT_FALSE(d.aWdmData[12].bMassnahme) << "a surface without U makes no slot apply";
    EXPECT_EQ(d.aWdmData[4].dUIst, 2.8);
    // Kept for the end of the test, where removal has to bring back the U values found here.
    const QList<TQOR_Kor_MastdatZeile> vorher = Flaechen();
    PlaneMassnahmen();
    ASSERT_EQ(d.aWdmData[0].dDaemmSt, 12);
    ASSERT_EQ(d.aWdmData[0].dWLG, 0.035);
    ASSERT_EQ(d.aWdmData[4].dUSan, 1.3);

    K<QPushButton>("BtnDaemmen")->click();
    const QList<TQOR_Kor_MastdatZeile> f = Flaechen();
    ASSERT_EQ(f.size(), 5);
    struct Fall {
        const char* sDicke;
        qint64 iWLG;
        double dUSan;
    };
    // Walls: 12 cm of class 035 add 0.12 / 0.035 = 3.43 to the old resistance 1 / 1.4 = 0.71, and
    // 1 / 4.14 gives 0.24. The wall without orientation keeps its U of 1, the window gets only a
    // new U, and the surface without U stays at 0.
    const Fall erwartet[] = {{"12", 35, 0.24}, {"12", 35, 0.24}, {"0", 0, 1}, {"", -1, 1.3}, {"0", 40, 0}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(f[i].sID.toStdString());
        EXPECT_EQ(f[i].sDaemstaerkeSan, QString::fromLatin1(erwartet[i].sDicke));
        // A class of -1 in the table means that the column is not compared, as for the window,
        // where a conductivity has no meaning.
        if (erwartet[i].iWLG >= 0) {
            EXPECT_EQ(f[i].iWLGPauschal.value_or(-1), erwartet[i].iWLG);
        }
        EXPECT_EQ(f[i].dUSan.value_or(-1), erwartet[i].dUSan);
    }
    const QList<TQOR_DaemmenZeile> m = Massnahmen();
    ASSERT_EQ(m.size(), 3); // the slots that apply: walls N and S, windows
    EXPECT_EQ(m[0].iWDMIndex, 0);
    EXPECT_EQ(m[0].sDaemmstaerke, QStringLiteral("12"));
    EXPECT_EQ(m[0].sWLG, QStringLiteral("0,035"));
    EXPECT_EQ(m[2].iWDMIndex, 4);
    EXPECT_EQ(m[2].sUSan, QStringLiteral("1,3"));
    EXPECT_FALSE(frm->Modell().Istzustand());
    EXPECT_TRUE(frm->windowTitle().endsWith(QStringLiteral("Variante: Sanierung"))) << frm->windowTitle().toStdString();
    for (const char* s : {"Setze Außenwand Nord/NO mit 12 cm; WLS:0,035", "Setze Außenwand Süd/SW mit 12 cm; WLS:0,035",
                          "Setze Fenster mit U-Wert:1,3", "->Dämmstärken wurden gespeichert.",
                          "->Wärmebedarf wurde neu berechnet."})
        EXPECT_TRUE(Memo().contains(QString::fromUtf8(s))) << s;
    // Transmission over 32 K: walls 18 m² at 0,24, the wall without orientation 5 m² at 1,0,
    // windows 2 m² at 1,3 (before: 1,4, 1,0 and 2,8); the stored loss is a whole number.
    EXPECT_NEAR(TBib::Text2Zahl(Transmission()), (18 * 0.24 + 5 * 1.0 + 2 * 1.3) * 32, 1);
    // The row without a room ID carries the building's totals. The label has to show that stored
    // load, put through the same rounding and number format.
    EXPECT_EQ(K<QLabel>("LabGHzLGesamt")->text(),
              TBib::FloatToStr(TBib::RundeN(1, TBib::Text2Zahl(LeseErsteZeile<TQOR_VolumenZeile>(
                                                 sTemp, {{QStringLiteral("PjID"), sPj}, {QStringLiteral("RaumID"), QString()}})
                                                                  ->sBerechnRaumHeizL))));

    // Removing with Yes: the rows without insulation, the slots stored with thickness 0.
    hook.answer(platform::Answer::Yes);
    // The question comes up inside the click, so its answer has to be queued beforehand.
    K<QPushButton>("BtnEntfernen")->click();
    const QList<TQOR_Kor_MastdatZeile> g = Flaechen();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(g[i].sID.toStdString());
        EXPECT_EQ(g[i].sDaemstaerkeSan, QStringLiteral("0"));
        EXPECT_EQ(g[i].iWLGPauschal.value_or(-1), 0);
        // The new U is not emptied but set to the old mean U. The fallback -1 makes a missing
        // value fail the comparison.
        EXPECT_EQ(g[i].dUSan.value_or(-1), TBib::Text2Zahl(vorher[i].sKMittel));
    }
    for (const TQOR_DaemmenZeile& z : Massnahmen()) {
        EXPECT_EQ(z.sDaemmstaerke, QStringLiteral("0")) << *z.iWDMIndex;
        // For the windows a stored 0 means no replacement; the old 2.8 is not written there.
        if (*z.iWDMIndex == 4) {
            EXPECT_EQ(z.sUSan, QStringLiteral("0"));
        }
    }
    EXPECT_TRUE(frm->Modell().Istzustand());
    EXPECT_TRUE(frm->windowTitle().endsWith(QStringLiteral("Variante: Ist-Zustand")));
    EXPECT_TRUE(Memo().startsWith(QStringLiteral("->Die Maßnahmen wurden an allen Flächen entfernt.")));
    // Back to 35.8 W/K over 32 K, about 1146, against about 381 with the measures applied.
    EXPECT_NEAR(TBib::Text2Zahl(Transmission()), (18 * 1.4 + 5 * 1.0 + 2 * 2.8) * 32, 1);
}

TEST_F(DaemmungFenster, AFailureWhileApplyingChangesNothing) {
    ZeigeSeite();
    PlaneMassnahmen();
    // Taken once for all rounds: as each failed click must leave these rows untouched, each round
    // also starts from the same state.
    const QList<TQOR_Kor_MastdatZeile> vorher = Flaechen();
    const QList<TQOR_DaemmenZeile> mVorher = Massnahmen();
    const QString sTransVorher = Transmission();
    for (int n : {1, 3, 6, 9, 12}) { // in the envelope rows, in the measures table
        // The boxes are checked by position, so those of the round before have to go first.
        hook.clear();
        platform::db::injectFailureAfter(n);
        K<QPushButton>("BtnDaemmen")->click();
        // Switched off before the checks, whose own reads could otherwise run into the failure.
        platform::db::injectFailureAfter(-1);
        EXPECT_EQ(Flaechen(), vorher) << n;
        EXPECT_EQ(Massnahmen(), mVorher) << n;
        EXPECT_EQ(Transmission(), sTransVorher) << n;
        EXPECT_TRUE(frm->Modell().Istzustand()) << n;
        // The message of the failed step comes first and the database error second. Reading with
        // value() makes a missing box a failed comparison rather than an access past the end.
        EXPECT_EQ(hook.captions().value(1), QStringLiteral("SQL Error")) << n;
        // Which of the two texts appears depends on the statement that was hit.
        EXPECT_TRUE(hook.shown().value(0).text == QStringLiteral("Fehler bei Funktion Daemmen !") ||
                    hook.shown().value(0).text == QStringLiteral("Fehler beim Datenbank-Zugriff !"))
            << n;
        EXPECT_FALSE(Memo().contains(QStringLiteral("gespeichert"))) << n;
    }
}

// "Dämmung anwenden" and "Dämmung entfernen" are one transaction each: the surfaces, the measures
// table, the transmission of every room and the circuits' totals. A failure at any of their
// statements, once or from there on (a full disk), leaves every table as it was with one pair of
// boxes; the page keeps the variant, the building's heat load and the measures the tables hold and
// its memo tells of nothing stored. Undisturbed, each stores what it always stored.
TEST_F(DaemmungFenster, ApplyingOrRemovingIsStoredWholeOrNotAtAll) {
    struct Fall {
        const char* sWas;
        bool bEntfernen;
    };
    // Each case first runs undisturbed to learn the proper end state. Then the same click is
    // repeated with the failure at statement 0, 1, 2 and so on, until one click gets through.
    for (const Fall fall : {Fall{"apply", false}, Fall{"remove", true}}) {
        SCOPED_TRACE(fall.sWas);
        // The page before the click: the measures planned, or applied and stored.
        const auto vorbereiten = [&] {
            // Reopening makes the window load its state from the tables again; after a restore it
            // would otherwise still show the variant and measures of the earlier run.
            Schliesse();
            Oeffne();
            ZeigeSeite();
            if (!fall.bEntfernen)
                PlaneMassnahmen();
            hook.clear();
        };
        const auto klicke = [&] {
            if (fall.bEntfernen)
                hook.answer(platform::Answer::Yes); // "Wollen Sie alle Maßnahmen entfernen ?"
            K<QPushButton>(fall.bEntfernen ? "BtnEntfernen" : "BtnDaemmen")->click();
        };
        // Leaves only the error boxes, so that both cases can be counted alike. For removal the
        // question must have been shown, since the first entry is dropped unseen.
        const auto boxen = [&] {
            QStringList l = hook.captions();
            if (fall.bEntfernen)
                l.removeFirst(); // the question
            return l;
        };
        // Removal needs something to remove, so the measures are applied and stored before the
        // copy is taken.
        if (fall.bEntfernen) {
            vorbereiten();
            PlaneMassnahmen();
            K<QPushButton>("BtnDaemmen")->click();
        }
        const DatabaseCopy kopie(sTemp);
        vorbereiten();
        // Read after the window was opened, so that anything opening stores belongs to the
        // starting state and is not taken for an effect of the click.
        const QStringList vorher = databaseRows(sTemp);
        const bool bIstVorher = frm->Modell().Istzustand();
        const QString sLastVorher = K<QLabel>("LabGHzLGesamt")->text();
        // Thickness and U of every slot as the page holds them in memory, which the comparison of
        // the tables does not cover.
        const auto massnahmen = [&] {
            QStringList l;
            for (const WdmData& w : frm->pIoDataWdm->aWdmData)
                l << QString::number(w.dDaemmSt) + QLatin1Char('/') + QString::number(w.dUSan);
            return l;
        };
        const QStringList massnahmenVorher = massnahmen();
        klicke();
        ASSERT_TRUE(boxen().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        // Rows inserted by a click may get other IDs in each run. Masking those makes the end
        // states comparable.
        const QStringList nachher = rowsWithNewIdsMasked(databaseRows(sTemp), vorher);
        const QString sMemo = Memo();
        const QString sLastNachher = K<QLabel>("LabGHzLGesamt")->text();
        // If the click changed nothing, the loop below could not tell a stored action from a
        // refused one and would never find its end.
        ASSERT_NE(nachher, vorher);
        ASSERT_NE(frm->Modell().Istzustand(), bIstVorher);

        // With false a single statement fails and the ones after it work again; with true
        // everything from that point on fails, including whatever runs in answer to the error.
        for (const bool bVollePlatte : {false, true}) {
            SCOPED_TRACE(bVollePlatte ? "full disk" : "one failure");
            kopie.restore();
            vorbereiten();
            // Confirms that restoring and reopening lead back to the same rows, on which every
            // comparison below rests.
            ASSERT_EQ(databaseRows(sTemp), vorher);
            std::set<QString> getroffen;
            // No end is given because the number of statements is not known here. The loop leaves
            // by the break once the failure falls behind the commit; 3000 only stops a run that
            // never gets there.
            for (int n = 0;; ++n) {
                SCOPED_TRACE(n);
                ASSERT_LT(n, 3000);
                hook.clear();
                platform::db::injectFailureAfter(n, bVollePlatte);
                klicke();
                platform::db::injectFailureAfter(-1);
                // Stored: all of it, and from here on the failure falls after the action (the
                // building's heat load is read for the page after the commit).
                if (databaseRows(sTemp) != vorher) {
                    // As soon as anything has changed, all of it must have: a half-stored action
                    // equals neither the old rows nor this end state.
                    EXPECT_EQ(rowsWithNewIdsMasked(databaseRows(sTemp), vorher), nachher);
                    EXPECT_EQ(frm->Modell().Istzustand(), !bIstVorher);
                    // A failure while reading after the commit shows boxes although everything is
                    // stored. Memo and label are then not compared.
                    if (boxen().isEmpty()) {
                        EXPECT_EQ(Memo(), sMemo);
                        EXPECT_EQ(K<QLabel>("LabGHzLGesamt")->text(), sLastNachher);
                    }
                    break;
                }
                ASSERT_EQ(boxen().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
                EXPECT_EQ(boxen().at(1), QStringLiteral("SQL Error"));
                // In the removal case the question is the first box shown, so the error text moves
                // to index 1.
                getroffen.insert(hook.shown().at(fall.bEntfernen ? 1 : 0).text);
                // ASSERT, because the copy is not restored between the rounds: the next one builds
                // on these unchanged rows.
                ASSERT_EQ(databaseRows(sTemp), vorher);
                EXPECT_EQ(frm->Modell().Istzustand(), bIstVorher);
                EXPECT_EQ(K<QLabel>("LabGHzLGesamt")->text(), sLastVorher);
                EXPECT_FALSE(Memo().contains(QStringLiteral("gespeichert")) || Memo().contains(QStringLiteral("entfernt")) ||
                             Memo().contains(QStringLiteral("berechnet")))
                    << qPrintable(Memo());
                EXPECT_EQ(massnahmen(), massnahmenVorher);
            }
            // Shows that the failures really reached the transmission pass, and with three
            // different texts that they were not all caught at one early step.
            EXPECT_TRUE(getroffen.count(QStringLiteral("Fehler beim DB-Zugriff! \nBerechneTransmission4Projekt")));
            EXPECT_GE(getroffen.size(), 3U) << "the surfaces, the pass and the circuits' totals";
        }
    }
}

// On a database that refuses every write (a read-only file), each storing button of the page
// says once per click that nothing was stored, also after the start has said it: "Dämmung
// anwenden", "Dämmung entfernen" and "Raumtemperatur bearbeiten" (its dialog stays open with the
// typed temperature). Nothing is stored; the page keeps the variant and the building's heat load
// stored, and its memo tells of nothing stored.
TEST_F(DaemmungFenster, EveryStoreOnAReadOnlyDatabaseSaysOncePerClickThatNothingWasStored) {
    const SchreibschutzVergessen vergessen;
    struct Fall {
        const char* sWas;
        bool bAngewendet; // the measures applied and stored before
        // The action receives the check and decides where to run it. The room temperature case
        // needs this: its clicks have to happen while the dialog is open, inside the dialog hook.
        std::function<void(const std::function<void(const std::function<void()>&)>&)> aktion;
    };
    const Fall faelle[] = {
        {"\"Dämmung anwenden\"", false,
         [&](const auto& pruefe) { pruefe([&] { K<QPushButton>("BtnDaemmen")->click(); }); }},
        {"\"Dämmung entfernen\"", true,
         [&](const auto& pruefe) {
             pruefe([&] {
                 // Queued inside the click, since the check runs it three times and the question
                 // comes up each time.
                 hook.answer(platform::Answer::Yes); // "Wollen Sie alle Maßnahmen entfernen ?"
                 K<QPushButton>("BtnEntfernen")->click();
             });
         }},
        {"\"Raumtemperatur bearbeiten\"", false,
         [&](const auto& pruefe) {
             // Called in place of showing the dialog, while the page's click further down is still
             // running. An empty result leaves any other dialog to the usual handling.
             const platform::DialogHookGuard dialog([&](QDialog& d) -> std::optional<int> {
                 auto* rt = qobject_cast<TFrmRaumTemp*>(&d);
                 if (!rt)
                     return std::nullopt;
                 platform::Grid& g = *Kind<platform::Grid>(*rt, "Grd");
                 g.setCell(TFrmRaumTemp::Temperatur, 1, QStringLiteral("22"));
                 pruefe([&] {
                     rt->BtnOkClick();
                     // The result is still 0 and the typed 22 is still in the grid, so a refused
                     // store neither closes the dialog nor loses the entry.
                     EXPECT_EQ(rt->iErgebnis, 0);
                     EXPECT_EQ(g.cell(TFrmRaumTemp::Temperatur, 1), QStringLiteral("22"));
                 });
                 rt->BtnExitClick();
                 return rt->result();
             });
             K<QPushButton>("BtnRaumTemp")->click();
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        Schliesse();
        Oeffne();
        hook.clear();
        ZeigeSeite();
        PlaneMassnahmen();
        if (f.bAngewendet)
            K<QPushButton>("BtnDaemmen")->click();
        // The preparation has to pass without a box; otherwise one of its messages could be
        // mistaken for one of the refused store.
        ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        const bool bIstVorher = frm->Modell().Istzustand();
        const QString sLastVorher = K<QLabel>("LabGHzLGesamt")->text();
        // Three clicks with every write refused: one box each (besides a question), nothing
        // stored, the page as stored.
        const auto pruefe = [&](const std::function<void()>& klick) {
            // SQLite then refuses writes on this connection but still answers reads, so the rows
            // can be compared while the protection is on.
            platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 1")).execSql();
            // Acts as if the start had already told of the protection. The click must speak all
            // the same.
            platform::setReadOnlySaid(true);
            const QStringList vorher = databaseRows(sTemp);
            // More than one click, because a message given only the first time would pass a single
            // one.
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(i);
                hook.clear();
                klick();
                QList<platform::ShownMessage> boxen = hook.shown();
                // Keeps the boxes that have just an Ok button, which takes out the Yes/No question
                // of the removal.
                boxen.removeIf([](const platform::ShownMessage& m) { return m.buttons != platform::Buttons::Ok; });
                ASSERT_EQ(boxen.size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
                EXPECT_EQ(boxen.at(0).caption, QStringLiteral("Hinweis"));
                EXPECT_TRUE(boxen.at(0).text.contains(QString::fromUtf8("nicht gespeichert")));
                EXPECT_TRUE(boxen.at(0).text.contains(QString::fromUtf8("schreibgeschützt")));
                EXPECT_EQ(databaseRows(sTemp), vorher);
                EXPECT_EQ(frm->Modell().Istzustand(), bIstVorher);
                EXPECT_EQ(K<QLabel>("LabGHzLGesamt")->text(), sLastVorher);
                EXPECT_FALSE(Memo().contains(QStringLiteral("gespeichert")) || Memo().contains(QStringLiteral("entfernt")) ||
                             Memo().contains(QStringLiteral("berechnet")))
                    << qPrintable(Memo());
            }
            // Lifted again, because the next case has to store its measures while it prepares.
            platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 0")).execSql();
            platform::setReadOnlySaid(false);
        };
        f.aktion(pruefe);
    }
}

TEST_F(DaemmungFenster, JunkStoredMeasuresAreSkipped) {
    TQOR_DaemmenZeile fremd;
    fremd.sPNr = sPj;
    fremd.iWDMIndex = 99;
    fremd.sDaemmstaerke = QStringLiteral("20");
    TQOR_DaemmenZeile kaputt;
    kaputt.sPNr = sPj;
    // One row names a slot that does not exist, the other a valid slot with a thickness that is no
    // number.
    kaputt.iWDMIndex = 0;
    kaputt.sDaemmstaerke = QStringLiteral("zwölf");
    kaputt.sWLG = QStringLiteral("0,035");
    FuegeZeilenEin<TQOR_DaemmenZeile>(sTemp, {fremd, kaputt});
    ZeigeSeite();
    const TIoDataWdm& d = *frm->pIoDataWdm;
    // The bad row is not dropped whole: its thickness reads as 0, while the conductivity beside it
    // is taken over.
    EXPECT_EQ(d.aWdmData[0].dDaemmSt, 0);
    EXPECT_EQ(d.aWdmData[0].dWLG, 0.035);
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(DaemmungFenster, ReportListsTheSlotsAndItsNameFollowsTheProject) {
    ZeigeSeite();
    PlaneMassnahmen();
    hook.answer(platform::Answer::No); // not archived
    K<QPushButton>("BtnMassnR")->click();
    // The slash of the project name turns into an underscore, as it would otherwise split the file
    // name into a folder and a file.
    const QString sDok = QStringLiteral("Haus_Linde-") + QString(rec.sHKName) + QStringLiteral("-Massnahmen-ID") + sPj +
                         QStringLiteral(".pdf");
    const QString sPfad = tmp.file(QStringLiteral("PDFDrucke/") + sDok);
    // ASSERT, as the text is read from this path next. Exactly one document may have been opened.
    ASSERT_EQ(geoeffnet, QStringList{sPfad});
    const QString t = pdfText(sPfad);
    // The report lists slots without a measure too: the inner door appears although only walls and
    // windows are planned.
    for (const char* s : {"Sanierungsmaßnahmen:", "Projektbezeichnung:", "Haus/Linde", "Wand N bzw. NO",
                          "Wand gegen unbeheizt - Treppenh.", "Tür innen....", "Außendämmung Wärmedämmverbundsystem 12 cm WLS 035",
                          "Wärmeschutzverglasung, Uw=1,3W/(m²K) Holz-/Kunststoffrahmen", "Seite 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("PDFArchiv/") + sDok)));
}

TEST_F(DaemmungFenster, ReportTakesTheAddressFromTheProjectRecordWithoutAStrayComma) {
    // Closed first, so that the project row is there when the window opens again and loads it.
    Schliesse();
    TQOR_DatenZeile p;
    p.sID = sPj;
    p.sPLZObj = QStringLiteral("01099");
    p.sOrtObj = QStringLiteral("Dresden");
    FuegeZeilenEin<TQOR_DatenZeile>(sTemp, {p});
    Oeffne();
    ZeigeSeite();
    // Makes sure that the address came in with the project, so that a failure further down points
    // to the report.
    ASSERT_EQ(frm->Modell().Projekt().sOrtObj, QStringLiteral("Dresden"));
    hook.answer(platform::Answer::No); // not archived
    K<QPushButton>("BtnMassnR")->click();
    ASSERT_EQ(geoeffnet.size(), 1);
    const QString t = pdfText(geoeffnet.constFirst());
    EXPECT_TRUE(t.contains(QStringLiteral("01099 Dresden"))) << t.toStdString();
    // The street is empty here, and joining it to the town with a comma would leave the comma
    // standing in front.
    EXPECT_FALSE(t.contains(QStringLiteral(", 01099"))) << t.toStdString();
}

TEST(Massnahmenbericht, ValuesAndName) {
    EditorFormate formate;
    TIoDataWdm d;
    d.aWdmData[4].dUIst = 1.3;
    d.aWdmData[4].dUSan = 1.3;
    d.aWdmData[14].dUSan = 1.1;
    const TMassnahmenWerte w{QStringLiteral("Haus A"), QStringLiteral("Weg 1, 12345 Ort"), QStringLiteral("15.12.2026")};
    struct Fall {
        const char* sName;
        const char* sWert; // "?" = left unchanged
    };
    // Names count only when written exactly: DATUM is filled but Datum is not, M01 is not read as
    // slot 1, and B16 lies past the last slot 15.
    const Fall faelle[] = {
        {"Projektbezeichnung", "Haus A"},
        {"ADRESSE", "Weg 1, 12345 Ort"},
        {"DATUM", "15.12.2026"},
        {"B0", "Wand N bzw. NO"},
        {"B14", "Tür außen...."},
        {"M0", ""},  // no thickness
        {"M4", ""},  // window not improved
        {"M14", "Wärmeschutzverglasung mit 3 Scheiben, Uw=1,1W/(m²K)"}, // U before 0: kept
        {"B16", "?"},
        {"M01", "?"},
        {"Datum", "?"},
    };
    for (const Fall& f : faelle) {
        // The preset value separates a name that is not known, where it stays, from one that is
        // known but has nothing to say, such as M0, where it is emptied.
        QVariant v(QStringLiteral("?"));
        MassnahmenWert(d, w, QString::fromUtf8(f.sName), v);
        EXPECT_EQ(v.toString(), QString::fromUtf8(f.sWert)) << f.sName;
    }
    // Now below the old 1.3, so the window counts as improved and gets a text.
    d.aWdmData[4].dUSan = 1.1;
    QVariant v;
    MassnahmenWert(d, w, QStringLiteral("M4"), v);
    EXPECT_EQ(v.toString(), QStringLiteral("Wärmeschutzverglasung mit 3 Scheiben, Uw=1,1W/(m²K)"));
    EXPECT_EQ(MassnahmenDokumentName(QStringLiteral("Haus A"), QStringLiteral("Heizkreis 1"), QStringLiteral("K")),
              QStringLiteral("Haus A-Heizkreis 1-Massnahmen-IDK.pdf"));
    // Slash and colon are replaced in the project and circuit names only; the ID goes in as it is.
    EXPECT_EQ(MassnahmenDokumentName(QStringLiteral("Haus/A"), QStringLiteral("HK:1"), QStringLiteral("K/1")),
              QStringLiteral("Haus_A-HK_1-Massnahmen-IDK/1.pdf"));
}

TEST(Massnahmenbericht, TheLongestMeasureDescriptionsStandWhole) {
    EditorFormate formate;
    TIoDataWdm d;
    d.sHiRiFilter = QStringLiteral("Nord");
    // Fills every slot with long texts at once, so that no line of the report is tested with a
    // short one.
    for (int i = 0; i < kWdmSlots; ++i) {
        d.aWdmData[size_t(i)].sLage = QStringLiteral("aussen");
        d.aWdmData[size_t(i)].sDetails = QStringLiteral("Waermedaemmverbundsystem");
        d.aWdmData[size_t(i)].dDaemmSt = 24;
        d.aWdmData[size_t(i)].dWLG = 0.035;
        d.aWdmData[size_t(i)].sHiRi = QStringLiteral("Nordwest");
    }
    d.aWdmData[4].dUSan = 1.3;  // "Wärmeschutzverglasung, Uw=1,3W/(m²K) Holz-/Kunststoffrahmen"
    d.aWdmData[14].dUSan = 1.1;
    d.aWdmData[15].dUSan = 1.6;
    d.aWdmData[10].sLage = QStringLiteral("Zwischensparren");
    const TMassnahmenWerte w{QStringLiteral("Mehrfamilienhaus Lindenweg"), QStringLiteral("Am Lindenweg 113, 12345 Musterstadt-Süd"),
                             QStringLiteral("15.12.2026")};
    // Prepares the pages without printing them, so the layout can be checked directly. Comparing
    // with an empty list makes a failing run print the entries that were found.
    const platform::report::PreparedReport p = platform::report::prepareReport(ErstelleMassnahmenbericht(d, w));
    EXPECT_EQ(NichtWieDefiniert(p), QStringList());
}

} // namespace
