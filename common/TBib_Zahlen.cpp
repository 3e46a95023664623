/*
 * Turns text into numbers and back for input fields and lists, rounds values, filters typed
 * characters and checks ranges. Reading goes through Text2Zahl, which levels comma and point to
 * the decimal separator of the process before the platform reads the number. Output runs through
 * FormatiereDezimalen, which reads, rounds and pads the text; Zahl2Text and its variants build on
 * it. The three input filters share one scan and differ only in the rule they hand to it. Nothing
 * is kept between calls, and the separator is fetched anew each time a text is read.
 */
#include "common/TBib.h"

#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// Accepts ASCII digits only; QChar::isDigit would also let digits of other scripts through.
bool IstZiffer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IstTrenner(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}

// The text as Text2Zahl reads it: both separators become the process's one.
QString MitTrenner(const QString& sText, QChar cTrenner) {
    // Grouping points are not taken out: with a comma as separator "1.234,5" becomes "1,234,5". If
    // the separator is neither comma nor point, the text stays as it is.
    QString s = sText;
    if (cTrenner == QLatin1Char(','))
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    else if (cTrenner == QLatin1Char('.'))
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s;
}

// Rounds halves away from zero: half a unit is added in the direction of the sign, then the cast
// cuts off the rest. For -1.26 and factor 10, -12.6 becomes -13.1, then -13, and the result is
// -1.3.
double RundeMit(double dWert, double dFaktor) {
    double a = dWert * dFaktor;
    if (a > 0)
        a += 0.5;
    else if (a < 0)
        a -= 0.5;
    // Beyond 64-bit integers a double has no decimals left to round.
    if (!std::isfinite(a) || std::fabs(a) >= 9.2e18)
        return dWert;
    // The cast is undefined for values outside long long, for infinity and for NaN. The test above
    // keeps these out, with a limit just below 2^63, about 9.22e18.
    const auto m = static_cast<long long>(a);
    return double(m) / dFaktor;
}

// Entfernen always moves the caret back by one, EntfernenAmCaret only if the caret stands directly
// behind the removed character. The caret never drops below 0.
enum class Art { Behalten, Entfernen, EntfernenAmCaret };

// One scan of an input filter: a removed character lets the rest move up and its position is
// examined again; the caret follows the removals.
template <typename Regel> QString Filtere(const QString& sText, int& iCaret, Regel regel) {
    QString s = sText;
    bool bTrennerGesehen = false;
    qsizetype p = 0;
    while (p < s.size()) {
        // The rule gets the position in the text as shortened so far, and whether a separator has
        // already been kept. A removed separator does not count as seen.
        const Art art = regel(s.at(p), p, bTrennerGesehen);
        if (art == Art::Behalten) {
            if (IstTrenner(s.at(p)))
                bTrennerGesehen = true;
            ++p;
            continue;
        }
        if (art == Art::Entfernen || iCaret == p + 1)
            iCaret = std::max(0, iCaret - 1);
        s.remove(p, 1);
    }
    return s;
}

// The first separator stays, be it comma or point, and later ones of either kind go: "1.2,3"
// becomes "1.23".
Art RegelDezimal(QChar c, qsizetype, bool bTrennerGesehen) {
    if (IstZiffer(c))
        return Art::Behalten;
    if (IstTrenner(c))
        return bTrennerGesehen ? Art::EntfernenAmCaret : Art::Behalten;
    return Art::Entfernen;
}

Art RegelVorzeichen(QChar c, qsizetype p, bool bTrennerGesehen) {
    // A minus counts as leading once everything before it has been removed: in "a-5" the letter
    // goes first, the minus then stands at position 0 and stays.
    if (c == QLatin1Char('-'))
        return p == 0 ? Art::Behalten : Art::EntfernenAmCaret;
    return RegelDezimal(c, p, bTrennerGesehen);
}

Art RegelZiffern(QChar c, qsizetype, bool) {
    return IstZiffer(c) ? Art::Behalten : Art::Entfernen;
}

} // namespace

