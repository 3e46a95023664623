// Room heat loads from another program: grid rows from the file pair and from pasted text, the
// parts of storey and room number, the volume from the ventilation heat loss, the room record.

#include "editor/imports/Raumheizlastimport.h"

#include "platform/sys/TextCodec.h"
#include "tests/common/DeutscheFormate.h"
#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

// Must be the complete header: the kind of a file is recognised by it, and a shorter list of the
// same names is not accepted. The fields of a room line follow this order.
const QString sKopfRaeume = QStringLiteral("ID;Raum;Raum-Nr.;Geschoss;Fläche;Ti;n;x;Heizlast;spez.");
// The seventh field, index 6, is the one that SetzeLueftung takes over into a row's sLWV.
const QString sKopfLueftung = QStringLiteral("ID;Raum;Raum-Nr.;Geschoss;Transmission;x;Lüftung");

} // namespace

// Takes one room the whole way: line to row, ventilation loss added, circuit set, row to record.
// Each field of the record is compared, so an exchanged column would be noticed.
TEST(Raumheizlastimport, RoomLineFillsItsRowAndTheRecord) {
    DeutscheFormate formate;
    // The header line goes in with the data and yields no row of its own. The semicolon at the end
    // of the line adds no value either.
    QList<TImportZeile> zeilen =
        RaumZeilen({sKopfRaeume, QStringLiteral("17;Wohnen;01.02;1;25,5;20;0,5;;1530;60;")});
    ASSERT_EQ(zeilen.size(), 1);
    // Fields that are not set here, such as the ventilation loss and the circuit, are expected to
    // be empty, because the room file does not supply them.
    TImportZeile erwartet;
    erwartet.sID = QStringLiteral("17");
    erwartet.sRaum = QStringLiteral("Wohnen");
    // The room number is expected with a closing point that the file does not have. It is split at
    // its points later on.
    erwartet.sRaumNr = QStringLiteral("01.02.");
    erwartet.sGeschoss = QStringLiteral("1");
    erwartet.sFlaeche = QStringLiteral("25,5");
    erwartet.sTi = QStringLiteral("20");
    erwartet.sN = QStringLiteral("0,5");
    erwartet.sHeizlast = QStringLiteral("1530");
    erwartet.sSpezHL = QStringLiteral("60");
    EXPECT_EQ(zeilen.first(), erwartet);

    // Changes the list in place. The 900 of the transmission is passed over and the 340 is taken.
    SetzeLueftung(zeilen, {sKopfLueftung, QStringLiteral("17;Wohnen;01.02;1;900;0;340;")});
    EXPECT_EQ(zeilen.first().sLWV, QStringLiteral("340"));
    // The circuit decides about the import and becomes part of the record, so it has to be set
    // before the two calls that follow.
    zeilen.first().sHKID = QStringLiteral("73717800000011");
    EXPECT_TRUE(WirdImportiert(zeilen.first()));

    // Project ID, room ID and outside temperature come from the caller, as the row does not know
    // them. The temperature is needed for the volume.
    const TQOR_VolumenZeile r = RaumSatz(zeilen.first(), QStringLiteral("P1"), QStringLiteral("R1"), -12);
    EXPECT_EQ(r.sPjID, QStringLiteral("P1"));
    EXPECT_EQ(r.sHKID, QStringLiteral("73717800000011"));
    EXPECT_EQ(r.sRaumID, QStringLiteral("R1"));
    // The record's own sID stays empty. The ID from the file goes into sNutzungsart instead.
    EXPECT_EQ(r.sID, QString());
    EXPECT_EQ(r.sNutzungsart, QStringLiteral("17"));
    EXPECT_EQ(r.sRaumName, QStringLiteral("Wohnen"));
    EXPECT_EQ(r.sAussentemperatur, QStringLiteral("-12"));
    EXPECT_EQ(r.sRaumtemperatur, QStringLiteral("20"));
    EXPECT_EQ(r.sLuftwechselrate, QStringLiteral("0,5"));
    EXPECT_EQ(r.sFlaeche, QStringLiteral("25,5"));
    EXPECT_EQ(r.sCBManGrundFl, QStringLiteral("x"));
    EXPECT_EQ(r.sGeschoss, QStringLiteral("OG"));
    // "01.02." falls into apartment 01 and room 02.
    EXPECT_EQ(r.sWNr, QStringLiteral("01"));
    EXPECT_EQ(r.sRNr, QStringLiteral("02"));
    // 340 / (0,34 · 0,5 · 32) = 62,5, stored as text with the decimal comma.
    EXPECT_EQ(r.sVolumen, QStringLiteral("62,5"));
    EXPECT_EQ(r.sManHeizLast, QStringLiteral("1530"));
    EXPECT_EQ(r.sCBManEingabe, QStringLiteral("x"));
    EXPECT_EQ(r.sSpezRaumHeizL, QStringLiteral("60"));
    EXPECT_EQ(r.sHeizlastLuefV, QStringLiteral("340"));
}

