// tamber.so, the CAD import: the real library loaded from the program folder turns the sample
// house into the three exchange files; its reading and writing are also driven directly on
// small models, with the limits set small.
#include "outside/tamber/Austauschdateien.h"
#include "outside/tamber/GbxmlLeser.h"
#include "outside/tamber/Tamber.h"

#include "platform/sys/Library.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"

#include "tests/support/DateiDialog.h"
#include "tests/support/QtAusgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The path comes from a build definition that must expand to a string literal, since
// QStringLiteral takes nothing else.
const QString sTestdaten = QStringLiteral(QOR_TAMBER_TESTDATEN);
const QStringList sAustauschdateien{QStringLiteral("raumdata.txt"), QStringLiteral("mastdata.txt"),
                                    QStringLiteral("globdata.txt")};

// A file that cannot be opened reads as an empty array, just like an empty one. Whether a file
// exists therefore has to be asked through vorhandeneDateien.
QByteArray lies(const QString& sPfad) {
    QFile f(sPfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void and leaves just this helper, so a caller carries on
// after a failed open. The data is complete on return because the QFile destructor flushes and
// closes.
void schreibe(const QString& sPfad, const QByteArray& inhalt) {
    QFile f(sPfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// Exchange files of an earlier drawing, which must never survive a run.
void legeAlteDateienAn(const QString& sOrdner) {
    for (const QString& s : sAustauschdateien)
        schreibe(sOrdner + u'/' + s, "alt\n");
}

// Hidden entries are listed too, so that a temporary file with a leading dot would also show up.
// The order is by name, hence globdata, mastdata, raumdata in the expected lists. A folder that
// does not exist gives an empty list.
QStringList vorhandeneDateien(const QString& sOrdner) {
    return QDir(sOrdner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Calls the export as the editor does: folder text in a 200-byte buffer, mode in a 20-byte one.
int rufeTamber(const QString& sOrdner, const char* sModus = TAMBER_MODUS_GBXML) {
    // Failures to load or to find the symbol are recorded with ADD_FAILURE, because the ASSERT
    // macros cannot be used in a function that returns int. The -1 differs from the 1 (files
    // written) and the 0 (cancelled or refused) that the tests expect, so their comparison fails
    // as well.
    platform::Library lib;
    if (!lib.load(QStringLiteral(QOR_BIN_DIR "/tamber.so"))) {
        ADD_FAILURE() << qPrintable(lib.errorText());
        return -1;
    }
    const auto f = lib.function<TamberExecute2FileFn>("_Execute2File");
    if (!f) {
        ADD_FAILURE() << qPrintable(lib.errorText());
        return -1;
    }
    // Both buffers have the fixed sizes of the interface. qstrncpy cuts at size minus one and
    // always terminates, so a folder path longer than the buffer would arrive shortened. The
    // folder is handed over with a trailing slash and in the file system's 8-bit encoding.
    char modus[TAMBER_MODUS_BYTES] = {};
    char ordner[TAMBER_ORDNER_BYTES] = {};
    qstrncpy(modus, sModus, sizeof modus);
    qstrncpy(ordner, QFile::encodeName(sOrdner + u'/').constData(), sizeof ordner);
    return f(modus, ordner, 0);
}

// A gbXML document around the given parts of a building.
QByteArray gbxml(const QByteArray& gebaeude, const QByteArray& flaechen = {}, const QByteArray& rest = {},
                 const QByteArray& wurzelAttribute = {}) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gbXML xmlns=\"http://www.gbxml.org/schema\" version=\"6.01\"" +
           wurzelAttribute + ">\n<Campus id=\"c\"><Building id=\"b\">\n" + gebaeude + "\n</Building>\n" + flaechen +
           "\n</Campus>\n" + rest + "\n</gbXML>\n";
}

// Texts are inserted without escaping, and the level is text as well, so a test decides exactly
// what the reader sees.
QByteArray geschoss(const QByteArray& id, const QByteArray& name, const QByteArray& hoehe) {
    return "<BuildingStorey id=\"" + id + "\"><Name>" + name + "</Name><Level>" + hoehe + "</Level></BuildingStorey>\n";
}

// Area and volume are texts rather than numbers so that unusable values such as "1e300" or "20,5"
// can be put into the document. Extra attributes need a leading blank, as they directly follow a
// closing quote.
QByteArray raum(const QByteArray& id, const QByteArray& name, const QByteArray& geschossId,
                const QByteArray& flaeche = "20", const QByteArray& volumen = "50", const QByteArray& attribute = {}) {
    return "<Space id=\"" + id + "\" buildingStoreyIdRef=\"" + geschossId + "\"" + attribute + "><Name>" + name +
           "</Name><Area>" + flaeche + "</Area><Volume>" + volumen + "</Volume></Space>\n";
}

// A vertical 4 m x 2.5 m wall from (x0, y0) to (x1, y1); its outside lies to the right.
QByteArray wand(const QByteArray& id, const QByteArray& art, const QList<QByteArray>& raeume, double x0, double y0,
                double x1, double y1, const QByteArray& innen = {}) {
    // The order of the rooms counts: the geometry is seen from the first one. Openings passed as
    // the last argument end up inside the Surface element, which makes this wall their parent.
    QByteArray s = "<Surface id=\"" + id + "\" surfaceType=\"" + art + "\" constructionIdRef=\"k\">";
    for (const QByteArray& r : raeume)
        s += "<AdjacentSpaceId spaceIdRef=\"" + r + "\"/>";
    s += "<PlanarGeometry><PolyLoop>";
    // The loop runs along the bottom edge and back along the top, and this order fixes the outward
    // normal. From (4, 0) to (4, 4) the wall runs north, so its outside faces east. The height is
    // fixed at 2.5, the length follows from the points: 4 x 2.5 = 10 m². Reversing the points
    // would turn the compass direction round.
    const double p[4][3] = {{x0, y0, 0}, {x1, y1, 0}, {x1, y1, 2.5}, {x0, y0, 2.5}};
    for (const auto& q : p)
        s += "<CartesianPoint><Coordinate>" + QByteArray::number(q[0]) + "</Coordinate><Coordinate>" +
             QByteArray::number(q[1]) + "</Coordinate><Coordinate>" + QByteArray::number(q[2]) +
             "</Coordinate></CartesianPoint>";
    return s + "</PolyLoop></PlanarGeometry>" + innen + "</Surface>\n";
}

// Width and height are given directly instead of as a point loop; their product is what gets
// subtracted from the surrounding wall.
QByteArray oeffnung(const QByteArray& id, const QByteArray& art, const QByteArray& breite, const QByteArray& hoehe) {
    return "<Opening id=\"" + id + "\" openingType=\"" + art + "\"><RectangularGeometry><Width>" + breite +
           "</Width><Height>" + hoehe + "</Height></RectangularGeometry></Opening>";
}

// An empty austausch means that reading or building failed, with the cause in sFehler. Tests that
// go on to use the lines assert on austausch first.
struct Ergebnis {
    std::optional<tamber::Austausch> austausch;
    QString sFehler;
};

// Reads a document and builds the exchange lines, as the library does before writing.
Ergebnis wandle(const QByteArray& xml, const tamber::LeseGrenzen& grenzen = {}) {
    // The document passes through a real file because leseGbxml takes a path. The folder
    // disappears when this function returns, so the path given to baueAustausch no longer leads to
    // a file when the result is examined.
    QTemporaryDir dir;
    const QString sDatei = dir.filePath(QStringLiteral("m.xml"));
    schreibe(sDatei, xml);
    Ergebnis e;
    // Building is reached only after a successful read; otherwise austausch stays empty and
    // sFehler keeps the reader's text. Both steps report through the same string.
    if (const auto m = tamber::leseGbxml(sDatei, grenzen, e.sFehler))
        e.austausch = tamber::baueAustausch(*m, sDatei, e.sFehler);
    return e;
}

QString feld(const QString& sZeile, int i) {
    return sZeile.split(u';').value(i - 1);
}

// ---- through the real library ----

TEST(Tamber, SampleHouseGivesTheGoldenExchangeFiles) {
    // The old files are laid down first, so a file the run failed to replace would show the old
    // content in the comparison below.
    QTemporaryDir ordner;
    legeAlteDateienAn(ordner.path());
    const QString sXml = sTestdaten + QStringLiteral("/Musterhaus.xml");
    platform::MessageHook boxen;
    int iErgebnis = 0;
    {
        // The hook answers the file dialog with the sample house, so the run needs no user. The
        // guard's block covers just the call.
        const platform::DialogHookGuard g(DateiImDialog(sXml));
        iErgebnis = rufeTamber(ordner.path());
    }
    EXPECT_EQ(iErgebnis, 1);
    EXPECT_TRUE(boxen.shown().isEmpty());
    // Only the three files: no temporary ones left beside them.
    EXPECT_EQ(vorhandeneDateien(ordner.path()),
              (QStringList{QStringLiteral("globdata.txt"), QStringLiteral("mastdata.txt"), QStringLiteral("raumdata.txt")}));
    // Comparing as text instead of bytes makes a mismatch readable in the test output.
    for (const QString& s : {QStringLiteral("raumdata.txt"), QStringLiteral("mastdata.txt")})
        EXPECT_EQ(QString::fromUtf8(lies(ordner.filePath(s))), QString::fromUtf8(lies(sTestdaten + u'/' + s))) << qPrintable(s);
    // The exchange file contains the absolute path of the XML, which depends on where the test
    // data lies. The golden file therefore holds the placeholder @XML@, which is replaced before
    // comparing.
    const QString sGlobal = QString::fromUtf8(lies(sTestdaten + QStringLiteral("/globdata.txt")))
                                .replace(QStringLiteral("@XML@"), QFileInfo(sXml).absoluteFilePath());
    EXPECT_EQ(QString::fromUtf8(lies(ordner.filePath(QStringLiteral("globdata.txt")))), sGlobal);
    // Room names and drawing data stay the owner's.
    for (const QString& s : sAustauschdateien)
        EXPECT_EQ(QFileInfo(ordner.filePath(s)).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0) << qPrintable(s);
}

TEST(Tamber, CancelledFileChoiceLeavesNoExchangeFileAndNoMessage) {
    QTemporaryDir ordner;
    legeAlteDateienAn(ordner.path());
    platform::MessageHook boxen;
    // Rejected stands for the user cancelling the dialog. The result is 0 as for a refused file;
    // what tells the two apart is that no message appears. The old exchange files must be gone
    // even so.
    const platform::DialogHookGuard g([](QDialog&) -> std::optional<int> { return QDialog::Rejected; });
    EXPECT_EQ(rufeTamber(ordner.path()), 0);
    EXPECT_TRUE(boxen.shown().isEmpty());
    EXPECT_TRUE(vorhandeneDateien(ordner.path()).isEmpty());
}

// Every refused file: a German message naming the file and the cause, and no exchange file at all
// (the earlier drawing's files are gone too, so that the editor cannot import them again).
TEST(Tamber, UnusableFilesGiveAMessageAndNoExchangeFile) {
    const QByteArray eg = geschoss("eg", "EG", "0");
    // Each level multiplies the one before by ten: a has 10 characters, b 100, c 1000 and d 10000.
    // The expected cause is the DOCTYPE itself, not an overlong text, so the refusal must not
    // depend on how far the entities expand.
    const QByteArray lachen = "<?xml version=\"1.0\"?>\n<!DOCTYPE gbXML [\n<!ENTITY a \"aaaaaaaaaa\">\n"
                              "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
                              "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n]>\n"
                              "<gbXML><Campus><Building><Space id=\"s\"><Name>&d;</Name></Space></Building></Campus></gbXML>\n";
    // The entity refers to a local file. The same DOCTYPE cause is expected here, whether or not
    // that file exists or can be read.
    const QByteArray fremd = "<?xml version=\"1.0\"?>\n<!DOCTYPE gbXML [\n<!ENTITY x SYSTEM \"file:///etc/passwd\">\n]>\n"
                             "<gbXML><Campus><Building><Space id=\"s\"><Name>&x;</Name></Space></Building></Campus></gbXML>\n";
    // Half of this otherwise usable document serves as the cut-off case, ending before its
    // elements are closed.
    const QByteArray ganz = gbxml(eg + raum("s1", "Wohnen", "eg"));
    // sWas labels the case in the test output. sGrund is a part of the message that must occur in
    // it, not the whole text; where a line number is included, it depends on the layout made by
    // gbxml.
    struct Fall {
        const char* sWas;
        QByteArray inhalt;
        const char* sGrund;
    } const faelle[] = {
        {"not XML", "Das ist keine XML-Datei.\n", "kein gültiges XML"},
        {"empty file", "", "Die Datei ist leer."},
        {"cut off", ganz.left(ganz.size() / 2), "kein gültiges XML"},
        {"another XML format", "<?xml version=\"1.0\"?><ifc><Space/></ifc>", "keine gbXML-Datei"},
        {"entity expansion", lachen, "DOCTYPE"},
        {"external entity", fremd, "DOCTYPE"},
        {"Area missing", gbxml(eg + "<Space id=\"s1\" buildingStoreyIdRef=\"eg\"><Name>Wohnen</Name><Volume>50</Volume></Space>"),
         "Der Raum „Wohnen“ (Zeile 5) hat keine Fläche (Area)."},
        {"Volume missing", gbxml(eg + "<Space id=\"s1\"><Name>Bad</Name><Area>8</Area></Space>"), "kein Volumen (Volume)"},
        {"huge area", gbxml(eg + raum("s1", "Wohnen", "eg", "1e300")), "„1e300“ im Element <Area>"},
        {"number beyond double", gbxml(eg + raum("s1", "Wohnen", "eg", "20", "1e999")), "„1e999“ im Element <Volume>"},
        {"negative area", gbxml(eg + raum("s1", "Wohnen", "eg", "-20")), "„-20“ im Element <Area>"},
        {"decimal comma", gbxml(eg + raum("s1", "Wohnen", "eg", "20,5")), "„20,5“ im Element <Area>"},
        {"not a number", gbxml(eg + raum("s1", "Wohnen", "eg", "NaN")), "„NaN“ im Element <Area>"},
        {"huge coordinate",
         gbxml(eg + raum("s1", "Wohnen", "eg"),
               "<Surface id=\"w\" surfaceType=\"ExteriorWall\"><PlanarGeometry><PolyLoop><CartesianPoint>"
               "<Coordinate>1e300</Coordinate><Coordinate>0</Coordinate><Coordinate>0</Coordinate></CartesianPoint>"
               "</PolyLoop></PlanarGeometry></Surface>"),
         "„1e300“ im Element <Coordinate>"},
        {"unknown unit", gbxml(eg + raum("s1", "Wohnen", "eg"), {}, {}, " areaUnit=\"Acres\""), "Unbekannte Einheit „Acres“"},
        {"no rooms", gbxml(eg), "keine Räume"},
        {"room twice", gbxml(eg + raum("s1", "A", "eg") + raum("s1", "B", "eg")), "Die Raum-ID „s1“ kommt mehrfach vor"},
        {"storey without Level", gbxml("<BuildingStorey id=\"eg\"><Name>EG</Name></BuildingStorey>" + raum("s1", "A", "eg")),
         "Das Geschoss „EG“ (Zeile 4) hat keine Höhenlage (Level)."},
        {"wall without geometry",
         gbxml(eg + raum("s1", "Wohnen", "eg"),
               "<Surface id=\"w1\" surfaceType=\"ExteriorWall\"><AdjacentSpaceId spaceIdRef=\"s1\"/></Surface>"),
         "Die Fläche „w1“ (Zeile 8) hat keine auswertbare Geometrie"},
        {"point with two coordinates",
         gbxml(eg + raum("s1", "Wohnen", "eg"),
               "<Surface id=\"w\" surfaceType=\"ExteriorWall\"><PlanarGeometry><PolyLoop><CartesianPoint>"
               "<Coordinate>1</Coordinate><Coordinate>0</Coordinate></CartesianPoint></PolyLoop></PlanarGeometry></Surface>"),
         "statt drei Koordinaten"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        // The source lies in a folder of its own, so the exchange folder has to be completely
        // empty afterwards. New folders for each case keep the cases independent.
        QTemporaryDir ordner;
        QTemporaryDir quelle;
        const QString sXml = quelle.filePath(QStringLiteral("Haus.xml"));
        schreibe(sXml, f.inhalt);
        legeAlteDateienAn(ordner.path());
        platform::MessageHook boxen;
        // Starting at -1 keeps the expected 0 from being met by a value that was never set.
        int iErgebnis = -1;
        {
            const platform::DialogHookGuard g(DateiImDialog(sXml));
            iErgebnis = rufeTamber(ordner.path());
        }
        EXPECT_EQ(iErgebnis, 0);
        // This has to be an ASSERT because the next lines access the first message. If it fails,
        // the whole test ends and the remaining cases are not run.
        ASSERT_EQ(boxen.shown().size(), 1);
        EXPECT_EQ(boxen.shown()[0].caption, QStringLiteral("Fehler"));
        // The message names the file without its folder; the specific cause follows after this
        // sentence.
        EXPECT_TRUE(boxen.shown()[0].text.startsWith(QStringLiteral("Die Datei „Haus.xml“ kann nicht eingelesen werden.")))
            << qPrintable(boxen.shown()[0].text);
        EXPECT_TRUE(boxen.shown()[0].text.contains(QString::fromUtf8(f.sGrund))) << qPrintable(boxen.shown()[0].text);
        EXPECT_TRUE(vorhandeneDateien(ordner.path()).isEmpty()) << qPrintable(vorhandeneDateien(ordner.path()).join(u' '));
    }
}

TEST(Tamber, WrongModeOrMissingFolderIsRefusedWithoutAFileDialog) {
    QTemporaryDir ordner;
    platform::MessageHook boxen;
    // Counting the dialogs shows that mode and folder are checked before the user is asked for a
    // file.
    int iDialoge = 0;
    const platform::DialogHookGuard g([&](QDialog&) -> std::optional<int> {
        ++iDialoge;
        return QDialog::Rejected;
    });
    // The first call has an unknown mode but an existing folder, the second the normal mode but a
    // folder that was never created. Each thus has a single reason for refusal, and the messages
    // are expected in this order.
    EXPECT_EQ(rufeTamber(ordner.path(), "XYZ1"), 0);
    EXPECT_EQ(rufeTamber(ordner.filePath(QStringLiteral("fehlt"))), 0);
    EXPECT_EQ(iDialoge, 0);
    ASSERT_EQ(boxen.shown().size(), 2);
    EXPECT_EQ(boxen.shown()[0].text, QStringLiteral("Die CAD-Schnittstelle kennt die Betriebsart „XYZ1“ nicht."));
    EXPECT_TRUE(boxen.shown()[1].text.contains(QStringLiteral("für die Austauschdateien existiert nicht")));
}

// ---- reading and building on their own ----

TEST(Tamber, LimitsOnElementsSizeAndNestingEndTheReading) {
    // These 200 elements mean nothing to the import, yet they count towards the limit. With the
    // limit at 100 they end the reading, while the same document passes with the default limits.
    QByteArray viele;
    for (int i = 0; i < 200; ++i)
        viele += "<DocumentHistory/>";
    // Placed directly below the root, the 70 nested elements reach level 71 and so exceed the 64
    // allowed.
    const QByteArray tief = QByteArray("<x>").repeated(70) + QByteArray("</x>").repeated(70);
    // The base document has 10 elements including the root, so with the limit at 100 it is the
    // added ones that cause the refusal.
    const QByteArray basis = geschoss("eg", "EG", "0") + raum("s1", "Wohnen", "eg");
    tamber::LeseGrenzen klein;
    klein.iMaxElemente = 100;
    EXPECT_EQ(wandle(gbxml(basis, {}, viele), klein).sFehler, QStringLiteral("Die Datei enthält mehr als 100 Elemente."));
    EXPECT_TRUE(wandle(gbxml(basis, {}, viele)).austausch); // far below the real limit
    EXPECT_EQ(wandle(gbxml(basis, {}, tief)).sFehler,
              QStringLiteral("Die Elemente der Datei sind tiefer als 64 Ebenen verschachtelt."));
    tamber::LeseGrenzen winzig;
    winzig.iMaxBytes = 100;
    EXPECT_EQ(wandle(gbxml(basis), winzig).sFehler, QStringLiteral("Die Datei ist größer als 100 Bytes."));
    // The name is too long as a single text, although the file as a whole stays within the default
    // size limit.
    const QByteArray langerName(5000, 'x');
    EXPECT_TRUE(wandle(gbxml(geschoss("eg", "EG", "0") + raum("s1", langerName, "eg"))).sFehler.contains(
        QStringLiteral("Der Text im Element <Name> (Zeile 5) ist zu lang.")));

    // Through the whole conversion: the message names the file, and nothing is written.
    QTemporaryDir ordner;
    // The small limits can be passed to wandleGbxml directly, which the exported function does not
    // offer. The source lies in the exchange folder this time: the old exchange files must go, but
    // the drawing itself must remain.
    legeAlteDateienAn(ordner.path());
    const QString sXml = ordner.filePath(QStringLiteral("gross.xml"));
    schreibe(sXml, gbxml(basis, {}, viele));
    QString sMeldung;
    EXPECT_FALSE(tamber::wandleGbxml(sXml, ordner.path(), klein, sMeldung));
    EXPECT_EQ(sMeldung, QStringLiteral("Die Datei „gross.xml“ kann nicht eingelesen werden.\n\n"
                                       "Die Datei enthält mehr als 100 Elemente."));
    EXPECT_EQ(vorhandeneDateien(ordner.path()), QStringList{QStringLiteral("gross.xml")});
}

TEST(Tamber, StoreysAreNumberedByLevelWithEverythingBelowGroundAsCellar) {
    // The storeys are listed out of order, so their numbers must come from sorting by Level: -5
    // and -2.5 both give -1, 0 and 0.005 both give 0, 3 gives 1 and 6 gives 2.
    const QByteArray xml = gbxml(geschoss("u2", "2.UG", "-5") + geschoss("dg", "Dach geschoss", "6") +
                                 geschoss("eg", "EG", "0") + geschoss("eg2", "EG", "0.005") + geschoss("og", "OG", "3") +
                                 geschoss("u1", "", "-2.5") + raum("a", "A", "dg") + raum("b", "B", "u2") +
                                 raum("c", "C", "eg2") + raum("d", "D", "og") + raum("e", "E", "u1") +
                                 raum("f", "F", "eg") + raum("g", "G", "fehlt") + raum("h", "H", "dg"));
    const Ergebnis e = wandle(xml);
    ASSERT_TRUE(e.austausch) << qPrintable(e.sFehler);
    // The lines keep the order of the rooms in the file, not that of the storeys, so the expected
    // lists follow rooms a to h.
    QStringList codes, nummern;
    for (const QString& z : e.austausch->raeume) {
        codes << feld(z, 2);
        nummern << feld(z, 7);
    }
    // Equal Levels share a number; a name that would split the code loses "." and blanks; an
    // empty name gets the storey text of its number; a room without a known storey has none.
    EXPECT_EQ(codes, (QStringList{"Dachgescho_01.01", "2UG_01.01", "EG_01.01", "OG_01.01", "KG_01.01", "EG_01.01",
                                  "01.01", "Dachgescho_01.02"}));
    EXPECT_EQ(nummern, (QStringList{"2", "-1", "0", "1", "-1", "0", "0", "2"}));
}

TEST(Tamber, RoomNumbersStayTwoDigitsPastNinetyNineRoomsOfAStorey) {
    // The rooms may share the name "R", but their IDs must differ, as a repeated ID is refused.
    QByteArray raeume = geschoss("eg", "EG", "0");
    for (int i = 1; i <= 100; ++i)
        raeume += raum("r" + QByteArray::number(i), "R", "eg");
    const Ergebnis e = wandle(gbxml(raeume));
    ASSERT_TRUE(e.austausch) << qPrintable(e.sFehler);
    // Index 98 is the 99th room, the last one with the first part 01. The 100th moves on to 02 and
    // starts again at 01, so both parts keep two digits, while the running number in field 1
    // simply continues to 100.
    EXPECT_EQ(feld(e.austausch->raeume[98], 2), QStringLiteral("EG_01.99"));
    EXPECT_EQ(feld(e.austausch->raeume[99], 2), QStringLiteral("EG_02.01"));
    EXPECT_EQ(feld(e.austausch->raeume[99], 1), QStringLiteral("100"));
}

TEST(Tamber, TextsCannotSplitFieldsOrLines) {
    // A semicolon becomes a comma and a line break a blank, in the ID as well as in the name. A
    // room with an empty name is listed under its ID.
    const Ergebnis e = wandle(gbxml(geschoss("eg", "EG", "0") +
                                    raum("a;b", "Wohnen;Essen\nKochen", "eg", "20", "50") +
                                    raum("ohne-name", "", "eg")));
    ASSERT_TRUE(e.austausch) << qPrintable(e.sFehler);
    EXPECT_EQ(e.austausch->raeume[0], QStringLiteral("1;EG_01.01;Wohnen,Essen Kochen;20,00;50,00;EG;0;a,b"));
    EXPECT_EQ(feld(e.austausch->raeume[1], 3), QStringLiteral("ohne-name"));
}

// Surfaces towards unheated rooms: seen from the heated room, with the neighbour's temperature
// when its zone gives one; between heated rooms nothing; openings there become TN and FW.
TEST(Tamber, InteriorSurfacesTowardsUnheatedRoomsAreSeenFromTheHeatedRoom) {
    // Wohnen and Flur are heated, Kammer and Spitzboden are not. The Kammer alone refers to a
    // zone, so it is the one neighbour with a known temperature.
    const QByteArray gebaeude =
        geschoss("eg", "EG", "0") + geschoss("dg", "DG", "2.5") +
        raum("w", "Wohnen", "eg", "20", "50", " conditionType=\"Heated\"") +
        raum("k", "Kammer", "eg", "6", "15", " conditionType=\"Unconditioned\" zoneIdRef=\"zk\"") +
        raum("f", "Flur", "eg", "6", "15", " conditionType=\"Heated\"") +
        raum("s", "Spitzboden", "dg", "20", "20", " conditionType=\"Unconditioned\"");
    // The wall's geometry is given from the Kammer (first room): for Wohnen it faces west.
    const QByteArray flaechen =
        wand("iw", "InteriorWall", {"k", "w"}, 4, 0, 4, 4,
             oeffnung("t", "NonSlidingDoor", "1", "2") + oeffnung("fe", "FixedWindow", "1", "1")) +
        wand("iw2", "InteriorWall", {"w", "f"}, 0, 4, 4, 4) + wand("iw3", "InteriorWall", {"w"}, 0, 0, 0, 4) +
        "<Surface id=\"d\" surfaceType=\"Ceiling\"><AdjacentSpaceId spaceIdRef=\"w\"/><AdjacentSpaceId spaceIdRef=\"s\"/>"
        "<RectangularGeometry><Width>4</Width><Height>5</Height></RectangularGeometry></Surface>\n";
    // 59 °F is (59 - 32) x 5 / 9 = 15 °C, the value expected in the lines towards the Kammer.
    const QByteArray zonen = "<Zone id=\"zk\"><DesignHeatT unit=\"F\">59</DesignHeatT></Zone>";
    const Ergebnis e = wandle(gbxml(gebaeude, flaechen, zonen));
    ASSERT_TRUE(e.austausch) << qPrintable(e.sFehler);
    // The openings are taken off the wall: 10 - 2 - 1 = 7 m². They have lines of their own with
    // the wall's ID in the last field and take over its direction and temperature. The running
    // number counts written lines, so the skipped wall iw2 leaves no gap. A ceiling has neither
    // direction nor tilt.
    EXPECT_EQ(e.austausch->flaechen,
              (QStringList{
                  // Kammer's own side: towards heated Wohnen there is nothing to take.
                  "1;WN;W;7,00;InteriorWall;90;;;;;;;true;15;w;iw;",
                  "2;TN;W;2,00;NonSlidingDoor;90;;;;;;;true;15;w;t;iw",
                  "3;FW;W;1,00;FixedWindow;90;;;;;;;true;15;w;fe;iw",
                  // A neighbour the file does not name counts as unheated, without temperature.
                  "4;WN;O;10,00;InteriorWall;90;;;;;;;false;;w;iw3;",
                  // The attic is a storey higher: the ceiling of Wohnen.
                  "5;DN;;20,00;Ceiling;;;;;;;;false;;w;d;",
                  // The unheated attic's own side towards heated Wohnen: nothing.
              }));
}

TEST(Tamber, ImperialUnitsAreConvertedToMetric) {
    // The root's units apply where an element has none of its own: the width is in feet, while the
    // height's own unit attribute takes precedence. The U-value reaches the wall through
    // constructionIdRef.
    const QByteArray xml = gbxml(
        geschoss("eg", "EG", "0") + raum("r", "Living", "eg", "100", "1000"),
        "<Surface id=\"w\" surfaceType=\"ExteriorWall\" constructionIdRef=\"k\"><AdjacentSpaceId spaceIdRef=\"r\"/>"
        "<RectangularGeometry><Azimuth>135</Azimuth><Tilt>90</Tilt><Width>10</Width><Height unit=\"Inches\">120"
        "</Height></RectangularGeometry></Surface>",
        "<Construction id=\"k\"><U-value unit=\"BtuPerHourSquareFtF\">0.05</U-value></Construction>",
        " lengthUnit=\"Feet\" areaUnit=\"SquareFeet\" volumeUnit=\"CubicFeet\"");
    const Ergebnis e = wandle(xml);
    ASSERT_TRUE(e.austausch) << qPrintable(e.sFehler);
    // 100 ft² = 9.290304 m², 1000 ft³ = 28.316846592 m³; 10 ft x 120 in = 100 ft² = 9.29 m²;
    // 0.05 Btu/(h ft² °F) = 0.2839 W/(m² K).
    EXPECT_EQ(e.austausch->raeume[0], QStringLiteral("1;EG_01.01;Living;9,29;28,32;EG;0;r"));
    EXPECT_EQ(e.austausch->flaechen[0], QStringLiteral("1;WA;SO;9,29;ExteriorWall;90;;;0,284;;;;false;;r;w;"));
}

TEST(Tamber, CompassSectorsStoreyPartsAndNumberTexts) {
    // Each sector is 45° wide and centred on its direction, with the lower bound belonging to it:
    // 22.49 is still N, 22.5 is NO. Angles outside 0 to 360 are wrapped first, so -90 becomes 270
    // and gives W.
    const struct {
        double dAzimut;
        const char* sRichtung;
    } richtungen[] = {{0, "N"},      {22.49, "N"},  {22.5, "NO"}, {67.5, "O"},   {90, "O"},   {135, "SO"},
                      {180, "S"},    {202.5, "SW"}, {270, "W"},   {315, "NW"},   {337.5, "N"}, {359.99, "N"},
                      {-90, "W"},    {720, "N"},    {-0.01, "N"}};
    for (const auto& f : richtungen)
        EXPECT_EQ(tamber::Himmelsrichtung(f.dAzimut), QString::fromLatin1(f.sRichtung)) << f.dAzimut;

    // A name takes precedence over the number: "OG1" stays so even with number 2. Dots,
    // underscores and blanks are dropped and the rest is cut to ten characters. If nothing but
    // blanks is given, the number decides: -1 gives KG, 0 EG, 1 OG, and from 2 on the number is
    // appended.
    const struct {
        const char* sName;
        int iNr;
        const char* sTeil;
    } teile[] = {{"EG", 0, "EG"},        {"OG1", 2, "OG1"},     {"Erdgeschoss", 0, "Erdgeschos"}, {"Level 1", 1, "Level1"},
                 {"E.G_1", 0, "EG1"},    {"", -1, "KG"},        {"", 0, "EG"},                   {"", 1, "OG"},
                 {" ", 2, "OG2"},        {"", 12, "OG12"}};
    for (const auto& f : teile)
        EXPECT_EQ(tamber::GeschossTeil(QString::fromUtf8(f.sName), f.iNr), QString::fromUtf8(f.sTeil)) << f.sName;

    // 20.125 and 13.125 are exact in binary and thus true ties; they must round away from zero,
    // where rounding to even would give 20,12 and 13,12. A negative value that rounds to zero
    // loses its sign. With bKurz, trailing zeros and a then useless comma are dropped, so 90 has
    // no decimals.
    const struct {
        double d;
        int iDez;
        bool bKurz;
        const char* sText;
    } zahlen[] = {{20.125, 2, false, "20,13"}, {13.125, 2, false, "13,13"}, {-0.001, 2, false, "0,00"},
                  {48, 2, false, "48,00"},     {0.28, 3, true, "0,28"},     {90, 1, true, "90"},
                  {-2.5, 1, true, "-2,5"},     {0.2839, 3, true, "0,284"},  {-0.04, 1, true, "0"}};
    for (const auto& f : zahlen)
        EXPECT_EQ(tamber::ZahlText(f.d, f.iDez, f.bKurz), QString::fromLatin1(f.sText)) << f.d;
}

} // namespace
