/*
 * Formats row numbers with leading zeros; longer numbers are never cut.
 */
#include "common/Laufnummer.h"

QString LfdNrText(int iZeile) {
    return QStringLiteral("%1").arg(iZeile, 3, 10, QLatin1Char('0'));
}
