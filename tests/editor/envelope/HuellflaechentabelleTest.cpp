// The envelope editor's table accesses on a real project database: the start-up steps, the room's
// rows with the loader's conversions, the catalogue and body look-ups, settings and options.
#include "editor/envelope/Huellflaechentabelle.h"
#include "editor/envelope/Kennzeichen.h"
#include "editor/envelope/Zeilenvorgaben.h"

#include "common/KorMastdatSaetze.h"
#include "common/Tabellenzeilen.h"
#include "common/Zeilenschreiber.h"
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "tests/editor/envelope/Huellzeilen.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <functional>

namespace {

namespace K = Spalten::QOR_Kor_Mastdat;
// The aliases under which the fixture's folder is reached: envelope rows and bodies lie in
// qor_temp, the component tables in qor_main.
const QString kTemp = QStringLiteral("qor_temp");
const QString kMain = QStringLiteral("qor_main");

// Every row starts with the deletion mark "ja", so a test can tell a mark that was cleared from
// one that was never set. Index 0 stands for the actual state. Only sKZ is filled; a test that
// needs sKZ_Neu sets it itself.
TQOR_Kor_MastdatZeile Satz(const char* sPj, const char* sRaum, const char* sID, const char* sKZ, qint64 iIndexVar = 0,
                           const char* sLfdNr0 = "") {
    TQOR_Kor_MastdatZeile z = Huellsatz(sPj, sRaum, sID);
    z.sKZ = QString::fromUtf8(sKZ);
    z.iIndexVar = iIndexVar;
    z.sLfdNr0 = QString::fromUtf8(sLfdNr0);
    z.sGeloescht = QStringLiteral("ja");
    return z;
}

class Huelltabelle : public Huelle {
protected:
    Huelltabelle() { tmp.declareAliases(); }
    // Reads without a filter, across all projects. The tests address the result by position, in
    // the order in which they inserted the rows.
    QList<TQOR_Kor_MastdatZeile> Alle() { return LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {}, {}); }

    TempProgramFolder tmp{TempProgramFolder::Databases::WithMasterData};
    platform::MessageHook hook;
};

TEST_F(Huelltabelle, StartMarktDasProjektGibtIDsUndNummern) {
    // One row for each rule: an ordinary one, a "--" row without identifier, one of variant 1, one
    // of another room with neither code nor identifier, and one of another project.
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{
                              Satz("P1", "R1", "a", "WA"), Satz("P1", "R1", "", "--"), Satz("P1", "R1", "c", "WA", 1),
                              Satz("P1", "R2", "", ""), Satz("P2", "R9", "e", "WA")});
    const auto n = BereiteHuelltabelleVor(kTemp, QStringLiteral("P1"));
    ASSERT_TRUE(n);
    // The count covers all rows of the project, including the "--" row and the variant, and not
    // just the two that end up marked.
    EXPECT_EQ(*n, 4);
    const auto z = Alle();
    ASSERT_EQ(z.size(), 5);
    // Marks: actual state of the project except "--"; the other project's mark is cleared.
    const QStringList marken{z[0].sGeloescht, z[1].sGeloescht, z[2].sGeloescht, z[3].sGeloescht, z[4].sGeloescht};
    EXPECT_EQ(marken, QStringList({"ja", "", "", "ja", ""}));
    EXPECT_EQ(z[0].sID, "a");
    // The two rows stored without an identifier got one of 14 characters each, and the two differ
    // although they were made in the same run.
    EXPECT_EQ(z[1].sID.size(), 14);
    EXPECT_EQ(z[3].sID.size(), 14);
    EXPECT_NE(z[1].sID, z[3].sID);
    // Numbers in table order, also of the other room; the other project keeps none.
    for (int i = 0; i < 4; ++i) {
        const QString s = QStringLiteral("00%1").arg(i + 1);
        EXPECT_EQ(z[i].sLfdNr0, s);
        EXPECT_EQ(z[i].sLfdNr2, s);
        EXPECT_EQ(z[i].sLfdNr3, s);
    }
    EXPECT_EQ(z[4].sLfdNr0, "");
    EXPECT_TRUE(hook.shown().isEmpty());

    // The save's marking alone: the same marks, no identifiers; opening again changes nothing.
    LeereKorLoeschmarken(kTemp);
    // All marks are cleared first, so those found afterwards come from the marking alone. The new
    // row has no identifier, and passing false leaves it that way.
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{Satz("P1", "R3", "", "WA")});
    EXPECT_EQ(MarkiereProjektZeilen(kTemp, QStringLiteral("P1"), false), 5);
    const auto m = Alle();
    EXPECT_EQ(m[0].sGeloescht, "ja");
    EXPECT_EQ(m[1].sGeloescht, "");
    EXPECT_EQ(m[5].sGeloescht, "ja");
    EXPECT_EQ(m[5].sID, "");
    // The same step now counts five rows, since the one of R3 has joined the project; the other
    // project's row stays unmarked.
    EXPECT_EQ(BereiteHuelltabelleVor(kTemp, QStringLiteral("P1")), 5);
    EXPECT_EQ(Alle()[4].sGeloescht, "");
}

