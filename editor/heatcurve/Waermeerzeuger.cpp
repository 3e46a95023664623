// Heat generators and their circuits: list entries, circuits taken, flow and room temperatures,
// heat-load sum, circuit identifier by name.

#include "editor/heatcurve/Waermeerzeuger.h"

#include "common/TBib.h"

namespace {

const QString sPfeil = QStringLiteral(">>>");

// The order decides when a text holds both words: "Mischer" wins over "Zentral". A text with
// neither counts as "Einzel", so an entry without a kind is treated as a single circuit.
QString ArtAusText(const QString& s) {
    if (s.contains(sArtMischer))
        return sArtMischer;
    if (s.contains(sArtZentral))
        return sArtZentral;
    return sArtEinzel;
}

} // namespace

bool KreisGelistet(const QString& sListe, const QString& sHKID) {
    if (sListe == sAlleKreise)
        return true;
    // The empty identifier has to be excluded explicitly, because contains() is true for an empty
    // text.
    return !sHKID.isEmpty() && sListe.contains(sHKID);
}

bool HKHatMischer(const QStringList& slGeraete) {
    for (const QString& s : slGeraete)
        if (s.contains(QStringLiteral("Mischer")))
            return true;
    return false;
}

// Reverse of ErzeugerEintragText. In "Kessel; HK 1>>>Zentral" the semicolon is at 6 and the arrow
// at 12, so the name is the 4 characters from 8 on. The last arrow counts, which lets a circuit
// name contain ">>>" itself. Without a semicolon generator and circuit stay empty.
TErzeugerEintrag ZerlegeErzeugerEintrag(const QString& sEintrag) {
    TErzeugerEintrag e;
    const qsizetype iSemi = sEintrag.indexOf(QLatin1Char(';'));
    const qsizetype iPfeil = sEintrag.lastIndexOf(sPfeil);
    if (iSemi >= 0) {
        e.sWaermeErz = sEintrag.left(iSemi);
        const qsizetype iName = iSemi + 2;
        const qsizetype iEnde = iPfeil > iSemi ? iPfeil : sEintrag.size();
        // In "K;>>>Einzel" the name would start behind the arrow, with length -1, which mid()
        // reads as "up to the end". The check leaves the name empty instead.
        if (iEnde > iName)
            e.sHKName = sEintrag.mid(iName, iEnde - iName);
    }
    // The kind is the entry's last part: a circuit named "Zentralbau" or "Mischerkreis" keeps its
    // own kind.
    e.sArt = ArtAusText(iPfeil >= 0 ? sEintrag.mid(iPfeil + sPfeil.size()) : sEintrag);
    return e;
}

QString ErzeugerEintragText(const TErzeugerEintrag& e) {
    return e.sWaermeErz + QStringLiteral("; ") + e.sHKName + sPfeil + e.sArt;
}

QString ErzeugerAnzeige(const QString& sEintrag) {
    if (sEintrag.isEmpty())
        return QString();
    const TErzeugerEintrag e = ZerlegeErzeugerEintrag(sEintrag);
    QString s = e.sWaermeErz + QStringLiteral(" – Heizkreis ") + e.sHKName;
    if (e.sArt == sArtZentral)
        s += QStringLiteral(" und alle Stränge ohne Mischer");
    else if (e.sArt == sArtMischer)
        s += QStringLiteral(" (Strang mit Mischer)");
    return s;
}

// Example: one generator with risers A and B without a mixer and C with one gives two entries, A
// as "Zentral" and C as "Mischer". B needs none, since ErmittleVL4Projekt takes it along with A's
// entry.
TErzeugerListe LadeListBoxWErzHK(const std::vector<TErzeugerKreis>& kreise) {
    TErzeugerListe l;
    QStringList slZentral; // generators that have their "Zentral" entry
    for (const TErzeugerKreis& k : kreise) {
        QString sArt = sArtEinzel;
        if (k.sStrang == QLatin1String("x"))
            sArt = k.bHatMischer ? sArtMischer : sArtZentral;
        if (k.sWaermeErz.isEmpty())
            continue;
        if (sArt == sArtZentral) {
            if (slZentral.contains(k.sWaermeErz))
                continue;
            slZentral << k.sWaermeErz;
        }
        l.slEintraege << ErzeugerEintragText({k.sWaermeErz, k.sHKName, sArt});
    }
    // There is no break on purpose of the rule that the last heat pump wins; the fallback to the
    // first entry applies only when none was found.
    for (int i = 0; i < l.slEintraege.size(); ++i)
        if (IstWaermepumpenEintrag(l.slEintraege.at(i)))
            l.iAuswahl = i;
    if (l.iAuswahl < 0 && !l.slEintraege.isEmpty())
        l.iAuswahl = 0;
    return l;
}

