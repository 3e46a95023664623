/*
 * Turns typed values into lines of text and back. The typed writers format their value and end in
 * Add, while the readers take their line through NaechsteZeile, which does the bounds check. Both
 * sides share the cursor iPos: reading and overwriting advance it, appending leaves it alone. A
 * line carries no mark of its kind, so values must be read in the order and with the types they
 * were written.
 */
#include "catalogue/TInterfaceStringList.h"

#include "platform/sys/Formats.h"

#include <cmath>

namespace {

const QString sZeilenumbruch = QStringLiteral("\r\n");
const QString sErsatz = QStringLiteral("@@@*+++*@@@");
constexpr int iEnde = -999;

// Day numbers count from 30.12.1899, the time of day as the fraction.
const QDate datumNull(1899, 12, 30);

} // namespace

int TInterfaceStringList::Add(const QString& sText) {
    QString s = sText;
    EncodeLineBreaks(s);
    if (bOverwrite) {
        if (iPos < 0 || iPos >= slZeilen.size())
            return -1;
        slZeilen[iPos] = s;
        // The index written is returned before the cursor moves on, so repeated calls replace
        // successive lines.
        return iPos++;
    }
    slZeilen.append(s);
    return int(slZeilen.size()) - 1;
}

void TInterfaceStringList::Clear() {
    iPos = 0;
    slZeilen.clear();
}

int TInterfaceStringList::AddInt(int iWert) {
    return Add(QString::number(iWert));
}

int TInterfaceStringList::AddFloat(double dWert) {
    return Add(platform::generalNumberText(dWert));
}

int TInterfaceStringList::AddBool(bool bWert) {
    return Add(bWert ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

int TInterfaceStringList::AddDateTime(const QDateTime& zeit) {
    // Example: 31.12.1899 18:00 is 1 day plus 64800000 / 86400000, stored as 1.75.
    const double dTage =
        double(datumNull.daysTo(zeit.date())) + zeit.time().msecsSinceStartOfDay() / 86400000.0;
    return AddFloat(dTage);
}

bool TInterfaceStringList::NaechsteZeile(QString& sZeile) {
    if (iPos < 0 || iPos >= slZeilen.size())
        return false;
    sZeile = slZeilen.at(iPos++);
    return true;
}

int TInterfaceStringList::GetInt(int& iWert) {
    iWert = 0;
    QString s;
    if (!NaechsteZeile(s))
        return iEnde;
    bool bOk = false;
    const int i = s.toInt(&bOk, 10);
    if (!bOk)
        return -1;
    iWert = i;
    return 0;
}

int TInterfaceStringList::GetBool(bool& bWert) {
    bWert = false;
    QString s;
    if (!NaechsteZeile(s))
        return iEnde;
    if (s == QLatin1String("TRUE")) {
        bWert = true;
        return 0;
    }
    return s == QLatin1String("FALSE") ? 0 : -1;
}

int TInterfaceStringList::GetFloat(double& dWert) {
    dWert = 0;
    QString s;
    if (!NaechsteZeile(s))
        return iEnde;
    bool bOk = false;
    const double d = platform::readNumber(s, platform::processFormats().decimalSeparator, &bOk);
    if (!bOk)
        return -1;
    dWert = d;
    return 0;
}

int TInterfaceStringList::GetString(QString& sWert) {
    sWert.clear();
    if (!NaechsteZeile(sWert))
        return iEnde;
    DecodeLineBreaks(sWert);
    return 0;
}

int TInterfaceStringList::GetDateTime(QDateTime& zeit) {
    // Set before the read, so that a failed one leaves the caller with 30.12.1899 00:00.
    zeit = QDateTime(datumNull, QTime(0, 0));
    double dTage = 0;
    const int iErgebnis = GetFloat(dTage);
    if (iErgebnis != 0)
        return iErgebnis;
    // Rounding down, not towards zero, keeps the time of day positive before the null date: -0.25
    // gives day -1 and 0.75, which is 29.12.1899 18:00, as AddDateTime wrote it.
    const double dGanz = std::floor(dTage);
    zeit = QDateTime(datumNull.addDays(qint64(dGanz)), QTime(0, 0))
               .addMSecs(qint64(std::llround((dTage - dGanz) * 86400000.0)));
    return 0;
}

int TInterfaceStringList::GetItemIndex(const QList<const QStringList*>& liste, const QString& sText) const {
    // The loop runs on after a match, so among duplicates the highest index wins; null and empty
    // lists are passed over.
    int iTreffer = -1;
    for (int i = 0; i < liste.size(); ++i) {
        const QStringList* pAnhang = liste.at(i);
        if (pAnhang && !pAnhang->isEmpty() && pAnhang->first() == sText)
            iTreffer = i;
    }
    return iTreffer;
}

void TInterfaceStringList::EncodeLineBreaks(QString& sText) const {
    sText.replace(sZeilenumbruch, sErsatz);
}

void TInterfaceStringList::DecodeLineBreaks(QString& sText) const {
    sText.replace(sErsatz, sZeilenumbruch);
}
