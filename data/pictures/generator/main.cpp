// Renders the program's pictures: reads the catalogue pictures.csv, draws each picture from its
// hand-made SVG or its family, renders it through Qt SVG to PNG at its shipped size and puts a
// contact sheet of all pictures beside them.
// Usage: qor_bilder DATADIR OUTDIR [--overview FILE]
#include "data/pictures/generator/Familien.h"
#include "data/pictures/generator/Katalog.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>
#include <stdexcept>

namespace {

QImage Rendere(const QString& sSvg, const TBildEintrag& e) {
    QSvgRenderer r(sSvg.toUtf8());
    if (!r.isValid())
        throw std::runtime_error(QStringLiteral("Bild %1: SVG ungültig").arg(e.sName).toStdString());
    QImage img(e.iBreite, e.iHoehe, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    r.render(&p, QRectF(0, 0, e.iBreite, e.iHoehe));
    p.end();
    return img;
}

// Labels a planner could misread: a label that leaves the picture is cut off in the window, and two
// labels on top of each other hide a measure. Each text element is measured as Qt SVG lays it out
// (its id is added for that); one line per fault.
QStringList BeschriftungsMaengel(const QString& sSvg, const TBildEintrag& e) {
    QString svg = sSvg;
    static const QRegularExpression reText(QStringLiteral("<text(?=[\\s>])"));
    QStringList ids;
    qsizetype pos = 0;
    for (auto m = reText.match(svg, pos); m.hasMatch(); m = reText.match(svg, pos)) {
        const QString id = QStringLiteral("qortext%1").arg(ids.size());
        svg.insert(m.capturedEnd(), QStringLiteral(" id=\"%1\"").arg(id));
        ids << id;
        pos = m.capturedEnd();
    }
    QSvgRenderer r(svg.toUtf8());
    static const QRegularExpression reInhalt(QStringLiteral("<text[^>]*>(.*?)</text>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QStringList texte;
    for (auto it = reInhalt.globalMatch(svg); it.hasNext();)
        texte << it.next().captured(1);
    const QRectF bild = QRectF(0, 0, e.iBreite, e.iHoehe).adjusted(-0.5, -0.5, 0.5, 0.5);
    QStringList maengel;
    QList<QRectF> boxen;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QRectF b = r.transformForElement(ids.at(i)).mapRect(r.boundsOnElement(ids.at(i)));
        for (qsizetype j = 0; j < boxen.size(); ++j) {
            const QRectF x = boxen.at(j).intersected(b);
            if (x.width() > 1 && x.height() > 2)
                maengel << QStringLiteral("Bild %1: Beschriftungen \"%2\" und \"%3\" überdecken sich")
                               .arg(e.sName, texte.value(j), texte.value(i));
        }
        boxen << b;
        if (!b.isEmpty() && !bild.contains(b))
            maengel << QStringLiteral("Bild %1: Beschriftung \"%2\" ragt über den Rand (%3,%4 %5×%6)")
                           .arg(e.sName, texte.value(i))
                           .arg(b.x(), 0, 'f', 1)
                           .arg(b.y(), 0, 'f', 1)
                           .arg(b.width(), 0, 'f', 1)
                           .arg(b.height(), 0, 'f', 1);
    }
    return maengel;
}

QString Unterschrift(const TBildEintrag& e, double dFaktor) {
    QString t = QStringLiteral("%1  %2×%3").arg(e.sName).arg(e.iBreite).arg(e.iHoehe);
    if (dFaktor < 1)
        t += QStringLiteral(" (verkleinert)");
    return t;
}

// One tile per picture at its shipped size (large pictures reduced), layers shown on their base.
QImage Kontaktbogen(const QList<TBildEintrag>& liste, const QHash<QString, QImage>& bilder) {
    const int iBogen = 2400, iRand = 14, iMaxB = 640, iMaxH = 480, iText = 30;
    struct Kachel {
        QString sName;
        QRect r;
        double dFaktor;
    };
    QList<Kachel> kacheln;
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(11);
    const QFontMetrics fm(schrift);
    int x = iRand, y = iRand, zeile = 0;
    for (const TBildEintrag& e : liste) {
        const double f = qMin(1.0, qMin(double(iMaxB) / e.iBreite, double(iMaxH) / e.iHoehe));
        // A tile is as wide as its picture or its caption.
        const int b = qMax(int(e.iBreite * f), fm.horizontalAdvance(Unterschrift(e, f))),
                  h = int(e.iHoehe * f) + iText;
        if (x + b > iBogen - iRand) {
            x = iRand;
            y += zeile + iRand;
            zeile = 0;
        }
        kacheln << Kachel{e.sName, QRect(x, y, b, h), f};
        x += b + iRand;
        zeile = qMax(zeile, h);
    }
    QImage bogen(iBogen, y + zeile + iRand, QImage::Format_RGB32);
    bogen.fill(QColor(0xd8, 0xd8, 0xd8));
    QPainter p(&bogen);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setFont(schrift);
    for (const Kachel& k : kacheln) {
        const TBildEintrag& e = *std::find_if(liste.begin(), liste.end(),
                                              [&](const TBildEintrag& b) { return b.sName == k.sName; });
        const QRect ziel(k.r.x(), k.r.y(), int(e.iBreite * k.dFaktor), int(e.iHoehe * k.dFaktor));
        p.fillRect(ziel, Qt::white);
        if (!e.sUeber.isEmpty()) {
            p.setOpacity(0.3);
            p.drawImage(ziel, bilder.value(e.sUeber));
            p.setOpacity(1);
        }
        p.drawImage(ziel, bilder.value(e.sName));
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawRect(ziel.adjusted(-1, -1, 0, 0));
        p.setPen(Qt::black);
        p.drawText(QRect(k.r.x(), ziel.bottom() + 3, k.r.width(), iText - 4), Qt::AlignLeft | Qt::AlignTop,
                   Unterschrift(e, k.dFaktor));
    }
    return bogen;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "Aufruf: qor_bilder DATENVERZEICHNIS AUSGABEVERZEICHNIS [--overview DATEI]\n");
        return 2;
    }
    const QString daten = args.at(1), aus = args.at(2);
    const int iOv = args.indexOf(QStringLiteral("--overview"));
    try {
        const QList<TBildEintrag> liste = LeseKatalog(daten + QStringLiteral("/pictures/pictures.csv"));
        QDir().mkpath(aus + QStringLiteral("/svg"));
        QHash<QString, QImage> bilder;
        QStringList maengel;
        for (const TBildEintrag& e : liste) {
            const QString svg = e.sQuelle.startsWith(QLatin1Char('='))
                                    ? ZeichneFamilie(e, daten)
                                    : ExpandiereSvgDatei(daten + QStringLiteral("/pictures/") + e.sQuelle, e);
            QFile fs(aus + QStringLiteral("/svg/") + e.sName + QStringLiteral(".svg"));
            if (fs.open(QIODevice::WriteOnly | QIODevice::Truncate))
                fs.write(svg.toUtf8());
            maengel << BeschriftungsMaengel(svg, e);
            const QImage img = Rendere(svg, e);
            if (!img.save(aus + QLatin1Char('/') + e.sName + QStringLiteral(".png")))
                throw std::runtime_error(
                    QStringLiteral("Bild %1 kann nicht geschrieben werden").arg(e.sName).toStdString());
            bilder.insert(e.sName, img);
        }
        if (iOv > 0 && iOv + 1 < args.size())
            Kontaktbogen(liste, bilder).save(args.at(iOv + 1));
        // A cut-off or covered label is a fault of the drawing: the build stops until it is fixed.
        for (const QString& m : maengel)
            std::fprintf(stderr, "Fehler: %s\n", qPrintable(m));
        if (!maengel.isEmpty())
            return 1;
        std::printf("%lld Bilder gezeichnet\n", static_cast<long long>(liste.size()));
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "Fehler: %s\n", ex.what());
        return 1;
    }
    return 0;
}
