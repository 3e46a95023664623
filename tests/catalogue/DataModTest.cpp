// The catalogue data module on a real catalogue database: the filters of the grid loads, the
// own and historical components, the column upgrade, manual components and the connection.
#include "catalogue/Bauteilcodes.h"
#include "catalogue/TDaBauteile.h"
#include "catalogue/TDataMod.h"
#include "common/owncomponents/ZyrIstbSaetze.h"

#include "tests/catalogue/KatalogUmgebung.h"
#include "tests/common/DeutscheFormate.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The codes of a collection, in record order, with their display marks.
QStringList Codes(TDaBauteile& b) {
    // An empty collection fails at GotoFirstRecord and gives an empty list. The walk moves the
    // current record, so fields that tests read from b afterwards, such as sKennung or sQuelle,
    // belong to the last record visited.
    QStringList l;
    for (int r = b.GotoFirstRecord(); r == 0; r = b.GetNextStruct())
        l << b.sCode;
    return l;
}

class DataModTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The four roofs have the marks D, B_2015, Hess and both B_2015 and D; two doors have
        // marks that a search for D does not match. The descriptions start with a to d, so the
        // expected order D1, B1, BD follows them and not the codes, which would put B1 first.
        k.Typologie(QStringLiteral("D1"), QStringLiteral("Dach"), QStringLiteral("a Dach D"),
                    QStringLiteral("D"));
        k.Typologie(QStringLiteral("B1"), QStringLiteral("Dach"), QStringLiteral("b Dach B_2015"),
                    QStringLiteral("B_2015"));
        k.Typologie(QStringLiteral("H1"), QStringLiteral("Dach"), QStringLiteral("c Dach Hess"),
                    QStringLiteral("Hess"));
        k.Typologie(QStringLiteral("BD"), QStringLiteral("Dach"), QStringLiteral("d Dach B_2015 D"),
                    QStringLiteral("B_2015 D"));
        k.Typologie(QStringLiteral("T1"), QStringLiteral("Außentuer"), QStringLiteral("Tür Hess"),
                    QStringLiteral("Hess"));
        k.Typologie(QStringLiteral("T2"), QStringLiteral("Außentuer"), QStringLiteral("Tür Sac"),
                    QStringLiteral("Sac"));
        // The rows are in place before the module connects. A failed ASSERT in SetUp keeps the
        // test body from running on an unconnected module.
        ASSERT_EQ(dm.Connect(QStringLiteral("qor_main"), QStringLiteral("OstrelLog.log")), 0);
    }
    // Declared before dm, so the module is destroyed while its database environment still exists.
    KatalogUmgebung k;
    TDataMod dm;
    TDaBauteile b;
};

TEST_F(DataModTest, TypologyLoadKeepsRowsByMarkDoorsAlwaysAndCodesWhateverTheirMark) {
    struct Fall {
        const char* bauteil;
        const char* typologie;
        const char* code;
        QStringList erwartet;
    };
    // For "Dach" with "D", D1 matches by its mark, B1 as an announcement and BD by both, while H1
    // has neither. With an empty typology only the two rows marked B_2015 are left.
    const Fall faelle[] = {
        {"Dach", "D", "", {"D1", "B1", "BD"}}, // "Hess" is not the typology
        {"Dach", "", "", {"B1", "BD"}},        // an empty typology keeps the announcement only
        {"Dach", "Hess", "", {"B1", "H1", "BD"}},
        {"Außentuer", "D", "", {"T1", "T2"}}, // every door, whatever its mark
        {"Dach", "D", "H1", {"H1"}},          // a code lists its row whatever the mark
        {"Fenster", "D", "", {}},
    };
    for (const Fall& f : faelle) {
        // One collection serves all cases, so it is reset before each query. The Load calls in the
        // later tests run on a filled b without this and are still expected to list only their own
        // rows.
        b.Reset();
        const int r = dm.QueryBauteile(QStringLiteral("Ist_baut.db"), QString::fromUtf8(f.bauteil), b,
                                       QString::fromUtf8(f.typologie), -1, QString::fromUtf8(f.code));
        // An empty hit is reported as -1 here, whereas LoadTypBauteile returns 0 for an empty list
        // in the test of the shipped catalogue.
        EXPECT_EQ(r, f.erwartet.isEmpty() ? -1 : 0) << f.bauteil << "/" << f.typologie;
        EXPECT_EQ(Codes(b), f.erwartet) << f.bauteil << "/" << f.typologie << "/" << f.code;
    }
}

