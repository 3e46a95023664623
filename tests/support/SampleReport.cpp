/*
 * Builds a sample heat-load report from computed rooms, with no database behind it. The rooms come
 * first, as records of decimal-comma texts; the report takes them in as the data set "Raeume",
 * sums their heat loads again from those texts, and answers variables and picture names through
 * two callbacks. One column table drives both the header and the data row, so titles and cells
 * share their positions. The room values follow from the room index alone, so the same room count
 * gives the same data each time.
 */
#include "SampleReport.h"

#include <QPainter>

using namespace platform::report;

namespace {

struct Column {
    QString title;
    QString field; // empty: the line number
    double width;
    QString format;
    Qt::Alignment align;
};

// The widths add up to 937 units. The columns before "RaumName" take 36 + 46 = 82 and those before
// "BerechnRaumHeizL" take 520, the values of kSampleColumnRaum and kSampleColumnHeizlast, so a
// changed width or order must be carried over to those constants.
const QList<Column>& columns() {
    static const QList<Column> c = {
        {QStringLiteral("Nr."), {}, 36, {}, Qt::AlignRight},
        {QStringLiteral("Ge-\nschoss"), QStringLiteral("Geschoss"), 46, {}, Qt::AlignLeft},
        {QStringLiteral("Raum-\nbezeichnung"), QStringLiteral("RaumName"), 118, {}, Qt::AlignLeft},
        {QStringLiteral("Beheizte\nFläche\n[m²]"), QStringLiteral("Flaeche"), 60, QStringLiteral("%2.1f"), Qt::AlignRight},
        {QStringLiteral("Volumen\n\n[m³]"), QStringLiteral("Volumen"), 60, QStringLiteral("%2.0f"), Qt::AlignRight},
        {QStringLiteral("Raum-\nTemp.\n[°C]"), QStringLiteral("Raumtemperatur"), 60, QStringLiteral("%2.1f"), Qt::AlignRight},
        {QStringLiteral("Lüftungs-\nverluste\n[W]"), QStringLiteral("HeizlastLuefV"), 70, QStringLiteral("%2.0n"), Qt::AlignRight},
        {QStringLiteral("Transm.-\nverluste\n[W]"), QStringLiteral("HeizlastTransV"), 70, QStringLiteral("%2.0n"), Qt::AlignRight},
        {QStringLiteral("Heizlast\n(berechn.)\n[W]"), QStringLiteral("BerechnRaumHeizL"), 70, QStringLiteral("%2.0n"), Qt::AlignRight},
        {QStringLiteral("Spez.\nRHzLast\n[W/m²]"), QStringLiteral("SpezRaumHeizL"), 60, QStringLiteral("%2.1f"), Qt::AlignRight},
        {QStringLiteral("U-Wert\nIst\n[W/m²K]"), QStringLiteral("KMittel"), 60, QStringLiteral("%2.2f"), Qt::AlignRight},
        {QStringLiteral("Bemerkung"), QStringLiteral("Bemerkung"), 227, {}, Qt::AlignLeft},
    };
    return c;
}

QString comma(double d, int decimals) {
    return QString::number(d, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Twice the title band's 170 x 64 picture box in each direction, so the aspect ratios match.
// Drawing text needs a running GUI application.
QImage logo() {
    QImage image(340, 128, QImage::Format_RGB32);
    image.fill(QColor(63, 129, 119));
    QPainter p(&image);
    p.setPen(Qt::white);
    p.setFont(reportFont(28));
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Velqor"));
    return image;
}

} // namespace

QList<QVariantHash> sampleRooms(int rooms) {
    static const QStringList storeys = {QStringLiteral("KG"), QStringLiteral("EG"), QStringLiteral("OG"),
                                        QStringLiteral("DG")};
    static const QStringList names = {QStringLiteral("Wohnen"), QStringLiteral("Küche"), QStringLiteral("Bad"),
                                      QStringLiteral("Schlafen"), QStringLiteral("Flur"), QStringLiteral("Büro")};
    QList<QVariantHash> r;
    r.reserve(rooms);
    // The remainders keep each value in a fixed range; the area runs from 8 to 37.9, so the
    // division by it below cannot meet zero. Room 1 has an area of 8 + 37 / 10 = 11.7, losses of
    // 173 and 397, hence a load of 570 and 570 / 11.7 = "48,718" per area.
    for (int i = 0; i < rooms; ++i) {
        const double flaeche = 8 + (i * 37 % 300) / 10.0;
        const double luft = 120 + (i * 53 % 900);
        const double trans = 300 + (i * 97 % 2400);
        const double last = luft + trans;
        QVariantHash h;
        h.insert(QStringLiteral("Geschoss"), storeys[i % 4]);
        // Room 1 becomes "Küche 1.01". The names repeat after 300 rooms, so they are no unique key
        // in larger samples.
        h.insert(QStringLiteral("RaumName"), QStringLiteral("%1 %2.%3").arg(names[i % 6]).arg(i % 4).arg(i % 100, 2, 10, QLatin1Char('0')));
        h.insert(QStringLiteral("Flaeche"), comma(flaeche, 2));
        h.insert(QStringLiteral("Volumen"), comma(flaeche * 2.5, 3));
        // Remainder 2 is "Bad" in names; reordering that list would give the 24 degrees to another
        // kind of room.
        h.insert(QStringLiteral("Raumtemperatur"), i % 6 == 2 ? QStringLiteral("24") : QStringLiteral("20"));
        h.insert(QStringLiteral("HeizlastLuefV"), comma(luft, 1));
        h.insert(QStringLiteral("HeizlastTransV"), comma(trans, 1));
        h.insert(QStringLiteral("BerechnRaumHeizL"), comma(last, 1));
        h.insert(QStringLiteral("SpezRaumHeizL"), comma(last / flaeche, 3));
        h.insert(QStringLiteral("KMittel"), comma(0.2 + (i % 13) / 10.0, 3));
        h.insert(QStringLiteral("Bemerkung"),
                 i % 7 == 3 ? QStringLiteral("Heizkörper unter dem Fenster tauschen; Thermostatkopf mit Fernfühler, "
                                             "weil die Vorhänge den Kopf verdecken.")
                            : QString());
        r.append(h);
    }
    return r;
}

Report sampleRoomReport(int rooms) {
    Report r;
    r.title = QStringLiteral("Raumheizlast Beispiel");
    const QList<QVariantHash> data = sampleRooms(rooms);
    r.addDataSet(QStringLiteral("Raeume"), DataSet::fromRecords(data));
    double summe = 0;
    for (const QVariantHash& h : data)
        summe += h.value(QStringLiteral("BerechnRaumHeizL")).toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    // The sum is captured by value because the callback is called after this function has
    // returned. A name it does not know leaves value untouched.
    r.variables = [summe](const QString& name, QVariant& value) {
        if (name == u"PROJEKT")
            value = QStringLiteral("Haus Linde");
        else if (name == u"AUSSENTEMP")
            value = -12;
        else if (name == u"SUMME")
            value = summe;
    };
    r.pictures = [](const QString& name) { return name == u"Beispiel.Logo" ? logo() : QImage(); };

    ReportPage& page = r.addPage(QPageLayout::Landscape);
    const double width = page.contentUnits().width();
    const QColor navy(0, 0, 128);

    Band& title = page.addBand(BandKind::ReportTitle, 78);
    title.addText({0, 0, 700, 24}, QStringLiteral(" Raumweise Heizlastberechnung (Beispiel)  -  Projekt: [PROJEKT]"))
        .bold()
        .pointSize(12)
        .textColor(navy);
    title.addText({0, 30, 200, 16}, QStringLiteral("Normaußentemperatur:")).literal();
    title.addText({200, 30, 80, 16}, QStringLiteral("[AUSSENTEMP] °C")).named(QStringLiteral("AussenTemp"));
    title.addText({0, 48, 200, 16}, QStringLiteral("Räume:")).literal();
    title.addText({200, 48, 80, 16}, QString::number(rooms));
    title.addPicture({width - 170, 0, 170, 64}, QStringLiteral("Beispiel.Logo"), PictureFit::KeepAspect);

    Band& header = page.addBand(BandKind::ColumnHeader, 44);
    Band& row = page.addBand(BandKind::MasterData, 16, QStringLiteral("Raeume"));
    double x = 0;
    // x carries the left edge from column to column and is used for the title and the cell alike,
    // which keeps the frames of both bands in line.
    for (const Column& c : columns()) {
        // Titles hold units such as "[W]", written in the same brackets as the variables, so they
        // are marked literal.
        header.addText({x, 0, c.width, 44}, c.title)
            .literal()
            .bold()
            .aligned(Qt::AlignHCenter | Qt::AlignVCenter)
            .framed()
            .filled(QColor(230, 230, 230));
        // The name before the dot must equal the one given to addDataSet and to the MasterData
        // band. The column without a field prints the line number instead.
        Item& cell = row.addText({x, 0, c.width, 16}, c.field.isEmpty() ? QStringLiteral("[Line]")
                                                                        : QStringLiteral("[Raeume.%1]").arg(c.field));
        cell.formatted(c.format).aligned(c.align).framed().fitsBand().named(c.field);
        // This replaces the alignment set just above: a wrapped remark starts at the top of its
        // cell.
        if (c.field == u"Bemerkung")
            cell.wrapped().aligned(Qt::AlignLeft | Qt::AlignTop);
        x += c.width;
    }

    Band& summary = page.addBand(BandKind::Summary, 24);
    summary.addText({0, 6, 300, 16}, QStringLiteral("Summe der Raumheizlasten: [SUMME] W")).formatted(QStringLiteral("%2.0n")).bold();

    Band& footer = page.addBand(BandKind::PageFooter, 20);
    footer.addLine({0, 2}, {width, 2}, 0.5);
    footer.addText({0, 4, 400, 16}, QStringLiteral("Objekt: Lindenweg 3, 12345 Musterstadt")).literal();
    footer.addText({width - 200, 4, 200, 16}, QStringLiteral("Seite [Page] von [TotalPages]")).aligned(Qt::AlignRight);
    return r;
}
