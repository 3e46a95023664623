/*
 * Turns catalogue marks into display texts, decides which loaded rows stay, lists the component
 * types and reads numbers written with comma or point.
 */
#include "catalogue/Bauteilcodes.h"

#include "platform/sys/Formats.h"

#include <QStringList>

QString KennungAnzeige(const QString& sKennung, bool bEigeneTabelle) {
    if (bEigeneTabelle)
        return {};
    // Tested before the plain B, which this mark contains too; the first match wins.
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
    // The empty check is needed because every QString contains the empty text, which would keep
    // each row.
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

// True with no value means an empty text, false an unreadable one, and wert is emptied first so no
// old value survives. " 0,35 " is trimmed, becomes 0.35 and is read with the point as separator.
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