// Empty text is 0 without being read. A caller that must tell a real 0 from unreadable text asks
// IstZahl, which prepares the text in the same way.
double TBib::Text2Zahl(const QString& sText) {
    if (sText.isEmpty())
        return 0;
    const QChar cTrenner = platform::processFormats().decimalSeparator;
    return platform::readNumber(MitTrenner(sText, cTrenner), cTrenner);
}

bool TBib::IstZahl(const QString& sText) {
    const QChar cTrenner = platform::processFormats().decimalSeparator;
    bool bOk = false;
    platform::readNumber(MitTrenner(sText, cTrenner), cTrenner, &bOk);
    return bOk;
}

QString TBib::FloatToStr(double dWert) {
    return platform::generalNumberText(dWert);
}

QString TBib::ZeichenErsetzen(const QString& sText, QChar cAlt, QChar cNeu) {
    QString s = sText;
    s.replace(cAlt, cNeu);
    return s;
}

// Each forbidden character becomes one underscore, so the length stays the same: "a/b: c?" gives
// "a_b_ c_". Spaces and points are kept.
QString TBib::Text2Dateiname(const QString& sText) {
    static const QString sVerboten = QStringLiteral("/\\§$%&?!\"():|><*");
    QString s = sText;
    for (QChar& c : s)
        if (sVerboten.contains(c))
            c = QLatin1Char('_');
    return s;
}

// The first character is never cut, so a line of blanks keeps one blank and an empty line stays
// empty.
void TBib::ZeilenendenTrimmen(QStringList& slZeilen) {
    for (QString& s : slZeilen) {
        qsizetype n = s.size();
        while (n > 1 && (s.at(n - 1) == QLatin1Char(' ') || s.at(n - 1) == QLatin1Char('\t')))
            --n;
        s.truncate(n);
    }
}

// Removes all trailing semicolons but never the first character: "a;;" gives "a", ";;;" gives ";".
QString TBib::SemikolonEntfernen(const QString& sText) {
    qsizetype n = sText.size();
    while (n > 1 && sText.at(n - 1) == QLatin1Char(';'))
        --n;
    return sText.left(n);
}

QString TBib::EingabeFilterDezimal(const QString& sText, int& iCaret) {
    return Filtere(sText, iCaret, RegelDezimal);
}

QString TBib::EingabeFilterVorzeichen(const QString& sText, int& iCaret) {
    return Filtere(sText, iCaret, RegelVorzeichen);
}

QString TBib::EingabeFilterZiffern(const QString& sText, int& iCaret) {
    return Filtere(sText, iCaret, RegelZiffern);
}

// Shows the message itself on failure; ImWertebereich makes the same test silently.
bool TBib::PruefeWertebereich(const QString& sText, const QString& sLabel, const QString& sEinheit,
                              double dMin, double dMax) {
    if (ImWertebereich(sText, dMin, dMax))
        return true;
    ZeigeWertebereich(sLabel, sEinheit, dMin, dMax);
    return false;
}

bool TBib::ImWertebereich(const QString& sText, double dMin, double dMax) {
    // An empty field counts as 0; a text that is no number lies in no range.
    const double v = Text2Zahl(sText);
    // Both limits belong to the range. Because an empty field counts as 0, it fails when dMin is
    // 1.
    return (sText.trimmed().isEmpty() || IstZahl(sText)) && v >= dMin && v <= dMax;
}

QString TBib::WertebereichMeldung(const QString& sLabel, const QString& sEinheit, double dMin, double dMax) {
    return QStringLiteral("Ungültige Eingabe im Feld: ") + sLabel + QStringLiteral(".\n\n") +
           QStringLiteral("Wertebereich: ") + FloatToStr(dMin) + QLatin1Char(' ') + sEinheit + QStringLiteral(" - ") +
           FloatToStr(dMax) + QLatin1Char(' ') + sEinheit + QLatin1Char('.');
}

void TBib::ZeigeWertebereich(const QString& sLabel, const QString& sEinheit, double dMin, double dMax) {
    platform::showMessage(WertebereichMeldung(sLabel, sEinheit, dMin, dMax), QStringLiteral("Wertebereichsprüfung"),
                          platform::Buttons::Ok, platform::Icon::None);
}

double TBib::Runde3(double dWert) {
    return RundeMit(dWert, 1000.0);
}

