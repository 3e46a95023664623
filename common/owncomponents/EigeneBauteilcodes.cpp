/*
 * Tests, strips and adds the ZYR prefix and makes new codes from a clock stamp. The prefix
 * functions only look at the text; NeuerBauteilCode returns a bare code.
 */
#include "common/owncomponents/EigeneBauteilcodes.h"

#include "platform/sys/Clock.h"

#include <QDateTime>

namespace {
const QString sZyr = QStringLiteral("ZYR");
// The Julian day before 1 January of the year 1 (proleptic Gregorian calendar).
constexpr qint64 iVorTagEins = 1721425;
constexpr qint64 iMsProTag = 86400000;
} // namespace

bool IstEigenerCode(const QString& sCode) {
    return sCode.startsWith(sZyr);
}

QString OhneZyrPraefix(const QString& sCode) {
    return IstEigenerCode(sCode) ? sCode.mid(sZyr.size()) : sCode;
}

QString MitZyrPraefix(const QString& sCode) {
    return sZyr + sCode;
}

QString NeuerBauteilCode() {
    const QDateTime jetzt = platform::now();
    const qint64 iStempel = platform::claimStamp((jetzt.date().toJulianDay() - iVorTagEins) * iMsProTag +
                                                 jetzt.time().msecsSinceStartOfDay());
    // Splitting the claimed stamp carries a bump past midnight into the next day; 2 * 86400000 + 5
    // gives "25".
    return QString::number(iStempel / iMsProTag) + QString::number(iStempel % iMsProTag);
}