TEST_F(Huelltabelle, NummernNurWennDieErsteZeileKeineHat) {
    // The first row decides for the whole project: it has "007", so the second one stays without a
    // number instead of getting "008" or "002".
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{Satz("P1", "R1", "a", "WA", 0, "007"), Satz("P1", "R1", "b", "WA")});
    NummeriereKorZeilen(kTemp, QStringLiteral("P1"));
    const auto z = Alle();
    EXPECT_EQ(z[0].sLfdNr0, "007");
    EXPECT_EQ(z[1].sLfdNr0, "");

    QList<TQOR_Kor_MastdatZeile> viele;
    // A thousand rows cross the three-digit limit: position 998 gets "999" and position 999 gets
    // "1000", so the padding is a minimum width and cuts nothing off. All share the identifier
    // "x", which shows that numbering does not go by identifier.
    for (int i = 0; i < 1000; ++i)
        viele << Satz("P3", "R1", "x", "WA");
    FuegeZeilenEin(kTemp, viele);
    NummeriereKorZeilen(kTemp, QStringLiteral("P3"));
    const auto p3 = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{K::Nummer, QStringLiteral("P3")}});
    ASSERT_EQ(p3.size(), 1000);
    EXPECT_EQ(p3[0].sLfdNr0, "001");
    EXPECT_EQ(p3[98].sLfdNr0, "099");
    EXPECT_EQ(p3[998].sLfdNr0, "999");
    EXPECT_EQ(p3[999].sLfdNr0, "1000");
}

