/*
 * Turns the text measurements of a laid-out report into German finding lines, first the texts that
 * overflow their box, then those printed smaller or wrapped.
 */
#include "BerichtPruefung.h"

#include "platform/report/PreparedReport.h"

using namespace platform::report;

QStringList NichtWieDefiniert(const PreparedReport& p, const QStringList& langeWerte) {
    QStringList befund;
    for (const TextFit& f : overfullTexts(p))
        befund << QStringLiteral("Seite %1: \"%2\" braucht %3 x %4, Feld %5 x %6")
                      .arg(f.page + 1)
                      .arg(f.text)
                      .arg(f.needed.width(), 0, 'f', 1)
                      .arg(f.needed.height(), 0, 'f', 1)
                      .arg(f.box.width(), 0, 'f', 1)
                      .arg(f.box.height(), 0, 'f', 1);
    // The long values excuse only this second group: a text listed there may be shrunk or wrapped,
    // yet it is still reported above when it needs more room than its box. Example: "8 pt statt 10
    // pt, umbrochen".
    for (const TextFit& f : p.fittedTexts)
        if (!langeWerte.contains(f.text))
            befund << QStringLiteral("Seite %1: \"%2\" %3 pt statt %4 pt%5, Feld %6 x %7")
                          .arg(f.page + 1)
                          .arg(f.text)
                          .arg(f.pointSize)
                          .arg(f.definedPointSize)
                          .arg(f.wrapped ? QStringLiteral(", umbrochen") : QString())
                          .arg(f.box.width(), 0, 'f', 1)
                          .arg(f.box.height(), 0, 'f', 1);
    return befund;
}
