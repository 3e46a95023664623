// The CAD import's rules: the parts of a room code, the storey order, the rows of both exchange
// files, the room record and envelope rows the import writes, the closing message, the logs'
// size rule and the exchange files themselves.

#include "editor/imports/CADImport.h"

#include "platform/sys/TextCodec.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The ASSERT needs a void function and leaves only this helper: if the file can't be opened, the
// failure is recorded and the calling test runs on. The data is flushed and the file closed when f
// goes out of scope, so it can be read back right after the call.
void Schreibe(const QString& sPfad, const QByteArray& inhalt) {
    QFile f(sPfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Identifiers counting up from 1, as NeueID would hand them out.
std::function<QString()> Zaehler() {
    // The counter sits on the heap because a std::function may be copied when it is passed on: all
    // copies then share one count and no identifier comes twice. Each call of Zaehler() starts
    // again at ID1.
    auto i = std::make_shared<int>(0);
    return [i] { return QStringLiteral("ID%1").arg(++*i); };
}

} // namespace

// Storey, flat and room are found independently of each other, so a missing separator empties only
// what depends on it: "EG01.03" still yields flat 01 and room 03 without a storey. The odd rows
// pin down the limits on where a separator counts; changing the search in TeilAusCode must keep
// them.
TEST(CADImport, RoomCodeSplitsIntoStoreyFlatAndRoom) {
    struct Fall {
        const char* code;
        const char* geschoss;
        const char* wohnung;
        const char* raum;
        const char* warum;
    } faelle[] = {
        {"EG_01.03", "EG", "01", "03", "storey, flat and room"},
        {"EG 01.03", "EG", "01", "03", "a blank separates like _"},
        {"OG10_02.11", "OG10", "02", "11", ""},
        {"EG0103", "", "", "", "neither _ nor ."},
        {"EG01.03", "", "01", "03", "no _: no storey"},
        {"_01.03", "", "01", "03", "_ at position 1"},
        {"EG_", "", "", "", "_ among the last two characters is not looked at"},
        {"E.G_01", "E.G", "", "", ". at position 2"},
        {"EG_1", "", "", "", "_ as last but one character is not looked at"},
        {".EG_01", ".EG", "", "", ". at position 1"},
        {"", "", "", "", "empty"},
    };
    // Each row is asked for part 1 (storey), 2 (flat) and 3 (room). The code and the reason are
    // streamed, so a failure names its row.
    for (const Fall& f : faelle) {
        const QString s = QString::fromUtf8(f.code);
        EXPECT_EQ(TeilAusCode(s, 1), QString::fromUtf8(f.geschoss)) << f.code << ' ' << f.warum;
        EXPECT_EQ(TeilAusCode(s, 2), QString::fromUtf8(f.wohnung)) << f.code << ' ' << f.warum;
        EXPECT_EQ(TeilAusCode(s, 3), QString::fromUtf8(f.raum)) << f.code << ' ' << f.warum;
    }
    // A part number beyond 3 gives an empty text, even for a code that has all its parts. A null
    // and an empty QString compare equal, so these checks don't tell them apart.
    EXPECT_EQ(TeilAusCode(QStringLiteral("EG_01.03"), 4), QString());
}

TEST(CADImport, RoomsAreOrderedByTheStoreyNumberAsANumber) {
    DeutscheFormate formate;
    const QStringList sl{
        QStringLiteral("1;OG_01.01;Schlafen;20;50;;3;a"),   QStringLiteral("2;EG_01.01;Wohnen;30;75;;0;b"),
        QStringLiteral("3;KG_01.01;Keller;40;100;;-1;c"),  QStringLiteral("4;OG10_01.01;Dach;12;30;;10;d"),
        QStringLiteral("5;OG2_01.01;Kind;14,5;35;;2;e"),   QStringLiteral("6;EG_01.02;Küche;12.456;30;;0;f"),
        QStringLiteral("7;XX_01.01;Ohne;1;1;;x;g"),
    };
    const QList<TCADRaumZeile> z = CADRaumZeilen(sl);
    QStringList schluessel, namen;
    for (const TCADRaumZeile& r : z) {
        schluessel << r.sGNR;
        namen << r.sRaum;
    }
    // The key is the storey number with a G in front, except that -1 stays bare. Compared as text,
    // G10 would come before G2, hence the numeric order. "x" is no number, so its room goes last
    // but is not dropped.
    EXPECT_EQ(schluessel, (QStringList{"-1", "G0", "G0", "G2", "G3", "G10", "Gx"}));
    EXPECT_EQ(namen, (QStringList{"Keller", "Wohnen", "Küche", "Kind", "Schlafen", "Dach", "Ohne"}))
        << "the cellar first, G10 after G2, one storey in file order, a key without number last";
    // Numbers to two decimals with the decimal comma, "." read as separator too.
    EXPECT_EQ(z.at(2).sFlaeche, QStringLiteral("12,46"));
    // The indexes count after sorting: 2 is Küche with 12.456 rounded to 12,46, 3 is Kind. The
    // value 14,5 is not padded to 14,50.
    EXPECT_EQ(z.at(3).sFlaeche, QStringLiteral("14,5"));
}

TEST(CADImport, LinesOfTheSampleHouseFillTheGridRows) {
    DeutscheFormate formate;
    // The fields in order: number, code, name, area, volume, a storey text, storey number, link
    // key. The storey, flat and room shown in the grid are cut from the code; other tests leave
    // the sixth field empty and still get EG.
    TCADRaumZeile r = CADRaumZeile(QStringLiteral("5;OG_01.02;Bad;32,00;80,00;OG;1;sp-bad"));
    // Whole records are compared, so a field not set here, such as sHKID, is expected to keep its
    // default: the line itself brings no heating circuit.
    TCADRaumZeile erwartet;
    erwartet.sNr = QStringLiteral("5");
    erwartet.sCode = QStringLiteral("OG_01.02");
    erwartet.sGeschoss = QStringLiteral("OG");
    erwartet.sWoNr = QStringLiteral("01");
    erwartet.sRaNr = QStringLiteral("02");
    erwartet.sGNR = QStringLiteral("G1");
    erwartet.sRaum = QStringLiteral("Bad");
    // Trailing zeros go, and the comma with them: 80,00 becomes 80.
    erwartet.sV = QStringLiteral("80");
    erwartet.sFlaeche = QStringLiteral("32");
    erwartet.sVerknuepf = QStringLiteral("sp-bad");
    EXPECT_EQ(r, erwartet);

    // Only some of the fields are taken: 2 to 4, 6, 9 and 13 to 17. The type name in field 5 and
    // the description in field 7 are left out.
    const TCADFlaechenZeile f =
        CADFlaechenZeile(QStringLiteral("6;KN;;48,00;InteriorFloor;180;Kellerdecke Wohnen;;0,52;;;;true;10;sp-wohnen;su-6;"));
    // The record's order differs from the file's: the room key, field 15, comes last, after fields
    // 16 and 17. Positional initialisation depends on this order, so moving a member of the struct
    // shifts the values silently.
    EXPECT_EQ(f, (TCADFlaechenZeile{"KN", "", "48", "0,52", "180", "true", "10", "su-6", "", "sp-wohnen"}));
    const TCADFlaechenZeile o =
        CADFlaechenZeile(QStringLiteral("2;FA;S;3,00;OperableWindow;90;Fenster Wohnen Süd;;1,1;;;;false;;sp-wohnen;op-1;su-1"));
    EXPECT_EQ(o, (TCADFlaechenZeile{"FA", "S", "3", "1,1", "90", "false", "", "op-1", "su-1", "sp-wohnen"}));
    // A short line leaves the missing fields empty; an unreadable number becomes 0.
    EXPECT_EQ(CADFlaechenZeile(QStringLiteral("1;WA;N;viel")),
              (TCADFlaechenZeile{"WA", "N", "0", "0", "", "", "", "", "", ""}));
}

TEST(CADImport, RoomRecordTakesTheRowAndABathroomIsWarmer) {
    DeutscheFormate formate;
    // What counts is "Bad" with a capital B, at the start or further on in the name: "Gäste-Bad"
    // gets 23, "bad" only 20.
    struct Fall {
        const char* name;
        const char* temperatur;
    } faelle[] = {{"Badezimmer", "23"}, {"Gäste-Bad", "23"}, {"bad", "20"}, {"WC", "20"}, {"Wohnen", "20"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(CADRaumTemperatur(QString::fromUtf8(f.name)), QString::fromUtf8(f.temperatur)) << f.name;

    TCADRaumZeile z = CADRaumZeile(QStringLiteral("3;EG_01.03;Gäste-Bad;4,25;10,5;;0;k3"));
    // The circuit is not part of the file line; it has to be set on the row before the record is
    // built.
    z.sHKID = QStringLiteral("HK1");
    const TQOR_VolumenZeile r = CADRaumSatz(z, QStringLiteral("PJ"), QStringLiteral("R1"), -12.5);
    EXPECT_EQ(r.sPjID, QStringLiteral("PJ"));
    EXPECT_EQ(r.sHKID, QStringLiteral("HK1"));
    EXPECT_EQ(r.sRaumID, QStringLiteral("R1"));
    // The new identifier goes into sRaumID, and the record's own sID stays empty. The envelope
    // rows below do fill theirs.
    EXPECT_EQ(r.sID, QString());
    EXPECT_EQ(r.sRaumName, QStringLiteral("Gäste-Bad"));
    EXPECT_EQ(r.sAussentemperatur, QStringLiteral("-12,5"));
    EXPECT_EQ(r.sRaumtemperatur, QStringLiteral("23"));
    EXPECT_EQ(r.sFlaeche, QStringLiteral("4,25"));
    // The area from the file comes with an x in this field, while sCBManEingabe and the air change
    // rate stay empty.
    EXPECT_EQ(r.sCBManGrundFl, QStringLiteral("x"));
    EXPECT_EQ(r.sGeschoss, QStringLiteral("EG"));
    EXPECT_EQ(r.sWNr, QStringLiteral("01"));
    EXPECT_EQ(r.sRNr, QStringLiteral("03"));
    EXPECT_EQ(r.sVolumen, QStringLiteral("10,5"));
    EXPECT_EQ(r.sLuftwechselrate, QString());
    EXPECT_EQ(r.sCBManEingabe, QString());
}

TEST(CADImport, EnvelopeRowsTakeAdjacencyNumberAndDescriptionFromTheirSurface) {
    DeutscheFormate formate;
    // The codes are compared exactly, case included: "wa", an unknown or an empty code ends at
    // "bitte wählen" instead of a guessed adjacency.
    struct Kz {
        const char* kz;
        const char* grenzt;
    } kz[] = {{"WA", "Außenluft"}, {"FA", "Außenluft"}, {"DA", "Außenluft"}, {"KA", "Außenluft"},
              {"KN", "unbeheizt"}, {"WN", "unbeheizt"}, {"WO", "unbeheizt"}, {"WE", "Erdreich"},
              {"KE", "Erdreich"},  {"XY", "bitte wählen"}, {"wa", "bitte wählen"}, {"", "bitte wählen"}};
    for (const Kz& k : kz)
        EXPECT_EQ(GrenztAnFuerKZ(QString::fromUtf8(k.kz)), QString::fromUtf8(k.grenzt)) << k.kz;
    // For these codes the flag decides between 1 and 0. WA gives 0 even with the flag set.
    for (const char* s : {"FA", "FW", "FD", "FG", "TA", "KR", "RO", "HK"}) {
        EXPECT_EQ(AbziehenFuerKZ(QString::fromLatin1(s), true), QStringLiteral("1")) << s;
        EXPECT_EQ(AbziehenFuerKZ(QString::fromLatin1(s), false), QStringLiteral("0")) << s;
    }
    EXPECT_EQ(AbziehenFuerKZ(QStringLiteral("WA"), true), QStringLiteral("0"));
    // The number is padded to two digits, and FA gets a 1 in front: 1 becomes 101, while 2 for WA
    // becomes 02 and 10 stays 10.
    EXPECT_EQ(LfdNr0Text(1, QStringLiteral("FA")), QStringLiteral("101"));
    EXPECT_EQ(LfdNr0Text(2, QStringLiteral("WA")), QStringLiteral("02"));
    EXPECT_EQ(LfdNr0Text(10, QStringLiteral("WA")), QStringLiteral("10"));

    // The separator " / " appears only when both parts are there, so a single part has no dangling
    // slash and two empty ones give an empty text.
    struct Beschr {
        const char* ref;
        const char* pos;
        const char* text;
    } beschr[] = {{"12", "", "Ref.12"}, {"", "3", "Pos.3"}, {"12", "3", "Ref.12 / Pos.3"}, {"", "", ""}};
    for (const Beschr& b : beschr)
        EXPECT_EQ(CADBeschreibung(QString::fromUtf8(b.ref), QString::fromUtf8(b.pos)), QString::fromUtf8(b.text));

    // One room with a window, a wall, an inner floor at 15 °C and one at "false".
    TCADRaumZeile raum = CADRaumZeile(QStringLiteral("1;EG_01.01;Wohnen;20;50;;0;r1"));
    // Without a circuit identifier the room would be left out of the plan and the checks below
    // would have nothing to look at.
    raum.sHKID = QStringLiteral("HK1");
    const QList<TCADFlaechenZeile> fl = CADFlaechenZeilen({
        QStringLiteral("1;FA;S;2,5;;90;;;1,3;;;;false;;r1;12;"),
        QStringLiteral("2;WA;S;12;;90;;;0,28;;;;false;;r1;;3;"),
        QStringLiteral("3;KN;;20;;180;;;0,5;;;;true;15;r1;12;3;"),
        QStringLiteral("4;WE;N;8;;90;;;0,9;;;;false;15;r1;;;"),
        QStringLiteral("5;WA;N;9;;90;;;0,28;;;;false;;anders;;;"),
    });
    const QList<TCADImportRaum> plan =
        PlaneCADImport({raum}, fl, QStringLiteral("PJ"), -12, false, Zaehler());
    // ASSERT rather than EXPECT, since first() and at() below must not be reached with too short a
    // list.
    ASSERT_EQ(plan.size(), 1);
    ASSERT_EQ(plan.first().bauteile.size(), 4) << "the surface of another room is not written";
    const QList<TQOR_Kor_MastdatZeile>& b = plan.first().bauteile;
    // The room draws its identifier before its surfaces do: ID1 for the room, ID2 for the window.
    EXPECT_EQ(plan.first().satz.sRaumID, QStringLiteral("ID1"));
    const TQOR_Kor_MastdatZeile& fa = b.at(0);
    EXPECT_EQ(fa.sLfdNr0, QStringLiteral("101"));
    EXPECT_EQ(fa.sAbziehen, QStringLiteral("0"));
    EXPECT_EQ(fa.sGrenztAn, QStringLiteral("Außenluft"));
    EXPECT_EQ(fa.sBeschreibung, QStringLiteral("Ref.12"));
    EXPECT_EQ(fa.sBau_Art, QStringLiteral("HH"));
    EXPECT_EQ(fa.sKZ_Neu, QStringLiteral("FA"));
    // The one U-value of the file line, 1,3, fills both fields and is marked with an x in
    // sManUWert.
    EXPECT_EQ(fa.sKWert2, QStringLiteral("1,3"));
    EXPECT_EQ(fa.sKMittel, QStringLiteral("1,3"));
    EXPECT_EQ(fa.sManUWert, QStringLiteral("x"));
    EXPECT_EQ(fa.sID, QStringLiteral("ID2"));
    EXPECT_EQ(fa.iIndexVar, 0);
    EXPECT_EQ(fa.sNummer, QStringLiteral("PJ"));
    EXPECT_EQ(fa.sHKID, QStringLiteral("HK1"));
    EXPECT_EQ(fa.sRaumID, QStringLiteral("ID1"));
    EXPECT_EQ(fa.sHR, QStringLiteral("S"));
    EXPECT_EQ(fa.sNeigung, QStringLiteral("90"));
    EXPECT_EQ(fa.sFaktorFl, QStringLiteral("1"));
    // With factor 1 and no openings deducted, the 2,5 of the file is gross and net area alike.
    EXPECT_EQ(fa.sBruttoflaeche, QStringLiteral("2,5"));
    EXPECT_EQ(fa.sNettoflaeche, QStringLiteral("2,5"));
    EXPECT_EQ(fa.sManTemp, QString());
    EXPECT_EQ(fa.sTemp, QString());
    const TQOR_Kor_MastdatZeile& wa = b.at(1);
    EXPECT_EQ(wa.sLfdNr0, QStringLiteral("02"));
    EXPECT_EQ(wa.sAbziehen, QStringLiteral("0"));
    EXPECT_EQ(wa.sBeschreibung, QStringLiteral("Pos.3"));
    const TQOR_Kor_MastdatZeile& kn = b.at(2);
    // The flag true together with 15 gives both the x and the temperature; row 3 below has the
    // same 15 and gets neither.
    EXPECT_EQ(kn.sManTemp, QStringLiteral("x"));
    EXPECT_EQ(kn.sTemp, QStringLiteral("15"));
    EXPECT_EQ(kn.sGrenztAn, QStringLiteral("unbeheizt"));
    EXPECT_EQ(kn.sBeschreibung, QStringLiteral("Ref.12 / Pos.3"));
    const TQOR_Kor_MastdatZeile& we = b.at(3);
    EXPECT_EQ(we.sGrenztAn, QStringLiteral("Erdreich"));
    EXPECT_EQ(we.sManTemp, QString()) << "flag false";
    EXPECT_EQ(we.sTemp, QString()) << "flag false: no temperature";
    EXPECT_EQ(we.sLfdNr0, QStringLiteral("04"));

    // The hidden box, were it ticked: openings deducted.
    EXPECT_EQ(PlaneCADImport({raum}, fl, QStringLiteral("PJ"), -12, true, Zaehler()).first().bauteile.first().sAbziehen,
              QStringLiteral("1"));
}

TEST(CADImport, OnlyRoomsWithACircuitAreWrittenWithTheSurfacesOfTheirKey) {
    TCADRaumZeile a = CADRaumZeile(QStringLiteral("1;EG_01.01;A;20;50;;0;k"));
    TCADRaumZeile b = CADRaumZeile(QStringLiteral("2;EG_01.02;B;20;50;;0;"));
    TCADRaumZeile c = CADRaumZeile(QStringLiteral("3;EG_01.03;C;20;50;;0;k"));
    a.sHKID = b.sHKID = QStringLiteral("HK1");
    c.sHeizkreis = QStringLiteral("von Hand getippt"); // a name without identifier creates nothing
    const QList<TCADFlaechenZeile> fl = CADFlaechenZeilen({
        QStringLiteral("1;WA;S;1;;;;;;;;;;;k;;"),
        QStringLiteral("2;WA;S;2;;;;;;;;;;;;;"),
        QStringLiteral("3;WA;S;3;;;;;;;;;;;K;;"),
        QStringLiteral("4;WA;S;4;;;;;;;;;;;k;;"),
    });
    const QList<TCADImportRaum> plan = PlaneCADImport({a, b, c}, fl, QStringLiteral("PJ"), -12, false, Zaehler());
    ASSERT_EQ(plan.size(), 2);
    QStringList flA, flB;
    for (const auto& z : plan.at(0).bauteile)
        flA << z.sBruttoflaeche;
    for (const auto& z : plan.at(1).bauteile)
        flB << z.sBruttoflaeche;
    EXPECT_EQ(flA, (QStringList{"1", "4"})) << "the key compared exactly, case included";
    EXPECT_EQ(flB, (QStringList{"2"})) << "an empty key takes the surfaces with an empty key";
    // The identifiers run on across rooms: a takes ID1, its two surfaces ID2 and ID3, so b gets
    // ID4.
    EXPECT_EQ(plan.at(1).satz.sRaumID, QStringLiteral("ID4"));
}

TEST(CADImport, ClosingMessageCountsRoomsAndSurfaces) {
    // Verb and noun follow the number of rooms: 1 takes "wurde 1 Raum", while 0 takes the plural
    // just as 6 does.
    EXPECT_EQ(CADSchlussmeldung(1, 4), QStringLiteral("Es wurde 1 Raum mit 4 Bauteilen importiert."));
    EXPECT_EQ(CADSchlussmeldung(0, 0), QStringLiteral("Es wurden 0 Räume mit 0 Bauteilen importiert."));
    EXPECT_EQ(CADSchlussmeldung(6, 31), QStringLiteral("Es wurden 6 Räume mit 31 Bauteilen importiert."));
}

TEST(CADImport, ExchangeFilesAreReadRemovedAndNamedWhenMissing) {
    QTemporaryDir dir;
    // Windows-1252 from an older component, UTF-8 from ours: both come through.
    Schreibe(dir.filePath(QStringLiteral("raumdata.txt")), platform::encodeWindows1252(QStringLiteral("1;EG_01.01;Küche;1;1;;0;a\r\n")));
    // This file ends its line with \n, the one above with \r\n. Both must come back without the
    // line end and without an empty last entry.
    Schreibe(dir.filePath(QStringLiteral("mastdata.txt")), QStringLiteral("1;WA;SW;1;;;Süd\n").toUtf8());
    QString sFehler;
    EXPECT_EQ(LeseAustauschdatei(dir.filePath(QStringLiteral("raumdata.txt")), sFehler),
              (QStringList{QStringLiteral("1;EG_01.01;Küche;1;1;;0;a")}));
    EXPECT_EQ(LeseAustauschdatei(dir.filePath(QStringLiteral("mastdata.txt")), sFehler),
              (QStringList{QStringLiteral("1;WA;SW;1;;;Süd")}));
    // A file that isn't there gives no list, and sFehler names it and says that it is missing.
    EXPECT_FALSE(LeseAustauschdatei(dir.filePath(QStringLiteral("globdata.txt")), sFehler));
    EXPECT_TRUE(sFehler.contains(QStringLiteral("globdata.txt"))) << qPrintable(sFehler);
    EXPECT_TRUE(sFehler.contains(QStringLiteral("fehlt"))) << qPrintable(sFehler);
    // A folder under the file's name exists but can't be read as a file, which calls for the other
    // message. Unlike withdrawn permissions, this also fails for an administrator.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("globdata.txt")));
    EXPECT_FALSE(LeseAustauschdatei(dir.filePath(QStringLiteral("globdata.txt")), sFehler));
    EXPECT_TRUE(sFehler.contains(QStringLiteral("kann nicht gelesen werden"))) << qPrintable(sFehler);

    // The result is false as long as one of the names remains, yet the other two files are gone
    // afterwards.
    EXPECT_FALSE(EntferneCADAustausch(dir.path())) << "a folder of that name stays";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("raumdata.txt"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("mastdata.txt"))));
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("globdata.txt")));
    // Nothing is left to remove by now, and that counts as success, so the call can be repeated.
    EXPECT_TRUE(EntferneCADAustausch(dir.path()));

    EXPECT_EQ(GlobalWert({QStringLiteral("raeume=6"), QStringLiteral("xml=/home/p/haus.xml")}, QStringLiteral("xml")),
              QStringLiteral("/home/p/haus.xml"));
    // The name must match in full up to the =, so "xmlx" is not taken for "xml"; a name not found
    // gives an empty text.
    EXPECT_EQ(GlobalWert({QStringLiteral("xmlx=1")}, QStringLiteral("xml")), QString());
}

