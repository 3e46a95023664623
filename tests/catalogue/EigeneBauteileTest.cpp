// The own-component actions of the selection dialog: the menu "Detailiert" through the component
// editor zyr.so (a stand-in that records its calls, or the real one), the menu "Manuell" with the
// manual entry, and the PDF button. Driven through the handlers; boxes answered by the message hook.
#include "catalogue/Ostrel.h"
#include "catalogue/TDlgBtAuswahlGesamt.h"
#include "catalogue/TDlgManErfassung.h"
#include "catalogue/TMEdit.h"

#include "tests/catalogue/KatalogUmgebung.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/Kind.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"
#include "schema/Spalten.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

namespace Z = Spalten::ZYR_Istb;
namespace K = Spalten::QOR_Kor_Mastdat;

using Szenario = std::function<void(TDlgBtAuswahlGesamt&)>;
using Erfassung = std::function<int(TDlgManErfassung&)>;

// Fixture for the own-component actions. A test calls Editor() to install a component editor or
// leaves it out, then Dialog() to open the selection dialog and call its click handlers inside it.
// Results are read back from four places: the calls in probe.log, the boxes kept by the message
// hook, the catalogue log, and the table ZYR_Istb.
class EigeneBauteileTest : public ::testing::Test {
protected:
    // The three rows differ in origin, and many expectations hang on them: 100 and 200 are rows 1
    // and 2 of the own-component grid, while 300 opens on the historical tab.
    void SetUp() override {
        // 100 from the component editor, 200 entered by hand, 300 historical.
        k.Eigenes(QStringLiteral("100"), QStringLiteral("Dach"), QStringLiteral("Dach A"));
        k.Eigenes(QStringLiteral("200"), QStringLiteral("Dach"), QStringLiteral("Dach B von Hand"), {}, {}, {},
                  QStringLiteral("M"));
        k.Eigenes(QStringLiteral("300"), QStringLiteral("Dach"), QStringLiteral("Dach C alt"), QStringLiteral("H1"));
        // Any catalogue alias but "qor_main" shows the menu "Detailiert".
        platform::db::declareAlias(QStringLiteral("qor_eigen"), k.Katalogordner());
        // The size is pinned so that the dialogs see the same screen on every machine.
        platform::setScreenSizeOverride(QSize(1920, 1080));
        qputenv("ZYR_PROBE_LOG", k.ordner.file(QStringLiteral("probe.log")).toLocal8Bit());
        // Files the dialog wants to open are only noted here, and true reports success to the
        // caller. The lambda holds this, so TearDown has to remove it before the fixture is gone.
        platform::setShellHook([this](const QString& s, const QStringList&) {
            geoeffnet << s;
            return true;
        });
    }
    void TearDown() override {
        for (const char* p : {"ZYR_PROBE_LOG", "ZYR_PROBE_ANZAHL", "ZYR_PROBE_NEU", "ZYR_PROBE_KOPIE",
                              "ZYR_PROBE_ERGEBNIS"})
            qunsetenv(p);
        platform::setShellHook({});
        platform::db::removeAlias(QStringLiteral("qor_eigen"));
        platform::clearScreenSizeOverride();
    }

