/*
 * Lays out a measures report and supplies the values for its placeholders.
 * ErstelleMassnahmenbericht writes bracketed names such as [B0] into the bands and gives the
 * report a handler that passes each name to MassnahmenWert, which looks it up in the record or the
 * header data. A new placeholder in the layout therefore needs a matching branch in
 * MassnahmenWert. MassnahmenDokumentName stands apart and builds the PDF's file name.
 */
#include "editor/insulation/TMassnahmenbericht.h"

#include "common/TBib.h"

#include <QGuiApplication>
#include <QPalette>

using namespace platform::report;

void MassnahmenWert(const TIoDataWdm& daten, const TMassnahmenWerte& w, const QString& n, QVariant& value) {
    if (n == u"Projektbezeichnung") {
        value = w.sProjekt;
    } else if (n == u"ADRESSE") {
        value = w.sAdresse;
    } else if (n == u"DATUM") {
        value = w.sDatum;
    } else if (n.size() >= 2 && (n.front() == u'B' || n.front() == u'M')) {
        bool bOk = false;
        const int i = n.mid(1).toInt(&bOk);
        // Comparing with QString::number accepts a single spelling per slot: toInt would also read
        // "B07" or "B+7" as 7. Returning here leaves value untouched.
        if (!bOk || i < 0 || i >= kWdmSlots || n.mid(1) != QString::number(i))
            return;
        if (n.front() == u'B') {
            value = WdmSlots()[i].sBerichtText;
            return;
        }
        const WdmData& s = daten.aWdmData[i];
        // A window or door that is not improved has no measure to report.
        const bool bErsatz = i == 4 || i == 14 || i == 15;
        // With dUIst 1.3, a window at dUSan 1.3 gets an empty text and one at 0.95 gets its
        // measure. If dUIst is 0 there is nothing to compare with, and MassnahmeText decides.
        value = bErsatz && s.dUSan >= s.dUIst && s.dUIst > 0 ? QString() : MassnahmeText(i, daten);
    }
}

Report ErstelleMassnahmenbericht(const TIoDataWdm& daten, const TMassnahmenWerte& w) {
    Report r;
    r.title = QStringLiteral("Sanierungsmaßnahmen");
    // Captured by value because the handler is stored in the returned report and may run after the
    // caller's objects have changed or gone.
    r.variables = [daten, w](const QString& sName, QVariant& value) { MassnahmenWert(daten, w, sName, value); };
    ReportPage& p = r.addPage(QPageLayout::Portrait, {10, 10, 10, 10});
    const qreal fBreite = p.contentUnits().width();
    const QColor farbe = QGuiApplication::palette().color(QPalette::Highlight);
    constexpr qreal kPunkte = 10; // 13 px

    Band& titel = p.addBand(BandKind::ReportTitle, 24);
    titel.addText({fBreite - 150, 0, 150, 16}, QStringLiteral("[DATUM]")).aligned(Qt::AlignRight | Qt::AlignVCenter);

    Band& kind = p.addBand(BandKind::Child, 0);
    qreal y = 0;
    kind.addRect({0, y, fBreite, 20}, farbe);
    kind.addText({4, y, fBreite - 4, 20}, QStringLiteral("Sanierungsmaßnahmen:"))
        .literal()
        .bold()
        .textColor(Qt::white)
        .pointSize(kPunkte);
    y += 30;
    kind.addText({0, y, 160, 18}, QStringLiteral("Projektbezeichnung:")).literal().bold().pointSize(kPunkte);
    kind.addText({160, y, fBreite - 160, 18}, QStringLiteral("[Projektbezeichnung]")).bold().pointSize(kPunkte);
    y += 20;
    kind.addText({0, y, fBreite, 18}, QStringLiteral("[ADRESSE]")).pointSize(kPunkte);
    y += 34;
    // The rows at 9 pt: the longest descriptions ("Außendämmung Wärmedämmverbundsystem 24 cm WLS 035,
    // Nordwest") and component names stand whole on their line.
    const qreal fLinks = 240 * fBreite / 718;
    for (int i = 0; i < kWdmSlots; ++i) {
        kind.addText({0, y, fLinks, 20}, QStringLiteral("[B%1]").arg(i)).pointSize(9).framed(BottomSide);
        kind.addText({fLinks + 8, y, fBreite - fLinks - 8, 20}, QStringLiteral("[M%1]").arg(i)).pointSize(9).framed(BottomSide);
        y += 24;
    }
    // The band was added with height 0 because its height depends on the rows. The rows start at y
    // = 84 and take 24 each, so 16 slots end at 468 and the band becomes 472 high.
    kind.height = y + 4;

    p.addBand(BandKind::PageFooter, 20)
        .addText({0, 4, fBreite, 14}, QStringLiteral("Seite 1"))
        .literal()
        .aligned(Qt::AlignCenter);
    return r;
}

QString MassnahmenDokumentName(const QString& sProjektName, const QString& sHKName, const QString& sProjektID) {
    // Text2Dateiname is applied to the two names and their hyphens; the ID is appended afterwards
    // and enters the name unchanged.
    return TBib::Text2Dateiname(sProjektName + QLatin1Char('-') + sHKName + QLatin1Char('-')) +
           QStringLiteral("Massnahmen-ID") + sProjektID + QStringLiteral(".pdf");
}
