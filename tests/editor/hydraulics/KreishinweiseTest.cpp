// The circuit's stored "Wichtige Hinweise": the text of the lists, the hints of a flow temperature
// that is no result, and what a stored record shows (also one calculated before the text was kept).

#include "editor/hydraulics/Kreishinweise.h"

#include "editor/rooms/HeizkreisAnzeige.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

// Pins the functions behind a circuit's hints and the refusal to print by comparing whole strings,
// so a changed word, order or line break fails a test. Hint lists, records and circuit names are
// built in memory, with no database or window. The tests share no state, only the constant
// sVorlaufUngueltigHinweis, which both the hints of an invalid run and the display of an older
// record must contain.
TEST(Kreishinweise, TheTextSortsTheRoomHintsByStoreyBeforeWarningsAndPlantHints) {
    THinweisListen h;
    // OG is entered before KG while the expected text has KG first, so keeping the order of entry
    // would fail.
    h.slHinweiseRaum << QStringLiteral("Für Raum OG: Kind a") << QStringLiteral("Für Raum KG: Hobby b");
    h.slHinweiseWarnung << QStringLiteral("Warnung");
    h.slHinweiseAnlage << QStringLiteral("Anlage");
    // Every hint ends with a line break, the last one too; empty lists give an empty text, not a
    // lone break.
    EXPECT_EQ(HinweisText(h), QStringLiteral("Für Raum KG: Hobby b\nFür Raum OG: Kind a\nWarnung\nAnlage\n"));
    EXPECT_EQ(HinweisText({}), QString());
}

TEST(Kreishinweise, AFlowTemperatureThatIsNoResultKeepsTheRoomsTooSmallTheSearchsWarningAndTheInvalidLine) {
    const QString sBad = QStringLiteral("Für Raum OG: 1.03 Bad ist ein Heizkörper für seinen Anteil von 25000 W bei "
                                        "90 °C Vorlauftemperatur zu klein.");
    const QString s89 = QStringLiteral("ACHTUNG: Erforderliche Vorlauftemperatur >89 Grad.");
    // The first argument holds the rooms too small, the second the warnings of the search. Both
    // end up in the warning list in that order, with the invalid line last.
    const THinweisListen h = HinweiseUngueltigerLauf({sBad}, {s89});
    // sBad starts with "Für Raum" but still belongs to the warnings, so the room list stays empty.
    EXPECT_TRUE(h.slHinweiseRaum.isEmpty());
    EXPECT_TRUE(h.slHinweiseAnlage.isEmpty());
    // The outer parentheses are needed: without them the macro would split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(h.slHinweiseWarnung, (QStringList{sBad, s89, sVorlaufUngueltigHinweis}));
    // The invalid line once, whoever added it before.
    EXPECT_EQ(HinweiseUngueltigerLauf({}, {sVorlaufUngueltigHinweis}).slHinweiseWarnung,
              QStringList{sVorlaufUngueltigHinweis});
}

TEST(Kreishinweise, AStoredRecordShowsItsTextOrBeforeTheTextWasKeptTheWarningsOfItsValues) {
    // The rows below fill these members by position, so a new or moved member means changing every
    // row.
    struct Fall {
        const char* sWas;
        QString sText, sHinweise, sRuecklauf, sUngueltig;
        QString erwartet;
    };
    const QString sGespeichert = QStringLiteral("Luftverbund-> Summe aller Zuschläge/Reduzierungen sollte 0 ergeben!\n");
    // Stored text is returned unchanged. Without it the values decide: "nein" or an empty record
    // gives nothing, while "ja" with the mark "x" gives the invalid line plus a line break, the
    // form HinweisText writes.
    const Fall faelle[] = {
        {"its stored text", sGespeichert, QStringLiteral("ja"), QStringLiteral("55"), QString(), sGespeichert},
        {"a run without hints", QString(), QStringLiteral("nein"), QStringLiteral("55"), QString(), QString()},
        {"never calculated", QString(), QString(), QString(), QString(), QString()},
        {"a failed search of before", QString(), QStringLiteral("ja"), QStringLiteral("55"), QStringLiteral("x"),
         sVorlaufUngueltigHinweis + QLatin1Char('\n')},
    };
    for (const Fall& f : faelle) {
        TQOR_VolumenZeile k;
        k.sHinweisText = f.sText;
        k.sHinweise = f.sHinweise;
        k.sRuecklaufTemp = f.sRuecklauf;
        // Flow 70 and sMaxTV 75 are the same for every row, so only the row's own four strings can
        // change the result.
        k.sGewVorlaufTemp = QStringLiteral("70");
        k.sMaxTV = QStringLiteral("75");
        k.sVorlaufUngueltig = f.sUngueltig;
        EXPECT_EQ(GespeicherteHinweise(k), f.erwartet) << f.sWas;
    }
}

} // namespace

