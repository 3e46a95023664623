/*
 * Builds, orders and reads back the texts of the room tree, and steps the numbers typed for flats
 * and rooms. GeschossPraefix puts blanks and middle dots before a storey, RaumKnotenText builds
 * the node text around them, and BaumTextVor ranks the blank before the dot and both before other
 * characters, which lists upper storeys first. ErmittleFreieRaumNr finds flat and room number at
 * fixed positions behind the ": " of such a text, so the layout and this reading must change
 * together.
 */
#include "editor/rooms/Raumtexte.h"

#include <algorithm>

namespace {

const QChar cMittelpunkt(0x00B7); // "·", the middle dot of the storey prefix

// One character's place in the tree's order: primary (which character, letters folded to their
// base letter), secondary (accent), tertiary (case).
struct TZeichenRang {
    int iPrimaer = 0;
    int iSekundaer = 0;
    int iTertiaer = 0;
};

// Appends the ranks of one character (ß gives two).
void Rang(QChar c, QList<TZeichenRang>& r) {
    // The primary ranks lie in separate bands: blank 1, middle dot 2, other signs 10 to 990,
    // digits 1000 to 1009, letters from 2000. A change to one band must not let it run into the
    // next.
    if (c == QLatin1Char(' ')) {
        r.append({1, 0, 0});
        return;
    }
    if (c == cMittelpunkt) {
        r.append({2, 0, 0});
        return;
    }
    if (c.isDigit()) {
        r.append({1000 + c.digitValue(), 0, 0});
        return;
    }
    // Must come before the letter branch, which would rank ß by its own code. As two entries it
    // lines up with "ss"; the secondary 1 then puts "ss" first.
    if (c == QChar(0x00DF)) { // ß sorts as ss
        r.append({2000 + 's', 1, 0});
        r.append({2000 + 's', 1, 0});
        return;
    }
    if (c.isLetter()) {
        const int iTertiaer = c.isUpper() ? 1 : 0;
        QChar basis = c.toLower();
        int iSekundaer = 0;
        // Splits an accented letter into base letter and accent. For "Ä" the lower-case "ä" gives
        // "a" and U+0308, so the ranks are primary 2097, secondary 777 and tertiary 1.
        const QString zerlegt = basis.decomposition();
        if (!zerlegt.isEmpty() && zerlegt.at(0).isLetter()) {
            basis = zerlegt.at(0).toLower();
            iSekundaer = 1 + int(zerlegt.size() > 1 ? zerlegt.at(1).unicode() : 0);
        }
        r.append({2000 + int(basis.unicode()), iSekundaer, iTertiaer});
        return;
    }
    // Other punctuation and symbols after the blank and the dot, before digits.
    r.append({10 + std::min<int>(c.unicode(), 980), 0, 0});
}

QList<TZeichenRang> Raenge(const QString& s) {
    QList<TZeichenRang> r;
    r.reserve(s.size());
    for (QChar c : s)
        Rang(c, r);
    return r;
}

// Compares one level, picked by wert, over the common length only. 0 can therefore also mean that
// one text is the beginning of the other; the caller has to compare the lengths.
template <class F> int VergleicheStufe(const QList<TZeichenRang>& a, const QList<TZeichenRang>& b, F wert) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int x = wert(a.at(i)), y = wert(b.at(i));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace

const QStringList& Geschosse() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const QStringList l = [] {
        QStringList g{QStringLiteral("KG"), QStringLiteral("EG"), QStringLiteral("OG")};
        for (int i = 1; i <= 15; ++i)
            g << QStringLiteral("OG%1").arg(i);
        g << QStringLiteral("DG");
        for (int i = 1; i <= 15; ++i)
            g << QStringLiteral("DG%1").arg(i);
        return g;
    }();
    return l;
}