TEST(Raumheizlastimport, VolumeFromTheVentilationHeatLoss) {
    struct Fall {
        // Loss in W, air change, inside and outside temperature, expected volume in m³. Where the
        // divisor would be zero or negative (no air change, or Ti not above Te) the volume is 0,
        // and so it is without a loss.
        double dLWV, dN, dTi, dTe, dV;
    } faelle[] = {
        {340, 0.5, 20, -12, 62.5}, // 0,34 · 0,5 · 32 = 5,44
        {340, 0.5, -12, -12, 0},   {340, 0.5, -14, -12, 0}, {340, 0, 20, -12, 0}, {0, 0.5, 20, -12, 0},
        {100, 0.5, 20, -12, 18.38}, // 18,382…: two decimals
    };
    // The result is already rounded to two decimals, so 100 / 5,44 = 18,382… can be compared with
    // 18.38 directly.
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(RaumVolumen(f.dLWV, f.dN, f.dTi, f.dTe), f.dV) << f.dLWV << " " << f.dN << " " << f.dTi;
}

TEST(Raumheizlastimport, StoreyAndRoomNumberParts) {
    // -1 and 0 have names of their own and 1 is "OG" without a number. Other texts are put behind
    // "OG" as they stand, even "EG", which is not a number.
    struct Geschoss {
        const char* sNummer;
        const char* sName;
    } geschosse[] = {{"-1", "KG"}, {"0", "EG"}, {"1", "OG"}, {"2", "OG2"}, {"12", "OG12"}, {"EG", "OGEG"}};
    for (const Geschoss& g : geschosse)
        EXPECT_EQ(GeschossAusNummer(QString::fromLatin1(g.sNummer)), QString::fromLatin1(g.sName)) << g.sNummer;

    // In these cases a part is returned if it has two characters and is empty otherwise: "1.05"
    // loses its first part but keeps "05", and ".5" gives nothing. Part 3 is empty throughout.
    struct Nummer {
        const char* sNr;
        const char* sWohnung;
        const char* sRaum;
    } nummern[] = {{"01.02.", "01", "02"}, {"1.05", "", "05"}, {"105", "", ""}, {".5", "", ""}, {"", "", ""}};
    for (const Nummer& n : nummern) {
        EXPECT_EQ(TeilAusRaumNr(QString::fromLatin1(n.sNr), 1), QString::fromLatin1(n.sWohnung)) << n.sNr;
        EXPECT_EQ(TeilAusRaumNr(QString::fromLatin1(n.sNr), 2), QString::fromLatin1(n.sRaum)) << n.sNr;
        EXPECT_EQ(TeilAusRaumNr(QString::fromLatin1(n.sNr), 3), QString()) << n.sNr;
    }
    // Ten characters in the form of a date are cut to the first six. With nine characters the text
    // stays whole.
    EXPECT_EQ(KuerzeRaumNr(QStringLiteral("01.02.2020")), QStringLiteral("01.02."));
    EXPECT_EQ(KuerzeRaumNr(QStringLiteral("01.02.202")), QStringLiteral("01.02.202"));
}

