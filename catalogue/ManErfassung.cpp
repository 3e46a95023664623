#include "catalogue/ManErfassung.h"

#include "common/TQorEinstellungen.h"

#include <QFile>
#include <QUrl>

QSize ManBildGroesse(int iBreite, int iHoehe) {
    if (iBreite <= 0 || iHoehe <= 0)
        return {iManBildHoehe, iManBildHoehe};
    // 190 / (height / width), in whole numbers so that no rounding of a quotient moves the cut.
    return {int(qint64(iManBildHoehe) * iBreite / iHoehe), iManBildHoehe};
}

QString WebAdresse(const QString& sText) {
    QString s = sText.trimmed();
    if (s.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        s.prepend(QStringLiteral("https://"));
    const QUrl url(s, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString sSchema = url.scheme().toLower();
    if (sSchema != QLatin1String("http") && sSchema != QLatin1String("https"))
        return {};
    return url.toString();
}

QString UWertRechnerAdresse() {
    TQorEinstellungen ini;
    if (!ini.Laden())
        return {};
    return ini.Wert(QStringLiteral("UWertRechner")).trimmed();
}

bool IstPdfDatei(const QString& sPfad) {
    QFile f(sPfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Readers accept the header within the first kilobyte.
    return f.read(1024).contains("%PDF-");
}