bool IstWaermepumpenEintrag(const QString& sEintrag) {
    return sEintrag.contains(QStringLiteral("Wärmepumpe"));
}

// Splits the entry into its parts and gathers the matching circuits of that generator. An entry
// without a generator name gives the empty result, as otherwise circuits that have no generator
// would match it.
TErzeugerVorlauf ErmittleVL4Projekt(const QString& sEintrag, const std::vector<TErzeugerKreis>& kreise) {
    TErzeugerVorlauf r;
    const TErzeugerEintrag e = ZerlegeErzeugerEintrag(sEintrag);
    if (e.sWaermeErz.isEmpty())
        return r;
    for (const TErzeugerKreis& k : kreise) {
        if (k.sWaermeErz != e.sWaermeErz)
            continue;
        // The named circuit is taken whatever its kind. For a "Zentral" entry the other risers
        // join only without a mixer; those with one have their own "Mischer" entry.
        const bool bGenommen = k.sHKName == e.sHKName ||
                               (e.sArt == sArtZentral && k.sStrang == QLatin1String("x") && !k.bHatMischer);
        if (!bGenommen)
            continue;
        // The "#" in front of each identifier builds the list text that KreisGelistet searches.
        r.sHKIDsWaermeErz += QLatin1Char('#') + k.sHKID;
        if (k.bVorlaufUngueltig)
            r.slVorlaufUngueltig << k.sHKName;
        if (k.bVorlaufUngueltig && k.bOhneDurchfluss)
            r.slOhneDurchfluss << k.sHKName;
        if (k.dGewVorlaufTempC > r.dVLMaxC)
            r.dVLMaxC = k.dGewVorlaufTempC;
    }
    // This has to wait until the loop is over, because a later valid circuit would raise the
    // maximum again. With one circuit at 55 and one invalid the result is 0, while the identifiers
    // of both stay in the list.
    if (!r.slVorlaufUngueltig.isEmpty())
        r.dVLMaxC = 0;
    return r;
}

// Example: 20 m² at 20 °C and 10 m² at 24 °C give 640 / 30 = 21.33, so 21.3.
double ErmittleRaumTemp4ProjektbzwHK(const QString& sListe, const std::vector<TRaumTempZeile>& raeume) {
    double dSummeFlaeche = 0;
    double dSummeProdukt = 0;
    for (const TRaumTempZeile& r : raeume) {
        // Written as a negated "greater than", the test also drops NaN, which would otherwise
        // spoil both sums.
        if (!(r.dFlaecheM2 > 0 && r.dRaumTempC > 0) || !KreisGelistet(sListe, r.sHKID))
            continue;
        dSummeFlaeche += r.dFlaecheM2;
        dSummeProdukt += r.dFlaecheM2 * r.dRaumTempC;
    }
    if (!(dSummeFlaeche > 0))
        return 20;
    const double dMittel = TBib::RundeN(1, dSummeProdukt / dSummeFlaeche);
    return dMittel < 10 ? 20 : dMittel;
}

double ErmittleHzLast4ProjektbzwHK(const QString& sListe, const std::vector<THeizlastKreis>& kreise) {
    double dSumme = 0;
    for (const THeizlastKreis& k : kreise) {
        // "Gesamt" must be handled before KreisGelistet, which accepts every circuit for it and
        // would let "TEST" through. When a list names the test circuit by its identifier, its load
        // does count.
        if (sListe == sAlleKreise) {
            if (k.sHKName.toUpper() == QLatin1String("TEST"))
                continue;
        } else if (!KreisGelistet(sListe, k.sHKID)) {
            continue;
        }
        dSumme += k.dHeizlastKW;
    }
    return dSumme;
}

QString ErmittleHKID(const QString& sHKName, const std::vector<std::pair<QString, QString>>& kreisKnoten) {
    if (sHKName == sAlleKreise)
        return QString();
    // Later matches overwrite earlier ones, so with duplicate names the last node's identifier is
    // returned.
    QString sHKID;
    for (const auto& [sText, sID] : kreisKnoten)
        if (sText == sHKName)
            sHKID = sID;
    return sHKID;
}