// Marks are found by containment, so the order of the checks decides: "B_2015 D" also contains B
// and D but must give the text for B_2015, and "Hess D" gives that for D, not for Hess. The search
// is case-sensitive, as "d" shows, and an own component has no text whatever its mark.
TEST(Kennung, DisplayTextFollowsTheFirstContainedMark) {
    const struct {
        const char* kennung;
        bool eigene;
        const char* anzeige;
    } faelle[] = {
        {"B_2015 D", false, "Bekanntmachung"},
        {"B", false, "Bekanntmachung(alt)"},
        {"Hess D", false, "Deutschland"},
        {"Hess", false, "Hessen"},
        {"Sac", false, "Sachsen"},
        {"d", false, ""},
        {"B_2015", true, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(KennungAnzeige(QString::fromUtf8(f.kennung), f.eigene), QString::fromUtf8(f.anzeige))
            << f.kennung;
}

// The prefix counts only at the start of a code. Exactly one is taken off: ZYRZYR1 becomes ZYR1,
// so a stored code that itself begins with ZYR survives, and a code without the prefix comes back
// unchanged.
TEST(Bauteilcodes, OwnCodesBeginWithZyr) {
    EXPECT_TRUE(IstEigenerCode(QStringLiteral("ZYR4711")));
    EXPECT_FALSE(IstEigenerCode(QStringLiteral("DE.ZYR")));
    EXPECT_FALSE(IstEigenerCode(QString()));
    EXPECT_EQ(OhneZyrPraefix(QStringLiteral("ZYRZYR1")), QStringLiteral("ZYR1"));
    EXPECT_EQ(OhneZyrPraefix(QStringLiteral("DE.1")), QStringLiteral("DE.1"));
}

TEST_F(DataModTest, OwnAndHistoricalTabsSplitByMarkAndNeverListText1Rows) {
    // E1 is current, E2 carries the historical mark H1, and E3 has a value in the further field
    // that keeps it out of both lists. E4 starts like E1 and gets its NULL mark by the update
    // below.
    k.Eigenes(QStringLiteral("E1"), QStringLiteral("Dach"), QStringLiteral("eigen"));
    k.Eigenes(QStringLiteral("E2"), QStringLiteral("Dach"), QStringLiteral("alt"), QStringLiteral("H1"));
    k.Eigenes(QStringLiteral("E3"), QStringLiteral("Dach"), QStringLiteral("ausgeblendet"), QString(),
              QStringLiteral("x"));
    k.Eigenes(QStringLiteral("E4"), QStringLiteral("Dach"), QStringLiteral("ohne Kennzeichen"));
    // A row of an older table whose mark column was added later holds NULL: a current component.
    platform::db::Statement(QStringLiteral("qor_main"),
                            QStringLiteral("UPDATE ZYR_Istb SET HistKz = NULL WHERE Code = 'E4'"))
        .exec();

    EXPECT_EQ(dm.LoadEigeneBauteile(0, QStringLiteral("Dach"), b, QStringLiteral("D")), 0);
    // E4 must be listed beside E1. In SQL a comparison of NULL with an empty text is not true, so
    // a filter that only compares would lose the row.
    EXPECT_EQ(Codes(b), (QStringList{QStringLiteral("E1"), QStringLiteral("E4")}));
    EXPECT_EQ(dm.LoadHistBauteile(QStringLiteral("Dach"), b, QStringLiteral("D")), 0);
    EXPECT_EQ(Codes(b), QStringList{QStringLiteral("E2")});
    // Own and historical components show no typology text, as KennungAnzeige gives none for them.
    EXPECT_TRUE(b.sKennung.isEmpty());
    EXPECT_EQ(dm.CheckZYR_Istb4HistBt(), 1);
    EXPECT_EQ(dm.CheckZYR_Istb4HistKz(QStringLiteral("H1")), 1);
    // This check takes the code with its ZYR prefix, although the table holds plain E2. An unknown
    // code counts as not historical.
    EXPECT_TRUE(dm.IsZyrBauteilHistorisch(QStringLiteral("ZYRE2")));
    EXPECT_FALSE(dm.IsZyrBauteilHistorisch(QStringLiteral("ZYRE1")));
    EXPECT_FALSE(dm.IsZyrBauteilHistorisch(QStringLiteral("ZYRnicht da")));
}

TEST_F(DataModTest, RowsWithNullNumbersLoadAsZeroAndKeepTheirPictureBytes) {
    // The two empty variants store NULL in the number columns. The picture bytes are deliberately
    // no image: loading must hand them on undecoded, and only a later display has to read them as
    // a picture.
    k.Typologie(QStringLiteral("N1"), QStringLiteral("Fenster"), QStringLiteral("ohne Werte"),
                QStringLiteral("D"), QVariant(), QVariant(), QByteArray("kein Bild"));
    EXPECT_EQ(dm.LoadTypBauteile(0, QStringLiteral("Fenster"), b, QStringLiteral("D")), 0);
    // The fields of b hold a record's values only once the collection stands on it, hence the move
    // before the reads.
    ASSERT_EQ(b.GotoFirstRecord(), 0);
    EXPECT_EQ(b.dKWert, 0);
    EXPECT_EQ(b.dGWert, 0);
    EXPECT_EQ(b.Bild(b.pBauteilskizze), QByteArray("kein Bild"));
}

TEST_F(DataModTest, SavesManualComponentsWithCommaNumbersAndQuotesIntact) {
    const QByteArray bild("PNG-Bytes");
    // The first argument tells a new component (true) from an edit (false). Quotes and a semicolon
    // in the description must arrive unchanged, and "1,25" must be stored as the number 1.25, not
    // as text.
    ASSERT_EQ(dm.SaveManBauteil(true, QStringLiteral("M1"), QStringLiteral("Fenster"),
                                QStringLiteral("Fenster \"alt\"; Holz"), QStringLiteral("1,25"),
                                QStringLiteral("0,6"), QStringLiteral("1970"), QStringLiteral("Messung"),
                                QString(), &bild, QString(), QStringLiteral("M")),
              0);
    platform::db::Statement st(
        QStringLiteral("qor_main"),
        QStringLiteral(
            "SELECT Beschreibung, KWert, GWert, Bauteilskizze, Herkunft FROM ZYR_Istb WHERE Code = 'M1'"));
    st.exec();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.text(0), QStringLiteral("Fenster \"alt\"; Holz"));
    EXPECT_DOUBLE_EQ(st.number(1), 1.25);
    EXPECT_DOUBLE_EQ(st.number(2), 0.6);
    EXPECT_EQ(st.value(3).toByteArray(), bild);
    EXPECT_EQ(st.text(4), QStringLiteral("M"));
    // Ends the read before the same table is written; the prepared statement is run again after
    // the edit to see the new values.
    st.finish();

    // An edit keeps the code and, without a new picture, the stored one.
    ASSERT_EQ(dm.SaveManBauteil(false, QStringLiteral("M1"), QStringLiteral("Fenster"), QStringLiteral("neu"),
                                QStringLiteral("0.9"), QString(), QString(), QString(), QString(), nullptr,
                                QString(), QStringLiteral("M")),
              0);
    st.exec();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.text(0), QStringLiteral("neu"));
    // The edit passed "0.9" with a point, so both decimal signs are accepted.
    EXPECT_DOUBLE_EQ(st.number(1), 0.9);
    EXPECT_EQ(st.value(3).toByteArray(), bild);
    st.finish();

    // Editing a component that is not there changes nothing and says so.
    EXPECT_EQ(dm.SaveManBauteil(false, QStringLiteral("fehlt"), QStringLiteral("Fenster"),
                                QStringLiteral("x"), QStringLiteral("1"), QString(), QString(), QString(),
                                QString(), &bild, QString(), QStringLiteral("M")),
              -1);
}