TEST_F(Huelltabelle, RaumZeilenMitDenUmwandlungenDesLadens) {
    // Row a collects the conversions: a gross area of "0" is replaced by the net area 12,5, a
    // count of "0" becomes empty, 0,12 m becomes 12 cm, the group 35 gives a conductivity of
    // 0,035, and the old name of the adjoining space is changed to the current one.
    auto a = Satz("P1", "R1", "a", "", 0, "009");
    a.sKZ_Neu = QStringLiteral("WA");
    a.sBruttoflaeche = QStringLiteral("0");
    a.sNettoflaeche = QStringLiteral("12,5");
    a.sAZ = QStringLiteral("0");
    a.sDaemmstaerke = QStringLiteral("0,12");
    a.iWLGPauschal = 35;
    a.sGrenztAn = QStringLiteral("unbeh. Dachgeschoss");
    // The old code "AF" is shown as "FA" while SpKZAlt keeps "AF". The thickness of 0,125 m is
    // 12,5 cm and is shown rounded to 13.
    auto b = Satz("P1", "R1", "b", "AF", 0, "01");
    b.sDaemmstaerke = QStringLiteral("0,125");
    b.sFaktorFl = QStringLiteral("1");
    b.sAZ = QStringLiteral("2");
    // Texts that are no numbers pass through the loader as they are, so no input is lost. The
    // running numbers "009", "01" and "010" are in text order; read as numbers they would put row
    // b first.
    auto c = Satz("P1", "R1", "c", "WA", 0, "010");
    c.sKZ_Neu = QStringLiteral("WA");
    c.sNettoflaeche = QStringLiteral("abc");
    c.sBreite = QStringLiteral("x,y");
    // A row of the room's ID under another circuit is none of the room's.
    auto fremd = Satz("P1", "R1", "f", "WA", 0, "000");
    fremd.sHKID = QStringLiteral("HK2");
    // The three rows that must stay out carry "000" and would sort to the front if the query let
    // them through.
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{a, b, c, Satz("P1", "R1", "v", "WA", 1, "000"),
                                                       Satz("P1", "R2", "o", "WA", 0, "000"), fremd});
    const auto gespeichert = LeseRaumFlaechen(kTemp, QStringLiteral("P1"), QStringLiteral("HK1"), QStringLiteral("R1"));
    ASSERT_EQ(gespeichert.size(), 3);
    TFlaechenZeilen z;
    // The number shown comes from the position and not from the stored running number: "009" is
    // displayed as "001".
    for (qsizetype i = 0; i < gespeichert.size(); ++i)
        z << ZeileAusDatensatz(gespeichert[i], int(i) + 1, 0);
    struct Fall {
        int iZeile, iSpalte;
        const char* sErwartet;
    };
    const Fall faelle[] = {
        {0, SpNr, "001"},          {1, SpNr, "002"},       {2, SpNr, "003"},      {0, SpID, "a"},
        {1, SpID, "b"},            {2, SpID, "c"},         {0, SpBrutto, "12,5"}, {0, SpFaktor, "1,25"},
        {1, SpFaktor, "1"},        {0, SpAZ, ""},          {1, SpAZ, "2"},        {0, SpWDIst, "12"},
        {1, SpWDIst, "13"},        {0, SpWLSSan, "0,035"}, {0, SpWLGSan, "35"},   {0, SpGrenztAn, "unbeh. Dachboden"},
        {1, SpKZ, "FA"},           {1, SpKZAlt, "AF"},     {0, SpFx, "1"},        {2, SpNetto, "abc"},
        {2, SpBreite, "x,y"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(z[f.iZeile].Text(f.iSpalte), QString::fromUtf8(f.sErwartet)) << f.iZeile << "/" << f.iSpalte;
}

TEST_F(Huelltabelle, BauteilNachschlagen) {
    namespace I = Spalten::Ist_baut;
    platform::db::insertRow(kMain, I::Tabelle, {{I::Code, "T-1"}, {I::Beschreibung, "Testwand"}, {I::KWert, "1,2"},
                                               {I::GWert, "0,6"}});
    platform::db::insertRow(kMain, I::Tabelle, {{I::Code, "T-2"}, {I::Beschreibung, "erste"}});
    platform::db::insertRow(kMain, I::Tabelle, {{I::Code, "T-2"}, {I::Beschreibung, "zweite"}});
    platform::db::insertRow(kMain, Spalten::ZYR_Istb::Tabelle,
                            {{Spalten::ZYR_Istb::Code, "77"}, {Spalten::ZYR_Istb::Beschreibung, "Eigene Wand"}});
    // Starting at -1 makes it visible whether a look-up wrote its targets.
    double dK = -1, dG = -1;
    EXPECT_EQ(LeseBt(kMain, "T-1", BauteilTabelle("T-1"), &dK, &dG), "Testwand");
    EXPECT_DOUBLE_EQ(dK, 1.2);
    EXPECT_DOUBLE_EQ(dG, 0.6);
    struct Fall {
        QString sCode;
        const char* sBeschreibung;
    };
    // A code found twice counts as not found, since neither row can be preferred. The code with
    // quotes must come back empty without an error box, which the check of the hook at the end
    // confirms.
    const Fall faelle[] = {
        {"ZYR77", "Eigene Wand"},       // own component: prefix removed, own table
        {"T-2", ""},                    // found twice
        {"a\"b'c; DROP", ""},           // quotes reach SQL bound
        {QString(60, QLatin1Char('Z')), ""},
        {"", ""},
    };
    for (const Fall& f : faelle) {
        dK = -1;
        EXPECT_EQ(LeseBt(kMain, f.sCode, BauteilTabelle(f.sCode), &dK), QString::fromUtf8(f.sBeschreibung))
            << f.sCode.toStdString();
        // Only failed look-ups are checked for untouched targets. The own component is found, so
        // its U-value is left out here.
        if (!*f.sBeschreibung) {
            EXPECT_EQ(dK, -1) << f.sCode.toStdString(); // targets unchanged
        }
    }
    // The prefix counts only at the start of the code, so "XZYR" stays with the general table.
    EXPECT_EQ(BauteilTabelle("ZYR77"), "ZYR_Istb");
    EXPECT_EQ(BauteilTabelle("XZYR"), "Ist_baut");
    // The picture follows the same rule as the description: a code held twice gives none.
    EXPECT_FALSE(LeseBild(kMain, "T-2", "Ist_baut"));
    EXPECT_TRUE(LeseBild(kMain, "T-1", "Ist_baut"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(Huelltabelle, KoerperErsteZeile) {
    namespace V = Spalten::QOR_Volumen;
    // The description has two lines, of which only the part before the line break is returned. The
    // look-up needs project, circuit, room and body together, so K1 is not found from R2, and
    // neither "0000" nor an empty identifier matches a body.
    platform::db::insertRow(kTemp, V::Tabelle,
                            {{V::PjID, "P1"}, {V::HKID, "HK1"}, {V::RaumID, "R1"}, {V::ID, "K1"},
                             {V::Beschreibung, "Quader\nzweite Zeile"}});
    EXPECT_EQ(LeseKoerper(kTemp, "P1", "HK1", "R1", "K1"), "Quader");
    EXPECT_EQ(LeseKoerper(kTemp, "P1", "HK1", "R1", "0000"), "");
    EXPECT_EQ(LeseKoerper(kTemp, "P1", "HK1", "R1", ""), "");
    EXPECT_EQ(LeseKoerper(kTemp, "P1", "HK1", "R2", "K1"), "");
}

TEST_F(Huelltabelle, EinstellungenUndOptionen) {
    struct Fall {
        const char* sInhalt; // nullptr: no file
        const char* sTypologie;
        const char* sKosten;
    };
    // A missing file and a missing key are different cases: without a file the defaults "D" and
    // "0" apply, while a file that lacks the key gives an empty text. The second case also shows
    // that an upper-case key is found.
    const Fall faelle[] = {
        {nullptr, "D", "0"},
        {"[Qor]\nTYPOLOGIE=Hess\nKostenDialog=1\n", "Hess", "1"},
        {"[Qor]\nAndere=1\n", "", ""},
        {"\x01\xff\xfe\x00\x13=", "", ""},
    };
    for (const Fall& f : faelle) {
        const QString sPfad = tmp.file(QStringLiteral("einst.txt"));
        // Each case starts without the file of the one before it, so the case with nullptr really
        // has none.
        QFile::remove(sPfad);
        // The length is strlen + 1, so the closing zero byte is written too and the readers have
        // to cope with it behind the last line.
        if (f.sInhalt)
            tmp.writeFile(QStringLiteral("einst.txt"), QByteArray(f.sInhalt, qsizetype(std::strlen(f.sInhalt) + 1)));
        EXPECT_EQ(LeseTypologie(sPfad), f.sTypologie) << (f.sInhalt ? f.sInhalt : "-");
        EXPECT_EQ(LeseKostenDialog(sPfad), f.sKosten) << (f.sInhalt ? f.sInhalt : "-");
    }
}

TEST_F(Huelltabelle, TypologieSpeichernBehaeltAndereZeilen) {
    tmp.writeFile(QStringLiteral("Qor_P.ini"), "[Qor]\nRMax=1\nTypologie=D\nZYR=qor_main\n");
    EXPECT_TRUE(SpeichereTypologie(tmp.file(QStringLiteral("Qor_P.ini")), QStringLiteral("Sac")));
    // The whole file is compared, so the order of the lines and the foreign keys count as well.
    // Empty parts are skipped to leave the final line break out of it.
    EXPECT_EQ(QString::fromUtf8(tmp.readFile(QStringLiteral("Qor_P.ini"))).split('\n', Qt::SkipEmptyParts),
              QStringList({"[Qor]", "RMax=1", "Typologie=Sac", "ZYR=qor_main"}));
    EXPECT_TRUE(hook.shown().isEmpty());

    // The folder "fehlt" does not exist, so the file cannot be created. The failure has to be
    // reported twice: by the return value and by exactly one box.
    const QString sFehlt = tmp.file(QStringLiteral("fehlt/Qor_P.ini"));
    EXPECT_FALSE(SpeichereTypologie(sFehlt, QStringLiteral("D")));
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown()[0].text, "Fehler beim Speichern der Qor_P.ini !");
    EXPECT_EQ(hook.shown()[0].caption, "Fehler");
    EXPECT_FALSE(QFile::exists(sFehlt));
}

TEST(KZBilder, GruppeDesBildes) {
    // Several codes can share a group, as WA and HK do. The match is exact: lower case, an inner
    // blank or an unknown code gives an empty group.
    const std::pair<const char*, const char*> faelle[] = {
        {"WD", "Id"}, {"WA", "Aa"}, {"HK", "Aa"}, {"KK", "Kb"}, {"FG", "Fe"}, {"WQ", "Ik"},
        {"KR", "Kr"}, {"XY", ""},   {"", ""},     {"A W", ""},  {"wa", ""},
    };
    for (const auto& [sKZ, sGruppe] : faelle)
        EXPECT_EQ(KZBildGruppe(sKZ), sGruppe) << sKZ;
}

} // namespace

namespace {

// A grid row of room R1 of project P1 under identifier sID.
TFlaechenZeile Gitterzeile(const char* sID, const char* sKZ) {
    TFlaechenZeile z = Huellzeile(QString::fromUtf8(sKZ), QStringLiteral("10"), QStringLiteral("S"));
    z.Text(SpID) = QString::fromUtf8(sID);
    z.Text(SpNummer) = QStringLiteral("P1");
    z.Text(SpHKID) = QStringLiteral("HK1");
    z.Text(SpRaumID) = QStringLiteral("R1");
    z.Text(SpNetto) = QStringLiteral("10,00");
    return z;
}

// Finds a row by project and identifier only, whatever its room, circuit or variant. It returns
// the first match, so the identifiers a test looks up should be unique within a project; without a
// match the result is empty.
std::optional<TQOR_Kor_MastdatZeile> Gespeichert(const char* sPj, const char* sID) {
    return LeseErsteZeile<TQOR_Kor_MastdatZeile>(kTemp, {{K::Nummer, QString::fromUtf8(sPj)}, {K::ID, QString::fromUtf8(sID)}});
}

} // namespace

TEST_F(Huelltabelle, SpeichernMarkiertSchreibtUndFegtNurDenRaum) {
    auto alt = Satz("P1", "R1", "a", "WA");
    alt.sX = QStringLiteral("behalten");
    alt.sLfdNr4 = QStringLiteral("7");
    alt.sLfdNr2 = QStringLiteral("005");
    auto andererKreis = Satz("P1", "R1", "kreis", "WA");
    andererKreis.sHKID = QStringLiteral("HK2");
    // The identifiers name what each row is for. Project P2 repeats both the room and the
    // identifier "a", so only the project keeps its rows apart. All rows start with the mark set,
    // so the mark alone cannot decide what is swept.
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{
                              alt, Satz("P1", "R1", "weg", "WA"), Satz("P1", "R1", "strich", "--"),
                              Satz("P1", "R1", "var", "WA", 1), Satz("P1", "R2", "nachbar", "DA"),
                              Satz("P2", "R1", "a", "WA"), Satz("P2", "R1", "fremd", "WA"), andererKreis});
    const auto fremdVorher = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{K::Nummer, QStringLiteral("P2")}});

    // The save is given the room's stored rows and returns them as they stand afterwards. The next
    // save has to be given this newer state, as the one with the empty grid below is.
    const TGespeicherteRaumZeilen nachher =
        SpeichereRaumFlaechen(kTemp, QStringLiteral("P1"), QStringLiteral("HK1"), QStringLiteral("R1"),
                              {Gitterzeile("a", "WA"), Gitterzeile("neu", "FA")},
                              LeseGespeicherteRaumZeilen(kTemp, QStringLiteral("P1"), QStringLiteral("HK1"), QStringLiteral("R1")));

    // The edited row keeps what the editor does not write; the new row is appended with "999".
    const auto a = Gespeichert("P1", "a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->sKZ_Neu, "WA");
    EXPECT_EQ(a->sHR, "S");
    EXPECT_EQ(a->sX, "behalten");
    EXPECT_EQ(a->sLfdNr4, "7");
    EXPECT_EQ(a->sLfdNr2, "005");
    // A row still in the grid loses its mark; that is what separates it from "weg", which is
    // swept.
    EXPECT_EQ(a->sGeloescht, "");
    const auto neu = Gespeichert("P1", "neu");
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->sKZ, KZUmsetzenIWU("FA", "NachIWU")) << "the catalogue code filled from the code";
    EXPECT_EQ(neu->sLfdNr2, "999");
    EXPECT_EQ(neu->sLfdNr3, "999");
    // Swept: the room's marked rows; kept: "--", another variant, another room (still marked),
    // and the other project with the same identifiers.
    EXPECT_FALSE(Gespeichert("P1", "weg"));
    EXPECT_TRUE(Gespeichert("P1", "strich"));
    EXPECT_TRUE(Gespeichert("P1", "var"));
    ASSERT_TRUE(Gespeichert("P1", "nachbar"));
    EXPECT_EQ(Gespeichert("P1", "nachbar")->sGeloescht, "ja");
    EXPECT_TRUE(Gespeichert("P1", "kreis")) << "the room's ID under another circuit is not the room";
    EXPECT_EQ(LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{K::Nummer, QStringLiteral("P2")}}), fremdVorher);

    // An empty grid sweeps the room's actual-state rows but "--".
    SpeichereRaumFlaechen(kTemp, QStringLiteral("P1"), QStringLiteral("HK1"), QStringLiteral("R1"), {}, nachher);
    const auto raum = LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{K::Nummer, QStringLiteral("P1")}, {K::RaumID, QStringLiteral("R1")}});
    QStringList ids;
    for (const auto& z : raum)
        ids << z.sID;
    // Sorted because only the set of surviving rows matters here, not their order.
    ids.sort();
    EXPECT_EQ(ids, QStringList({"kreis", "strich", "var"}));
}

