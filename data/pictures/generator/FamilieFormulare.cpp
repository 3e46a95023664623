// Printed forms: the two pages of the confirmation of hydraulic balancing (single measures and
// efficiency house), the picture of the two further circuit columns, and the title picture of the
// heating-curve report. Coordinates are report units (793 x 1125 for an A4 page); the pictures are
// rendered at two pixels per unit. The field positions of the form reports fit these drawings.
#include "data/pictures/generator/Familien.h"
#include "data/pictures/generator/TSvg.h"

#include <stdexcept>

namespace {

// y is the bar's top edge, not a text baseline: the title sits 13 below it. The bar runs from x 30
// to 763, the width of the page content.
void Balken(TSvg& s, double y, const QString& t) {
    s.Rechteck(30, y, 733, 18, QStringLiteral("g"));
    s.Text(38, y + 13, t, 's', 11, true);
}

// Page 1 sets each field's label on a baseline 16 below the field's top, for example 233 for the
// field at 217. Move both together.
void Feld(TSvg& s, double x, double y, double b, double h = 20) {
    s.Rechteck(x, y, b, h, QStringLiteral("d"));
}

// x and y are the top left corner. On page 1 the labels of the 14-unit boxes follow at x + 20 and
// y + 12.
void Kaestchen(TSvg& s, double x, double y, double g = 14) {
    s.Rechteck(x, y, g, g, QStringLiteral("l"));
}

// Rows of the circuit table: top edge, label, kind (0 text, 1 box, 2 sub-heading).
struct TZeile {
    // Absolute heights on page 1. Each row starts where the one before ends, so the single line
    // drawn at y1 also serves as the next row's top.
    double y0, y1;
    const char* sText;
    int iArt;
    // Page x, but 373 doubles as a marker: both drawings compare with it to pick the larger, lower
    // box. Another value would move such a row to the 12-unit centred box.
    double dKastenX; // box of column 1 (0: none)
};
// Shared by Seite1 and Spalten so that their rows line up. The rows must fill 511 to 781, because
// the frames use the fixed height 270; a new row means changing those numbers too. The labels are
// UTF-8 bytes and need fromUtf8 because of the umlauts.
const QList<TZeile>& Tabelle() {
    static const QList<TZeile> z = {
        {511, 529, "Bezeichnung des Heizkreises", 0, 0},
        {529, 548, "Zweirohrheizung", 1, 399},
        {548, 568, "Fußbodenheizung", 1, 399},
        {568, 590, "Auslegung", 2, 0},
        {590, 612, "Vorlauftemperatur [°C]", 0, 0},
        {612, 632, "Rücklauftemperatur [°C]", 0, 0},
        {632, 652, "Volumenstrom gesamt [l/h]", 0, 0},
        {652, 672, "Förderhöhe der Pumpe [m]", 0, 0},
        {672, 695, "Regelung", 2, 0},
        {695, 717, "Differenzdruckregler vorhanden", 1, 373},
        {717, 739, "Thermostatventile voreingestellt", 1, 373},
        {739, 761, "Heizkreispumpe eingestellt", 1, 373},
        {761, 781, "Bemerkung", 0, 0},
    };
    return z;
}

// The form kind changes only the subtitle and section 3. From section 4 on, both forms share the
// same coordinates, which keeps one row table valid for both.
QString Seite1(bool effizienz, const TBildEintrag& e) {
    TSvg s(793, 1125, 10);
    s.Rechteck(30, 30, 6, 58, QStringLiteral("pa"));
    s.Text(46, 52, QStringLiteral("Bestätigung des hydraulischen Abgleichs"), 's', 20, true);
    s.Text(46, 78,
           effizienz ? QStringLiteral("für Effizienzhäuser (Neubau oder Sanierung)")
                     : QStringLiteral("für Einzelmaßnahmen an der Heizungsanlage"),
           's', 13);
    s.Text(763, 44, QStringLiteral("Seite 1 von 2"), 'e', 9);
    // SVG text does not wrap, so each printed line is a separate call with its own baseline, 16
    // units apart.
    s.Text(30, 118,
           QStringLiteral(
               "Der unterzeichnende Fachbetrieb bestätigt, dass für die unten genannte Heizungsanlage ein"),
           's', 10.5);
    s.Text(30, 134,
           QStringLiteral("hydraulischer Abgleich durchgeführt wurde. Die Einstellwerte der Heizkreise sind "
                          "in Abschnitt 4 eingetragen."),
           's', 10.5);
    Balken(s, 185, QStringLiteral("1. Antragsteller"));
    s.Text(40, 233, QStringLiteral("Name, Vorname"), 's', 10.5);
    Feld(s, 205, 217, 350);
    s.Text(40, 262, QStringLiteral("Anschrift"), 's', 10.5);
    Feld(s, 205, 246, 350);
    Balken(s, 276, QStringLiteral("2. Gebäude (Standort der Heizungsanlage)"));
    s.Text(40, 319, QStringLiteral("Straße, Hausnummer"), 's', 10.5);
    Feld(s, 205, 303, 350);
    s.Text(40, 347, QStringLiteral("PLZ, Ort"), 's', 10.5);
    Feld(s, 205, 331, 350);
    // Both variants have to fit between the bar at 365 and the next one at 470.
    if (!effizienz) {
        Balken(s, 365, QStringLiteral("3. Ermittlung der Heizlast"));
        s.Text(40, 405, QStringLiteral("Heizlast ermittelt nach"), 's', 10.5);
        Kaestchen(s, 499, 393);
        s.Text(519, 405, QStringLiteral("Verfahren A"), 's', 10.5);
        Kaestchen(s, 699, 393);
        s.Text(719, 405, QStringLiteral("Verfahren B"), 's', 10.5);
        s.Text(40, 430,
               QStringLiteral("Verfahren B: raumweise Heizlastberechnung; Verfahren A: Heizlast aus "
                              "Kennwerten nach Baujahr und Fläche."),
               's', 9);
    } else {
        Balken(s, 365, QStringLiteral("3. Art des Vorhabens"));
        s.Text(40, 415, QStringLiteral("Effizienzhaus als"), 's', 10.5);
        Kaestchen(s, 501, 403);
        s.Text(521, 415, QStringLiteral("Neubau"), 's', 10.5);
        Kaestchen(s, 698, 403);
        s.Text(718, 415, QStringLiteral("Sanierung"), 's', 10.5);
    }
    Balken(s, 470, QStringLiteral("4. Einstellwerte der Heizkreise"));
    // 354 is the middle of the value column, (280 + 428) / 2.
    s.Text(354, 505, QStringLiteral("Heizkreis 1"), 'm', 9.5, true);
    // Boxes are placed in two ways. A marked row at 695 gets its box from 703 to 717, ending
    // exactly on the row line. Other box rows centre a 12-unit box: 529 to 548 gives 532.5 to
    // 544.5.
    for (const TZeile& z : Tabelle()) {
        if (z.iArt == 2) {
            // The fill comes before the label, as SVG paints later elements over earlier ones.
            s.Rechteck(30, z.y0, 398, z.y1 - z.y0, QStringLiteral("g"));
            // The baseline is measured from the row's bottom, since row heights vary between 18
            // and 23.
            s.Text(38, z.y1 - 6, QString::fromUtf8(z.sText), 's', 10, true);
        } else {
            s.Text(38, z.y1 - 6, QString::fromUtf8(z.sText), 's', 10);
        }
        // The regulator box is where the form frames its value (14 units, 8 below the row's top).
        if (z.iArt == 1 && z.dKastenX == 373)
            Kaestchen(s, z.dKastenX, z.y0 + 8, 14);
        else if (z.iArt == 1 && z.dKastenX > 0)
            Kaestchen(s, z.dKastenX, (z.y0 + z.y1) / 2 - 6, 12);
        s.Linie(30, z.y1, 428, z.y1, QStringLiteral("d"));
    }
    s.Rechteck(30, 511, 398, 270, QStringLiteral("l"));
    // Separates the labels from the value column, which is 148 wide (280 to 428).
    s.Linie(280, 511, 280, 781, QStringLiteral("l"));
    Balken(s, 805, QStringLiteral("5. Bestätigung des Fachbetriebs"));
    s.Text(30, 845,
           QStringLiteral("Der hydraulische Abgleich wurde nach den anerkannten Regeln der Technik geplant "
                          "und ausgeführt; die"),
           's', 10.5);
    s.Text(30, 861,
           QStringLiteral("eingetragenen Werte entsprechen den an der Anlage vorgenommenen Einstellungen."),
           's', 10.5);
    s.Text(40, 896, QStringLiteral("Fachbetrieb (Name, Anschrift)"), 's', 10.5);
    Feld(s, 205, 880, 558, 60);
    s.Linie(40, 1030, 330, 1030, QStringLiteral("l"));
    s.Text(40, 1046, QStringLiteral("Ort, Datum"), 's', 9.5);
    s.Linie(430, 1030, 763, 1030, QStringLiteral("l"));
    s.Text(430, 1046, QStringLiteral("Unterschrift und Stempel des Fachbetriebs"), 's', 9.5);
    s.Text(30, 1100, QStringLiteral("Formular erstellt mit Velqor"), 's', 8);
    Q_UNUSED(e);
    return s.Svg();
}

// The two further circuit columns, 292 x 270 units at (428, 511) of page 1.
QString Spalten(bool effizienz, const TBildEintrag& e) {
    // y0 is the page height that becomes 0 in this picture. With 511 the first row starts at 0;
    // the efficiency form starts at page height 509, so its first row starts at 2.
    const double h = effizienz ? 274 : 270, y0 = effizienz ? 509 : 511;
    TSvg s(292, h, 10);
    // Labels and sub-heading texts are left out, because page 1 already prints them to the left of
    // these columns.
    for (const TZeile& z : Tabelle()) {
        const double a = z.y0 - y0, b = z.y1 - y0;
        if (z.iArt == 2)
            s.Rechteck(0, a, 292, b - a, QStringLiteral("g"));
        if (z.iArt == 1) {
            const bool bRegler = z.dKastenX == 373;
            // ky and g repeat the box rules of Seite1 and must change with them, or the boxes of
            // one row no longer line up across the columns. kx counts from this picture's left
            // edge.
            const double kx = bRegler ? 94 : 120, ky = bRegler ? a + 8 : (a + b) / 2 - 6, g = bRegler ? 14 : 12;
            Kaestchen(s, kx, ky, g);
            Kaestchen(s, kx + 150, ky, g);
        }
        s.Linie(0, b, 292, b, QStringLiteral("d"));
    }
    s.Rechteck(0, 0, 292, 270, QStringLiteral("l"));
    s.Linie(148, 0, 148, 270, QStringLiteral("l"));
    Q_UNUSED(e);
    return s.Svg();
}

// Unlike page 1, the text flows: y is the baseline of the next line and moves on with each block,
// so an inserted line shifts everything below it except the footer at 1100.
QString Seite2(bool effizienz, const TBildEintrag& e) {
    TSvg s(793, 1125, 10);
    s.Rechteck(30, 30, 6, 30, QStringLiteral("pa"));
    s.Text(46, 52, QStringLiteral("Erläuterungen zum hydraulischen Abgleich"), 's', 17, true);
    s.Text(763, 44, QStringLiteral("Seite 2 von 2"), 'e', 9);
    double y = 100;
    // Draws at the current y and then advances, so dy is the gap after the line. The last line of
    // a paragraph passes a larger one.
    const auto zeile = [&](const QString& t, double g = 10.5, bool fett = false, double dy = 17) {
        s.Text(30, y, t, 's', g, fett);
        y += dy;
    };
    zeile(QStringLiteral(
        "Ein hydraulischer Abgleich sorgt dafür, dass jede Heizfläche bei Auslegungsbedingungen genau den"));
    zeile(QStringLiteral("Volumenstrom erhält, den sie für die Heizlast ihres Raumes braucht. Dazu gehören "
                         "die folgenden Schritte:"),
          10.5, false, 34);
    // Balken expects a top edge while y is a baseline; y - 14 puts the title's baseline at y - 1.
    // Here y is 151, so the bar starts at 137 and the first step follows at 173.
    Balken(s, y - 14, QStringLiteral("Durchgeführte Arbeiten"));
    y += 22;
    const QStringList schritte = {
        QStringLiteral("Heizlast der Räume ermittelt (raumweise oder nach Kennwerten)"),
        QStringLiteral("Heizflächen bei den gewählten Systemtemperaturen überprüft"),
        QStringLiteral("Volumenströme der Heizflächen und Heizkreise berechnet"),
        QStringLiteral("Thermostat- bzw. Verteilerventile voreingestellt"),
        QStringLiteral("Heizkreispumpe auf die erforderliche Förderhöhe eingestellt"),
        QStringLiteral("Heizkurve des Wärmeerzeugers an die Vorlauftemperatur angepasst"),
    };
    // Each step takes 24 units: six steps lead from 173 to 317, and a seventh would push the notes
    // down by 24.
    for (const QString& t : schritte) {
        Kaestchen(s, 40, y - 11, 12);
        s.Text(62, y, t, 's', 10.5);
        y += 24;
    }
    y += 20;
    Balken(s, y - 14, QStringLiteral("Hinweise"));
    y += 22;
    zeile(QStringLiteral("Die Einstellwerte gelten für die eingetragenen Auslegungstemperaturen. Nach "
                         "Änderungen an Heizflächen,"));
    zeile(QStringLiteral("Ventilen, der Pumpe oder der Gebäudehülle (zum Beispiel nach einer Dämmung) sind "
                         "sie zu überprüfen."),
          10.5, false, 26);
    zeile(QStringLiteral("Die Berechnungsunterlagen (Heizlast, Heizflächen, Voreinstellwerte) bleiben beim "
                         "Fachbetrieb und beim"));
    zeile(QStringLiteral("Eigentümer der Anlage und werden auf Verlangen vorgelegt."), 10.5, false, 26);
    // Comes last so that everything above stays in the same place in both forms. The two lines
    // move y from 445 to 488, far above the footer.
    if (effizienz) {
        zeile(QStringLiteral("Bei einem Effizienzhaus ist der Abgleich für alle Heizkreise des Gebäudes "
                             "auszuführen; weitere"));
        zeile(QStringLiteral(
                  "Heizkreise werden in zusätzlichen Spalten oder auf einem weiteren Blatt eingetragen."),
              10.5, false, 26);
    }
    s.Text(30, 1100, QStringLiteral("Formular erstellt mit Velqor"), 's', 8);
    Q_UNUSED(e);
    return s.Svg();
}

// Title picture of the heating-curve report, 170 x 64 units.
QString Titel(const TBildEintrag& e) {
    TSvg s(170, 64, 10);
    // Inset by one unit so that the outline's stroke is not cut off at the picture's edge.
    s.Rechteck(1, 1, 168, 62, QStringLiteral("l"));
    s.Rechteck(1, 1, 6, 62, QStringLiteral("pa"));
    s.Text(16, 26, QStringLiteral("Heizkurve"), 's', 15, true);
    s.Text(16, 44, QStringLiteral("Reglereinstellung"), 's', 10);
    // A small heating curve.
    s.Linie(122, 54, 160, 54, QStringLiteral("l"));
    s.Linie(122, 54, 122, 14, QStringLiteral("l"));
    // SVG's y grows downwards, so going from 50 to 18 is a rise. The control point lies below the
    // straight connection and makes the curve steeper towards its end.
    s.Pfad(QStringLiteral("M124 50 Q140 44 158 18"), QStringLiteral("la"));
    Q_UNUSED(e);
    return s.Svg();
}

// Expects p as "kind:part", such as "effizienz:seite1". A first part other than "effizienz"
// selects the form for single measures without an error, whereas an unknown second part throws.
// Further parts are ignored.
QString F_Vdz(const QString& p, const TBildEintrag& e, const QString&) {
    // value() yields an empty string for a missing part, so a p without a colon ends in the
    // exception below instead of an invalid index.
    const QStringList t = p.split(QLatin1Char(':'));
    const bool eff = t.value(0) == QLatin1String("effizienz");
    if (t.value(1) == QLatin1String("seite1"))
        return Seite1(eff, e);
    if (t.value(1) == QLatin1String("seite2"))
        return Seite2(eff, e);
    if (t.value(1) == QLatin1String("spalten"))
        return Spalten(eff, e);
    throw std::runtime_error("vdz: seite1, seite2 oder spalten erwartet");
}
// The title has a single form, so the parameter string is not evaluated.
QString F_Titel(const QString&, const TBildEintrag& e, const QString&) {
    return Titel(e);
}
// Nothing here calls the two functions directly. These objects pass them on under their keys while
// static objects are initialised, so they must stay although their names are not used again.
TFamilieAnmelden a1("vdz", F_Vdz);
TFamilieAnmelden a2("berichtstitel", F_Titel);

} // namespace
