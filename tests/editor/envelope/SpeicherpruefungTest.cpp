/*
 * Exercises the checks and default fills that run over the envelope rows before they are saved.
 * PruefeZeilen turns rows into messages, each with a text, a row index and the column for the
 * cursor. The default functions write into the rows instead, and VorgabenVorSpeichern can also
 * record the cells it touched in a TZellAenderungen. The check cases start from a complete row and
 * spoil single cells, so that a message can be traced back to its cause.
 */
#include "editor/envelope/Speicherpruefung.h"

#include "tests/editor/envelope/Huellzeilen.h"

namespace {

// A row that passes every check.
TFlaechenZeile Vollstaendig(const QString& sKZ) {
    TFlaechenZeile z = Huellzeile(sKZ, "10", "S");
    z.Text(SpUWert) = "1";
    z.Text(SpBezeichnung) = "Bauteil";
    z.Text(SpAZ) = "1";
    z.Text(SpBreite) = "2";
    z.Text(SpHoehe) = "5";
    return z;
}

} // namespace

TEST_F(Huelle, CompleteRowsPassTheChecks) {
    TFlaechenZeilen z{Vollstaendig("WA"), Vollstaendig("FA"), Vollstaendig("TA"), Vollstaendig("KR")};
    // 0,99 is the highest G-value a door may have, so the limit itself must pass.
    z[2].Text(SpGWert) = "0,99";
    z[3].Text(SpUWert) = "0"; // a correction row needs no U-value
    EXPECT_TRUE(PruefeZeilen(z).isEmpty());
}

TEST_F(Huelle, EveryMissingValueIsReportedInTheChecksOrder) {
    TFlaechenZeilen z{Vollstaendig(""), Vollstaendig("")};
    const QList<TPruefMeldung> m = PruefeZeilen(z);
    ASSERT_EQ(m.size(), 2);
    // The text counts rows from 1, while iZeile counts from 0: row index 0 is reported as "Zeile:
    // 1".
    EXPECT_EQ(m.at(0).sText, "Fehlender Wert in Zeile: 1\n\nBauteil-Kennung fehlt !");
    EXPECT_EQ(m.at(1).sText, "Fehlender Wert in Zeile: 2\n\nBauteil-Kennung fehlt !");
    // The cursor goes to the last message's cell: row 2, the code column.
    EXPECT_EQ(m.last().iZeile, 1);
    EXPECT_EQ(m.last().iSpalte, SpKZ);

    struct Fall {
        const char* sName;
        TFlaechenZeile zeile;
        QStringList texte;
        int iSpalte;
    };
    TFlaechenZeile ohneU = Vollstaendig("WA");
    ohneU.Text(SpUWert) = "-1";
    TFlaechenZeile ohneText = Vollstaendig("WA");
    ohneText.Text(SpBezeichnung).clear();
    // The wording depends on the code: FW gets the wall text, FA the window text and TN the
    // neutral one.
    TFlaechenZeile wandOhneHR = Vollstaendig("FW"); // contains W
    wandOhneHR.Text(SpHR).clear();
    TFlaechenZeile fensterOhneHR = Vollstaendig("FA");
    fensterOhneHR.Text(SpHR).clear();
    TFlaechenZeile tuerOhneHR = Vollstaendig("TN");
    tuerOhneHR.Text(SpHR).clear();
    TFlaechenZeile ohneAnzahl = Vollstaendig("WA");
    ohneAnzahl.Text(SpAZ).clear();
    // The count is demanded only when width and height are both filled; here the width "2" alone
    // raises no message.
    TFlaechenZeile ohneAnzahlOhneMass = ohneAnzahl;
    ohneAnzahlOhneMass.Text(SpHoehe).clear();
    const Fall faelle[] = {
        {"U-value", ohneU, {"U-Wert ist ungültig !"}, SpUWert},
        {"description", ohneText, {"Keine Bezeichnung vorhanden !"}, SpBezeichnung},
        {"wall orientation", wandOhneHR, {"Keine Himmelsrichtung bei der Wand vorhanden !"}, SpHR},
        {"window orientation", fensterOhneHR, {"Keine Himmelsrichtung beim Fenster vorhanden !"}, SpHR},
        {"door orientation", tuerOhneHR, {"Keine Himmelsrichtung vorhanden !"}, SpHR},
        {"count", ohneAnzahl, {"Keine Anzahl vorhanden !"}, SpAZ},
        {"count without both measures", ohneAnzahlOhneMass, {}, SpAZ},
    };
    for (const Fall& f : faelle) {
        // The complete first row must add no message, and it puts the faulty row at index 1, which
        // the text calls row 2.
        const QList<TPruefMeldung> r = PruefeZeilen({Vollstaendig("WA"), f.zeile});
        QStringList texte;
        for (const TPruefMeldung& p : r) {
            // Cuts the common heading off by its length, leaving the part that differs between the
            // cases. For the case without messages this loop never runs, so its column is not
            // compared.
            texte << p.sText.mid(QStringLiteral("Fehlender Wert in Zeile: 2\n\n").size());
            EXPECT_EQ(p.iZeile, 1) << f.sName;
            EXPECT_EQ(p.iSpalte, f.iSpalte) << f.sName;
        }
        EXPECT_EQ(texte, f.texte) << f.sName;
    }
}

