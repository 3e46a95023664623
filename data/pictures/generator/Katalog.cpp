/*
 * Reads the picture catalogue in two passes: the first parses each row and checks it alone and
 * against earlier names, the second checks layer references once all rows are known, so a layer
 * may stand before its base. The first violation throws, so a caller gets a fully checked list or
 * none.
 */
#include "data/pictures/generator/Katalog.h"

#include "platform/db/DatabaseBuilder.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <stdexcept>

QStringList TeileCsvZeile(const QString& z) {
    return platform::db::splitCsvLine(z);
}

namespace {
[[noreturn]] void Fehler(const QString& s) {
    throw std::runtime_error(s.toStdString());
}
} // namespace

QList<TBildEintrag> LeseKatalog(const QString& sDatei) {
    QFile f(sDatei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        Fehler(QStringLiteral("%1 kann nicht gelesen werden").arg(sDatei));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    const QStringList kopf = TeileCsvZeile(in.readLine());
    // Names and order must match exactly, because the rows below are read by fixed index.
    const QStringList erwartet = {QStringLiteral("Name"),          QStringLiteral("Fenster"),
                                  QStringLiteral("Steuerelement"), QStringLiteral("Breite"),
                                  QStringLiteral("Hoehe"),         QStringLiteral("Quelle"),
                                  QStringLiteral("Ueber"),         QStringLiteral("Beschreibung")};
    if (kopf != erwartet)
        Fehler(QStringLiteral("%1: Kopfzeile muss %2 sein").arg(sDatei, erwartet.join(QLatin1Char(';'))));
    QList<TBildEintrag> liste;
    QSet<QString> namen;
    int nr = 1;
    while (!in.atEnd()) {
        const QString z = in.readLine();
        ++nr;
        // A comment needs its '#' in the first column; after leading spaces the line is parsed as
        // a row.
        if (z.trimmed().isEmpty() || z.startsWith(QLatin1Char('#')))
            continue;
        const QStringList t = TeileCsvZeile(z);
        if (t.size() != erwartet.size())
            Fehler(QStringLiteral("pictures.csv Zeile %1: %2 Felder statt %3")
                       .arg(nr)
                       .arg(t.size())
                       .arg(erwartet.size()));
        TBildEintrag e;
        e.sName = t[0];
        e.sFenster = t[1];
        e.sSteuerelement = t[2];
        // A failed toInt yields 0 and clears its flag; both are tested further down, after the
        // name checks.
        bool ok1 = false, ok2 = false;
        e.iBreite = t[3].toInt(&ok1);
        e.iHoehe = t[4].toInt(&ok2);
        e.sQuelle = t[5];
        e.sUeber = t[6];
        e.sBeschreibung = t[7];
        // QOR_Bilder.Name is CHAR(30).
        if (e.sName.isEmpty() || e.sName.size() > 30)
            Fehler(QStringLiteral("pictures.csv Zeile %1: Name leer oder länger als 30 Zeichen").arg(nr));
        // The comparison is case-sensitive, so names differing only in case count as distinct.
        if (namen.contains(e.sName))
            Fehler(QStringLiteral("pictures.csv Zeile %1: Name %2 doppelt").arg(nr).arg(e.sName));
        if (!ok1 || !ok2 || e.iBreite <= 0 || e.iHoehe <= 0)
            Fehler(QStringLiteral("pictures.csv Zeile %1: ungültige Größe").arg(nr));
        if (e.sBeschreibung.trimmed().isEmpty())
            Fehler(QStringLiteral("pictures.csv Zeile %1: Beschreibung fehlt").arg(nr));
        namen.insert(e.sName);
        liste << e;
    }
    for (const TBildEintrag& e : liste) {
        if (e.sUeber.isEmpty())
            continue;
        // Searches the whole list, whatever the row order. A 300 x 200 layer on a 300 x 180 base
        // throws, as does a base name that no row has.
        auto it = std::find_if(liste.begin(), liste.end(),
                               [&](const TBildEintrag& b) { return b.sName == e.sUeber; });
        if (it == liste.end() || it->iBreite != e.iBreite || it->iHoehe != e.iHoehe)
            Fehler(QStringLiteral("pictures.csv: %1 liegt auf %2, das fehlt oder eine andere Größe hat")
                       .arg(e.sName, e.sUeber));
    }
    return liste;
}
