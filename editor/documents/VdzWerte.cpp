/*
 * Moves the values of selected heating circuits into a flat list of form cells and answers the
 * form's variable names from it. A choice is held as text, and VdzAuswahlLesen is its one reader:
 * filling the cells and testing the chosen circuits both go through it, so they agree on which
 * entries count. Writer and reader of the cells share one index rule, (column - 1) *
 * iVdzWerteJeSpalte + position of the value. The running numbers are positions in the circuit
 * list, so the choice and the values must be built from the same list in the same order.
 */
#include "editor/documents/VdzWerte.h"

#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "editor/rooms/HeizkreisAnzeige.h"

namespace V = Spalten::QOR_Volumen;

namespace {

// A stored number with d decimals; an empty field stays empty.
QString Zahl(int d, const QString& sFeld) {
    if (sFeld.trimmed().isEmpty())
        return QString();
    return TBib::Zahl2Text(d, TBib::Text2Zahl(sFeld));
}

// A positive whole number written with digits only ("3", "101"); 0 otherwise.
int Ganzzahl(QStringView s) {
    // At most six digits, so the largest value is 999999 and toInt cannot overflow.
    if (s.isEmpty() || s.size() > 6)
        return 0;
    // isDigit also accepts digits of other scripts; the comparison with '9' keeps the ASCII ones.
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() > '9')
            return 0;
    return s.toInt();
}

} // namespace

const QStringList& VdzWertNamen() {
    static const QStringList n = {QStringLiteral("HK"), QStringLiteral("ZR"), QStringLiteral("FH"),
                                  QStringLiteral("VL"), QStringLiteral("RL"), QStringLiteral("WM"),
                                  QStringLiteral("PH"), QStringLiteral("DR")};
    return n;
}

QString VdzNummer(int n) {
    return QLatin1Char('0') + QString::number(n);
}

QString VdzAuswahlText(const QList<int>& nummern) {
    QString s;
    // The column number is not limited here: a fourth circuit is written with "#4", which
    // VdzAuswahlLesen drops.
    for (int i = 0; i < nummern.size(); ++i)
        s += VdzNummer(nummern.at(i)) + QLatin1Char('#') + QString::number(i + 1) + QLatin1Char('.');
    return s;
}

QList<TVdzWahl> VdzAuswahlLesen(const QString& sAuswahl) {
    QList<TVdzWahl> l;
    for (QStringView teil : QStringView(sAuswahl).split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        const qsizetype iRaute = teil.indexOf(QLatin1Char('#'));
        // Needs "0" and at least one more character before "#"; a missing "#" gives -1 and is
        // passed over by the same test.
        if (iRaute < 2 || teil.front() != QLatin1Char('0'))
            continue;
        const int n = Ganzzahl(teil.mid(1, iRaute - 1));
        const int c = Ganzzahl(teil.mid(iRaute + 1));
        if (n >= 1 && c >= 1 && c <= iVdzSpalten)
            l.append({n, c});
    }
    return l;
}

QStringList VdzSpalte(const TQOR_VolumenZeile& k) {
    // The order must match VdzWertNamen, because VdzVariable finds a value by the position of its
    // name.
    return {k.sHKName,
            QStringLiteral("x"),
            k.sFBH,
            Zahl(0, k.sGewVorlaufTemp),
            Zahl(0, k.sRuecklaufTemp),
            Zahl(0, k.sVolStrom),
            Zahl(2, k.sFoerderhPumpeGewM),
            k.sDDRVorh};
}

QStringList VdzWerte(const QList<TQOR_VolumenZeile>& kreise, const QString& sAuswahl) {
    QStringList werte(iVdzSpalten * iVdzWerteJeSpalte);
    for (const TVdzWahl& w : VdzAuswahlLesen(sAuswahl)) {
        // A number beyond the list leaves its column empty. If two entries name the same column,
        // the later one overwrites the earlier.
        if (w.iNummer > kreise.size())
            continue;
        const QStringList spalte = VdzSpalte(kreise.at(w.iNummer - 1));
        for (int i = 0; i < iVdzWerteJeSpalte; ++i)
            werte[(w.iSpalte - 1) * iVdzWerteJeSpalte + i] = spalte.at(i);
    }
    return werte;
}

QStringList VdzUngueltigeKreise(const QList<TQOR_VolumenZeile>& kreise, const QString& sAuswahl,
                                bool (*pruefe)(const TQOR_VolumenZeile&)) {
    if (!pruefe)
        pruefe = VorlaufUngueltig;
    QStringList sl;
    for (const TVdzWahl& w : VdzAuswahlLesen(sAuswahl))
        if (w.iNummer <= kreise.size() && pruefe(kreise.at(w.iNummer - 1)))
            sl << kreise.at(w.iNummer - 1).sHKName;
    return sl;
}

bool VdzVariable(const QStringList& sVdZWerte, bool bEffizienz, bool bNeubau, const QString& sName, QVariant& wert) {
    if (bEffizienz && sName == QLatin1String("NEU")) {
        wert = bNeubau ? QStringLiteral("x") : QString();
        return true;
    }
    if (bEffizienz && sName == QLatin1String("SAN")) {
        wert = bNeubau ? QString() : QStringLiteral("x");
        return true;
    }
    if (sName.size() != 3)
        return false;
    // "RL2" gives position 4 and column 2, hence cell 8 + 4 = 12. A list that is too short yields
    // an empty text through value(), and the name still counts as answered.
    const qsizetype iWert = VdzWertNamen().indexOf(sName.left(2));
    const int iSpalte = sName.at(2).unicode() - '0';
    if (iWert < 0 || iSpalte < 1 || iSpalte > iVdzSpalten)
        return false;
    wert = sVdZWerte.value((iSpalte - 1) * iVdzWerteJeSpalte + int(iWert));
    return true;
}

QList<TQOR_VolumenZeile> LeseVdzKreise(const QString& sAlias, const QString& sProjektID) {
    // The field list covers what VdzSpalte prints plus the flow temperature mark; a form value
    // taken from another field needs that field added here.
    return LeseZeilenGeordnet<TQOR_VolumenZeile>(
        sAlias,
        {V::HKName, V::FBH, V::GewVorlaufTemp, V::RuecklaufTemp, V::VolStrom, V::FoerderhPumpeGewM, V::DDRVorh,
         V::VorlaufUngueltig},
        {{V::PjID, sProjektID}, {V::ID, QStringLiteral("")}, {V::RaumID, QStringLiteral("")}}, {});
}