const QStringList& Raumbezeichnungen() {
    static const QStringList l{QStringLiteral("Arbeitszimmer"),
                               QStringLiteral("Bad "),
                               QStringLiteral("Bügelzimmer"),
                               QStringLiteral("Büro"),
                               QStringLiteral("Diele"),
                               QStringLiteral("Esszimmer"),
                               QStringLiteral("Flur"),
                               QStringLiteral("Gästezimmer "),
                               QStringLiteral("Hauswirtschaftsraum"),
                               QStringLiteral("Hobbyraum"),
                               QStringLiteral("Kinderzimmer "),
                               QStringLiteral("Küche"),
                               QStringLiteral("Partyraum"),
                               QStringLiteral("Schlafzimmer"),
                               QStringLiteral("Treppenhaus"),
                               QStringLiteral("Waschküche"),
                               QStringLiteral("WC "),
                               QStringLiteral("Windfang"),
                               QStringLiteral("Wohnzimmer"),
                               QStringLiteral("Zimmer ")};
    return l;
}

QString GeschossPraefix(const QString& sGeschoss) {
    const QString sLeer(4, QLatin1Char(' '));
    // n must not exceed 4, or the prefix grows beyond its four characters and the node texts no
    // longer line up.
    auto punkte = [](int n) { return QString(n, cMittelpunkt) + QString(4 - n, QLatin1Char(' ')); };
    const qsizetype n = sGeschoss.size();
    QString p = sLeer;
    // In this order, a later match replacing an earlier one.
    if (sGeschoss.contains(QLatin1String("DG")) && n <= 3)
        p = sLeer;
    // The length tells one-digit from two-digit storeys: "DG9" has three characters and keeps the
    // blanks, "DG10" has four and gets one dot.
    if (sGeschoss.contains(QLatin1String("DG")) && n == 4)
        p = punkte(1);
    if (sGeschoss.contains(QLatin1String("OG")) && n <= 3)
        p = punkte(2);
    if (sGeschoss.contains(QLatin1String("OG")) && n == 4)
        p = punkte(3);
    if (sGeschoss.contains(QLatin1String("EG")) && n <= 3)
        p = punkte(4);
    if (sGeschoss.contains(QLatin1String("KG")) && n <= 3)
        p = punkte(4);
    // A storey that matches no case keeps the four blanks and sorts among the DG rooms.
    return p;
}

QString RaumKnotenText(const QString& sGeschoss, const QString& sWNr, const QString& sRNr,
                       const QString& sRaumName) {
    const QString sZwischen = QStringLiteral("  ");
    if (sGeschoss.isEmpty())
        return sWNr + QLatin1Char('.') + sRNr + sZwischen + sRaumName;
    // "OG1", "02", "05" and "Bad" give "··  OG1: 02.05  Bad".
    QString s = GeschossPraefix(sGeschoss) + sGeschoss + QStringLiteral(": ") + sWNr;
    if (sRNr.size() == 2)
        s += QLatin1Char('.') + sRNr;
    return s + sZwischen + sRaumName;
}

QString RaumKnotenTextSeite(const QString& sGeschoss, const QString& sWNr, const QString& sRNr,
                            const QString& sRaumName) {
    if (sGeschoss.isEmpty())
        return sRaumName;
    return RaumKnotenText(sGeschoss, sWNr, sRNr, sRaumName);
}

bool BaumTextVor(const QString& a, const QString& b) {
    // The levels run one after the other over the whole text: a different letter near the end
    // outweighs an accent or a capital near the start. Length is decided right after the primary
    // level, so "Bad" comes before "Bäder".
    const QList<TZeichenRang> ra = Raenge(a), rb = Raenge(b);
    if (int v = VergleicheStufe(ra, rb, [](const TZeichenRang& z) { return z.iPrimaer; }))
        return v < 0;
    if (ra.size() != rb.size())
        return ra.size() < rb.size();
    if (int v = VergleicheStufe(ra, rb, [](const TZeichenRang& z) { return z.iSekundaer; }))
        return v < 0;
    if (int v = VergleicheStufe(ra, rb, [](const TZeichenRang& z) { return z.iTertiaer; }))
        return v < 0;
    // Last resort for texts equal on all levels, such as two different symbols that both rank 990.
    // Without it different texts could count as equal.
    return a < b;
}

