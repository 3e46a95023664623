/*
 * Checks how the settings file Qor_P.ini is read, filled with defaults, limited and rewritten
 * through TQorEinstellungen. Several tests write lines into a temporary program folder, call the
 * static reader or writer, and then compare the returned struct or the lines left in the file. The
 * folder object has to exist before the first call, because the static functions are given no
 * path. Other tests work on an object's lines in memory or on the whole-number parser alone. The
 * last test stands outside the fixture because it needs two folders set up differently.
 */
#include "common/TQorEinstellungen.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/TempProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString Text(const char* s) {
    return QString::fromUtf8(s);
}

// Empty parts are skipped so that the line break at the end of the file adds no empty entry. A
// carriage return would stay on its entry and make the comparison fail.
QStringList Zeilen(const TempProgramFolder& tmp) {
    return QString::fromUtf8(tmp.readFile(QStringLiteral("Qor_P.ini")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class QorEinstellungenTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test; the tests that expect no settings file at
    // the start depend on this.
    TempProgramFolder tmp;
    DeutscheFormate formate;
};

TEST_F(QorEinstellungenTest, WithoutAFileTheDefaultFileIsWrittenAndTheDefaultsApply) {
    // The read itself creates the file, so it must come before the lines are compared. bGelesen is
    // still false after it: the values returned are the defaults, not something read.
    const TEditorEinstellungen e = TQorEinstellungen::LeseEditorEinstellungen();
    EXPECT_FALSE(e.bGelesen);
    EXPECT_DOUBLE_EQ(e.dRMax, 1.0);
    EXPECT_DOUBLE_EQ(e.dAWert, 0.2);
    EXPECT_DOUBLE_EQ(e.dVorgabeMassenStromV, 2.0);
    EXPECT_DOUBLE_EQ(e.dFlaechenfaktor, 1.25);
    EXPECT_EQ(e.iLog, 0);
    EXPECT_EQ(e.iVorlaufMinTemp, 40);
    EXPECT_EQ(e.iVorgabeSpreizung, 15);
    EXPECT_TRUE(e.sAliasBauteile.isEmpty());
    EXPECT_EQ(Zeilen(tmp), (QStringList{
                               QStringLiteral("QOR-Anwenderspezifische Einstellungen"),
                               QStringLiteral("RWert=1,0"),
                               QStringLiteral("AWert=0,2"),
                               QStringLiteral("Typologie=D"),
                               QStringLiteral("Log=0"),
                               QStringLiteral("Flaechenfaktor=1,25"),
                               QStringLiteral("VorgabeMassenStromV=2,0"),
                               QStringLiteral("VorlaufMinTemp=40"),
                               QStringLiteral("VorgabeSpreizung=15"),
                           }));
}

// One setting line below the header; every other value keeps its default unless the case names it.
TEST_F(QorEinstellungenTest, ValuesAreReadWithTheirDefaultsAndLimits) {
    struct Fall {
        const char* zeilen;
        // A full set of expected values, so a case also fails when its line disturbs a setting it
        // does not name.
        double dRMax, dAWert, dMassenstrom, dFlaeche;
        int iLog, iVorlaufMin, iSpreizung;
        const char* warum;
    };
    // Values out of range are treated in two ways. Some fall back to the default: RWert=0,05 gives
    // 1.0, VorgabeSpreizung=0 gives 15. Others are moved to the nearest limit: VorlaufMinTemp=10
    // gives 20 and 60 gives 50, VorgabeSpreizung=25 gives 20, VorgabeMassenStromV=12 gives 10. So
    // one setting can use both ways, one at each end of its range.
    const Fall faelle[] = {
        {"Flaechenfaktor=1,25", 1.0, 0.2, 2.0, 1.25, 0, 40, 15,
         "an empty value reads as 0 and falls to the default"},
        {"RWert=0,05\nFlaechenfaktor=1", 1.0, 0.2, 2.0, 1.0, 0, 40, 15, "RWert below 0.1"},
        {"RWert=0,1", 0.1, 0.2, 2.0, 1.25, 0, 40, 15, "0.1 itself is kept"},
        {"RWert=1.234", 1.23, 0.2, 2.0, 1.25, 0, 40, 15, "a point as separator, 2 decimals"},
        {"RWert=1,234", 1.23, 0.2, 2.0, 1.25, 0, 40, 15, "a comma as separator, 2 decimals"},
        {"rwert=2,5", 2.5, 0.2, 2.0, 1.25, 0, 40, 15, "names match without regard to case"},
        {"RWert=2\nRWert=3", 2.0, 0.2, 2.0, 1.25, 0, 40, 15, "the first line of a name wins"},
        {"AWert=0,04", 1.0, 0.2, 2.0, 1.25, 0, 40, 15, "AWert below 0.05"},
        {"AWert=0,3", 1.0, 0.3, 2.0, 1.25, 0, 40, 15, ""},
        {"VorgabeMassenStromV=12", 1.0, 0.2, 10.0, 1.25, 0, 40, 15, "above 10"},
        {"VorgabeMassenStromV=-1", 1.0, 0.2, 2.0, 1.25, 0, 40, 15, "not above 0"},
        {"VorgabeMassenStromV=3,5", 1.0, 0.2, 3.5, 1.25, 0, 40, 15, ""},
        {"Log=1   \t", 1.0, 0.2, 2.0, 1.25, 1, 40, 15, "trailing blanks and tabs are removed"},
        {"Log=ja", 1.0, 0.2, 2.0, 1.25, 0, 40, 15, "not a whole number"},
        {"VorlaufMinTemp=10", 1.0, 0.2, 2.0, 1.25, 0, 20, 15, "below 20"},
        {"VorlaufMinTemp=60", 1.0, 0.2, 2.0, 1.25, 0, 50, 15, "above 50"},
        {"VorlaufMinTemp=abc", 1.0, 0.2, 2.0, 1.25, 0, 40, 15, "not a whole number"},
        {"VorlaufMinTemp=45", 1.0, 0.2, 2.0, 1.25, 0, 45, 15, ""},
        {"VorgabeSpreizung=0", 1.0, 0.2, 2.0, 1.25, 0, 40, 15, "below 1"},
        {"VorgabeSpreizung=25", 1.0, 0.2, 2.0, 1.25, 0, 40, 20, "above 20"},
        {"VorgabeSpreizung=10", 1.0, 0.2, 2.0, 1.25, 0, 40, 10, ""},
        {"VorgabeSpreizung=1,5", 1.0, 0.2, 2.0, 1.25, 0, 40, 15, "not a whole number"},
        {"Flaechenfaktor=1,5", 1.0, 0.2, 2.0, 1.5, 0, 40, 15, ""},
        {"RWert=1", 1.0, 0.2, 2.0, 1.25, 0, 40, 15, "no Flaechenfaktor: 1.25, not 0"},
        {"Flaechenfaktor=0", 1.0, 0.2, 2.0, 1.25, 0, 40, 15, "0 would zero every generated area"},
        {"Flaechenfaktor=-2", 1.0, 0.2, 2.0, 1.25, 0, 40, 15, "not above 0"},
        {"Flaechenfaktor=viel", 1.0, 0.2, 2.0, 1.25, 0, 40, 15, "not a number"},
    };
    for (const Fall& f : faelle) {
        // Starts from a std::string because two plain C strings cannot be joined with +.
        SCOPED_TRACE(std::string(f.zeilen) + " / " + f.warum);
        // Replaces the file of the case before. The reader has to look at the file on every call,
        // as values kept from an earlier case would fail here.
        tmp.writeFile(QStringLiteral("Qor_P.ini"),
                      QByteArray("QOR-Anwenderspezifische Einstellungen\n") + f.zeilen + "\n");
        const TEditorEinstellungen e = TQorEinstellungen::LeseEditorEinstellungen();
        EXPECT_TRUE(e.bGelesen);
        EXPECT_DOUBLE_EQ(e.dRMax, f.dRMax);
        EXPECT_DOUBLE_EQ(e.dAWert, f.dAWert);
        EXPECT_DOUBLE_EQ(e.dVorgabeMassenStromV, f.dMassenstrom);
        EXPECT_DOUBLE_EQ(e.dFlaechenfaktor, f.dFlaeche);
        EXPECT_EQ(e.iLog, f.iLog);
        EXPECT_EQ(e.iVorlaufMinTemp, f.iVorlaufMin);
        EXPECT_EQ(e.iVorgabeSpreizung, f.iSpreizung);
    }
}

TEST_F(QorEinstellungenTest, TextsAndFlagsAreTakenAsTheyStand) {
    // The lines end in CR LF, and the blank before the first of these ends must go too, so "55 "
    // arrives as "55". A flag is set by "1"; "ja" leaves bShowPanelMode false. The key ZYR fills
    // sAliasBauteile.
    tmp.writeFile(QStringLiteral("Qor_P.ini"),
                  "Kopf\r\nWunschVL=55 \r\nShowCADImport=1\r\nShowPanelMode=ja\r\n"
                  "ShowTabBilder=1\r\nDialogHKAuswahlSichtbar=0\r\nZYR=qor_main\r\n");
    const TEditorEinstellungen e = TQorEinstellungen::LeseEditorEinstellungen();
    EXPECT_EQ(e.sWunschVL, QStringLiteral("55"));
    EXPECT_TRUE(e.bShowCADImport);
    EXPECT_FALSE(e.bShowPanelMode);
    EXPECT_TRUE(e.bShowTabBilder);
    EXPECT_FALSE(e.bDialogHKAuswahlSichtbar);
    EXPECT_EQ(e.sAliasBauteile, QStringLiteral("qor_main"));
}

TEST_F(QorEinstellungenTest, AFileOfAnotherProgramInWindows1252IsRead) {
    // The name differs from Qor_P.ini in case, so on a case-sensitive file system the file must be
    // searched for, not just opened. The single byte B0 is the degree sign in Windows-1252 but is
    // not valid UTF-8, so decoding as UTF-8 alone would lose it.
    tmp.writeFile(QStringLiteral("QOR_P.INI"), QByteArray("Kopf\r\nWunschVL=55\xB0\r\n"));
    EXPECT_EQ(TQorEinstellungen::LeseEditorEinstellungen().sWunschVL, Text("55°"));
}

TEST_F(QorEinstellungenTest, WritingOneKeyKeepsForeignKeysAndTheOrder) {
    tmp.writeFile(
        QStringLiteral("Qor_P.ini"),
        "QOR-Anwenderspezifische Einstellungen\nProjektID=12345678901234\nTypologie=D\nmaxlwr=7\nZYR=\n");
    // No line has this name yet, so it is added at the end, after the empty ZYR line.
    TQorEinstellungen::SpeichereWert(QStringLiteral("WunschVL"), QStringLiteral("60"));
    // Finds maxlwr despite the different case and changes its value in place: the line keeps its
    // position and its spelling. The second call must also keep the line the first one added.
    TQorEinstellungen::SpeichereWert(QStringLiteral("MaxLWR"), QStringLiteral("12"));
    EXPECT_EQ(Zeilen(tmp), (QStringList{
                               QStringLiteral("QOR-Anwenderspezifische Einstellungen"),
                               QStringLiteral("ProjektID=12345678901234"),
                               QStringLiteral("Typologie=D"),
                               QStringLiteral("maxlwr=12"),
                               QStringLiteral("ZYR="),
                               QStringLiteral("WunschVL=60"),
                           }));
}

TEST_F(QorEinstellungenTest, WritingOneKeyWithoutAFileWritesThatKeyAlone) {
    // Unlike reading, writing into a folder without the file adds neither the header nor the
    // defaults.
    TQorEinstellungen::SpeichereWert(QStringLiteral("WunschVL"), QStringLiteral("60"));
    EXPECT_EQ(Zeilen(tmp), QStringList{QStringLiteral("WunschVL=60")});
}

TEST_F(QorEinstellungenTest, ValueIsEverythingAfterTheFirstEqualsSign) {
    TQorEinstellungen ini(tmp.file(QStringLiteral("x.ini")));
    // Zeilen() gives access to the object's own lines, so the calls below work on this list
    // without a file having been written.
    ini.Zeilen() = {QStringLiteral("Kopf ohne Gleichheitszeichen"), QStringLiteral("A=b=c"),
                    QStringLiteral("B="), QStringLiteral(" d = von Hand ")};
    EXPECT_EQ(ini.Wert(QStringLiteral("A")), QStringLiteral("b=c"));
    EXPECT_EQ(ini.Wert(QStringLiteral("B")), QString());
    // A name typed with blanks around it is found; its value keeps them.
    EXPECT_EQ(ini.Wert(QStringLiteral("D")), QStringLiteral(" von Hand "));
    // What stands left of the equals sign is kept as typed, blanks included; what follows it is
    // replaced, so the blanks around the old value go.
    ini.SetzeWert(QStringLiteral("D"), QStringLiteral("neu"));
    EXPECT_EQ(ini.Zeilen().last(), QStringLiteral(" d =neu"));
    ini.EntferneWert(QStringLiteral("d"));
    // Removing a name that is not there changes nothing.
    ini.EntferneWert(QStringLiteral("C"));
    EXPECT_EQ(ini.Zeilen(), (QStringList{QStringLiteral("Kopf ohne Gleichheitszeichen"),
                                         QStringLiteral("A=b=c"), QStringLiteral("B=")}));
    // A line without an equals sign has no name, so even its full text finds no value.
    EXPECT_EQ(ini.Wert(QStringLiteral("Kopf ohne Gleichheitszeichen")), QString());
    EXPECT_EQ(ini.Wert(QStringLiteral("C")), QString());
}

TEST_F(QorEinstellungenTest, WholeNumbers) {
    struct Fall {
        const char* text;
        int erwartet;
    };
    // The fallback 99 differs from each number the readable texts give, so it shows which texts
    // were refused. A leading blank or plus sign is accepted. 99999999999 does not fit into a
    // 32-bit int and gives the fallback instead of a cut-off number.
    const Fall faelle[] = {{"12", 12},  {"-3", -3}, {"+4", 4}, {" 7", 7},          {"", 99},
                           {"1,0", 99}, {"x1", 99}, {"-", 99}, {"99999999999", 99}};
    for (const Fall& f : faelle)
        EXPECT_EQ(TQorEinstellungen::GanzeZahl(QString::fromUtf8(f.text), 99), f.erwartet) << f.text;
}

} // namespace

TEST(QorEinstellungen, TablePasswordComesFromTheShippedDatabaseSettings) {
    {
        // The inner block ends this folder's life before the next one is built, so the two never
        // exist together. Without the databases the password is empty and the call does not fail.
        TempProgramFolder tmp;
        EXPECT_TRUE(TQorEinstellungen::TabellenPasswort().isEmpty());
    }
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    EXPECT_EQ(TQorEinstellungen::TabellenPasswort(), QStringLiteral("Malvek5"));
}
