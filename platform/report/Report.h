#pragma once

#include "platform/PlatformExport.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QVariantHash>

#include <deque>
#include <functional>
#include <vector>

// A report is a page description in code: pages (A4 either way, margins), bands on them, and the
// texts, lines, frames and pictures on the bands. prepareReport (PreparedReport.h) lays it out into
// pages; those are painted into a PDF, a printer or the preview.
//
//     Report r;
//     r.addDataSet(QStringLiteral("Raeume"), DataSet::fromRecords(zeilen));
//     ReportPage& p = r.addPage(QPageLayout::Landscape);
//     p.addBand(BandKind::ReportTitle, 40).addText({0, 0, 600, 20}, QStringLiteral("Projekt: [PROJEKT]")).bold();
//     Band& zeile = p.addBand(BandKind::MasterData, 16, QStringLiteral("Raeume"));
//     zeile.addText({0, 0, 30, 16}, QStringLiteral("[Line]")).framed();
//     zeile.addText({30, 0, 60, 16}, QStringLiteral("[Raeume.Flaeche]")).formatted(QStringLiteral("%2.1f"));
//     p.addBand(BandKind::PageFooter, 20).addText({0, 0, 200, 20}, QStringLiteral("Seite [Page] von [TotalPages]"));
//     r.variables = [](const QString& name, QVariant& value) { if (name == u"PROJEKT") value = sName; };
//
// Texts hold fields in square brackets: "[DataSet.Field]" reads the field of the data set's current
// row, any other "[NAME]" asks the report's variable handler, then the built-in names Page,
// TotalPages and Line (the running number of the master row); a name nobody answers stays in the
// text as it is written ("[m²]" in a column title prints as it is).
namespace platform::report {

// Positions and sizes are in units of 1/96 inch (a screen pixel at 100 %): an A4 page is
// 793.7 x 1122.5 units, a millimetre 3.78 units.
constexpr qreal kUnitsPerInch = 96.0;
// The resolution texts are measured at while the report is laid out (dots per inch).
constexpr qreal kLayoutDpi = 1200.0;
PLATFORM_EXPORT qreal mmToUnits(qreal mm);

// The font of report texts unless an item sets another: DejaVu Sans, embedded into every PDF.
PLATFORM_EXPORT QFont reportFont(qreal points = 8);

enum class ItemKind { Text, Line, Rect, Picture };

// Sides of a frame, combined with |.
enum Side { NoSide = 0, LeftSide = 1, TopSide = 2, RightSide = 4, BottomSide = 8, AllSides = 15 };

enum class PictureFit {
    Stretch,    // fills the item's rectangle
    KeepAspect, // as large as fits, centred, in its own proportions
    Original,   // its own size (a pixel per unit), from the top left, cut at the rectangle
};

// Space between a text and its frame, in units.
constexpr qreal kTextGapX = 2;
constexpr qreal kTextGapY = 1;

// One object on a band; a band's hook may change any of it for one print of the band.
struct PLATFORM_EXPORT Item {
    ItemKind kind = ItemKind::Text;
    QString name;   // what hooks find it by
    QRectF rect;    // relative to the band; a line runs from topLeft() to bottomRight()
    bool visible = true;

    // Text (also a Rect's fill and frame)
    QString text;             // with [fields]
    bool expressions = true;  // false: printed exactly as written, brackets and all
    QString format;           // "%2.0f", "%2.1f", "%2.2f", "%2.0n": applied to values that are numbers
    QFont font = reportFont();
    QColor color = Qt::black;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    bool stretch = false;     // grows to the height of its (wrapped) text; the band grows with it
    bool fitBand = false;     // takes the band's height as printed, so that the frames of a row join
    qreal smallestPoints = 0; // a text too long is shrunk to no less than this, then broken into
                              // lines; 0: to kMinShrink of its size
    bool flows = false;       // moves down by as much as the items above it (overlapping it
                              // sideways) grew, so that a block of lines stays in order
    int frame = NoSide;
    qreal frameWidth = 1;
    QColor frameColor = Qt::black;
    QColor fill;              // invalid: no fill

    // Picture: by its name in the report's picture source, or an image given here
    QString pictureName;
    QImage image;
    PictureFit fit = PictureFit::Stretch;