TEST(Raumheizlastimport, KindByHeaderAndThePartnerFile) {
    EXPECT_EQ(ImportArt(sKopfRaeume), TImportArt::Raeume);
    EXPECT_EQ(ImportArt(sKopfLueftung), TImportArt::Lueftung);
    // Both names occur in the room file's header, but parts of a header are not enough.
    EXPECT_EQ(ImportArt(QStringLiteral("Raum;Fläche")), TImportArt::Unbekannt);
    EXPECT_EQ(ImportArt(QString()), TImportArt::Unbekannt);
    // The last five characters give way to "2.csv", so it does not matter whether a 1 stood there:
    // "raeume.csv" loses its "e". "a.cs" is shorter than five characters and nothing of it
    // remains.
    EXPECT_EQ(PartnerDatei(QStringLiteral("/daten/haus1.csv")), QStringLiteral("/daten/haus2.csv"));
    EXPECT_EQ(PartnerDatei(QStringLiteral("raeume.csv")), QStringLiteral("raeum2.csv"));
    EXPECT_EQ(PartnerDatei(QStringLiteral("a.cs")), QStringLiteral("2.csv"));
}

TEST(Raumheizlastimport, EveryUmlautComesThroughInBothEncodings) {
    const QString sName = QStringLiteral("Gäste-WC äääääää Küche Öl Übung Maß");
    const QString sZeile = QStringLiteral("1;") + sName + QStringLiteral(";01.01;0;10;20;0,5;;500;50;");
    // The same room in UTF-8 with CRLF and in Latin-1 with LF and no line end after the last row.
    // Both must give one row, so the closing line break adds no empty one.
    for (const QByteArray& datei :
         {(sKopfRaeume + QStringLiteral("\r\n") + sZeile + QStringLiteral("\r\n")).toUtf8(),
          (sKopfRaeume + QStringLiteral("\n") + sZeile).toLatin1()}) {
        const QList<TImportZeile> z = RaumZeilen(DateiZeilen(datei));
        ASSERT_EQ(z.size(), 1);
        EXPECT_EQ(z.first().sRaum, sName);
    }
    // A name whose UTF-8 bytes were read one by one gets its letters back, all of them.
    const QByteArray utf8 = QStringLiteral("äääääää KÜCHE ß Öl Ärger").toUtf8();
    // fromLatin1 turns each byte into a character, so "ä" (C3 A4) arrives as "Ã¤" and has to be
    // put together again.
    EXPECT_EQ(WandleUmlaute(QString::fromLatin1(utf8)), QStringLiteral("äääääää KÜCHE ß Öl Ärger"));
    // Windows-1252 differs from Latin-1 between 80 and 9F, where the second bytes of Ä, Ö, Ü and ß
    // lie. "Ü" (C3 9C) arrives as "Ãœ" here and with a control character in the line above, so
    // both forms must be recognised.
    EXPECT_EQ(WandleUmlaute(platform::decodeWindows1252(utf8)), QStringLiteral("äääääää KÜCHE ß Öl Ärger"));
}

TEST(Raumheizlastimport, PastedAndLongerFilesAddRows) {
    // Empty rows that are already there are filled first: 25 pasted lines use these 19 and add six
    // more.
    QList<TImportZeile> zeilen(19);
    QString sText;
    for (int i = 1; i <= 25; ++i)
        sText += QStringLiteral("%1\tRaum %1\t01.%2.2020\t0\r\n").arg(i).arg(i, 2, 10, QLatin1Char('0'));
    FuegeTextEin(zeilen, sText);
    ASSERT_EQ(zeilen.size(), 25);
    EXPECT_EQ(zeilen.at(24).sRaum, QStringLiteral("Raum 25"));
    // The pasted "01.25.2020" has ten characters and is cut as soon as it is taken over.
    EXPECT_EQ(zeilen.at(24).sRaumNr, QStringLiteral("01.25."));
    EXPECT_EQ(zeilen.at(24).sGeschoss, QStringLiteral("0"));
    // Tabs beyond the ten value columns and quotes stay text; nothing else moves.
    FuegeTextEin(zeilen, QStringLiteral("9\t\"Bad\"\t\t\t\t\t\t\t\t\t\tx\ty"));
    // The second paste begins at the first row again and replaces "Raum 1". The quotes remain part
    // of the name.
    EXPECT_EQ(zeilen.at(0).sRaum, QStringLiteral("\"Bad\""));
    // Surplus cells must not run into the fields behind the values, or pasted text could assign a
    // circuit.
    EXPECT_EQ(zeilen.at(0).sHeizkreis, QString());

    // These rows have no ID, yet they receive the values, so lines and rows are matched by
    // position. The third line finds no row and gets a new one.
    QList<TImportZeile> zwei(2);
    SetzeLueftung(zwei, {sKopfLueftung, QStringLiteral("1;a;;;;;10"), QStringLiteral("2;b;;;;;20"),
                         QStringLiteral("3;c;;;;;30")});
    ASSERT_EQ(zwei.size(), 3);
    EXPECT_EQ(zwei.at(2).sLWV, QStringLiteral("30"));
    // A row that holds nothing but a ventilation loss has no circuit and is left out of the
    // import.
    EXPECT_FALSE(WirdImportiert(zwei.at(2)));
}