TEST(CADImport, FolderTextFitsTheComponentsBufferOrIsRefused) {
    // The longest path that fits: 198 bytes, the added / and the closing zero make exactly 200.
    // The umlaut case below has only 100 characters but 1 + 2 * 99 = 199 bytes, so the / would
    // take the last place.
    const QString s198 = QLatin1Char('/') + QString(197, QLatin1Char('a'));
    const auto passt = CADOrdnerText(s198, 200);
    ASSERT_TRUE(passt);
    // The text always fills the whole buffer; its actual end is the first zero, where the
    // QByteArray built from constData() stops.
    EXPECT_EQ(passt->size(), 200);
    EXPECT_EQ(QByteArray(passt->constData()), (s198 + QLatin1Char('/')).toUtf8()) << "trailing / added, zero-padded";
    EXPECT_FALSE(CADOrdnerText(s198 + QLatin1Char('b'), 200)) << "199 characters and the / leave no room for the zero";
    // Bytes count, not characters: an umlaut takes two.
    EXPECT_FALSE(CADOrdnerText(QLatin1Char('/') + QString(99, QChar(0xE4)), 200));
    // A path that already ends in / gets no second one: the fourth byte is the zero. The length 4
    // is given because the literal would otherwise be cut at that zero.
    EXPECT_EQ(CADOrdnerText(QStringLiteral("/p/"), 20)->left(4), QByteArray("/p/\0", 4));
}
