// Row operations of the envelope editor on the row model: numbering on insert, copies of a window
// with its box and niche, moves, the code search, the turn of the orientations, the F2 text.
#include "editor/envelope/Zeilenoperationen.h"

#include "common/TIoDataQor.h"
#include "tests/editor/envelope/Huellzeilen.h"

namespace {

using Zeilenoperationen = Huelle;

TNeueZeileSchluessel Schluessel(const char* sID) {
    TNeueZeileSchluessel k;
    k.sID = QString::fromUtf8(sID);
    k.sProjektID = QStringLiteral("P1");
    k.sVolumenID = QStringLiteral("0000");
    k.sHKID = QStringLiteral("HK1");
    k.sRaumID = QStringLiteral("R1");
    return k;
}

// Rows of the codes given, numbered "001", … and identified "a", "b", ….
TFlaechenZeilen Zeilen(const QStringList& kz) {
    TFlaechenZeilen zeilen;
    for (int i = 0; i < kz.size(); ++i) {
        zeilen << Huellzeile(kz.at(i), QStringLiteral("2"));
        zeilen.last().Text(SpNr) = QStringLiteral("00%1").arg(i + 1);
        zeilen.last().Text(SpID) = QString(QChar(u'a' + i));
    }
    return zeilen;
}

QStringList Spalte(const TFlaechenZeilen& zeilen, int c) {
    QStringList l;
    for (const TFlaechenZeile& z : zeilen)
        l << z.Text(c);
    return l;
}

TEST_F(Zeilenoperationen, EinfuegenNummeriertDieNeueUndJedeZeileDarunter) {
    struct Fall {
        int iZeilen;
        int iAktuell;
        int iNeu;
        const char* sIDs; // identifiers after the insert, "n" the new row
    };
    const Fall faelle[] = {
        {3, 2, 3, "abcn"},  // the last row current: appended
        {3, 0, 1, "anbc"},  // the first: below it, the rows below renumbered
        {3, 1, 2, "abnc"},  // a middle row
        {3, -1, 3, "abcn"}, // no current row: appended
        {0, -1, 0, "n"},    // an empty room
    };
    for (const Fall& f : faelle) {
        TFlaechenZeilen zeilen = Zeilen(QStringList({"WA", "FA", "DA"}).mid(0, f.iZeilen));
        EXPECT_EQ(FuegeZeileEin(zeilen, f.iAktuell, Schluessel("n")), f.iNeu) << f.sIDs;
        EXPECT_EQ(Spalte(zeilen, SpID).join(QString()), f.sIDs);
        QStringList nr;
        for (int i = 1; i <= zeilen.size(); ++i)
            nr << QStringLiteral("00%1").arg(i);
        EXPECT_EQ(Spalte(zeilen, SpNr), nr) << f.sIDs;
        const TFlaechenZeile& n = zeilen.at(f.iNeu);
        EXPECT_EQ(n.Text(SpArt), "HH");
        EXPECT_EQ(n.Text(SpAZ), "1");
        EXPECT_EQ(n.Text(SpIndexVar), "0");
        EXPECT_EQ(n.Text(SpAutoKorFl), "100");
        EXPECT_EQ(n.Text(SpRaumID), "R1");
    }
}

TEST_F(Zeilenoperationen, KopieNimmtJedeZelleUndNurDenAbzugshaken) {
    TFlaechenZeilen zeilen = Zeilen({"WA", "FA", "DA"});
    TFlaechenZeile& q = zeilen[1];
    q.Text(SpBezeichnung) = QStringLiteral("Fenster Süd");
    q.Text(SpVolID) = QStringLiteral("K7");
    q.Text(SpKommentar) = QStringLiteral("Bestand");
    q.Text(SpAbziehen) = QStringLiteral(" -");
    q.aHaken[SpAbziehen] = true;
    q.aHaken[SpManUWert] = true;
    q.aHaken[SpManTemp] = true;
    q.dNettoStart = 1.5;
    ASSERT_EQ(KopiereZeile(zeilen, 1, Schluessel("n")), 2);
    EXPECT_EQ(Spalte(zeilen, SpNr), QStringList({"001", "002", "003", "004"}));
    TFlaechenZeile erwartet = zeilen.at(1);
    erwartet.Text(SpNr) = QStringLiteral("003");
    erwartet.Text(SpID) = QStringLiteral("n");
    erwartet.aHaken[SpManUWert] = false;
    erwartet.aHaken[SpManTemp] = false;
    EXPECT_EQ(zeilen.at(2), erwartet);
    EXPECT_EQ(zeilen.at(3).Text(SpID), "c");

    // A deduction ticked by hand (no mark text yet) goes with the copy too.
    TFlaechenZeilen nurHaken = Zeilen({"FA"});
    nurHaken[0].aHaken[SpAbziehen] = true;
    KopiereZeile(nurHaken, 0, Schluessel("n"));
    EXPECT_TRUE(nurHaken.at(1).Haken(SpAbziehen));
}

TEST_F(Zeilenoperationen, KopiertesFensterRuecktHinterKastenUndNische) {
    struct Fall {
        QStringList kz; // rows after the copy; the copy at index 1
        int iSchritte;
    };
    const Fall faelle[] = {
        {{"FA", "FA", "RO", "HK"}, 2},
        {{"FA", "FA", "HK"}, 1},
        {{"FA", "FA", "RO", "WA"}, 1},
        {{"FA", "FA", "WA", "RO"}, 1}, // the row after the next, as noted before the moves
        {{"FA", "FA"}, 0},
        {{"WA", "WA", "RO", "HK"}, 0}, // a wall moves nowhere
        {{"FW", "FW", "RO", "HK"}, 0}, // only FA takes its box and niche along
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FensterKopieSchritte(Zeilen(f.kz), 1), f.iSchritte) << f.kz.join(',').toStdString();

    // The window FA, RO, HK copied: the copy moves down twice, below the niche.
    TFlaechenZeilen zeilen = Zeilen({"FA", "RO", "HK"});
    int i = KopiereZeile(zeilen, 0, Schluessel("n"));
    for (int n = FensterKopieSchritte(zeilen, i); n > 0; --n)
        i = VerschiebeZeile(zeilen, i, +1);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(Spalte(zeilen, SpKZ), QStringList({"FA", "RO", "HK", "FA"}));
    EXPECT_EQ(Spalte(zeilen, SpID), QStringList({"a", "b", "c", "n"}));
    EXPECT_TRUE(TabelleHatRO(zeilen));
    EXPECT_TRUE(TabelleHatHK(zeilen));
    EXPECT_FALSE(TabelleHatHK(Zeilen({"FA", "RO"})));
}

TEST_F(Zeilenoperationen, VerschiebenTauschtNummernUndDieAuswahlFolgt) {
    struct Fall {
        int i;
        int iRichtung;
        int iNeu;
        const char* sIDs;
    };
    const Fall faelle[] = {
        {1, +1, 2, "acbd"}, {2, -1, 1, "acbd"}, {0, -1, 0, "abcd"}, // the first row up: nothing
        {3, +1, 3, "abcd"},                                         // the last row down: nothing
        {-1, +1, -1, "abcd"},                                       // no current row
    };
    for (const Fall& f : faelle) {
        TFlaechenZeilen zeilen = Zeilen({"WA", "FA", "RO", "DA"});
        EXPECT_EQ(VerschiebeZeile(zeilen, f.i, f.iRichtung), f.iNeu) << f.sIDs;
        EXPECT_EQ(Spalte(zeilen, SpID).join(QString()), f.sIDs);
        EXPECT_EQ(Spalte(zeilen, SpNr), QStringList({"001", "002", "003", "004"}));
    }
    // Rows inserted without a number (or numbered past 999) move as they stand.
    TFlaechenZeilen zeilen = Zeilen({"WA", "FA", "RO", "DA"});
    zeilen[1].Text(SpNr).clear();
    zeilen[3].Text(SpNr) = QStringLiteral("1000");
    EXPECT_EQ(VerschiebeZeile(zeilen, 2, +1), 3);
    EXPECT_EQ(Spalte(zeilen, SpID), QStringList({"a", "b", "d", "c"}));
}

TEST_F(Zeilenoperationen, SucheBeginntNachDerAktuellenZeileUndLaeuftUm) {
    const TFlaechenZeilen zeilen = Zeilen({"WA", "FA", "WA", "DA"});
    struct Fall {
        int iAktuell;
        const char* sKZ;
        std::optional<int> iGefunden;
    };
    const Fall faelle[] = {
        {0, "WA", 2},  {2, "WA", 0},           // from the last WA on to the first
        {3, "WA", 0},                          // from the last row: row 1 again
        {1, "FA", 1},                          // only the current row has it: found again
        {-1, "WA", 0},                         // no current row: from the top
        {1, "KE", std::nullopt}, {0, "", std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SucheKZ(zeilen, f.iAktuell, QString::fromUtf8(f.sKZ)), f.iGefunden) << f.iAktuell << f.sKZ;
    EXPECT_EQ(NichtGefundenText(QStringLiteral("KE")), "KE nicht gefunden !");
}

TEST_F(Zeilenoperationen, HimmelsrichtungenDrehenIn45GradSchritten) {
    const QStringList rose = {"N", "NO", "O", "SO", "S", "SW", "W", "NW", "N"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(DreheHiRi45(rose.at(i)), rose.at(i + 1));
    for (const char* s : {"", "n", "Nord", " N", "X"})
        EXPECT_EQ(DreheHiRi45(QString::fromUtf8(s)), "") << s;

    struct Fall {
        int iSchritte;
        QStringList erwartet; // of N, NW, "", S
        bool bUmschalten;
    };
    const Fall faelle[] = {
        {2, {"O", "NO", "", "W"}, false},   {1, {"NO", "N", "", "SW"}, true},
        {8, {"N", "NW", "", "S"}, false},   {0, {"N", "NW", "", "S"}, false},
        {3, {"SO", "O", "", "NW"}, true},
    };
    for (const Fall& f : faelle) {
        TFlaechenZeilen zeilen;
        for (const char* s : {"N", "NW", "", "S"})
            zeilen << Huellzeile(QStringLiteral("WA"), QStringLiteral("1"), QString::fromUtf8(s));
        TZellAenderungen a;
        EXPECT_EQ(DreheHimmelsrichtungen(zeilen, f.iSchritte, &a), f.bUmschalten) << f.iSchritte;
        EXPECT_EQ(Spalte(zeilen, SpHR), f.erwartet) << f.iSchritte;
        EXPECT_EQ(a.isEmpty(), f.iSchritte % 8 == 0) << f.iSchritte;
    }
}

TEST_F(Zeilenoperationen, UebergabeWerteFuenfundzwanzigZeilen) {
    TIoDataQor io;
    io.sProjektID = QStringLiteral("P1");
    io.sProjektDatum = QStringLiteral("15.12.2026");
    io.iZiel = 2;
    io.iToDo = 2;
    io.sVolumenID = QStringLiteral("0000");
    io.bKorrekturmodus = 1;
    io.bFenstermodus = 0;
    io.iVariante = 3;
    io.iIndexVar = 0;
    io.iBauweise = 1;
    io.dAN = 123.5;
    io.dVolumenV = 385.92;
    io.dAnzGeschosse = 2;
    io.dVolumenBerechnet = 0.25;
    io.dVolumenManuell = 0;
    io.dVolumenTabelle = 1e-3;
    io.iVolumenAuswahl = 1;
    const QString s = UebergabeWerteText(io);
    const QString t = QStringLiteral("------------------------------\n");
    EXPECT_EQ(s, t + "Übergabe-Werte:  \n" + t +
                     "Projektnummer    :  P1\n"
                     "Projektdatum     :  15.12.2026\n"
                     "Ziel(1-3)        :  2\n"
                     "ToDo(1,2)        :  2\n" +
                     t +
                     "Volumen-ID       :  0000\n"
                     "Korrektumodus    :  1\n"
                     "Fenstermodus     :  0\n" +
                     t +
                     "Variante(0,2,3)  :  3\n"
                     "IndexVar         :  0\n"
                     "Bauweise(1-2)    :  1\n" +
                     t +
                     "AN               :  123,5\n"
                     "Volumen V        :  385,92\n"
                     "Anzahl Geschosse :  2\n" +
                     t +
                     "Volumen berechnet:  0,25\n"
                     "Volumen manuell  :  0\n"
                     "Volumen aus Tab. :  0,001\n"
                     "Auswahl(1-3)     :  1\n" +
                     t);
    EXPECT_EQ(s.count(QLatin1Char('\n')), 25);
}

TEST_F(Zeilenoperationen, ExportnameUndPlatzNebenDemNachbarfenster) {
    EXPECT_EQ(ExportDateiname(QStringLiteral("Wohnen")), "Hüllflächen Wohnen");
    EXPECT_EQ(ExportDateiname(QStringLiteral("../Bad/WC: \"oben\"?")), "Hüllflächen .._Bad_WC_ _oben__");
    EXPECT_EQ(ExportDateiname(QStringLiteral("a\nb\\c")), "Hüllflächen a_b_c");
    EXPECT_EQ(ExportDateiname(QString(200, QLatin1Char('x'))).size(), 80);
    // A room as the tree names it: without the storey prefix's dots and the separator.
    EXPECT_EQ(ExportDateiname(QStringLiteral("\u00B7\u00B7\u00B7\u00B7KG: .01  Wohnen")), "Hüllflächen KG .01 Wohnen");
    EXPECT_EQ(ExportDateiname(QStringLiteral("    DG: 2.05  Bad")), "Hüllflächen DG 2.05 Bad");
    EXPECT_EQ(ExportDateiname(QStringLiteral("\u00B7\u00B7  OG: 1.03  Kind 1")), "Hüllflächen OG 1.03 Kind 1");

    struct Fall {
        int iBildschirm, iEditor, iNachbar;
        std::optional<int> iLinks;
    };
    const Fall faelle[] = {
        {1920, 1124, 300, std::nullopt}, {2560, 1124, 300, std::nullopt}, // wide screens count as 1920
        {1600, 1124, 300, 88},           {1680, 1124, 301, 127},          // rounded toward zero
        {1024, 1024, 300, 0},                                             // never off the left edge
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(LinkerRandMitNachbar(f.iBildschirm, f.iEditor, f.iNachbar), f.iLinks) << f.iBildschirm;
}

} // namespace