// A refused print names each circuit without a result with its own reason: one whose run gave no
// flow lacks inputs, one without a valid flow temperature keeps the text it always had.
TEST(Kreishinweise, ARefusedPrintNamesACircuitWithoutFlowWithItsOwnReason) {
    const QString sDoku = QStringLiteral("'Einstellwerte' wird nicht gedruckt: Es gäbe Werte als Auslegung aus, "
                                         "die keine sind. ");
    // Has no line break at its end, because a blank line follows when 'A' stands alone and a
    // single break when the sentence about 'B' comes next.
    const QString sUngueltigA = QStringLiteral(
        "Der Heizkreis 'A' hat keine gültige Vorlauftemperatur: Sie konnte nicht ermittelt werden oder "
        "reicht für seine Heizkörper nicht aus.");
    // slKreise names all circuits without a result, slOhneDurchfluss those among them whose run
    // gave no flow. A circuit only in the first list gets the flow temperature reason.
    struct Fall {
        QStringList slKreise, slOhneDurchfluss;
        QString sText;
    };
    // Circuits sharing a reason share one plural sentence ('B', 'C'). With mixed reasons each has
    // its own sentence, and the closing request names both circuits, joined by a semicolon.
    const Fall faelle[] = {
        {{QStringLiteral("A")},
         {},
         sUngueltigA + QStringLiteral("\n\n") + sDoku +
             QStringLiteral("Bitte berechnen Sie den Heizkreis mit einer gültigen Vorlauftemperatur.")},
        {{QStringLiteral("B"), QStringLiteral("C")},
         {QStringLiteral("B"), QStringLiteral("C")},
         QStringLiteral("Die Heizkreise 'B', 'C' haben kein Ergebnis: Ihre Berechnung ergab keinen Volumenstrom, "
                        "der die Raumheizlast ihrer Räume deckt (siehe „Wichtige Hinweise“ der Heizkreise).\n\n") +
             sDoku +
             QStringLiteral("Bitte erfassen Sie, was den Heizkreisen fehlt (Heizflächen, Raumheizlast), und "
                            "berechnen Sie sie erneut.")},
        {{QStringLiteral("A"), QStringLiteral("B")},
         {QStringLiteral("B")},
         sUngueltigA +
             QStringLiteral("\nDer Heizkreis 'B' hat kein Ergebnis: Seine Berechnung ergab keinen Volumenstrom, "
                            "der die Raumheizlast seiner Räume deckt (siehe „Wichtige Hinweise“ des Heizkreises).\n\n") +
             sDoku +
             QStringLiteral("Bitte berechnen Sie den Heizkreis 'A' mit einer gültigen Vorlauftemperatur; "
                            "erfassen Sie, was dem Heizkreis 'B' fehlt (Heizflächen, Raumheizlast), und "
                            "berechnen Sie ihn erneut.")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(KeinErgebnisDruckText(f.slKreise, f.slOhneDurchfluss, QStringLiteral("Einstellwerte")), f.sText);
}