// Every number of a row passes the rules of the room page's fields (decimal comma or point, a
// finite number, the field's range); the heat load is required, the other numbers may be empty.
TEST(Raumheizlastimport, NumbersPassTheRulesOfTheRoomPagesFields) {
    DeutscheFormate formate;
    struct Fall {
        // Grid column 4 to 9, the six numeric ones.
        int iSpalte;
        const char* sText;
        // "1e308" is expected as KeineZahl and not as Ausserhalb: it would be finite, but the
        // exponent form is not accepted as a number.
        TEingabe eArt; // Gut: the row is taken
        // Read for refused values only. The cases with Gut leave the loop before, so their zeros
        // mean nothing.
        double dMin, dMax;
        const char* sEinheit;
    } const faelle[] = {
        {4, "NaN", TEingabe::KeineZahl, 0, 200, "m²"},
        {4, "1e308", TEingabe::KeineZahl, 0, 200, "m²"},
        {4, "-5", TEingabe::Ausserhalb, 0, 200, "m²"},
        {4, "abc", TEingabe::KeineZahl, 0, 200, "m²"},
        {4, "200,5", TEingabe::Ausserhalb, 0, 200, "m²"}, // the manual floor area's limit
        {4, "25.5", TEingabe::Gut, 0, 0, ""},              // a point is a decimal separator too
        {4, "", TEingabe::Gut, 0, 0, ""},
        {5, "inf", TEingabe::KeineZahl, -5, 25, "° C"},
        {5, "-300", TEingabe::Ausserhalb, -5, 25, "° C"},
        {5, "xyz", TEingabe::KeineZahl, -5, 25, "° C"},
        {5, "25,5", TEingabe::Ausserhalb, -5, 25, "° C"},
        {5, "-5", TEingabe::Gut, 0, 0, ""},
        {5, "", TEingabe::Gut, 0, 0, ""}, // the room page's 20 °C
        {6, "1e308", TEingabe::KeineZahl, 0.1, 10, ""},
        {6, "-1", TEingabe::Ausserhalb, 0.1, 10, ""},
        {6, "10,5", TEingabe::Ausserhalb, 0.1, 10, ""}, // above the expert field's limit
        {6, "0,05", TEingabe::Ausserhalb, 0.1, 10, ""},
        {6, "", TEingabe::Gut, 0, 0, ""},
        {7, "NaN", TEingabe::KeineZahl, 0, 1000000, "W"},
        {7, "-340", TEingabe::Ausserhalb, 0, 1000000, "W"}, // would give a negative volume
        {7, "", TEingabe::Gut, 0, 0, ""},
        {8, "NaN", TEingabe::KeineZahl, 0, 1000000, "W"},
        {8, "inf", TEingabe::KeineZahl, 0, 1000000, "W"},
        {8, "-1530", TEingabe::Ausserhalb, 0, 1000000, "W"},
        {8, "Heizlast", TEingabe::KeineZahl, 0, 1000000, "W"},
        {8, "1e308", TEingabe::KeineZahl, 0, 1000000, "W"},
        {8, "", TEingabe::Leer, 0, 1000000, "W"}, // a line cut short: no heat load
        {8, " 1530 ", TEingabe::Gut, 0, 0, ""},
        {9, "NaN", TEingabe::KeineZahl, 0, 1000000, "W/m²"},
        {9, "-60", TEingabe::Ausserhalb, 0, 1000000, "W/m²"},
        {9, "", TEingabe::Gut, 0, 0, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.iSpalte) + " " + f.sText);
        // A fresh valid row for each case, so the single expected entry can come from the replaced
        // text alone.
        TImportZeile z = RaumZeilen({sKopfRaeume, QStringLiteral("17;Wohnen;01.02;1;25,5;20;0,5;;1530;60;")}).first();
        z.sLWV = QStringLiteral("340");
        // Ordered like the grid's columns from 4 on, hence the index iSpalte - 4: the heat load,
        // column 8, is entry 4. A different order would put the text into the wrong field.
        QString* spalten[] = {&z.sFlaeche, &z.sTi, &z.sN, &z.sLWV, &z.sHeizlast, &z.sSpezHL};
        *spalten[f.iSpalte - 4] = QString::fromUtf8(f.sText);
        // The 3 is a line index that must come back unchanged in iZeile. The 10 is the upper limit
        // of the air change.
        const QList<TImportFehler> l = PruefeImportZeile(z, 3, 10);
        if (f.eArt == TEingabe::Gut) {
            EXPECT_TRUE(l.isEmpty());
            continue;
        }
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l.first().iZeile, 3);
        EXPECT_EQ(l.first().iSpalte, f.iSpalte);
        EXPECT_EQ(l.first().eArt, f.eArt);
        EXPECT_EQ(l.first().dMin, f.dMin);
        EXPECT_EQ(l.first().dMax, f.dMax);
        EXPECT_EQ(l.first().sEinheit, QString::fromUtf8(f.sEinheit));
    }
    // The air change follows the limit the editor's expert field sets.
    TImportZeile z = RaumZeilen({sKopfRaeume, QStringLiteral("17;Wohnen;01.02;1;25,5;20;12;;1530;60;")}).first();
    // An air change of 12 is refused with the limit 10 and taken with 15, so the limit must come
    // from the caller and not be fixed in the check.
    EXPECT_EQ(PruefeImportZeile(z, 0, 10).size(), 1);
    EXPECT_TRUE(PruefeImportZeile(z, 0, 15).isEmpty());
}