double TBib::Runde2(double dWert) {
    return RundeMit(dWert, 100.0);
}

double TBib::Runde1(double dWert) {
    return RundeMit(dWert, 10.0);
}

// Runde1 to Runde3 are the same with fixed factors. A negative iDezimalen gives a factor below 1
// and so rounds to tens or hundreds.
double TBib::RundeN(int iDezimalen, double dWert) {
    return RundeMit(dWert, std::pow(10.0, iDezimalen));
}

QString TBib::Zahl2TextTausender(int iDezimalen, double dWert) {
    const QString s = Zahl2Text(iDezimalen, dWert);
    // Only the digits are grouped; a sign stays in front.
    const bool bMinus = s.startsWith(QLatin1Char('-'));
    // The sign is taken off before measuring, otherwise "-999,50" would count as seven characters
    // and get a point right behind the minus.
    QString sBetrag = bMinus ? s.mid(1) : s;
    // Width of the last three whole digits plus, if there are decimals, the separator and the
    // decimals. With two decimals w is 6: "1234,50" has seven characters and becomes "1.234,50",
    // while "999,50" stays.
    const int w = iDezimalen > 0 ? iDezimalen + 4 : 3;
    if (sBetrag.size() > w)
        sBetrag.insert(sBetrag.size() - w, QLatin1Char('.'));
    return bMinus ? QLatin1Char('-') + sBetrag : sBetrag;
}

QString TBib::Zahl2Text(int iDezimalen, double dWert) {
    return FormatiereDezimalen(FloatToStr(dWert), iDezimalen);
}

QString TBib::Zahl2Text2(double dWert) {
    return Zahl2Text(2, dWert);
}

QString TBib::FormatiereDezimalen(const QString& sText, int iDezimalen) {
    // The text from FloatToStr can have fewer decimals than asked for, so zeros are added below.
    QString s = FloatToStr(RundeN(iDezimalen, Text2Zahl(sText)));
    qsizetype iPos = s.indexOf(QLatin1Char('.'));
    if (iPos < 0)
        iPos = s.indexOf(QLatin1Char(','));
    qsizetype i = 0;
    if (iPos >= 0)
        i = s.size() - iPos - 1;
    else if (iDezimalen > 0)
        s += QLatin1Char(',');
    // i starts at the number of decimals already there: "2,5" with two decimals gets one zero, and
    // "3", which has just received its comma, gets two.
    for (; i < iDezimalen; ++i)
        s += QLatin1Char('0');
    // Zero with two decimals is given as empty text. Only this exact text is meant; with one
    // decimal "0,0" stays.
    if (s == QLatin1String("0,00"))
        return QString();
    return s;
}

QString TBib::FormatiereText2(const QString& sText) {
    return sText.isEmpty() ? sText : FormatiereDezimalen(sText, 2);
}

QString TBib::Int2Text(int iWert) {
    return QString::number(iWert);
}

// Fields count from 1. In "a;b;c" field 2 starts at index 2 and ends before the semicolon at 3,
// giving "b". A missing field returns the same empty text as an empty one.
QString TBib::FeldAusListe(const QString& sZeile, int iFeld) {
    if (iFeld < 1)
        return QString();
    qsizetype iStart = 0;
    for (int k = 1; k < iFeld; ++k) {
        const qsizetype iSemikolon = sZeile.indexOf(QLatin1Char(';'), iStart);
        if (iSemikolon < 0)
            return QString();
        iStart = iSemikolon + 1;
    }
    const qsizetype iEnde = sZeile.indexOf(QLatin1Char(';'), iStart);
    return SemikolonEntfernen(iEnde < 0 ? sZeile.mid(iStart) : sZeile.mid(iStart, iEnde - iStart));
}

// Rounds but does not pad: "3.14159" with two decimals becomes 3.14, while "2.50" loses its last
// zero. A missing or empty field counts as 0.
QString TBib::ZahlAusListe(const QString& sZeile, int iFeld, int iDezimalen) {
    QString sFeld = FeldAusListe(sZeile, iFeld);
    sFeld.replace(QLatin1Char('.'), QLatin1Char(','));
    return FloatToStr(RundeN(iDezimalen, Text2Zahl(sFeld)));
}