TEST_F(Huelltabelle, ZweiGespeicherteMitEinerIDGebenEineDritte) {
    // Both stored rows belong to R2 and share the identifier. With two matches there is no single
    // row to update, so the save of R1 leaves both alone and appends its own, which makes three.
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{Satz("P1", "R2", "d", "WA"), Satz("P1", "R2", "d", "WA")});
    SpeichereRaumFlaechen(kTemp, QStringLiteral("P1"), QStringLiteral("HK1"), QStringLiteral("R1"), {Gitterzeile("d", "WA")},
                          LeseGespeicherteRaumZeilen(kTemp, QStringLiteral("P1"), QStringLiteral("HK1"), QStringLiteral("R1")));
    EXPECT_EQ(LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {{K::ID, QStringLiteral("d")}}).size(), 3);
}

TEST_F(Huelltabelle, VorbelegungNeuesteZuerstMitGebundenemKZ) {
    // The identifiers begin with a date, so sorting them downwards puts the newest first. The
    // newer row has a U-value of "0" and is passed over as a template in favour of the older one
    // with 1,2. The newest of all belongs to P2 and must not appear.
    auto alt = Satz("P1", "R1", "20260101000001", "WA");
    alt.sKZ_Neu = QStringLiteral("WA");
    alt.sKMittel = QStringLiteral("1,2");
    auto neu = alt;
    neu.sID = QStringLiteral("20260102000001");
    neu.sKMittel = QStringLiteral("0");
    auto fremd = neu;
    fremd.sNummer = QStringLiteral("P2");
    fremd.sID = QStringLiteral("20260103000001");
    FuegeZeilenEin(kTemp, QList<TQOR_Kor_MastdatZeile>{alt, neu, fremd});
    const auto z = LeseProjektZeilenMitKZ(kTemp, QStringLiteral("P1"), QStringLiteral("WA"));
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].sID, "20260102000001");
    EXPECT_EQ(WaehleVorbelegung(z)->sID, "20260101000001") << "the newest with a U-value";
    // Spliced into the SQL text, this code would make the condition true for stored rows. Bound as
    // a value it is just a code that no row has.
    EXPECT_TRUE(LeseProjektZeilenMitKZ(kTemp, QStringLiteral("P1"), QStringLiteral("W' OR '1'='1")).isEmpty());
}