// Every text of a row fits the column the room record stores it in (the storey as "OG" and its
// number) and holds no control character; tab, line feed and carriage return cannot come with a
// row.
TEST(Raumheizlastimport, TextsFitTheRoomRecordsColumns) {
    DeutscheFormate formate;
    struct Fall {
        int iSpalte;
        QString sText;
        TTextFehler eText; // Keiner: the row is taken
        // The column's length as reported with the refusal. It is also given for control
        // characters, except for the room number, which has no length of its own because its parts
        // are stored separately.
        int iLaenge;
    } const faelle[] = {
        {0, QString(50, QLatin1Char('7')), TTextFehler::Keiner, 0},
        {0, QString(51, QLatin1Char('7')), TTextFehler::ZuLang, 50},
        {1, QString(50, QChar(0x00FC)), TTextFehler::Keiner, 0}, // 50 letters ü, not 100 bytes
        {1, QString(51, QLatin1Char('W')), TTextFehler::ZuLang, 50},
        {1, QStringLiteral("Bad\x01"), TTextFehler::Steuerzeichen, 50},
        {1, QStringLiteral("Bad\x7f"), TTextFehler::Steuerzeichen, 50},
        {2, QStringLiteral("0123456789.0123456789."), TTextFehler::Keiner, 0}, // stored as two parts
        {2, QStringLiteral("01.\x1b"), TTextFehler::Steuerzeichen, 0},
        {3, QStringLiteral("12345678"), TTextFehler::Keiner, 0}, // "OG12345678"
        {3, QStringLiteral("123456789"), TTextFehler::ZuLang, 10},
        {3, QStringLiteral("\x00"), TTextFehler::Steuerzeichen, 10},
    };
    // The literal "\x00" is a text of one character, since QStringLiteral takes the length from
    // the literal and does not stop at the zero. It therefore counts as a control character and
    // not as an empty storey.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.iSpalte) + " " + f.sText.toStdString());
        TImportZeile z = RaumZeilen({sKopfRaeume, QStringLiteral("17;Wohnen;01.02;1;25,5;20;0,5;;1530;60;")}).first();
        // These are columns 0 to 3, so the column number is the index without an offset.
        QString* spalten[] = {&z.sID, &z.sRaum, &z.sRaumNr, &z.sGeschoss};
        *spalten[f.iSpalte] = f.sText;
        const QList<TImportFehler> l = PruefeImportZeile(z, 3, 10);
        if (f.eText == TTextFehler::Keiner) {
            EXPECT_TRUE(l.isEmpty());
            continue;
        }
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l.first().iZeile, 3);
        EXPECT_EQ(l.first().iSpalte, f.iSpalte);
        EXPECT_EQ(l.first().eText, f.eText);
        EXPECT_EQ(l.first().iLaenge, f.iLaenge);
    }
}

