#include "catalogue/ManErfassung.h"

#include "platform/sys/ProgramFolder.h"
#include "platform/sys/TextCodec.h"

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
    QFile f(platform::programPath(QStringLiteral("Qor_P.ini")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // name=value lines; names without regard to case, the first line of a name wins.
    for (const QString& sZeile : platform::splitTextLines(platform::decodeExternalText(f.readAll()))) {
        const qsizetype i = sZeile.indexOf(QLatin1Char('='));
        if (i > 0 && sZeile.left(i).trimmed().compare(QLatin1String("UWertRechner"), Qt::CaseInsensitive) == 0)
            return sZeile.mid(i + 1).trimmed();
    }
    return {};
}

bool IstPdfDatei(const QString& sPfad) {
    QFile f(sPfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Readers accept the header within the first kilobyte.
    return f.read(1024).contains("%PDF-");
}