TEST_F(DataModTest, RefusesAManualValueThatIsNoNumberAndStoresNothing) {
    // The hook takes the message boxes that would otherwise wait for a user, and keeps them for
    // the checks.
    platform::MessageHook hook;
    EXPECT_EQ(dm.SaveManBauteil(true, QStringLiteral("M2"), QStringLiteral("Dach"), QStringLiteral("x"),
                                QStringLiteral("1,2,3"), QString(), QString(), QString(), QString(), nullptr,
                                QString(), QStringLiteral("M")),
              -1);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
    // SetUp adds typology rows only, so neither check may find anything of the refused component.
    EXPECT_EQ(dm.GetRefCount(QStringLiteral("M2")), 0);
    EXPECT_EQ(dm.CheckZYR_Istb4HistKz(QString()), 0);
}

TEST_F(DataModTest, ANewComponentUnderATakenCodeIsRefusedAndTheStoredOneStays) {
    k.Eigenes(QStringLiteral("M3"), QStringLiteral("Dach"), QStringLiteral("vorhanden"));
    // Returns the description of every row with the code M3, so a second row under that code would
    // show as well as an overwritten text.
    const auto beschreibungen = [] {
        QStringList l;
        platform::db::Statement st(QStringLiteral("qor_main"),
                                   QStringLiteral("SELECT Beschreibung FROM ZYR_Istb WHERE Code = 'M3'"));
        for (st.exec(); st.next();)
            l << st.text(0);
        return l;
    };
    platform::MessageHook hook;
    EXPECT_EQ(dm.SaveManBauteil(true, QStringLiteral("M3"), QStringLiteral("Fenster"), QStringLiteral("neu"),
                                QStringLiteral("1,1"), QString(), QString(), QString(), QString(), nullptr,
                                QString(), QStringLiteral("M")),
              -1);
    // Two boxes in a fixed order: first that saving failed, then the reason with the code.
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Das Bauteil konnte nicht gespeichert werden."));
    EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("Der Code M3 ist schon vergeben."));
    EXPECT_EQ(beschreibungen(), QStringList{QStringLiteral("vorhanden")});

    // The historical import and the own-component editor insert by the same rule.
    TEigeneBauteileEinfueger einfueger(QStringLiteral("qor_main"));
    TZYR_IstbZeile z;
    z.sCode = QStringLiteral("M3");
    z.sBeschreibung = QStringLiteral("importiert");
    // The two ways of inserting differ in how they refuse the same row: FuegeEin returns false,
    // FuegeEigenesBauteilEin throws. A caller has to handle the one it uses.
    EXPECT_FALSE(einfueger.FuegeEin(z));
    EXPECT_THROW(FuegeEigenesBauteilEin(QStringLiteral("qor_main"), z), platform::db::DbError);
    EXPECT_EQ(beschreibungen(), QStringList{QStringLiteral("vorhanden")});
    // Only the code changes, so the refusals above came from the taken code. The inserter must
    // also stay usable after a refusal.
    z.sCode = QStringLiteral("M4");
    EXPECT_TRUE(einfueger.FuegeEin(z));
    EXPECT_TRUE(EigenerCodeVorhanden(QStringLiteral("qor_main"), QStringLiteral("M4")));
}

