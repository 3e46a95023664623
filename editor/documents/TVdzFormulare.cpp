#include "editor/documents/TVdzFormulare.h"

#include "editor/documents/Adresszeilen.h"
#include "editor/documents/TProjektberichte.h"
#include "editor/documents/VdzWerte.h"

#include <algorithm>
#include <utility>

using namespace platform::report;

namespace {

// A field's top as the form gives it, the text centred where the drawing's box or row has its
// middle: a value line's middle 6.5 units below its top, a mark's in the middle of its box (10
// units high for the marks of a row, kKasten for a whole drawn box). A 9 pt line needs 14 units.
constexpr qreal kZeile = 14;
constexpr qreal kMarke = 10;
constexpr qreal kKasten = 14;
constexpr qreal kPunkt = 9;

Item& Wert(Band& b, qreal x, qreal y, qreal w, const QString& sText) {
    return b.addText({x, y + 6.5 - kZeile / 2, w, kZeile}, sText).pointSize(kPunkt);
}

// A text that may be long (a name, an address) takes the whole space between the lines of its
// drawn field or row (lines up to 1.5 units wide): printed smaller or in two lines it stays
// inside them, as the boxes of a page picture never grow.
constexpr qreal kLinie = 0.8;
Item& ImFeld(Band& b, qreal x, qreal w, qreal yOben, qreal yUnten, const QString& sText) {
    return b.addText({x, yOben + kLinie, w, yUnten - yOben - 2 * kLinie}, sText).pointSize(kPunkt);
}

Item& Marke(Band& b, qreal x, qreal y, qreal w, const QString& sText, qreal h = kMarke) {
    return b.addText({x, y + h / 2 - kZeile / 2, w, kZeile}, sText).pointSize(kPunkt).bold().aligned(Qt::AlignCenter);
}

Item& Zahl(Band& b, qreal x, qreal y, qreal w, const QString& sText, const QString& sFormat) {
    return Wert(b, x, y, w, sText).formatted(sFormat).aligned(Qt::AlignCenter);
}

// Tops of the rows of the circuit table: name, two-pipe, underfloor, flow, return, total flow,
// pump head, regulator. A name runs to its column's right line (the drawing's columns end at 428,
// 576 and 720), so that "HK Fußbodenheizung" stands whole, and fills its row (511 to 529).
struct TSpalte {
    qreal xName, xMarke, xZahl, xRegler, fNamenBreite;
};
constexpr qreal yNamenZeile = 511, yNamenZeileEnde = 529;
constexpr qreal yZweirohr = 534, yFBH = 554, yVorlauf = 596, yRuecklauf = 617, yMenge = 637,
                yPumpe = 657, yRegler = 703;

void Spaltenvariablen(Band& b, int c, const TSpalte& s) {
    const QString n = QString::number(c);
    const auto v = [&n](const char* sName) { return QLatin1Char('[') + QLatin1String(sName) + n + QLatin1Char(']'); };
    ImFeld(b, s.xName, s.fNamenBreite, yNamenZeile, yNamenZeileEnde, v("HK"));
    // The marks as wide as the drawn boxes they start at (12, the regulator's 14), so that an
    // "x" stands in the middle of its box rather than on its right line.
    Marke(b, s.xMarke, yZweirohr, 12, v("ZR"));
    Marke(b, s.xMarke, yFBH, 12, v("FH"));
    Zahl(b, s.xZahl, yVorlauf, 92, v("VL"), {});
    Zahl(b, s.xZahl, yRuecklauf, 92, v("RL"), {});
    Zahl(b, s.xZahl, yMenge, 92, v("WM"), {});
    Zahl(b, s.xZahl, yPumpe, 92, v("PH"), {});
    Marke(b, s.xRegler, yRegler, 14, v("DR"), kKasten);
}

} // namespace

QString VdzBild(TVdzForm eForm, int iTeil) {
    static const char* const teile[] = {"Seite1", "Seite2", "Spalten"};
    return QStringLiteral("Formular.") +
           (eForm == TVdzForm::Einzel ? QStringLiteral("VdZEinzel.") : QStringLiteral("VdZEffizienz.")) +
           QLatin1String(teile[std::clamp(iTeil, 0, 2)]);
}