namespace {

// The room's save as it was written before it learnt to touch the room's rows only: mark every
// actual-state row of the project, read the whole project into a hash, write every grid row
// (update the one stored row of its identifier, else append), sweep the room's marked rows. The
// yardstick for the save that replaced it.
void SpeichereRaumFlaechenWieFrueher(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                     const QString& sRaumID, const TFlaechenZeilen& zeilen) {
    // The order carries the method: mark everything, write the grid rows, which takes the mark off
    // them, then sweep what is still marked in the room.
    MarkiereProjektZeilen(sAlias, sPjID, false);
    // Each identifier maps to a list, because a project can hold it more than once and the number
    // of matches decides between update and append.
    QHash<QString, QList<TQOR_Kor_MastdatZeile>> gespeichert;
    for (const TQOR_Kor_MastdatZeile& d : LeseKorZeilen(sAlias, {{K::Nummer, sPjID}}))
        gespeichert[d.sID] << d;
    TKorZeilenSchreiber schreiber(sAlias, TQOR_Kor_MastdatZeile::Spalten());
    for (const TFlaechenZeile& z : zeilen) {
        // value returns a temporary list, which the reference keeps alive until the end of this
        // pass; pVorher points into it. An unknown identifier gives an empty list and therefore
        // nullptr.
        const QList<TQOR_Kor_MastdatZeile>& vorher = gespeichert.value(z.Text(SpID));
        const TQOR_Kor_MastdatZeile* pVorher = vorher.size() == 1 ? &vorher.first() : nullptr;
        const std::optional<TQOR_Kor_MastdatZeile> d = DatensatzAusZeile(z, pVorher);
        // A failed fatal assertion leaves only this function, so the sweep would not run after it.
        ASSERT_TRUE(d);
        if (pVorher)
            schreiber.Schreibe(*d);
        else
            FuegeKorZeileEin(sAlias, *d);
    }
    FegeKorRaumZeilen(sAlias, sPjID, sHKID, sRaumID, kLoeschMarke);
}

// Every stored value of the envelope table with its storage type, rows in the order they were
// inserted (the table's own row numbers left out).
QStringList Rohinhalt(const QString& sAlias) {
    // quote writes a value as an SQL literal, so NULL, an empty text, the number 1 and the text
    // '1' all look different. It also turns NULL into text, without which one NULL would make the
    // whole joined row NULL. The columns come from the table itself, so none is forgotten.
    QStringList spalten;
    for (const QString& s : platform::db::columnNames(sAlias, K::Tabelle))
        spalten << QStringLiteral("quote(%1)").arg(platform::db::quoteIdentifier(s));
    platform::db::Statement st(sAlias, QStringLiteral("SELECT ") + spalten.join(QStringLiteral(" || '|' || ")) +
                                           platform::db::sqlText(" FROM", K::Tabelle, "ORDER BY",
                                                                 platform::db::InsertionOrder));
    QStringList zeilen;
    for (st.exec(); st.next();)
        zeilen << st.text(0);
    return zeilen;
}

} // namespace

