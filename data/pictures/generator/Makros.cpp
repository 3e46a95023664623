// Hand-made drawings: house style and drawing aids.
#include "data/pictures/generator/Familien.h"
#include "data/pictures/generator/TSvg.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// Every failure in the expansion ends here as a std::runtime_error, and noreturn lets callers go
// on without a dummy return value.
[[noreturn]] void Fehler(const QString& s) {
    throw std::runtime_error(s.toStdString());
}

// Collects name="value" pairs from the inside of a tag. Only double quotes are recognised, names
// may contain colons and hyphens, and if a name occurs twice the last value wins, because insert
// replaces.
QHash<QString, QString> Attribute(const QString& s) {
    QHash<QString, QString> a;
    static const QRegularExpression re(QStringLiteral("([\\w:-]+)\\s*=\\s*\"([^\"]*)\""));
    for (auto it = re.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        a.insert(m.captured(1), m.captured(2));
    }
    return a;
}

// Reads a numeric attribute. The NaN default marks it as required, so a missing one throws; with
// any other default the missing attribute yields that value. An attribute that is present but not
// a number throws in both cases.
double Zahlwert(const QHash<QString, QString>& a, const char* n, const QString& datei,
                double vorgabe = qQNaN()) {
    const QString k = QString::fromLatin1(n);
    if (!a.contains(k)) {
        if (qIsNaN(vorgabe))
            Fehler(QStringLiteral("%1: Attribut %2 fehlt").arg(datei, k));
        return vorgabe;
    }
    bool ok = false;
    const double d = a.value(k).toDouble(&ok);
    if (!ok)
        Fehler(QStringLiteral("%1: Attribut %2 ist keine Zahl").arg(datei, k));
    return d;
}

} // namespace

// Checks the root element's size against the catalogue entry, replaces each q: element by the SVG
// that TSvg draws for it, and finally inserts the style sheet and ground behind the root tag.
QString ExpandiereSvgDatei(const QString& sPfad, const TBildEintrag& e) {
    QFile f(sPfad);
    if (!f.open(QIODevice::ReadOnly))
        Fehler(QStringLiteral("Zeichnung %1 fehlt (Bild %2)").arg(sPfad, e.sName));
    QString s = QString::fromUtf8(f.readAll());
    static const QRegularExpression wurzel(QStringLiteral("<svg\\b([^>]*)>"));
    const auto m = wurzel.match(s);
    if (!m.hasMatch())
        Fehler(QStringLiteral("%1: kein <svg>-Element").arg(sPfad));
    const auto a = Attribute(m.captured(1));
    const double b = Zahlwert(a, "width", sPfad), h = Zahlwert(a, "height", sPfad);
    // Sizes are compared after rounding, so a width of 119.6 matches a catalogue width of 120.
    if (qRound(b) != e.iBreite || qRound(h) != e.iHoehe)
        Fehler(QStringLiteral("%1: Größe %2 x %3 passt nicht zum Katalog (%4 x %5)")
                   .arg(sPfad)
                   .arg(b)
                   .arg(h)
                   .arg(e.iBreite)
                   .arg(e.iHoehe));
    // Nothing is drawn into this one; it only carries the font size and line factor to the
    // elements below.
    TSvg stil(b, h, Zahlwert(a, "data-schrift", sPfad, 11), Zahlwert(a, "data-strich", sPfad, 1));
    const bool transparent = a.value(QStringLiteral("data-transparent")) == QLatin1String("ja");

    static const QRegularExpression makro(QStringLiteral("<q:(\\w+)\\b([^>]*?)/>"));
    QString aus;
    qsizetype pos = 0;
    for (auto it = makro.globalMatch(s); it.hasNext();) {
        const auto mm = it.next();
        // Copies the text between the previous element and this one unchanged, then pos skips the
        // element itself.
        aus += s.mid(pos, mm.capturedStart() - pos);
        pos = mm.capturedEnd();
        const auto at = Attribute(mm.captured(2));
        // A fresh TSvg for each element, since Inhalt() returns all that was drawn so far and a
        // shared one would repeat earlier elements.
        TSvg t(b, h, stil.dSchrift, stil.dStrich);
        const QString art = mm.captured(1);
        const QString text = at.value(QStringLiteral("text"));
        const auto p = [&](const char* x, const char* y) {
            return QPointF(Zahlwert(at, x, sPfad), Zahlwert(at, y, sPfad));
        };
        if (art == QLatin1String("masz")) {
            t.Masz(p("x1", "y1"), p("x2", "y2"), Zahlwert(at, "abstand", sPfad, 0), text);
        } else if (art == QLatin1String("pfeil")) {
            const QString k = at.value(QStringLiteral("class"), QStringLiteral("l"));
            t.Pfeil(p("x1", "y1"), p("x2", "y2"), k, Zahlwert(at, "spitze", sPfad, 0));
        } else if (art == QLatin1String("winkel")) {
            t.Winkel(p("x", "y"), Zahlwert(at, "von", sPfad), Zahlwert(at, "bis", sPfad),
                     Zahlwert(at, "r", sPfad), text);
        } else if (art == QLatin1String("text")) {
            t.Beschriftung(p("x", "y"), text, Zahlwert(at, "groesse", sPfad, 0),
                           at.value(QStringLiteral("fett")) == QLatin1String("ja"),
                           at.value(QStringLiteral("akzent")) == QLatin1String("ja"));
        } else {
            Fehler(QStringLiteral("%1: unbekanntes Zeichenelement q:%2").arg(sPfad, art));
        }
        aus += t.Inhalt();
    }
    // The rest after the last element; without any q: element, pos is still 0 and this is the
    // whole file.
    aus += s.mid(pos);

    // House style and ground go right after the root element.
    const auto m2 = wurzel.match(aus);
    QString kopf = QStringLiteral("\n<style type=\"text/css\">%1</style>\n")
                       .arg(Stil::StyleSheet(stil.dStrich, stil.dSchrift));
    if (!transparent)
        kopf += QStringLiteral("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"#fff\"/>\n")
                    .arg(Zahl(b), Zahl(h));
    // Insertion right behind the root tag puts the white ground before all drawn content, which
    // would otherwise be covered by it.
    aus.insert(m2.capturedEnd(), kopf);
    return aus;
}