Report ErstelleVdzFormular(TVdzForm eForm, const TVdzFormDaten& d, std::function<QImage(const QString&)> fnBilder) {
    const bool bEff = eForm == TVdzForm::Effizienz;
    Report r;
    r.title = QStringLiteral("Bestätigung des hydraulischen Abgleichs");
    r.pictures = std::move(fnBilder);
    r.addDataSet(QStringLiteral("Daten"), BerichtsDatensatz(QList<TQOR_DatenZeile>{d.projekt}));
    r.addDataSet(QStringLiteral("Kreis"), d.kreis ? BerichtsDatensatz(QList<TQOR_VolumenZeile>{*d.kreis})
                                                  : DataSet::fromRecords({}));
    r.variables = [werte = d.sVdZWerte, bEff, bNeubau = d.bNeubau](const QString& sName, QVariant& wert) {
        VdzVariable(werte, bEff, bNeubau, sName, wert);
    };

    // Margins as the printed form needs them; the drawing and its values cover the whole paper.
    const QMarginsF rand{2.65, 1.32, 2.65, 2.65};
    ReportPage& p1 = r.addPage(QPageLayout::Portrait, rand);
    p1.pictureName = VdzBild(eForm, 0);
    Band& b = p1.addBand(BandKind::Overlay, 0);

    // Applicant and building in the drawing's fields (205 to 555, 20 high at 217, 246, 303 and
    // 331), ending a unit before the field's right line; a part left empty leaves out its comma.
    const qreal xEnde = 554;
    ImFeld(b, 210, xEnde - 210, 217, 237, AntragstellerName(d.projekt)).literal();
    ImFeld(b, 209, xEnde - 209, 246, 266, AntragstellerAnschrift(d.projekt)).literal();
    ImFeld(b, 211, xEnde - 211, 303, 323, QStringLiteral("[Daten.StrasseObj]"));
    ImFeld(b, 211, xEnde - 211, 331, 351, PlzOrt(d.projekt.sPLZObj, d.projekt.sOrtObj)).literal();
    if (bEff) {
        Marke(b, 501, 403, 16, QStringLiteral("[NEU]"), kKasten);
        Marke(b, 698, 403, 16, QStringLiteral("[SAN]"), kKasten);
    } else {
        Marke(b, 701, 395, 12, QStringLiteral("x")).literal(); // procedure B: room by room
    }

    if (!d.bDreifach) {
        ImFeld(b, 285, 139, yNamenZeile, yNamenZeileEnde, QStringLiteral("[Kreis.HKName]"));
        Marke(b, 399, 533, 12, QStringLiteral("x")).literal();
        Marke(b, 398, 553, 16, QStringLiteral("[Kreis.FBH]"));
        Zahl(b, 299, 596, 71, QStringLiteral("[Kreis.GewVorlaufTemp]"), QStringLiteral("%2.0n"));
        Zahl(b, 298, 616, 72, QStringLiteral("[Kreis.RuecklaufTemp]"), QStringLiteral("%2.0n"));
        Zahl(b, 298, 636, 70, QStringLiteral("[Kreis.VolStrom]"), QStringLiteral("%2.0f"));
        Zahl(b, 298, 656, 70, QStringLiteral("[Kreis.FoerderhPumpeGewM]"), QStringLiteral("%2.2f"));
        Marke(b, 373, 703, 14, QStringLiteral("[Kreis.DDRVorh]"), kKasten).framed();
    } else {
        const QRectF spalten = bEff ? QRectF(428, 509, 292, 274) : QRectF(428, 511, 292, 270);
        b.addPicture(spalten, VdzBild(eForm, 2));
        // The heads of the further columns lie above their picture, beside "Heizkreis 1".
        for (const auto& [x, t] : {std::pair{428.0, "Heizkreis 2"}, std::pair{576.0, "Heizkreis 3"}})
            b.addText({x, 497, 148, 12}, QLatin1String(t)).literal().bold().pointSize(7).aligned(Qt::AlignCenter);
        Spaltenvariablen(b, 1, {285, 399, 288, 373, 139});
        Spaltenvariablen(b, 2, {438, 548, 442, 522, 136});
        Spaltenvariablen(b, 3, {586, 698, 592, 672, 134});
    }

    ReportPage& p2 = r.addPage(QPageLayout::Portrait, rand);
    p2.pictureName = VdzBild(eForm, 1);
    return r;
}
