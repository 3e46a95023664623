/*
 * Builds a printable sheet for a component or for its renovation, and sends a finished sheet to
 * the printer. Both public builders supply just a title, rows of label and value, and the bytes of
 * a picture; one shared helper lays these out on a single page. Nothing reaches the printer until
 * the finished report is handed to Drucke.
 */
#include "outside/zyr/ZyrDruck.h"

#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"
#include "platform/sys/Formats.h"

#include <QImage>

#include <utility>
#include <vector>

namespace zyr {

namespace {

using platform::report::BandKind;
using platform::report::PictureFit;
using platform::report::Report;

// A missing number becomes an empty text, so its row keeps the label with nothing beside it; a
// stored 0 counts as present and is formatted.
QString Zahl(const std::optional<double>& w) {
    return w ? platform::generalNumberText(*w) : QString();
}

// A sheet of label and value lines with the picture below them.
Report Blatt(const QString& sTitel, const std::vector<std::pair<QString, QString>>& zeilen,
             const QByteArray& bild) {
    Report r;
    r.title = sTitel;
    auto& seite = r.addPage();
    const qreal b = seite.contentUnits().width();
    auto& kopf = seite.addBand(BandKind::ReportTitle, 40);
    kopf.addText({0, 0, b, 28}, sTitel).literal().bold().pointSize(14);
    kopf.addLine({0, 34}, {b, 34});
    qreal y = 0;
    // Each row takes 24 units and the picture 260. With six rows the band is 404 high: the rows
    // end at 144 and the picture stands from 154 to 394.
    auto& werte = seite.addBand(BandKind::Summary, 24.0 * qreal(zeilen.size()) + 260);
    for (const auto& [sName, sWert] : zeilen) {
        werte.addText({0, y, 150, 22}, sName).literal().bold();
        werte.addText({150, y, b - 150, 22}, sWert).literal().wrapped();
        y += 24;
    }
    // Bytes that are empty, cannot be decoded or give an image one pixel wide leave the sheet
    // without a picture; the band keeps its height all the same.
    QImage img;
    if (!bild.isEmpty() && img.loadFromData(bild) && img.width() > 1)
        werte.addImage({0, y + 10, 360, 240}, img, PictureFit::KeepAspect);
    return r;
}

} // namespace

Report Bauteilblatt(const TZYR_IstbZeile& z) {
    return Blatt(QStringLiteral("Eigenes Bauteil: ") + z.sBauteil,
                 {{QStringLiteral("Code"), z.sCode},
                  {QStringLiteral("Beschreibung"), z.sBeschreibung},
                  {QStringLiteral("Erstellungszeitraum"), z.sErstellungszeitraum},
                  {QStringLiteral("U-Wert [W/(m² K)]"), Zahl(z.dKWert)},
                  {QStringLiteral("g-Wert"), Zahl(z.dGWert)},
                  {QStringLiteral("Quelle U-Wert"), z.sQuelle}},
                 z.bBauteilskizze);
}

// The title and the first row name the component from z; code, description, values and picture
// come from the renovation san.
Report Sanierungsblatt(const TZYR_IstbZeile& z, const TZYR_SollbZeile& san) {
    return Blatt(QStringLiteral("Sanierung eines eigenen Bauteils: ") + z.sBauteil,
                 {{QStringLiteral("Bauteil"), z.sCode + QStringLiteral(" - ") + z.sBeschreibung},
                  {QStringLiteral("Sanierung"), san.sCode},
                  {QStringLiteral("Beschreibung"), san.sBeschreibung},
                  {QStringLiteral("U-Wert [W/(m² K)]"), Zahl(san.dKWert)},
                  {QStringLiteral("g-Wert"), Zahl(san.dGWert)}},
                 san.bDammkonstruktion);
}

bool Drucke(const Report& blatt, QString& sUrsache) {
    return platform::report::printReport(platform::report::prepareReport(blatt), &sUrsache);
}

} // namespace zyr