    // Puts a component editor into the program folder as zyr.so.
    void Editor(const char* pDatei) { ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(pDatei), k.ordner.file(QStringLiteral("zyr.so")))); }

    // Opens the dialog on the component of the start code and runs the scenario in it; the manual
    // entry goes to `erfassung`, a file dialog gets sBildDatei, the editor's own window is closed.
    void Dialog(const char* pStart, const Szenario& szenario, const Erfassung& erfassung = {},
                const char* pAlias = "qor_eigen", const char* pTypologie2 = "T2") {
        // One hook serves the dialogs opened during this call, nested ones too: a handler run by
        // the scenario may open the manual entry, which comes back into this same lambda. The
        // returned number stands for the dialog's result. The guard lives until Dialog() ends, so
        // it also covers the call to _StartDialog3 below.
        const platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            if (auto* a = dynamic_cast<TDlgBtAuswahlGesamt*>(&d)) {
                // The selection dialog ends as rejected after each scenario, so tests judge what
                // the handlers did inside it and not a chosen code.
                szenario(*a);
                return QDialog::Rejected;
            }
            if (auto* m = dynamic_cast<TDlgManErfassung*>(&d)) {
                // Counted before the callback runs, so tests can tell whether the entry opened at
                // all.
                ++iErfassungen;
                // Without a callback an opened entry fails the test. Scenarios that must not reach
                // the manual entry rely on this and simply pass none.
                if (erfassung)
                    return erfassung(*m);
                ADD_FAILURE() << "no manual entry expected";
                return QDialog::Rejected;
            }
            // Answers the picture choice. A test that clicks the picture must set sBildDatei
            // first.
            if (auto* f = qobject_cast<QFileDialog*>(&d)) {
                f->selectFile(sBildDatei);
                return QDialog::Accepted;
            }
            // Any dialog not recognised above lands here and is rejected, so it cannot block the
            // run.
            ++iEditorfenster;
            return QDialog::Rejected;
        });
        // The start code is copied into a writable buffer without a length check, so it must fit
        // OSTREL_CODE_PUFFER with its end zero. The longest one used, "ZYR" and 20 digits, takes
        // 24 bytes.
        std::strcpy(puffer, pStart);
        _StartDialog3(0, 0, 0, "Dach", "D", pTypologie2, pAlias, puffer);
    }

    // One entry per recorded call, in call order. Empty parts are skipped, so the line end after
    // the last call adds no entry and an empty log gives an empty list.
    QStringList Probe() const {
        return QString::fromUtf8(k.ordner.readFile(QStringLiteral("probe.log"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Needed between the steps of one test, because the recorded calls pile up in the file and
    // Probe() returns whatever it holds.
    void ProbeLeeren() const { QFile::remove(k.ordner.file(QStringLiteral("probe.log"))); }
    // The catalogue log's texts after the date and time.
    QStringList LogTexte() const {
        // Fields count from zero, so section(tab, 2) keeps everything from the third field on,
        // including later tabs inside the text.
        QStringList l;
        for (const QString& s : k.Log())
            l << s.section(QLatin1Char('\t'), 2);
        return l;
    }
    // The column name goes into the SQL text because only values can be bound; the code is bound.
    // A missing row and an empty field both give an empty string, so an empty result alone does
    // not tell them apart. Numbers come back with a decimal comma, such as "0,24".
    QString Wert(const QString& sCode, const QString& sSpalte) const {
        platform::db::Statement st(QStringLiteral("qor_main"),
                                   QStringLiteral("SELECT %1 FROM ZYR_Istb WHERE Code = :C").arg(sSpalte));
        st.bind(QStringLiteral(":C"), sCode);
        st.exec();
        return st.next() ? st.text(0) : QString();
    }
    // Asks for the key column itself: a row found by a non-empty code has that code as its value,
    // so empty means there is no such row.
    bool Vorhanden(const QString& sCode) const { return !Wert(sCode, QStringLiteral("Code")).isEmpty(); }
    // Sorted, so that two snapshots can be compared directly to show that no row was added or
    // removed.
    QStringList Codes() const {
        platform::db::Statement st(QStringLiteral("qor_main"), QStringLiteral("SELECT Code FROM ZYR_Istb ORDER BY Code"));
        st.exec();
        QStringList l;
        while (st.next())
            l << st.text(0);
        return l;
    }
    // Deletes in the table behind the dialog's back; a grid that is already loaded keeps showing
    // the row until it reloads.
    void Loesche(const QString& sCode) {
        platform::db::Statement st(QStringLiteral("qor_main"), QStringLiteral("DELETE FROM ZYR_Istb WHERE Code = :C"));
        st.bind(QStringLiteral(":C"), sCode);
        st.exec();
    }
    // Sets the stored use count directly. A value above zero makes the manual edit ask for a copy,
    // without any envelope row being needed.
    void SetzeRefCount(const QString& sCode, int n) {
        platform::db::updateRows(QStringLiteral("qor_main"), Z::Tabelle, {{Z::RefCount, n}}, {{Z::Code, sCode}});
    }
    // An envelope row of the active project that uses the component.
    void Huelle(const QString& sBezeichnung) {
        // The envelope names the component in the form of a start code, with the prefix: "ZYR200"
        // for the code 200.
        platform::db::insertRow(k.ordner.file(QStringLiteral("database_qor/temp")), K::Tabelle,
                                {{K::Nummer, QStringLiteral("P1")}, {K::Bauteilbezeichnung, sBezeichnung}});
    }
    // The grid of the own components.
    static platform::Grid* EigeneListe(const TDlgBtAuswahlGesamt& d) {
        return FensterKind<platform::Grid>(d, "GrdBtAuswahl_EB");
    }
    // Column 6 of the grid holds the code; GridCodes() depends on the same column.
    static QString AktuellerCode(platform::Grid* g) { return g->cell(6, g->currentGridRow()); }
    // Starts at 1 because the first component stands in grid row 1, not 0.
    static QStringList GridCodes(platform::Grid* g) {
        QStringList l;
        for (int r = 1; r < g->rows(); ++r)
            l << g->cell(6, r);
        return l;
    }
    // Joins caption and text, so one comparison covers both along with the number and order of the
    // boxes, for example "Hinweis: Bauteil wurde gelöscht.".
    QStringList Meldungen() const {
        QStringList l;
        for (const auto& m : hook.shown())
            l << m.caption + QStringLiteral(": ") + m.text;
        return l;
    }

    // Declared first and therefore destroyed last, after the members below it. SetUp and the
    // helpers take file paths and rows from it.
    KatalogUmgebung k{TempProgramFolder::Databases::SchemaOnly};
    DeutscheFormate formate;
    platform::MessageHook hook;
    char puffer[OSTREL_CODE_PUFFER] = {};
    QString sBildDatei;
    // Paths handed to the shell hook, in order, over all Dialog() calls of a test.
    QStringList geoeffnet;
    // Not reset between Dialog() calls, so a test with two manual entries expects 2 at its end.
    int iErfassungen = 0;
    int iEditorfenster = 0;
};

// ---- "Detailiert" -------------------------------------------------------------------------------

TEST_F(EigeneBauteileTest, TheDetailedMenuIsHiddenWithTheCatalogueAliasOnly) {
    for (const char* pAlias : {"qor_main", "qor_eigen"})
        Dialog(
            "ZYR100",
            [&](TDlgBtAuswahlGesamt& d) {
                // Asks the menu's action, not the menu: a QMenu itself is visible only while it is
                // popped up, whereas the action tells whether the entry is offered in its parent
                // menu.
                EXPECT_EQ(FensterKind<QMenu>(d, "MmiDetailiert")->menuAction()->isVisible(),
                          std::strcmp(pAlias, "qor_main") != 0)
                    << pAlias;
                EXPECT_TRUE(FensterKind<QMenu>(d, "MmiManuell")->menuAction()->isVisible());
            },
            {}, pAlias);
}

// Showing and printing both end in _ShowDialog and differ only in the second flag. Both must
// reload the grid and find the same component again.
TEST_F(EigeneBauteileTest, ShowAndPrintHandOverTheirFlagsAndReloadTheGrid) {
    Editor(QOR_ZYR_PROBE);
    struct Fall {
        // A pointer to the click handler, so that one loop body can run both actions.
        void (TDlgBtAuswahlGesamt::*aktion)();
        const char* aufruf; // as the stand-in recorded it: name;code;renovation;type;b70;b71;b72;typology
    };
    // The first flag is 1 in both cases; the second is 1 for printing only. The empty field after
    // the code is the renovation.
    const Fall faelle[] = {
        {&TDlgBtAuswahlGesamt::MmiEigBtAnzeigenClick, "_ShowDialog;100;;Dach;1;0;0;T2"},
        {&TDlgBtAuswahlGesamt::MmiEigBtDruckenClick, "_ShowDialog;100;;Dach;1;1;0;T2"},
    };
    for (const Fall& f : faelle) {
        ProbeLeeren();
        Dialog("ZYR100", [&](TDlgBtAuswahlGesamt& d) {
            // Inserted after the grid was filled, so 110 can appear in it only through a reload.
            k.Eigenes(QStringLiteral("110"), QStringLiteral("Dach"), QStringLiteral("Dach A2"));
            (d.*f.aktion)();
            // Reloaded (the row added meanwhile is there) and the same component picked again.
            EXPECT_TRUE(GridCodes(EigeneListe(d)).contains(QStringLiteral("110")));
            EXPECT_EQ(AktuellerCode(EigeneListe(d)), QStringLiteral("100"));
        });
        EXPECT_EQ(Probe(), QStringList{QString::fromLatin1(f.aufruf)});
        // Without this, 110 would already be there when the next pass opens its dialog and would
        // no longer prove a reload.
        Loesche(QStringLiteral("110"));
    }
    const QStringList log = LogTexte();
    // The log holds both passes; the last match belongs to printing, hence the second 1 in the
    // values checked below.
    const int i = int(log.lastIndexOf(QStringLiteral("Aufruf zyr.so aus Ostrel.so: Show")));
    ASSERT_GE(i, 0);
    // Four consecutive lines: the announcement, the record's values, the start of the method and
    // the end. The empty renovation leaves two spaces between its dashes.
    EXPECT_EQ(log.mid(i, 4), (QStringList{QStringLiteral("Aufruf zyr.so aus Ostrel.so: Show"),
                                          QStringLiteral("100 -  - Dach - 1 - 1 - 0 - T2"),
                                          QStringLiteral("Start der Methode Show"),
                                          QStringLiteral("Ende Aufruf zyr.so aus Ostrel.so: Show")}));
    EXPECT_TRUE(hook.shown().isEmpty()) << Meldungen().join(QLatin1Char('|')).toStdString();
}

// The editor's use count picks the next call: 0 deletes, 2 hides, and -1 stops with an error
// before anything else is called. If the count is 0 but the deletion reports 0 as its result, the
// same error text appears.
TEST_F(EigeneBauteileTest, DeleteDeletesHidesOrFailsByTheUseCount) {
    Editor(QOR_ZYR_PROBE);
    struct Fall {
        const char* anzahl;
        const char* ergebnis;
        const char* aufruf; // the call after _BtCountRefCount; nullptr: none
        const char* meldung;
    };
    const Fall faelle[] = {
        {"0", "1", "_BtLoeschen", "Hinweis: Bauteil wurde gelöscht."},
        {"2", "1", "_BtAusblenden", "Hinweis: Bauteil wurde ausgeblendet."},
        {"-1", "1", nullptr, "Fehler: Fehler beim Löschen!"},
        {"0", "0", "_BtLoeschen", "Fehler: Fehler beim Löschen!"}, // the editor could not delete it
    };
    for (const Fall& f : faelle) {
        ProbeLeeren();
        hook.clear();
        qputenv("ZYR_PROBE_ANZAHL", f.anzahl);
        qputenv("ZYR_PROBE_ERGEBNIS", f.ergebnis);
        // Success is read off the expected message, since both failure cases share one text.
        const bool bErfolg = std::strcmp(f.meldung, "Fehler: Fehler beim Löschen!") != 0;
        Dialog("ZYR200", [&](TDlgBtAuswahlGesamt& d) {
            d.MmiEigBtLoeschenClick();
            // Success reloads and picks the first row; a failure leaves the pick.
            EXPECT_EQ(EigeneListe(d)->currentGridRow(), bErfolg ? 1 : 2) << f.anzahl;
        });
        // The count is asked for in every case; the second call is added only where one is
        // expected.
        QStringList erwartet{QStringLiteral("_BtCountRefCount;200;;Dach;0;0;0;T2")};
        if (f.aufruf)
            erwartet << QString::fromLatin1(f.aufruf) + QStringLiteral(";200;;Dach;0;0;0;T2");
        EXPECT_EQ(Probe(), erwartet) << f.anzahl;
        EXPECT_EQ(Meldungen(), QStringList{QString::fromUtf8(f.meldung)}) << f.anzahl;
    }
}

// While a component is in use, editing works on a copy. The order matters: the original is hidden
// only once a copy exists, so that a failed copy does not take it out of the list.
TEST_F(EigeneBauteileTest, EditingAComponentInUseCopiesFirstAndHidesTheOriginalOnlyAfterTheCopy) {
    Editor(QOR_ZYR_PROBE);
    k.Eigenes(QStringLiteral("K1"), QStringLiteral("Dach"), QStringLiteral("Dach A Kopie"));
    qputenv("ZYR_PROBE_ANZAHL", "1");
    // Carries the caption in front, as Meldungen() builds it. The manual menu asks nearly the same
    // question with different line breaks, so the two texts cannot be shared.
    const QString sFrage = QStringLiteral(
        "Frage zum Bauteil: Das ausgewählte Bauteil wird bereits verwendet und kann\nnicht verändert werden.\n"
        "Soll jetzt eine Kopie angelegt werden, die Sie dann bearbeiten können?");

    hook.answer(platform::Answer::Yes);
    Dialog("ZYR100", [&](TDlgBtAuswahlGesamt& d) {
        d.MmiEigBtBearbeitenClick();
        EXPECT_EQ(AktuellerCode(EigeneListe(d)), QStringLiteral("K1"));
    });
    // The first three calls carry the original code 100; only the last one, which opens the editor
    // window, carries the copy's code K1.
    EXPECT_EQ(Probe(), (QStringList{QStringLiteral("_BtCountRefCount;100;;Dach;0;0;0;T2"),
                                    QStringLiteral("_BtKopieren;100;;Dach;0;0;0;T2"),
                                    QStringLiteral("_BtAusblenden;100;;Dach;0;0;0;T2"),
                                    QStringLiteral("_ShowDialog;K1;;Dach;0;0;0;T2")}));
    QStringList schritte;
    // "Start der Methode " has 18 characters, so mid(18) leaves the bare method name.
    for (const QString& s : LogTexte())
        if (s.startsWith(QStringLiteral("Start der Methode")))
            schritte << s.mid(18);
    EXPECT_EQ(schritte, (QStringList{QStringLiteral("CountRefCount"), QStringLiteral("Kopie"),
                                     QStringLiteral("Ausblenden"), QStringLiteral("Show")}));
    EXPECT_EQ(Meldungen(), QStringList{sFrage});

    // A failed copy leaves the copied component untouched: not hidden, the grid and the pick unchanged.
    struct Fall {
        const char* kopie;
        platform::Answer antwort;
        QStringList aufrufe;
        QStringList meldungen;
    };
    // An empty copy code stands for a failed copy: the error follows the question and
    // _BtAusblenden is missing. With No the editor hears nothing after the count, although a copy
    // would have succeeded.
    const Fall faelle[] = {
        {"", platform::Answer::Yes, {QStringLiteral("_BtCountRefCount"), QStringLiteral("_BtKopieren")},
         {sFrage, QStringLiteral("Fehler: Fehler beim Kopieren.")}},
        {"K1", platform::Answer::No, {QStringLiteral("_BtCountRefCount")}, {sFrage}},
    };
    for (const Fall& f : faelle) {
        ProbeLeeren();
        hook.clear();
        hook.answer(f.antwort);
        qputenv("ZYR_PROBE_KOPIE", f.kopie);
        Dialog("ZYR100", [&](TDlgBtAuswahlGesamt& d) {
            d.MmiEigBtBearbeitenClick();
            EXPECT_EQ(AktuellerCode(EigeneListe(d)), QStringLiteral("100"));
        });
        QStringList aufrufe;
        // Keeps only the name before the first semicolon, since the order of calls is what counts
        // here.
        for (const QString& s : Probe())
            aufrufe << s.section(QLatin1Char(';'), 0, 0);
        EXPECT_EQ(aufrufe, f.aufrufe) << f.kopie;
        EXPECT_EQ(Meldungen(), f.meldungen) << f.kopie;
    }

    // Not in use: shown for editing at once.
    ProbeLeeren();
    hook.clear();
    // A count of 0 skips question, copy and hiding, and the original code itself goes to
    // _ShowDialog.
    qputenv("ZYR_PROBE_ANZAHL", "0");
    Dialog("ZYR100", [](TDlgBtAuswahlGesamt& d) { d.MmiEigBtBearbeitenClick(); });
    EXPECT_EQ(Probe(), (QStringList{QStringLiteral("_BtCountRefCount;100;;Dach;0;0;0;T2"),
                                    QStringLiteral("_ShowDialog;100;;Dach;0;0;0;T2")}));
    EXPECT_TRUE(hook.shown().isEmpty());
}

// After a new component or a copy, the code the editor returns becomes the picked one and is
// opened at once. An empty code means failure: a message, no _ShowDialog, and the pick stays.
TEST_F(EigeneBauteileTest, NewAndCopyTakeTheEditorsCodeOrReportItsFailure) {
    Editor(QOR_ZYR_PROBE);
    k.Eigenes(QStringLiteral("N1"), QStringLiteral("Dach"), QStringLiteral("Dach neu"));
    k.Eigenes(QStringLiteral("K1"), QStringLiteral("Dach"), QStringLiteral("Dach A Kopie"));
    Dialog("ZYR100", [&](TDlgBtAuswahlGesamt& d) {
        d.EigBtNeuanlegenClick();
        EXPECT_EQ(AktuellerCode(EigeneListe(d)), QStringLiteral("N1"));
        d.MmiEigBtKopierenClick(); // copies the picked N1
        EXPECT_EQ(AktuellerCode(EigeneListe(d)), QStringLiteral("K1"));
    });
    // The copy starts from N1 and not from 100, which shows that the handler reads the pick made
    // by the action before it.
    EXPECT_EQ(Probe(), (QStringList{QStringLiteral("_BtAnlegen;100;;Dach;0;0;0;T2"),
                                    QStringLiteral("_ShowDialog;N1;;Dach;0;0;0;T2"),
                                    QStringLiteral("_BtKopieren;N1;;Dach;0;0;0;T2"),
                                    QStringLiteral("_ShowDialog;K1;;Dach;0;0;0;T2")}));
    EXPECT_TRUE(hook.shown().isEmpty());

    ProbeLeeren();
    // Set but empty is not the same as unset: unset gives N1 and K1, empty makes creating and
    // copying fail.
    qputenv("ZYR_PROBE_NEU", "");
    qputenv("ZYR_PROBE_KOPIE", "");
    Dialog("ZYR100", [&](TDlgBtAuswahlGesamt& d) {
        d.EigBtNeuanlegenClick();
        d.MmiEigBtKopierenClick();
        EXPECT_EQ(AktuellerCode(EigeneListe(d)), QStringLiteral("100"));
    });
    EXPECT_EQ(Probe(), (QStringList{QStringLiteral("_BtAnlegen;100;;Dach;0;0;0;T2"),
                                    QStringLiteral("_BtKopieren;100;;Dach;0;0;0;T2")}));
    // The copy error ends with an exclamation mark here, but with a full stop when the copy is
    // made for editing.
    EXPECT_EQ(Meldungen(), (QStringList{QStringLiteral("Fehler: Fehler beim Anlegen."),
                                        QStringLiteral("Fehler: Fehler beim Kopieren!")}));
}

// No Editor() call, so the program folder holds no zyr.so. Each action still writes its opening
// and closing log lines, and only copying shows a box.
TEST_F(EigeneBauteileTest, WithoutTheEditorOnlyCopyingComplainsAndEveryActionIsLogged) {
    struct Fall {
        void (TDlgBtAuswahlGesamt::*aktion)();
        const char* name;
        // Whether the handler reloads the grid even though no editor could be called.
        bool neuGeladen;
    };
    const Fall faelle[] = {
        {&TDlgBtAuswahlGesamt::EigBtNeuanlegenClick, "Neu", false},
        {&TDlgBtAuswahlGesamt::MmiEigBtBearbeitenClick, "Bearbeiten", false},
        {&TDlgBtAuswahlGesamt::MmiEigBtAnzeigenClick, "Show", true},
        {&TDlgBtAuswahlGesamt::MmiEigBtDruckenClick, "Show", true},
        {&TDlgBtAuswahlGesamt::MmiEigBtKopierenClick, "Kopie", false},
        {&TDlgBtAuswahlGesamt::MmiEigBtLoeschenClick, "Löschen", true},
    };
    for (const Fall& f : faelle) {
        hook.clear();
        Dialog("ZYR200", [&](TDlgBtAuswahlGesamt& d) {
            k.Eigenes(QStringLiteral("110"), QStringLiteral("Dach"), QStringLiteral("Dach A2"));
            (d.*f.aktion)();
            EXPECT_EQ(GridCodes(EigeneListe(d)).contains(QStringLiteral("110")), f.neuGeladen) << f.name;
        });
        Loesche(QStringLiteral("110"));
        const QStringList log = LogTexte();
        // The log grows over the cases and "Show" occurs twice, so the last match is the current
        // one. The list search compares whole lines and therefore skips those beginning with
        // "Ende".
        const qsizetype iAufruf = log.lastIndexOf(QStringLiteral("Aufruf zyr.so aus Ostrel.so: ") + QString::fromUtf8(f.name));
        ASSERT_GE(iAufruf, 0) << f.name;
        // Two lines further on, because only the record's values stand between; the line "Start
        // der Methode" is absent when no method was started.
        EXPECT_EQ(log.indexOf(QStringLiteral("Ende Aufruf zyr.so aus Ostrel.so: ") + QString::fromUtf8(f.name), iAufruf),
                  iAufruf + 2)
            << f.name;
        const bool bKopie = std::strcmp(f.name, "Kopie") == 0;
        EXPECT_EQ(Meldungen(), bKopie ? QStringList{QStringLiteral("Fehler: Fehler beim Kopieren!")} : QStringList{})
            << f.name;
    }
    // The delete action ran on 200 as the last case and must not have touched the row.
    EXPECT_TRUE(Vorhanden(QStringLiteral("200")));
}

TEST_F(EigeneBauteileTest, AMissingExportIsReportedWithTheLoadersTextAndNothingIsCalled) {
    Editor(QOR_ZYR_PROBE_OHNE_SHOW);
    Dialog("ZYR100", [&](TDlgBtAuswahlGesamt& d) {
        d.MmiEigBtAnzeigenClick();
        d.EigBtNeuanlegenClick();
    });
    EXPECT_TRUE(Probe().isEmpty()) << Probe().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(hook.shown().size(), 2);
    for (const auto& m : hook.shown()) {
        EXPECT_EQ(m.caption, QStringLiteral("GetLastError"));
        EXPECT_EQ(m.icon, platform::Icon::Information);
        // The loader's text names the symbol it could not find, whichever action was clicked.
        EXPECT_TRUE(m.text.contains(QStringLiteral("_ShowDialog"))) << m.text.toStdString();
    }
}

// Without a digit the handler shows its hint and returns before the editor is called.
TEST_F(EigeneBauteileTest, RenovationPrintAsksForADigitFirst) {
    Editor(QOR_ZYR_PROBE);
    Dialog("ZYR100", [](TDlgBtAuswahlGesamt& d) { d.MmiEigBtSanDruckenClick(); });
    EXPECT_TRUE(Probe().isEmpty());
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis für Sanierung drucken"));
}

TEST_F(EigeneBauteileTest, RecordTextsAreCutToTheirFieldsAndAnOverlongCodeIsNeverHandedOver) {
    Editor(QOR_ZYR_PROBE);
    Dialog("ZYR100", [](TDlgBtAuswahlGesamt& d) { d.MmiEigBtAnzeigenClick(); }, {}, "qor_eigen",
           "Typologie mit zu langem Namen");
    // The typology is cut to 19 characters, "Typologie mit zu la", and the call still goes ahead.
    // For the code below, cutting is not acceptable.
    EXPECT_EQ(Probe(), QStringList{QStringLiteral("_ShowDialog;100;;Dach;1;0;0;Typologie mit zu la")});

    // A cut code could name another component: the action stops with a message.
    ProbeLeeren();
    // 20 digits, too long for the record's code field.
    const QString sLang = QStringLiteral("12345678901234567890");
    k.Eigenes(sLang, QStringLiteral("Dach"), QStringLiteral("Dach lang"));
    // The temporary string lives until the end of the whole statement, so the pointer from c_str()
    // stays valid throughout Dialog().
    Dialog(("ZYR" + sLang.toStdString()).c_str(), [&](TDlgBtAuswahlGesamt& d) {
        // A failing ASSERT leaves only this lambda, not the test. It also needs a lambda returning
        // void, as the scenarios do.
        ASSERT_EQ(AktuellerCode(EigeneListe(d)), sLang);
        d.MmiEigBtLoeschenClick();
    });
    EXPECT_TRUE(Probe().isEmpty());
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
    EXPECT_TRUE(Vorhanden(sLang));
}

// ---- "Manuell" ----------------------------------------------------------------------------------

TEST_F(EigeneBauteileTest, CreatingByHandStoresOriginMWithPictureAndLogsTwoLines) {
    QImage bild(800, 600, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    sBildDatei = k.ordner.file(QStringLiteral("foto.jpg"));
    ASSERT_TRUE(bild.save(sBildDatei, "JPG"));
    // Both kinds of quotation mark, to show that the text reaches the table unchanged.
    const QString sBeschreibung = QStringLiteral("Dach \"neu\" mit 'Gaube'");
    QString sNeu;
    Dialog(
        "ZYR100",
        [&](TDlgBtAuswahlGesamt& d) {
            d.mmiManAnlegenClick();
            sNeu = AktuellerCode(EigeneListe(d));
            EXPECT_TRUE(platform::isActivePage(FensterKind<QWidget>(d, "TsEigeneBauteile")));
        },
        [&](TDlgManErfassung& m) {
            TMEdit* pUWert = Kind<TMEdit>(m, "MedUwert");
            // isVisibleTo() tells whether the field would show once the dialog does, so the check
            // also holds if the dialog is not on screen inside the hook.
            EXPECT_FALSE(Kind<TMEdit>(m, "MedGwert")->isVisibleTo(&m));
            Kind<QPlainTextEdit>(m, "EdBeschreibung")->setPlainText(sBeschreibung);
            // Focus and selection first, so that the typed digits replace the present content
            // instead of being added to it.
            pUWert->setFocus();
            pUWert->selectAll();
            QTest::keyClicks(pUWert, QStringLiteral("0,24"));
            Kind<QLineEdit>(m, "EdQuelleUwert")->setText(QStringLiteral("Hersteller"));
            // Opens a file dialog, which the hook in Dialog() answers with foto.jpg.
            m.ImgImBauteilClick();
            m.bbtnUebernehmenClick();
            // The result set by accepting is passed on, so that the caller sees the entry as ended
            // in the regular way.
            return m.result();
        });
    EXPECT_TRUE(hook.shown().isEmpty()) << Meldungen().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(sNeu.size() >= 7 && sNeu.size() <= 14, true) << sNeu.toStdString();
    EXPECT_EQ(Wert(sNeu, QStringLiteral("Herkunft")), QStringLiteral("M"));
    EXPECT_EQ(Wert(sNeu, QStringLiteral("Beschreibung")), sBeschreibung);
    EXPECT_EQ(Wert(sNeu, QStringLiteral("KWert")), QStringLiteral("0,24"));
    EXPECT_EQ(Wert(sNeu, QStringLiteral("Bauteil")), QStringLiteral("Dach"));
    EXPECT_EQ(Wert(sNeu, QStringLiteral("Quelle")), QStringLiteral("Hersteller"));
    // Read separately because Wert() returns text and the picture is binary.
    platform::db::Statement st(QStringLiteral("qor_main"), QStringLiteral("SELECT Bauteilskizze FROM ZYR_Istb WHERE Code = :C"));
    st.bind(QStringLiteral(":C"), sNeu);
    st.exec();
    ASSERT_TRUE(st.next());
    // The 800 x 600 picture is scaled to a height of 190 with its proportions kept: 800 * 190 /
    // 600 = 253.3, stored as 253.
    EXPECT_EQ(QImage::fromData(st.value(0).toByteArray()).size(), QSize(253, 190));
    const QStringList log = LogTexte();
    const qsizetype iId = log.indexOf(QStringLiteral("Ostrel: SaveManBauteil ID: ") + sNeu);
    ASSERT_GE(iId, 0);
    EXPECT_EQ(log.value(iId + 1), QStringLiteral("Ostrel: SaveManBauteil OK: 0"));
    EXPECT_EQ(log.filter(QStringLiteral("SaveManBauteil")).size(), 2);

    // Cancelled: nothing stored, nothing logged.
    const QStringList vorher = Codes();
    // The first entry's lines are still in the log, so the count is compared instead of expecting
    // none.
    const qsizetype iLog = LogTexte().filter(QStringLiteral("SaveManBauteil")).size();
    Dialog("ZYR100", [](TDlgBtAuswahlGesamt& d) { d.mmiManAnlegenClick(); },
           [](TDlgManErfassung&) { return int(QDialog::Rejected); });
    EXPECT_EQ(Codes(), vorher);
    EXPECT_EQ(LogTexte().filter(QStringLiteral("SaveManBauteil")).size(), iLog);
}

// The edit dialog shows a component's U-value as the grid does, with the decimal comma, and a
// number typed with a point is shown with the comma too.
TEST_F(EigeneBauteileTest, EditDialogShowsNumbersWithTheDecimalCommaAsTheGridDoes) {
    platform::db::updateRows(QStringLiteral("qor_main"), Z::Tabelle, {{Z::KWert, 0.22}},
                             {{Z::Code, QStringLiteral("200")}});
    QString sImGrid;
    Dialog(
        "ZYR200",
        [&](TDlgBtAuswahlGesamt& d) {
            // Column 3 of the grid shows the U-value.
            sImGrid = EigeneListe(d)->cell(3, EigeneListe(d)->currentGridRow());
            d.MmiManuellBearbeitenClick();
        },
        [&](TDlgManErfassung& m) {
            TMEdit* pUWert = Kind<TMEdit>(m, "MedUwert");
            EXPECT_EQ(pUWert->text(), sImGrid);
            pUWert->setFocus();
            pUWert->selectAll();
            QTest::keyClicks(pUWert, QStringLiteral("0.3"));
            EXPECT_EQ(pUWert->text(), QStringLiteral("0,3"));
            // Calls the field's exit step directly. Only that step fills up to two decimals: "0,3"
            // while typing, "0,30" after leaving.
            pUWert->OnMyExitIntern();
            EXPECT_EQ(pUWert->text(), QStringLiteral("0,30"));
            m.bbtnUebernehmenClick();
            return m.result();
        });
    EXPECT_EQ(sImGrid, QStringLiteral("0,22"));
    // The number is stored, not the text, so the padding zero of "0,30" is gone when it is read
    // back.
    EXPECT_EQ(Wert(QStringLiteral("200"), QStringLiteral("KWert")), QStringLiteral("0,3"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(EigeneBauteileTest, EditingByHandAsksForACopyWhileInUse) {
    // Two values whose way into the copy is checked further down: the source appears in the entry,
    // the PDF in the copy's row.
    platform::db::updateRows(QStringLiteral("qor_main"), Z::Tabelle,
                             {{Z::Quelle, QStringLiteral("Messung")}, {Z::PDF, QStringLiteral("b.pdf")}},
                             {{Z::Code, QStringLiteral("200")}});
    // Not in use: edited in place.
    Dialog(
        "ZYR200", [](TDlgBtAuswahlGesamt& d) { d.MmiManuellBearbeitenClick(); },
        [](TDlgManErfassung& m) {
            EXPECT_EQ(Kind<QPlainTextEdit>(m, "EdBeschreibung")->toPlainText(),
                      QStringLiteral("Dach B von Hand"));
            EXPECT_EQ(Kind<TMEdit>(m, "MedUwert")->text(), QStringLiteral("0,90"));
            Kind<QPlainTextEdit>(m, "EdBeschreibung")->setPlainText(QStringLiteral("Dach B geändert"));
            m.bbtnUebernehmenClick();
            return m.result();
        });
    EXPECT_EQ(Wert(QStringLiteral("200"), QStringLiteral("Beschreibung")), QStringLiteral("Dach B geändert"));
    // The field showed "0,90", but accepting it unchanged leaves the stored 0.9 as it was.
    EXPECT_EQ(Wert(QStringLiteral("200"), QStringLiteral("KWert")), QStringLiteral("0,9"));
    EXPECT_TRUE(hook.shown().isEmpty());

    SetzeRefCount(QStringLiteral("200"), 3);
    const QStringList vorher = Codes();
    hook.answer(platform::Answer::No);
    // Passes no manual entry, so one opened despite the answer No would fail the test.
    Dialog("ZYR200", [](TDlgBtAuswahlGesamt& d) { d.MmiManuellBearbeitenClick(); });
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Frage zum Bauteil"));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Das ausgewählte Bauteil wird bereits verwendet und kann nicht verändert werden.\n\n"
                             "Soll jetzt eine Kopie angelegt werden, die Sie dann bearbeiten können?"));
    EXPECT_EQ(Codes(), vorher);

    // Yes: a copy with a new code opens for editing; the copied component stays untouched.
    hook.clear();
    hook.answer(platform::Answer::Yes);
    QString sKopie;
    Dialog(
        "ZYR200",
        [&](TDlgBtAuswahlGesamt& d) {
            d.MmiManuellBearbeitenClick();
            // Read after the handler returns, when the pick has moved from 200 to the copy.
            sKopie = AktuellerCode(EigeneListe(d));
        },
        [](TDlgManErfassung& m) {
            EXPECT_EQ(Kind<QPlainTextEdit>(m, "EdBeschreibung")->toPlainText(),
                      QStringLiteral("Dach B geändert"));
            EXPECT_EQ(Kind<QLineEdit>(m, "EdQuelleUwert")->text(), QStringLiteral("Messung"));
            Kind<QPlainTextEdit>(m, "EdBeschreibung")->setPlainText(QStringLiteral("Dach B Kopie"));
            m.bbtnUebernehmenClick();
            return m.result();
        });
    EXPECT_NE(sKopie, QStringLiteral("200"));
    EXPECT_EQ(Wert(sKopie, QStringLiteral("Beschreibung")), QStringLiteral("Dach B Kopie"));
    EXPECT_EQ(Wert(sKopie, QStringLiteral("PDF")), QStringLiteral("b.pdf"));
    EXPECT_EQ(Wert(sKopie, QStringLiteral("Herkunft")), QStringLiteral("M"));
    EXPECT_EQ(Wert(QStringLiteral("200"), QStringLiteral("Beschreibung")), QStringLiteral("Dach B geändert"));
    // Editing and copying write no log lines of their own.
    EXPECT_FALSE(LogTexte().join(QLatin1Char('|')).contains(QStringLiteral("SaveManBauteil")));
}

// Accepting a historical row turns its origin into "M". While in use the row itself stays as it
// is, and its copy loses the history mark, which puts it on the own tab.
TEST_F(EigeneBauteileTest, AHistoricalRowIsSavedAsManualAndItsCopyIsEditedOnTheOwnTab) {
    Dialog(
        "ZYR300",
        [](TDlgBtAuswahlGesamt& d) {
            // The start code of a historical component opens the dialog on the historical tab.
            ASSERT_TRUE(platform::isActivePage(FensterKind<QWidget>(d, "TsHistBauteile")));
            d.MmiManuellBearbeitenClick();
        },
        [](TDlgManErfassung& m) {
            EXPECT_EQ(Kind<QPlainTextEdit>(m, "EdBeschreibung")->toPlainText(), QStringLiteral("Dach C alt"));
            m.bbtnUebernehmenClick();
            return m.result();
        });
    EXPECT_EQ(Wert(QStringLiteral("300"), QStringLiteral("Herkunft")), QStringLiteral("M"));

    // In use: the historical row is copied, and the copy is edited on the own tab.
    SetzeRefCount(QStringLiteral("300"), 1);
    hook.answer(platform::Answer::Yes);
    QString sKopie;
    Dialog(
        "ZYR300",
        [&](TDlgBtAuswahlGesamt& d) {
            d.MmiManuellBearbeitenClick();
            // The handler has to change tabs itself; otherwise the copy's code could not be read
            // from the own grid in the next line.
            EXPECT_TRUE(platform::isActivePage(FensterKind<QWidget>(d, "TsEigeneBauteile")));
            sKopie = AktuellerCode(EigeneListe(d));
        },
        [](TDlgManErfassung& m) {
            EXPECT_EQ(Kind<QPlainTextEdit>(m, "EdBeschreibung")->toPlainText(), QStringLiteral("Dach C alt"));
            Kind<QPlainTextEdit>(m, "EdBeschreibung")->setPlainText(QStringLiteral("Dach C neu"));
            m.bbtnUebernehmenClick();
            return m.result();
        });
    EXPECT_EQ(iErfassungen, 2);
    EXPECT_EQ(Wert(sKopie, QStringLiteral("Beschreibung")), QStringLiteral("Dach C neu"));
    EXPECT_TRUE(Wert(sKopie, QStringLiteral("HistKz")).isEmpty());
    EXPECT_EQ(Wert(QStringLiteral("300"), QStringLiteral("Beschreibung")), QStringLiteral("Dach C alt"));
}

TEST_F(EigeneBauteileTest, ThePdfButtonOpensTheManualEntryOfManualRowsOnly) {
    k.ordner.writeFile(QStringLiteral("doku.pdf"), "%PDF-1.4\n");
    // Both rows get the same PDF, so only their origin can explain the different behaviour of the
    // button.
    for (const char* p : {"100", "200"})
        platform::db::updateRows(QStringLiteral("qor_main"), Z::Tabelle, {{Z::PDF, k.ordner.file(QStringLiteral("doku.pdf"))}},
                                 {{Z::Code, QString::fromLatin1(p)}});
    // A row of the component editor with a PDF: nothing happens.
    Dialog("ZYR100", [](TDlgBtAuswahlGesamt& d) {
        // The button is offered for the editor's row as well; it is the click that does nothing.
        EXPECT_FALSE(FensterKind<QToolButton>(d, "sbPdf")->isHidden());
        d.sbPdfClick();
    });
    EXPECT_EQ(iErfassungen, 0);
    EXPECT_TRUE(geoeffnet.isEmpty());

    // A manual row: the entry opens with the PDF shown before it.
    QStringList beimZeigen;
    Dialog("ZYR200", [](TDlgBtAuswahlGesamt& d) { d.sbPdfClick(); },
           [&](TDlgManErfassung&) {
               // A snapshot at the moment the entry opens. Checking geoeffnet only at the end
               // would not show that the PDF came first.
               beimZeigen = geoeffnet;
               return int(QDialog::Rejected);
           });
    EXPECT_EQ(iErfassungen, 1);
    EXPECT_EQ(beimZeigen, QStringList{k.ordner.file(QStringLiteral("doku.pdf"))});
}

// ---- "Manuell › Löschen" through the real component editor --------------------------------------

TEST_F(EigeneBauteileTest, ManualDeleteHidesAComponentInUseAndDeletesItOtherwise) {
    // The real editor is used here, so the use count comes from the envelope row and not from an
    // environment variable.
    Editor(QOR_ZYR);
    Huelle(QStringLiteral("ZYR200"));
    Dialog("ZYR200", [](TDlgBtAuswahlGesamt& d) {
        d.MmiManuellLoeschenClick();
        // Hidden means gone from the grid while the row stays in the table, as the checks after
        // the dialog show.
        EXPECT_FALSE(GridCodes(EigeneListe(d)).contains(QStringLiteral("200")));
    });
    EXPECT_EQ(Meldungen(), QStringList{QStringLiteral("Hinweis: Bauteil wurde ausgeblendet.")});
    EXPECT_TRUE(Vorhanden(QStringLiteral("200")));
    // The hidden row is told apart by a filled Text1, and its RefCount of 1 matches the single
    // envelope row.
    EXPECT_FALSE(Wert(QStringLiteral("200"), QStringLiteral("Text1")).isEmpty());
    EXPECT_EQ(Wert(QStringLiteral("200"), QStringLiteral("RefCount")), QStringLiteral("1"));

    hook.clear();
    // No envelope uses 400, so the same menu entry deletes the row instead of hiding it.
    k.Eigenes(QStringLiteral("400"), QStringLiteral("Dach"), QStringLiteral("Dach D"), {}, {}, {}, QStringLiteral("M"));
    Dialog("ZYR400", [](TDlgBtAuswahlGesamt& d) { d.MmiManuellLoeschenClick(); });
    EXPECT_EQ(Meldungen(), QStringList{QStringLiteral("Hinweis: Bauteil wurde gelöscht.")});
    EXPECT_FALSE(Vorhanden(QStringLiteral("400")));
}

TEST_F(EigeneBauteileTest, ABoxOfTheEditorStaysReadableAfterTheEditorIsUnloaded) {
    Editor(QOR_ZYR);
    Dialog("ZYR100", [&](TDlgBtAuswahlGesamt& d) {
        // Gone from the table since the grid was loaded: the editor says so in a box of its own.
        Loesche(QStringLiteral("100"));
        d.MmiEigBtAnzeigenClick();
    });
    // Looked at only after the dialog has closed and the editor is unloaded. The data of a
    // QStringLiteral lies inside the library that contains it, so a box text still pointing there
    // would be unreadable by now; the kept messages need their own copy.
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Das Bauteil \"100\" wurde nicht gefunden."));
}

} // namespace