// The room's save reads and writes the room's rows only, passes over the grid rows unchanged since
// the load or the last save, and leaves the table exactly as the old mark-and-sweep over the whole
// project left it: after the editor's start, over a series of saves with rows changed, added,
// removed, none changed, a "--" row taken out of the grid, rows without a variant index, of
// another variant, with an identifier the project holds twice, of other rooms and projects, and
// rows the loader shows converted.
TEST_F(Huelltabelle, RaumSpeichernSchreibtGenauWasDasAlteSpeichernSchrieb) {
    // Unlike Satz alone, this fills both code columns and clears the mark, so the marks found
    // later were set by the start or a save. The texts contain the identifier, so mixed-up rows
    // show in a comparison.
    auto satz = [](const char* sPj, const char* sRaum, const char* sID, const char* sKZ, const char* sBrutto) {
        TQOR_Kor_MastdatZeile z = Satz(sPj, sRaum, sID, sKZ);
        z.sKZ_Neu = QString::fromUtf8(sKZ);
        z.sBruttoflaeche = QString::fromUtf8(sBrutto);
        z.sNettoflaeche = z.sBruttoflaeche;
        z.sHR = QStringLiteral("S");
        z.sKMittel = QStringLiteral("1,4");
        z.sBeschreibung = QStringLiteral("Bauteil ") + z.sID;
        z.sX = QStringLiteral("x-") + z.sID; // a field the editor never writes
        z.sGeloescht.clear();
        return z;
    };
    QList<TQOR_Kor_MastdatZeile> zeilen;
    // Gives r00 to r11; every third row from r01 on (r01, r04, r07, r10) is a window of 2, the
    // others are walls of 12,5.
    for (int i = 0; i < 12; ++i)
        zeilen << satz("P1", "R1", qPrintable(QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0'))),
                       i % 3 == 1 ? "FA" : "WA", i % 3 == 1 ? "2" : "12,5");
    // "doppelt" is held by the edited room and a neighbour, "zweimal" by two other rooms only, and
    // P2 repeats r00. These are the identifiers where looking at the room alone would give a
    // different answer from looking at the whole project.
    zeilen << satz("P1", "R1", "strich", "--", "3") << satz("P1", "R1", "doppelt", "WA", "4")
           << satz("P1", "R2", "doppelt", "WA", "4") << satz("P1", "R2", "nachbar", "DA", "30")
           << satz("P1", "R2", "zweimal", "WA", "7") << satz("P1", "R3", "zweimal", "WA", "7")
           << satz("P2", "R1", "r00", "WA", "9") << satz("P2", "R1", "fremd", "WA", "9");
    auto variante = satz("P1", "R1", "var", "WA", "5");
    variante.iIndexVar = 1;
    // A row with no variant index at all, as opposed to index 0; it belongs to the same room but
    // does not reach the grid.
    auto ohneIndex = satz("P1", "R1", "ohne", "WA", "6");
    ohneIndex.iIndexVar.reset();
    zeilen << variante << ohneIndex;
    FuegeZeilenEin(kTemp, zeilen);
    // Older data: an empty reference stored as NULL, which a save of the row makes empty text.
    {
        platform::db::Statement st(kTemp, platform::db::sqlText("UPDATE", K::Tabelle, "SET", K::Parent_ID, "= NULL WHERE",
                                                                K::Nummer, "= 'P1'"));
        st.exec();
    }

    // The second database: a copy of the first, saved the old way.
    const QString sAlt = QStringLiteral("qor_alt");
    // QFile::copy creates no folders, so the target folder comes first. Copying the file gives
    // both databases the same rows in the same order.
    QDir().mkpath(tmp.file(QStringLiteral("alt")));
    ASSERT_TRUE(QFile::copy(platform::db::databaseFile(platform::db::aliasFolder(kTemp)),
                            platform::db::databaseFile(tmp.file(QStringLiteral("alt")))));
    platform::db::declareAlias(sAlt, tmp.file(QStringLiteral("alt")));
    // Confirms that the copy took everything written so far; otherwise later differences could not
    // be put down to the saves.
    ASSERT_EQ(Rohinhalt(kTemp), Rohinhalt(sAlt));

    // The editor's start on both; the room's rows as the loader shows them, noted as stored.
    TGespeicherteRaumZeilen gespeichert;
    TFlaechenZeilen gitter;
    // Opens the room as the editor does. The start runs on both databases, and as every row here
    // has an identifier, it has none to generate that could differ between the two. The rows are
    // read after it because it changes marks and numbers. The grid state is noted last, as the
    // measure for what counts as unchanged.
    auto oeffne = [&] {
        for (const QString& s : {kTemp, sAlt})
            ASSERT_TRUE(BereiteHuelltabelleVor(s, QStringLiteral("P1")));
        ASSERT_EQ(Rohinhalt(kTemp), Rohinhalt(sAlt));
        gespeichert = LeseGespeicherteRaumZeilen(kTemp, QStringLiteral("P1"), QStringLiteral("HK1"), QStringLiteral("R1"));
        gitter.clear();
        for (qsizetype i = 0; i < gespeichert.zeilen.size(); ++i)
            gitter << ZeileAusDatensatz(gespeichert.zeilen.at(i), int(i) + 1, 0, {});
        MerkeGitterstand(gespeichert, gitter);
    };
    oeffne();
    // The variant and the row without an index are stored under the same room but are not among
    // the 14.
    ASSERT_EQ(gitter.size(), 14) << "12 rows, the \"--\" row and the twice-held one";
    // The statements the faster save ran, for the cases that say what it may leave out.
    QStringList anweisungen;
    auto speichere = [&] {
        // The numbers follow the position in the grid, so inserting or removing a row changes
        // those of all rows behind it.
        for (int i = 0; i < gitter.size(); ++i)
            gitter[i].Text(SpNr) = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        anweisungen.clear();
        // Observed only around the faster save. The observer is taken off before the old save and
        // the comparisons run, whose statements would otherwise be counted too.
        platform::db::observeStatements([&](const QString& sql) { anweisungen << sql; });
        platform::db::Transaction neu(kTemp);
        // The returned state replaces the one passed in, so each save in the series builds on the
        // last. Keeping the loaded state would compare the grid with rows that have since changed.
        gespeichert = SpeichereRaumFlaechen(kTemp, QStringLiteral("P1"), QStringLiteral("HK1"), QStringLiteral("R1"), gitter,
                                            gespeichert);
        neu.commit();
        platform::db::observeStatements({});
        platform::db::Transaction alt(sAlt);
        SpeichereRaumFlaechenWieFrueher(sAlt, QStringLiteral("P1"), QStringLiteral("HK1"), QStringLiteral("R1"), gitter);
        alt.commit();
        // Compares the complete tables, so wrongly touched rows of other rooms, variants or
        // projects show as well as errors in the room.
        EXPECT_EQ(Rohinhalt(kTemp), Rohinhalt(sAlt));
        // The state carried forward has to hold as many rows as a fresh load would find, or the
        // next save would start from a wrong picture.
        EXPECT_EQ(gespeichert.zeilen.size(),
                  LeseRaumFlaechen(kTemp, QStringLiteral("P1"), QStringLiteral("HK1"), QStringLiteral("R1")).size());
    };
    TNeueZeileSchluessel k;
    k.sProjektID = QStringLiteral("P1");
    k.sHKID = QStringLiteral("HK1");
    k.sRaumID = QStringLiteral("R1");
    k.sVolumenID = QStringLiteral("0000");
    // Changes only the identifier in the shared key, so all new rows belong to the same project,
    // circuit and room.
    auto neueZeile = [&](const char* sID) {
        k.sID = QString::fromUtf8(sID);
        TFlaechenZeile z = NeueEditorZeile(k);
        z.Text(SpKZ) = QStringLiteral("KR");
        return z;
    };
    // What the faster save read and wrote: the statements that reach rows.
    auto lesen = [&] { return anweisungen.filter(QStringLiteral("SELECT")).size(); };
    auto schreiben = [&] {
        return anweisungen.filter(QStringLiteral("UPDATE")).size() + anweisungen.filter(QStringLiteral("INSERT")).size();
    };

    // pruefe may stay empty and is then skipped; it is for cases that also limit which statements
    // may run.
    struct Fall {
        const char* sWas;
        std::function<void()> aendere;
        std::function<void()> pruefe = {};
    };
    // The cases form one series: grid, stored state and both databases carry over from case to
    // case. The row indices rely on the rows left by the earlier ones, so moving or dropping a
    // case changes what the later ones do.
    const Fall faelle[] = {
        {"one row changed, one removed, one added, the \"--\" row taken out",
         [&] {
             gitter[0].Text(SpBreite) = QStringLiteral("4");
             gitter[0].Text(SpBrutto) = QStringLiteral("10,00");
             gitter.removeAt(3);
             // The step back after a removal is needed because the next row moves into the freed
             // place. From 14 rows, two removed and one inserted leave 13.
             for (int i = 0; i < gitter.size(); ++i)
                 if (gitter[i].Text(SpKZAlt) == QLatin1String("--"))
                     gitter.removeAt(i--);
             gitter.insert(2, neueZeile("neu1"));
         }},
        {"nothing changed", [] {}},
        {"a comment of one row", [&] { gitter[5].Text(SpKommentar) = QStringLiteral("geprüft"); }},
        {"a row changed and changed back",
         [&] {
             // The comment ends at the value the previous case saved. Rows are judged by their
             // content at the time of the save and not by whether they were touched, so nothing
             // may be written.
             gitter[5].Text(SpKommentar) = QStringLiteral("anders");
             gitter[5].Text(SpKommentar) = QStringLiteral("geprüft");
         },
         [&] { EXPECT_EQ(schreiben(), 0); }},
        {"a row added at the end, one removed", [&] {
             gitter << neueZeile("neu2");
             gitter.removeAt(1);
         }},
        {"the row whose identifier another room holds as well removed",
         [&] {
             // Takes the row out of this room only; the neighbour's row of the same identifier
             // must survive the sweep.
             for (int i = 0; i < gitter.size(); ++i)
                 if (gitter[i].Text(SpID) == QLatin1String("doppelt"))
                     gitter.removeAt(i--);
         }},
        {"nothing changed once no identifier is held twice",
         [] {},
         [&] {
             // With no doubly held identifier left in the room, a save without changes has to
             // manage without reading or writing a single row.
             EXPECT_EQ(lesen(), 0) << anweisungen.join(QLatin1Char('\n')).toStdString();
             EXPECT_EQ(schreiben(), 0) << anweisungen.join(QLatin1Char('\n')).toStdString();
         }},
        {"rows added with identifiers of other rooms: held once, held twice; one new",
         [&] {
             // By the old rule "nachbar" has exactly one stored row, so that row is updated
             // although it belongs to R2. "zweimal" has two and is therefore appended as a third,
             // and "neu4" has none and is appended too.
             gitter << neueZeile("nachbar") << neueZeile("zweimal") << neueZeile("neu4");
         }},
        {"nothing changed after an identifier held twice came in", [] {}},
        {"a row inserted at the start renumbers the rest; the last removed",
         [&] {
             // Every remaining row moves back one place, so the former "001" becomes "002". The
             // row removed at the end is "neu4".
             gitter.insert(0, neueZeile("neu3"));
             gitter.removeLast();
         }},
        {"an edit and the row removed in one save", [&] {
             // The edited row leaves the grid before the save, so the edit must not reach the
             // table; the row is simply swept.
             gitter[4].Text(SpHR) = QStringLiteral("N");
             gitter.removeAt(4);
         }},
        {"the editor opened again on rows it stored, one row changed",
         [&] {
             // Reopening replaces both the grid and the noted state, so the change afterwards is
             // measured against freshly loaded rows.
             oeffne();
             gitter[4].Text(SpHR) = QStringLiteral("W");
         }},
        {"opened on rows the loader shows converted, none changed",
         [&] {
             // Both databases get the same older values. The loader shows 0,125 as 13 and the old
             // name of the space as the new one, so these two rows differ from what is stored
             // although nobody edited them.
             for (const QString& s : {kTemp, sAlt}) {
                 platform::db::updateRows(s, K::Tabelle, {{K::Daemmstaerke, QStringLiteral("0,125")}},
                                          {{K::Nummer, QStringLiteral("P1")}, {K::ID, QStringLiteral("r05")}});
                 platform::db::updateRows(s, K::Tabelle, {{K::GrenztAn, QStringLiteral("unbeh. Dachgeschoss")}},
                                          {{K::Nummer, QStringLiteral("P1")}, {K::ID, QStringLiteral("r06")}});
             }
             oeffne();
         },
         [&] { EXPECT_GE(schreiben(), 2); }},
        {"a reference set", [&] { gitter[2].Text(SpParentID) = QStringLiteral("B"); }},
        // Two grid rows with one identifier (nothing in the editor makes them): the last one counts.
        {"two grid rows of one identifier", [&] {
             // The copy is made before the original is altered, so it still has the reference "B"
             // of the previous case. As the later row counts, "B" and the comment "zweite" are
             // what stays stored, not "A".
             gitter << gitter[2];
             gitter[2].Text(SpParentID) = QStringLiteral("A");
             gitter.last().Text(SpKommentar) = QStringLiteral("zweite");
         }},
        {"the second one removed", [&] { gitter.removeLast(); }},
    };
    for (const Fall& f : faelle) {
        // The checks sit in shared lambdas and report the same lines for every case; the trace
        // adds the name of the case to a failure.
        SCOPED_TRACE(f.sWas);
        f.aendere();
        speichere();
        if (f.pruefe)
            f.pruefe();
    }
}