    Item& named(const QString& n);
    Item& bold(bool on = true);
    Item& pointSize(qreal points);
    Item& textColor(const QColor& c);
    Item& aligned(Qt::Alignment a);
    Item& formatted(const QString& f);
    Item& literal();                 // no fields in this text
    Item& wrapped();                 // word wrap, growing with the text
    Item& fitsBand();
    Item& shrinksTo(qreal points);   // smallestPoints
    Item& flowing();                 // flows
    Item& framed(int sides = AllSides, qreal width = 1, const QColor& c = Qt::black);
    Item& filled(const QColor& c);
    Item& hidden();
};

enum class BandKind {
    ReportTitle,  // once, at the start of its page definition
    Child,        // after the band before it in the list, and only when that one was printed
    PageHeader,   // at the top of every page
    ColumnHeader, // before the master rows that follow it, again on every page they continue on
    MasterData,   // once per row of its data set, growing with its contents
    Summary,      // once, where it stands in the list (after the master rows)
    PageFooter,   // at the bottom of every page
    Overlay,      // over the page picture, on every page, positioned in the picture's units; its
                  // texts keep their boxes (fields of the drawing): smaller and in lines, never larger
};

// One print of a band as its hook sees it: the items may be changed, hidden or moved for this
// print only; visible = false leaves the band (and a child band after it) out.
class PLATFORM_EXPORT BandPrint {
public:
    // fields reads "DataSet.Field" of the current rows.
    explicit BandPrint(std::function<QVariant(const QString&)> fields) : m_fields(std::move(fields)) {}

    BandKind kind = BandKind::MasterData;
    int line = 0;  // running number of the master row being printed (1, 2, ...), else 0
    int page = 0;  // 1, 2, ...
    bool visible = true;
    std::vector<Item> items;

    // The item of that name; a name no item has gives a scratch item whose changes go nowhere.
    Item& item(const QString& name);
    // A field of a data set's current row, "DataSet.Field".
    QVariant value(const QString& field) const;
    QString text(const QString& field) const;
    double number(const QString& field) const;

private:
    std::function<QVariant(const QString&)> m_fields;
    Item m_scratch;
};

using BandHook = std::function<void(BandPrint&)>;

struct PLATFORM_EXPORT Band {
    BandKind kind = BandKind::MasterData;
    qreal height = 0;   // units; a master band grows with items that stretch
    QString dataSet;    // MasterData: the rows it runs over
    QString name;
    BandHook beforePrint;
    std::deque<Item> items; // references stay valid while items are added

    Item& addText(const QRectF& rect, const QString& text);
    Item& addLine(const QPointF& from, const QPointF& to, qreal width = 1, const QColor& color = Qt::black);
    Item& addRect(const QRectF& rect, const QColor& fill);
    Item& addPicture(const QRectF& rect, const QString& pictureName, PictureFit fit = PictureFit::Stretch);
    Item& addImage(const QRectF& rect, const QImage& image, PictureFit fit = PictureFit::Stretch);
};

// One page definition: gives at least one page, more when its master rows run on.
struct PLATFORM_EXPORT ReportPage {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10}; // left, top, right, bottom
    // A picture covering the whole paper (the page of a printed form), by name or as an image;
    // the items of the Overlay band are placed in its units (a full A4 form page 793 x 1125).
    QString pictureName;
    QImage picture;
    QSizeF pictureUnits{793, 1125};
    std::deque<Band> bands;

    Band& addBand(BandKind kind, qreal height, const QString& dataSet = {});
    QSizeF paperUnits() const;
    QRectF contentUnits() const; // paper less margins
};

// Rows a report reads: a count and the field of a row by name. The layout asks for every field it
// prints, so the reader should be cheap (a hash or a struct member).
struct PLATFORM_EXPORT DataSet {
    int rows = 0;
    std::function<QVariant(int row, const QString& field)> value;

    static DataSet fromRecords(const QList<QVariantHash>& records);
};

struct PLATFORM_EXPORT Report {
    QString title; // the PDF's document title and the print job's name
    std::deque<ReportPage> pages;
    QHash<QString, DataSet> dataSets;
    // Answers "[NAME]": sets value for the names it knows and leaves it alone for the others.
    std::function<void(const QString& name, QVariant& value)> variables;
    // Pictures by name (the program's picture table); a name without a picture draws nothing.
    std::function<QImage(const QString& name)> pictures;

    ReportPage& addPage(QPageLayout::Orientation orientation = QPageLayout::Portrait,
                        const QMarginsF& marginsMm = {10, 10, 10, 10});
    void addDataSet(const QString& name, const DataSet& rows);
};

} // namespace platform::report