TEST_F(Huelle, DoorGValueCheckStopsAtTheFirst) {
    TFlaechenZeilen z{Vollstaendig("TA"), Vollstaendig("TA"), Vollstaendig("FA")};
    z[0].Text(SpGWert) = "1,2";
    z[1].Text(SpGWert) = "1,5";
    z[2].Text(SpGWert) = "1,2"; // a window's is emptied by the defaults, not reported
    const QList<TPruefMeldung> m = PruefeZeilen(z);
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m.at(0).sText, "Ungültiger G-Wert in Zeile: 1\n\nWert max: 0,99 !");
    // The cursor goes to the code column, although the faulty value stands in the G-value column.
    EXPECT_EQ(m.at(0).iSpalte, SpKZ);
    // The fill empties the window's 1,2 but leaves the door's 1,2 standing, so a door's bad value
    // has to be caught by the check.
    GWertVorbelegen(z);
    EXPECT_EQ(z[2].Text(SpGWert), "");
    EXPECT_EQ(z[0].Text(SpGWert), "1,2");
}

TEST_F(Huelle, DefaultsBeforeSaving) {
    TFlaechenZeilen z{Huellzeile("FA", "2"), Huellzeile("FD", "1"), Huellzeile("FW", "1"),
                      Huellzeile("TA", "2"), Huellzeile("WA", "10")};
    // A filled cell is not kept in every case: this 0,95 goes back to 0,7 and the door's Fc of 0,1
    // to 1,0, while the G-values 0,6 and 0,3 survive. The wall loses its G-value.
    z[2].Text(SpFf) = "0,95";
    z[2].Text(SpGWert) = "0,6";
    z[3].Text(SpFc) = "0,1";
    z[3].Text(SpGWert) = "0,3";
    z[4].Text(SpGWert) = "0,5";
    z[4].Text(SpWLSIst) = "0";
    z[4].Text(SpFormelNr) = "3";
    TZellAenderungen a;
    VorgabenVorSpeichern(z, &a);
    EXPECT_EQ(z[0].Text(SpFs), "0,9");
    EXPECT_EQ(z[0].Text(SpFf), "0,7");
    EXPECT_EQ(z[0].Text(SpFc), "1,0");
    EXPECT_EQ(z[0].Text(SpNeigung), "90");
    EXPECT_EQ(z[1].Text(SpNeigung), "45");
    EXPECT_EQ(z[2].Text(SpFf), "0,7");
    EXPECT_EQ(z[2].Text(SpGWert), "0,6");
    EXPECT_EQ(z[3].Text(SpFc), "1,0");
    EXPECT_EQ(z[3].Text(SpGWert), "0,3");
    EXPECT_EQ(z[3].Text(SpFs), ""); // doors get no Fs
    EXPECT_EQ(z[3].Text(SpNeigung), "90");
    EXPECT_EQ(z[4].Text(SpGWert), "");
    EXPECT_EQ(z[4].Text(SpWLSIst), "");
    EXPECT_EQ(z[4].Text(SpNeigung), "");
    EXPECT_EQ(z[4].Text(SpFormelNr), "3");
    EXPECT_EQ(z[0].Text(SpFormelNr), "1");
    EXPECT_TRUE(a.Enthaelt(4, SpWLSIst));

    // "0,0" is a conductivity, only the text "0" is emptied.
    z[4].Text(SpWLSIst) = "0,0";
    WLZLeeren(z);
    EXPECT_EQ(z[4].Text(SpWLSIst), "0,0");

    // The number is the row's position counted from 1 and padded to three digits, so index 4
    // becomes "005".
    SchreibeLfdNr(z);
    EXPECT_EQ(z[0].Text(SpNr), "001");
    EXPECT_EQ(z[4].Text(SpNr), "005");
}

TEST_F(Huelle, ThicknessThatIsNoNumberAndUnitWindowsAreFound) {
    TFlaechenZeilen z{Vollstaendig("WA"), Vollstaendig("FA"), Vollstaendig("FA")};
    EXPECT_FALSE(UngueltigeDaemmstaerke(z));
    z[1].Text(SpWDIst) = "12 cm";
    // Both searches give the row's index counted from 0.
    EXPECT_EQ(UngueltigeDaemmstaerke(z), 1);
    EXPECT_FALSE(FensterMitEinheitsmass(z));
    z[2].Text(SpBreite) = "1";
    // The measures are compared as numbers, so "1" by "1,0" counts as a unit window.
    z[2].Text(SpHoehe) = "1,0";
    EXPECT_EQ(FensterMitEinheitsmass(z), 2);
}