TEST(Raumheizlastimport, OneMessageNamesLineColumnAndRange) {
    DeutscheFormate formate;
    // The second line ends after the name. Its other numbers may be empty, but the missing heat
    // load is refused.
    const QList<TImportZeile> zeilen =
        RaumZeilen({sKopfRaeume, QStringLiteral("17;Wohnen;01.02;1;NaN;-300;0,5;;1530;60;"), QStringLiteral("31;Kurz")});
    QList<TImportFehler> fehler;
    // The index counts from 0 here while the message counts from 1: row 0 is named "Zeile 1".
    for (int i = 0; i < zeilen.size(); ++i)
        fehler << PruefeImportZeile(zeilen.at(i), i, 10);
    ASSERT_EQ(fehler.size(), 3);
    const QString s = ImportFehlerMeldung(fehler, zeilen);
    // Compared as a whole, because the order by line and column, the introduction and the closing
    // advice are part of what the user relies on.
    EXPECT_EQ(s, QStringLiteral("Diese Werte können nicht übernommen werden (im Grid markiert):\n\n"
                                "Zeile 1 (Wohnen), Spalte Fläche [m²]: 'NaN' ist keine gültige Zahl; "
                                "Wertebereich: 0\u00A0m²\u00A0\u2011\u00A0200\u00A0m².\n"
                                "Zeile 1 (Wohnen), Spalte Ti [°C]: '-300' liegt außerhalb; Wertebereich: -5\u00A0°\u00A0C\u00A0\u2011\u00A025\u00A0°\u00A0C.\n"
                                "Zeile 2 (Kurz), Spalte Heizlast [W]: der Wert fehlt; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W.\n\n"
                                "Bitte korrigieren Sie die Werte oder heben Sie für diese Räume die Zuordnung des "
                                "Heizkreises auf. Es wurde nichts importiert."));
    // Many refusals: the first ones and how many more; a long text is cut.
    QList<TImportFehler> viele(30, fehler.first());
    // One value of 5000 characters, to show that a single cell cannot blow up the box.
    viele.first().sText = QString(5000, QLatin1Char('9'));
    // The last argument limits the entries: of 30 refusals 20 are written out and the remaining 10
    // appear as a number.
    const QString sViele = ImportFehlerMeldung(viele, zeilen, 20);
    EXPECT_EQ(sViele.count(QStringLiteral("Zeile 1 (Wohnen)")), 20);
    EXPECT_TRUE(sViele.contains(QStringLiteral("… und 10 weitere.")));
    // The long value alone would exceed this bound, so it must have been shortened.
    EXPECT_LT(sViele.size(), 3000);
}

