/*
 * Splits a source such as "=ventil:kompakt" at its first colon into family and parameter, then
 * calls the function registered for that family.
 */
#include "data/pictures/generator/Familien.h"

#include <stdexcept>

// The function-local static is built on the first call, so static registrars in other files can
// append in whatever order they run.
QList<TFamilienEintrag>& Familien() {
    static QList<TFamilienEintrag> liste;
    return liste;
}

QString ZeichneFamilie(const TBildEintrag& e, const QString& sDatenDir) {
    const QString q = e.sQuelle.mid(1);
    const qsizetype i = q.indexOf(QLatin1Char(':'));
    const QString name = i < 0 ? q : q.left(i), parameter = i < 0 ? QString() : q.mid(i + 1);
    for (const TFamilienEintrag& f : Familien())
        if (name == QLatin1String(f.sName))
            return f.fn(parameter, e, sDatenDir);
    throw std::runtime_error(
        QStringLiteral("Bild %1: unbekannte Familie %2").arg(e.sName, name).toStdString());
}
