/*
 * Builds a report description in memory: a report gets data sets and page definitions, a page gets
 * bands, a band gets items, and chained setters adjust an item. Pages, bands and items are
 * appended to deques, so a reference returned for one stays valid while others are added after it.
 * Nothing is laid out here. BandPrint serves the hooks, which change items and read the current
 * rows through it.
 */
#include "platform/report/Report.h"

#include "platform/sys/Formats.h"

#include <QPageSize>

#include <memory>

namespace platform::report {

qreal mmToUnits(qreal mm) {
    return mm * kUnitsPerInch / 25.4;
}

QFont reportFont(qreal points) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    // Outline glyphs at every size, so that layout measured at one resolution holds at another.
    f.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: "fi" drawn as one glyph would make "Grafische" unsearchable in the PDF.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

Item& Item::named(const QString& n) {
    name = n;
    return *this;
}

Item& Item::bold(bool on) {
    font.setBold(on);
    return *this;
}

Item& Item::pointSize(qreal points) {
    font.setPointSizeF(points);
    return *this;
}

Item& Item::textColor(const QColor& c) {
    color = c;
    return *this;
}

Item& Item::aligned(Qt::Alignment a) {
    // align is replaced as a whole, so a purely horizontal value would drop the vertical centring:
    // AlignRight alone becomes AlignRight | AlignVCenter.
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignVCenter;
    align = a;
    return *this;
}

Item& Item::formatted(const QString& f) {
    format = f;
    return *this;
}

Item& Item::literal() {
    expressions = false;
    return *this;
}

Item& Item::wrapped() {
    wordWrap = true;
    stretch = true;
    return *this;
}

Item& Item::fitsBand() {
    fitBand = true;
    return *this;
}

Item& Item::shrinksTo(qreal points) {
    smallestPoints = points;
    return *this;
}

Item& Item::flowing() {
    flows = true;
    return *this;
}

Item& Item::framed(int sides, qreal width, const QColor& c) {
    frame = sides;
    frameWidth = width;
    frameColor = c;
    return *this;
}

Item& Item::filled(const QColor& c) {
    fill = c;
    return *this;
}

Item& Item::hidden() {
    visible = false;
    return *this;
}

Item& BandPrint::item(const QString& name) {
    // The first match wins; a later item with the same name cannot be reached this way.
    for (Item& i : items)
        if (i.name == name)
            return i;
    // Reset on each miss, so that changes made after an earlier miss do not show up in this one.
    m_scratch = Item();
    return m_scratch;
}

QVariant BandPrint::value(const QString& field) const {
    return m_fields ? m_fields(field) : QVariant();
}

QString BandPrint::text(const QString& field) const {
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

double BandPrint::number(const QString& field) const {
    // Strings go through parseNumber because QVariant's own conversion does not accept a decimal
    // comma. An invalid value gives 0.
    const QVariant v = value(field);
    if (v.typeId() == QMetaType::QString)
        return parseNumber(v.toString());
    return v.toDouble();
}

Item& Band::addText(const QRectF& rect, const QString& text) {
    Item& i = items.emplace_back();
    i.kind = ItemKind::Text;
    i.rect = rect;
    i.text = text;
    return i;
}

Item& Band::addLine(const QPointF& from, const QPointF& to, qreal width, const QColor& color) {
    Item& i = items.emplace_back();
    i.kind = ItemKind::Line;
    // The end points keep their order, so a line from (0, 20) to (10, 5) has height -15.
    // Normalizing the rectangle would turn it into the other diagonal.
    i.rect = QRectF(from, to);
    i.frameWidth = width;
    i.frameColor = color;
    return i;
}

Item& Band::addRect(const QRectF& rect, const QColor& fill) {
    Item& i = items.emplace_back();
    i.kind = ItemKind::Rect;
    i.rect = rect;
    i.fill = fill;
    return i;
}

Item& Band::addPicture(const QRectF& rect, const QString& pictureName, PictureFit fit) {
    Item& i = items.emplace_back();
    i.kind = ItemKind::Picture;
    i.rect = rect;
    i.pictureName = pictureName;
    i.fit = fit;
    return i;
}

Item& Band::addImage(const QRectF& rect, const QImage& image, PictureFit fit) {
    Item& i = items.emplace_back();
    i.kind = ItemKind::Picture;
    i.rect = rect;
    i.image = image;
    i.fit = fit;
    return i;
}

Band& ReportPage::addBand(BandKind kind, qreal height, const QString& dataSet) {
    Band& b = bands.emplace_back();
    b.kind = kind;
    b.height = height;
    b.dataSet = dataSet;
    return b;
}

QSizeF ReportPage::paperUnits() const {
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const QSizeF s(mmToUnits(mm.width()), mmToUnits(mm.height()));
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

QRectF ReportPage::contentUnits() const {
    const QSizeF paper = paperUnits();
    // Built from two corners, not from a size: portrait A4 with 10 mm margins runs from 37.8 to
    // 755.9 units across.
    return QRectF(QPointF(mmToUnits(marginsMm.left()), mmToUnits(marginsMm.top())),
                  QPointF(paper.width() - mmToUnits(marginsMm.right()),
                          paper.height() - mmToUnits(marginsMm.bottom())));
}

DataSet DataSet::fromRecords(const QList<QVariantHash>& records) {
    // The reader lambda shares ownership of the rows, so it does not depend on the caller's list,
    // and copies of the data set use the same rows.
    auto rows = std::make_shared<const QList<QVariantHash>>(records);
    DataSet d;
    d.rows = int(records.size());
    // row must lie between 0 and rows - 1; a field the record lacks gives an invalid QVariant.
    d.value = [rows](int row, const QString& field) { return rows->at(row).value(field); };
    return d;
}

ReportPage& Report::addPage(QPageLayout::Orientation orientation, const QMarginsF& marginsMm) {
    ReportPage& p = pages.emplace_back();
    p.orientation = orientation;
    p.marginsMm = marginsMm;
    return p;
}

void Report::addDataSet(const QString& name, const DataSet& rows) {
    // A second data set under the same name replaces the first.
    dataSets.insert(name, rows);
}

} // namespace platform::report