QString ErmittleFreieHKNummer(const QStringList& slHeizkreisNamen) {
    int n = int(slHeizkreisNamen.size()) + 1;
    // Passes over the names in tree order until one raises nothing: a fixed number of passes
    // could hand out a name in use once more numbers are taken in descending order.
    for (bool bErhoeht = true; bErhoeht;) {
        // With "Heizkreis 4" before "Heizkreis 3", n starts at 3. The first pass raises it to 4 at
        // the second name, the next pass to 5, and the third raises nothing. The loop ends because
        // n only grows and the list is finite.
        bErhoeht = false;
        for (const QString& s : slHeizkreisNamen)
            if (s == QStringLiteral("Heizkreis ") + QString::number(n)) {
                ++n;
                bErhoeht = true;
            }
    }
    return QString::number(n);
}

QString RaumNummerText(int iNummer) {
    const QString s = QString::number(iNummer);
    return s.size() == 1 ? QLatin1Char('0') + s : s;
}

QString SchalteNummer(const QString& sNummer, bool bHoch) {
    bool ok = false;
    int n = sNummer.trimmed().toInt(&ok);
    if (!ok)
        n = 0;
    if (bHoch)
        ++n;
    else if (n > 0)
        --n;
    // Empty stepped up gives "01", "09" gives "10", and "01" stepped down gives "00", which is
    // returned as an empty text.
    const QString s = RaumNummerText(n);
    return s == QLatin1String("00") ? QString() : s;
}

QString ErmittleFreieRaumNr(const QStringList& slRaumTexte, const QString& sWohnNr) {
    int iMax = 0;
    for (const QString& s : slRaumTexte) {
        const qsizetype p = s.indexOf(QStringLiteral(": "));
        if (p < 0)
            continue;
        // In "··  OG1: 02.05  Bad" the ": " is at p = 7, so the flat number "02" starts at p + 2
        // and the room number "05" at p + 5, behind the dot.
        if (s.mid(p + 2, 2) != sWohnNr)
            continue;
        bool ok = false;
        const int r = s.mid(p + 5, 2).toInt(&ok);
        iMax = std::max(iMax, ok ? r : 0);
    }
    // Gaps are not filled: rooms 01 and 03 give "04". A flat without rooms gets "01".
    return RaumNummerText(iMax + 1);
}

std::optional<QString> VervollstaendigeRaumName(const QString& sGetippt, const QStringList& slEintraege) {
    const QString sPraefix = sGetippt.left(4);
    // The prefix has at most four characters, so a longer text is still looked up by its first
    // four.
    const qsizetype n = sPraefix.size();
    if (n != 3 && n != 4)
        return std::nullopt;
    // Only the letters a to z are compared without regard to case.
    auto klein = [](const QString& s) {
        QString r = s;
        // Umlauts keep their case: "BÜR" does not find "Büro", while "bür" does.
        for (QChar& c : r)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = QChar(c.unicode() + 32);
        return r;
    };
    const QString sKlein = klein(sPraefix);
    for (const QString& e : slEintraege) {
        const QString sAnfang = e.left(n);
        if (klein(sAnfang) != sKlein)
            continue;
        // Lets the user type on behind a completed name: "Büro1" is left alone, whereas "büro1"
        // still yields "Büro" because its case differs.
        if (sAnfang == sGetippt.left(n) && sGetippt.size() > n)
            continue;
        return e;
    }
    return std::nullopt;
}

std::optional<QString> RaumTempNachName(const QString& sRaumName, double dRaumTempC) {
    if (sRaumName.contains(QLatin1String("Bad"))) {
        if (dRaumTempC < 24)
            return QStringLiteral("24");
        return std::nullopt;
    }
    return QStringLiteral("20");
}

QChar FilterNummernTaste(QChar c) {
    // The range follows the character codes and takes in ',', '-', '.', '/' and the ten digits.
    if (c == QChar(8) || (c >= QLatin1Char(',') && c <= QLatin1Char('9')))
        return c;
    return QChar(13);
}