TEST_F(DataModTest, RefCountOfARowAndOfNone) {
    k.Eigenes(QStringLiteral("R1"), QStringLiteral("Dach"), QStringLiteral("benutzt"));
    platform::db::Statement(QStringLiteral("qor_main"),
                            QStringLiteral("UPDATE ZYR_Istb SET RefCount = 3 WHERE Code = 'R1'"))
        .exec();
    EXPECT_EQ(dm.GetRefCount(QStringLiteral("R1")), 3);
    // A code without a row gives 0 and no error, so 0 alone does not tell an unused component from
    // an absent one.
    EXPECT_EQ(dm.GetRefCount(QStringLiteral("fehlt")), 0);
}

// Runs without the fixture, because its SetUp would connect before the column is dropped, and
// Connect is the step that adds it.
TEST(DataModUpgrade, AddsOnlyTheMissingMarkColumnAndKeepsTheRows) {
    KatalogUmgebung k;
    // An older own-component table: the four other new columns are there, HistKz is not.
    platform::db::Statement(QStringLiteral("qor_main"),
                            QStringLiteral("ALTER TABLE ZYR_Istb DROP COLUMN HistKz"))
        .exec();
    platform::db::Statement(
        QStringLiteral("qor_main"),
        QStringLiteral(
            "INSERT INTO ZYR_Istb (Code, Bauteil, Beschreibung, Quelle) VALUES ('A', 'Dach', 'alt', 'Q')"))
        .exec();
    // Makes sure that the old state really exists; otherwise the check after Connect would prove
    // nothing.
    ASSERT_FALSE(platform::db::columnExists(QStringLiteral("qor_main"), QStringLiteral("ZYR_Istb"),
                                            QStringLiteral("HistKz")));
    // The count from before Connect: one more afterwards means that only HistKz was added and the
    // columns already there were not touched.
    const int iSpalten =
        int(platform::db::columnNames(QStringLiteral("qor_main"), QStringLiteral("ZYR_Istb")).size());

    TDataMod dm;
    ASSERT_EQ(dm.Connect(QStringLiteral("qor_main"), QStringLiteral("OstrelLog.log")), 0);
    EXPECT_TRUE(platform::db::columnExists(QStringLiteral("qor_main"), QStringLiteral("ZYR_Istb"),
                                           QStringLiteral("HistKz")));
    EXPECT_EQ(platform::db::columnNames(QStringLiteral("qor_main"), QStringLiteral("ZYR_Istb")).size(),
              iSpalten + 1);
    TDaBauteile b;
    // The row from before the upgrade has to count as a current component, whatever the new column
    // holds for it.
    EXPECT_EQ(dm.LoadEigeneBauteile(0, QStringLiteral("Dach"), b, QString()), 0);
    EXPECT_EQ(Codes(b), QStringList{QStringLiteral("A")});
    // Codes has left b on the only record, so this is the source of row A, kept through the
    // upgrade.
    EXPECT_EQ(b.sQuelle, QStringLiteral("Q"));
}

