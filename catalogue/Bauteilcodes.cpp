#include "catalogue/Bauteilcodes.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"

#include <QStringList>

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
    return QString::number(iStempel / iMsProTag) + QString::number(iStempel % iMsProTag);
}

QString KennungAnzeige(const QString& sKennung, bool bEigeneTabelle) {
    if (bEigeneTabelle)
        return {};
    if (sKennung.contains(QLatin1String("B_2015")))
        return QStringLiteral("Bekanntmachung");
    if (sKennung.contains(QLatin1Char('B')))
        return QStringLiteral("Bekanntmachung(alt)");
    if (sKennung.contains(QLatin1Char('D')))
        return QStringLiteral("Deutschland");
    if (sKennung.contains(QLatin1String("Hess")))
        return QStringLiteral("Hessen");
    if (sKennung.contains(QLatin1String("Sac")))
        return QStringLiteral("Sachsen");
    return {};
}

bool ZeileBehalten(const QString& sKennung, const QString& sBauteil, const QString& sTypologie,
                   bool bEigeneTabelle, bool bMitCode) {
    return bEigeneTabelle || sBauteil == QStringLiteral("Außentuer") ||
           (!sTypologie.isEmpty() && sKennung.contains(sTypologie)) || bMitCode ||
           sKennung.contains(QLatin1String("B_2015"));
}

const QStringList& Bauteiltypen() {
    static const QStringList typen{
        QStringLiteral("Außenwand"),        QStringLiteral("Dach"),
        QStringLiteral("Flachdach"),        QStringLiteral("Oberste Geschossdecke"),
        QStringLiteral("Kellerdecke"),      QStringLiteral("Außentuer"),
        QStringLiteral("Innentür"),         QStringLiteral("Kehlbalkendecke"),
        QStringLiteral("Heizkörpernische"), QStringLiteral("Rollladenkasten"),
        QStringLiteral("Fenster")};
    return typen;
}

bool ZahlAusText(const QString& sText, std::optional<double>& wert) {
    wert.reset();
    QString s = sText.trimmed();
    if (s.isEmpty())
        return true;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bOk = false;
    const double d = platform::readNumber(s, QLatin1Char('.'), &bOk);
    if (bOk)
        wert = d;
    return bOk;
}