// An empty Ti is stored as the room page's 20 °C, and the volume is computed with it; numbers are
// stored with the decimal comma.
TEST(Raumheizlastimport, EmptyTiStoresTheRoomPagesTemperature) {
    DeutscheFormate formate;
    // Area and heat load are written with a point here, which is read as a decimal separator and
    // stored as a comma.
    TImportZeile z = RaumZeilen({sKopfRaeume, QStringLiteral("26;Abstell;01.06;0;4.5;;0,5;;300.5;75;")}).first();
    z.sLWV = QStringLiteral("54,4");
    z.sHKID = QStringLiteral("73717800000011");
    // The row itself keeps its empty Ti. The 20 °C come in when the record is made, and the volume
    // has to use the same value.
    const TQOR_VolumenZeile r = RaumSatz(z, QStringLiteral("P1"), QStringLiteral("R1"), -12);
    EXPECT_EQ(r.sRaumtemperatur, QStringLiteral("20"));
    EXPECT_EQ(r.sVolumen, QStringLiteral("10")); // 54,4 / (0,34 · 0,5 · 32)
    EXPECT_EQ(r.sFlaeche, QStringLiteral("4,5"));
    EXPECT_EQ(r.sManHeizLast, QStringLiteral("300,5"));
}

// Every number of the room record fits its column (25 characters): digits that run beyond it, as
// another program may export them, give the number's own shortest text (its value is what the
// import takes); a value whose text needs more than the column holds is refused.
TEST(Raumheizlastimport, NumbersLongerThanTheirColumnAreStoredByTheirValue) {
    DeutscheFormate formate;
    struct Fall {
        // Grid column 4 to 9, as in the test of the ranges.
        int iSpalte;
        const char* sText;
        const char* sGespeichert; // nullptr: refused as too long
    } const faelle[] = {
        {4, "12,500000000000000000000001", "12,5"},
        {8, "500,0000000000000000000000001", "500"},
        {8, "1530.00000000000000000000000", "1530"},
        {5, "20,000000000000000000000000001", "20"},
        {6, "0,5000000000000000000000000", "0,5"},
        {7, "340,00000000000000000000000", "340"},
        {9, "60,000000000000000000000000", "60"},
        {4, "12,5000000000000000000000", "12,5000000000000000000000"}, // 25 characters: as given
        {4, "0,0000000000000000000000001", nullptr},                   // 1E-25 has no text of 25 characters
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.iSpalte) + " " + f.sText);
        TImportZeile z =
            RaumZeilen({sKopfRaeume, QStringLiteral("17;Wohnen;01.02;1;25,5;20;0,5;;1530;60;")}).first();
        z.sLWV = QStringLiteral("340");
        z.sHKID = QStringLiteral("73717800000011");
        QString* spalten[] = {&z.sFlaeche, &z.sTi, &z.sN, &z.sLWV, &z.sHeizlast, &z.sSpezHL};
        *spalten[f.iSpalte - 4] = QString::fromUtf8(f.sText);
        const QList<TImportFehler> l = PruefeImportZeile(z, 0, 10);
        // A value this small would have to be cut to fit, which would change it. It is refused as
        // too long instead, and the box gives the length of the text as entered, 27 characters.
        if (!f.sGespeichert) {
            ASSERT_EQ(l.size(), 1);
            EXPECT_EQ(l.first().iSpalte, f.iSpalte);
            EXPECT_EQ(l.first().eText, TTextFehler::ZuLang);
            EXPECT_EQ(l.first().iLaenge, 25);
            EXPECT_TRUE(ImportFehlerMeldung(l, {z}).contains(
                QStringLiteral("hat 27 Zeichen; das Feld fasst höchstens 25 Zeichen")));
            continue;
        }
        EXPECT_TRUE(l.isEmpty());
        const TQOR_VolumenZeile r = RaumSatz(z, QStringLiteral("P1"), QStringLiteral("R1"), -12);
        // In the same order as the pointers above, so one index leads from the entered text to the
        // stored one.
        const QString gespeichert[] = {r.sFlaeche,       r.sRaumtemperatur, r.sLuftwechselrate,
                                       r.sHeizlastLuefV, r.sManHeizLast,    r.sSpezRaumHeizL};
        EXPECT_EQ(gespeichert[f.iSpalte - 4], QString::fromUtf8(f.sGespeichert));
        // The five unchanged values must keep within the column as well.
        for (const QString& s : gespeichert)
            EXPECT_LE(s.size(), 25) << s.toStdString();
        // The volume is calculated and not entered, so the check of the row does not cover its
        // length.
        EXPECT_LE(r.sVolumen.size(), 25);
    }
}
