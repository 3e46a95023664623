#include "common/Adresszeile.h"

QString AdressZeile(const QString& sStrasse, const QString& sPlz, const QString& sOrt) {
    const QString sPlzOrt = (sPlz + QLatin1Char(' ') + sOrt).trimmed();
    if (sStrasse.trimmed().isEmpty())
        return sPlzOrt;
    return sPlzOrt.isEmpty() ? sStrasse : sStrasse + QStringLiteral(", ") + sPlzOrt;
}
