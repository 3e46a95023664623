/*
 * Builds the printable page for a heat-load estimate out of texts that are already formatted;
 * nothing is calculated here. The layout carries bracketed names such as [DATUM] or [M4], and the
 * value handler stored in the report supplies their contents from a copy of the input struct.
 * Label and value of a row come from one table, so the B and M names of the same number belong
 * together. The row numbers are shared by the table, the handler's range check and the layout
 * loop, so all three have to change together.
 */
#include "editor/heatcurve/THeizlastrechnerBericht.h"

#include <QGuiApplication>
#include <QPalette>

using namespace platform::report;

// The position in this list is the row number in the report: B0/M0 is the energy consumption,
// B11/M11 the heat load in kW, B14/M14 the climate location. Inserting a line shifts every later
// number. The empty pairs at 13 and 18 to 20 print as blank rows. Units are appended
// unconditionally, so an empty living area still reads " m²".
std::array<std::pair<QString, QString>, 21> HeizlastBerichtZeilen(const THeizlastBerichtWerte& w) {
    const auto S = [](const char* s) { return QString::fromUtf8(s); };
    return {{
        {S("Energieverbrauch"), w.sEnergieV + S(" kWh/Jahr")},
        {S("Wohnfläche"), w.sWohnFl + S(" m²")},
        {S("Wärmeerzeugertyp"), w.sWErzTyp},
        {S("Nutzungsgrad"), w.sNG},
        {S("Baujahr Wärmeerzeuger"), w.sBaujahr},
        {S("Trinkwasserbereitung"), w.sTrinkW},
        {S("Nutzungsgrad-WW"), w.sNGWW},
        {S("Anzahl der Personen"), w.sAnzPers},
        {S("Menge pro Tag"), w.sWMenge + S(" Liter")},
        {S("Heizgrenztemperatur"), w.sHeizGTemp + S(" °C")},
        {S("Berechnete Vollbenutzungsstunden"), w.sVollBSt + S(" pro Jahr")},
        {S("Überschlägige Heizlast"), w.sHeizlast + S(" kW")},
        {S("Überschlägige Heizlast pro m²"), w.sErgProQM},
        {},
        {S("Klimaref.-Ort"), w.sKlimaOrt},
        {S("Norm-Aussentemp."), w.sKlimaTemp + S(" °C")},
        {S("Jahresmitteltemp."), w.sKlimaTempMittel + S(" °C")},
        {S("Höhe über NN."), w.sKlimaHoehe + S(" m")},
        {},
        {},
        {},
    }};
}

void HeizlastrechnerWert(const THeizlastBerichtWerte& w, const QString& sName, QVariant& value) {
    if (sName == u"Projektbezeichnung") {
        value = w.sProjekt;
        return;
    }
    if (sName == u"ADRESSE") {
        value = w.sAdresse;
        return;
    }
    if (sName == u"DATUM") {
        value = w.sDatum;
        return;
    }
    // The size check comes first because at(0) needs a non-empty text; a lone "B" carries no
    // number and is turned away as well.
    if (sName.size() < 2 || (sName.at(0) != u'B' && sName.at(0) != u'M'))
        return;
    bool bOk = false;
    const int n = sName.mid(1).toInt(&bOk);
    // Only the plain numbers 0 to 20 ("B07" or "B+1" are other names).
    if (!bOk || n < 0 || n > 20 || QString::number(n) != sName.mid(1))
        return;
    // The check above keeps n within the 21 rows, so the index cannot run over. "M4" gives the
    // year of construction, "B4" its label.
    const auto zeile = HeizlastBerichtZeilen(w)[size_t(n)];
    value = sName.at(0) == u'B' ? zeile.first : zeile.second;
}

Report ErstelleHeizlastrechnerBericht(const THeizlastBerichtWerte& w) {
    const QColor farbe = QGuiApplication::palette().color(QPalette::Highlight);
    Report r;
    r.title = QStringLiteral("Heizlastrechner");
    // The lambda holds its own copy of w, since the returned report outlives this call and perhaps
    // the caller's struct too.
    r.variables = [w](const QString& sName, QVariant& value) { HeizlastrechnerWert(w, sName, value); };
    ReportPage& p = r.addPage(QPageLayout::Portrait, {10, 10, 10, 10});
    const qreal fBreite = p.contentUnits().width();

    Band& titel = p.addBand(BandKind::ReportTitle, 0);
    titel.addText({fBreite - 150, 0, 150, 16}, QStringLiteral("[DATUM]")).aligned(Qt::AlignRight | Qt::AlignVCenter);
    qreal y = 24;
    titel.addText({0, y, fBreite, 24}, QStringLiteral("Heizlastrechner nach Jahresverbrauch")).literal().bold().pointSize(14);
    y += 32;
    for (const char* s : {"Diese Methode basiert auf dem Volllaststundenverfahren der DIN/TS 12831-1. Sie berücksichtigt den Wärme-",
                          "bedarf für die Trinkwassererwärmung nach Personenbelegung. Die überschlägige Berechnung ersetzt nicht ",
                          "die ausführliche Heizlastberechnung nach den anerkannten Regeln der Technik, z.B. nach DIN EN 12831."}) {
        titel.addText({0, y, fBreite, 14}, QString::fromUtf8(s)).literal().pointSize(8);
        y += 14;
    }
    // The height follows from the running y: 24 + 32 + 3 · 14 = 98, plus 10 gives 108. A further
    // text line enlarges the band by itself.
    titel.height = y + 10;

    Band& kind = p.addBand(BandKind::Child, 0);
    y = 0;
    kind.addText({0, y, 180, 18}, QStringLiteral("Projektbezeichnung:")).literal().pointSize(10);
    kind.addText({180, y, fBreite - 180, 18}, QStringLiteral("[Projektbezeichnung]")).bold().pointSize(10);
    y += 20;
    kind.addText({0, y, fBreite, 18}, QStringLiteral("[ADRESSE]")).pointSize(10);
    y += 30;
    // The bar is added before its caption, which is white and needs the coloured ground behind it.
    kind.addRect({0, y, fBreite, 18}, farbe);
    kind.addText({0, y, fBreite, 18}, QStringLiteral("    Details der Berechnung")).literal().bold().textColor(Qt::white).pointSize(10);
    y += 24;
    constexpr qreal kLabel = 240;
    constexpr qreal kWert = 450;
    constexpr qreal kZeile = 20;
    // Each row takes 22 units, 20 for the texts and 2 below the grey line. The rows start at y =
    // 74 and end at 74 + 21 · 22 = 536. Blank rows get their line too.
    for (int n = 0; n <= 20; ++n) {
        kind.addText({0, y, kLabel, kZeile}, QStringLiteral("[B%1]").arg(n)).pointSize(9);
        kind.addText({kLabel, y, kWert, kZeile}, QStringLiteral("[M%1]").arg(n)).pointSize(9);
        kind.addLine({0, y + kZeile}, {kLabel + kWert, y + kZeile}, 0.5, Qt::gray);
        y += kZeile + 2;
    }
    kind.height = y + 4;

    p.addBand(BandKind::PageFooter, 20).addText({0, 4, fBreite, 14}, QStringLiteral("Seite 1")).literal().aligned(Qt::AlignCenter);
    return r;
}