TEST(DataModConnect, AnUnknownAliasIsReportedAndCreatesNoDatabase) {
    KatalogUmgebung k;
    // Two kinds of unusable alias are tried: "gibtsnicht" is never declared, while "leer" is
    // declared on a folder that exists but holds no database.
    platform::db::declareAlias(QStringLiteral("leer"), k.ordner.file(QStringLiteral("leer")));
    QDir(k.ordner.path()).mkdir(QStringLiteral("leer"));
    for (const QString& sAlias : {QStringLiteral("gibtsnicht"), QStringLiteral("leer")}) {
        platform::MessageHook hook;
        TDataMod dm;
        EXPECT_EQ(dm.Connect(sAlias, QStringLiteral("OstrelLog.log")), -1);
        ASSERT_EQ(hook.shown().size(), 1) << sAlias.toStdString();
        EXPECT_EQ(hook.shown().at(0).text,
                  QStringLiteral("Funktion Main-Connect fehlgeschlagen. Alias: ") + sAlias);
        // After a failed Connect the module stays callable: a load throws, but CheckImportOrdner
        // answers with an empty text.
        TDaBauteile b;
        EXPECT_THROW(dm.LoadTypBauteile(0, QStringLiteral("Dach"), b, QStringLiteral("D")),
                     platform::db::DbError);
        EXPECT_EQ(dm.CheckImportOrdner(), QString());
    }
    // Opening a database file can create it. The folder must still be empty after both the failed
    // connection and the attempted load.
    EXPECT_TRUE(QDir(k.ordner.file(QStringLiteral("leer"))).isEmpty());
}

TEST(DataModLaden, ShippedCatalogueListsItsTypologyRowsForEveryType) {
    KatalogUmgebung k(TempProgramFolder::Databases::WithMasterData);
    TDataMod dm;
    ASSERT_EQ(dm.Connect(QStringLiteral("qor_main"), QStringLiteral("OstrelLog.log")), 0);
    TDaBauteile b;
    EXPECT_EQ(dm.LoadTypBauteile(0, QStringLiteral("Außenwand"), b, QStringLiteral("D")), 0);
    // The number belongs to the shipped data and has to be adjusted when the catalogue's outer
    // walls marked for this typology change.
    EXPECT_EQ(Codes(b).size(), 78);
    EXPECT_EQ(b.sKennung, QStringLiteral("Deutschland"));
    // The shipped typology holds no announcement rows: without a typology nothing is listed.
    EXPECT_EQ(dm.LoadTypBauteile(0, QStringLiteral("Außenwand"), b, QString()), 0);
    EXPECT_TRUE(Codes(b).isEmpty());
    // Renovation measures of the shipped catalogue.
    EXPECT_EQ(dm.LoadTypBauteile(1, QStringLiteral("Fenster"), b, QStringLiteral("D")), 0);
    EXPECT_FALSE(Codes(b).isEmpty());
}

} // namespace
