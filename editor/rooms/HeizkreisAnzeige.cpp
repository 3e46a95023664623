/*
 * Derives from a stored circuit record what is displayed, warned about or refused. Two fields
 * decide whether the numbers count: the mark sVorlaufUngueltig and the text sRuecklaufTemp, read
 * through VorlaufUngueltig, OhneDurchfluss and LaufGespeichert. NiedertemperaturBereit,
 * KreisWarnungen and KeinErgebnisZeile look at the mark before they state anything about a run.
 * The refusal texts are built in layers: sentences naming the circuits, the notice about the
 * document, then a closing request. The functions share no changeable state, so they can be called
 * in any order.
 */
#include "editor/rooms/HeizkreisAnzeige.h"

#include "common/TBib.h"

bool FlagGesetzt(const QString& sFlag, bool bEinsZaehlt) {
    // The comparison is exact: "X" or "x " does not count as set.
    return sFlag == QLatin1String("x") || (bEinsZaehlt && sFlag == QLatin1String("1"));
}

QString FlagText(bool bGesetzt) {
    return bGesetzt ? QStringLiteral("x") : QString();
}

QString DrucksetText(const std::array<bool, iDrucksetLaenge>& markiert) {
    QString s;
    for (bool b : markiert)
        s += b ? QLatin1Char('x') : QLatin1Char('-');
    return s;
}

std::optional<std::array<bool, iDrucksetLaenge>> DrucksetLesen(const QString& sDruckset) {
    if (sDruckset.isEmpty())
        return std::nullopt;
    std::array<bool, iDrucksetLaenge> markiert{};
    // Text shorter than the set leaves the remaining boxes unmarked, and characters beyond it are
    // ignored: "x-x" gives marked, unmarked, marked, unmarked, unmarked.
    for (int i = 0; i < iDrucksetLaenge; ++i)
        markiert[size_t(i)] = i < sDruckset.size() && sDruckset.at(i) == QLatin1Char('x');
    return markiert;
}

std::array<bool, iDrucksetLaenge> DrucksetGeladen(const QString& sDruckset,
                                                  const std::array<bool, iDrucksetLaenge>& bisher) {
    std::array<bool, iDrucksetLaenge> markiert = DrucksetLesen(sDruckset).value_or(bisher);
    // Index 3 is the fourth box and index 2 the third: "--xx-" is shown as "---x-". The rule also
    // applies to bisher when the stored text is empty.
    if (markiert[3])
        markiert[2] = false;
    return markiert;
}

QString GewaehlterWaermeerzeuger(const QString& sWaermeErz) {
    return slWaermeerzeuger.contains(sWaermeErz) ? sWaermeErz : QString();
}

QString PMinText(const std::optional<double>& dPMinMbar) {
    if (dPMinMbar && *dPMinMbar >= 50)
        return TBib::FloatToStr(*dPMinMbar);
    return QStringLiteral("100");
}

// Works on its own copy, so the caller's record keeps its empty fields and must take the returned
// one.
TQOR_VolumenZeile MitKreisVorgaben(TQOR_VolumenZeile k) {
    if (k.sGewVorlaufTemp.isEmpty())
        k.sGewVorlaufTemp = QStringLiteral("75");
    if (k.sMaxTV.isEmpty())
        k.sMaxTV = sMaxVorlaufVorgabe;
    if (k.sVentilAutori.isEmpty())
        k.sVentilAutori = QStringLiteral("0,5");
    // Goes through the label's text and back so that the record and the label follow one rule: 30
    // or no value becomes 100, while 80 stays 80.
    k.dPMinVorgabe = TBib::Text2Zahl(PMinText(k.dPMinVorgabe));
    if (!FlagGesetzt(k.sVorlAuto) && !FlagGesetzt(k.sVorlManu))
        k.sVorlAuto = FlagText(true);
    return k;
}

TRuecklaufAnzeige RuecklaufAnzeige(const QString& sGewVorlaufTemp, const QString& sRuecklaufTemp) {
    TRuecklaufAnzeige a;
    // The placeholders are set first, so the early return below already hands back a complete
    // display: no number, no spread text and the spread hidden.
    a.sRuecklauf = QStringLiteral("xx°C");
    a.sVLRLTemp = QStringLiteral("(bei Vor-/ Rücklauftemperatur xx°C/ xx°C)");
    if (sRuecklaufTemp.trimmed().isEmpty())
        return a;
    // Both values are rounded before subtracting, so the spread fits whole degrees: 54.6 and 45.4
    // give 55 - 45 = 10, not 9.2.
    const double r = TBib::RundeN(0, TBib::Text2Zahl(sRuecklaufTemp));
    const double v = TBib::RundeN(0, TBib::Text2Zahl(sGewVorlaufTemp));
    a.dRuecklaufC = r;
    a.sRuecklauf = TBib::FloatToStr(r) + QStringLiteral("°C");
    a.sTempDiff = QStringLiteral("dT=") + TBib::FloatToStr(v - r) + QStringLiteral("°C");
    // The spread text is filled in either way; a spread of 0 or less merely switches its
    // visibility off.
    a.bTempDiffSichtbar = v - r > 0;
    a.sVLRLTemp = QStringLiteral("(bei Vor-/ Rücklauftemperatur ") + sGewVorlaufTemp + QStringLiteral("°C/ ") +
                  a.sRuecklauf + QStringLiteral(")");
    return a;
}

QString PumpeMeterText(const QString& sFoerderhPumpeGewMbar) {
    return PumpeMeterText(TBib::Text2Zahl(sFoerderhPumpeGewMbar));
}

QString PumpeMeterText(double dFoerderhPumpeGewMbar) {
    return TBib::Zahl2Text(2, dFoerderhPumpeGewMbar * 0.01) + QStringLiteral(" m");
}

QString DruckVentileMinText(const QString& sDiffDruckMin, const QString& sSonderEBDruckNach,
                            const QString& sDPNetz) {
    // The difference is not limited to 0: 150 - 40 - 130 gives -20.
    return TBib::FloatToStr(TBib::Text2Zahl(sDiffDruckMin) - TBib::Text2Zahl(sSonderEBDruckNach) -
                            TBib::Text2Zahl(sDPNetz));
}

bool DruckLabelRot(const QString& sFlag, double dDruckMbar) {
    return dDruckMbar > 200 && sFlag != QLatin1String("1");
}

// The limits include their own value and are tested in ascending order, so the first match wins:
// 99 is green, 99.5 and 120 magenta, 135 red and 136 dark red. The dark background is paired with
// white writing to stay readable.
TLabelFarben RohrWiderstandFarben(double dPaProM) {
    if (dPaProM <= 99)
        return {QColor(0, 255, 0), Qt::black};
    if (dPaProM <= 120)
        return {QColor(255, 0, 255), Qt::black};
    if (dPaProM <= 135)
        return {QColor(255, 0, 0), Qt::black};
    return {QColor(128, 0, 0), Qt::white};
}

bool NiedertemperaturTauglich(double dVorlaufC) {
    return dVorlaufC <= 55;
}

bool NiedertemperaturBereit(const TQOR_VolumenZeile& k) {
    // The texts are tested before the conversion because the check below has no lower limit: any
    // number up to 55 would pass as fit.
    if (k.sRuecklaufTemp.trimmed().isEmpty() || k.sGewVorlaufTemp.trimmed().isEmpty() || VorlaufUngueltig(k))
        return false;
    return NiedertemperaturTauglich(TBib::Text2Zahl(k.sGewVorlaufTemp));
}

QString VorlaufUeberMaximumText(double dVorlaufC, double dMaxVorlaufC) {
    // A maximum of 0 or less switches the check off. The limit itself is allowed: 55 against 55
    // gives no text, 58 against 55 does.
    if (!(dMaxVorlaufC > 0 && dVorlaufC > dMaxVorlaufC))
        return QString();
    return QStringLiteral("Die ermittelte Vorlauftemperatur von ") + TBib::FloatToStr(dVorlaufC) +
           QStringLiteral(" °C liegt über der maximalen Vorlauftemperatur des Heizkreises von ") +
           TBib::FloatToStr(dMaxVorlaufC) + QStringLiteral(" °C!");
}

QString VorlaufUeberMaximumText(const QString& sGewVorlaufTemp, const QString& sMaxTV) {
    if (sGewVorlaufTemp.trimmed().isEmpty())
        return QString();
    // An empty maximum is replaced by the default of 60, since a converted 0 would count as no
    // maximum: a flow of 62 is then reported, 58 is not.
    return VorlaufUeberMaximumText(TBib::Text2Zahl(sGewVorlaufTemp),
                                   TBib::Text2Zahl(sMaxTV.trimmed().isEmpty() ? sMaxVorlaufVorgabe : sMaxTV));
}

QString SonderEBText(const QStringList& slGeraete) {
    QString s;
    for (const QString& sGeraet : slGeraete)
        s += sGeraet + QStringLiteral(";  ");
    return s;
}

bool VorlaufUngueltig(const TQOR_VolumenZeile& kreis) {
    return FlagGesetzt(kreis.sVorlaufUngueltig);
}

// The mark and the return temperature together give four states: mark without return is a run
// without flow, mark with return an invalid flow temperature, return without mark a result, and
// neither means no run is stored.
bool OhneDurchfluss(const TQOR_VolumenZeile& kreis) {
    return VorlaufUngueltig(kreis) && kreis.sRuecklaufTemp.trimmed().isEmpty();
}

bool LaufGespeichert(const TQOR_VolumenZeile& kreis) {
    return !kreis.sRuecklaufTemp.trimmed().isEmpty() || VorlaufUngueltig(kreis);
}

namespace {

// The names quoted: 'A', 'B'.
QString Genannt(const QStringList& slKreise) {
    // The separator carries the inner quotes and the two outer ones are added here. An empty list
    // would give '' and no name.
    return QLatin1Char('\'') + slKreise.join(QStringLiteral("', '")) + QLatin1Char('\'');
}

// Starts with a blank line and ends with a space, because it is placed between the sentences
// naming the circuits and the request.
QString NichtGedruckt(const QString& sDokument) {
    return QStringLiteral("\n\n'") + sDokument +
           QStringLiteral("' wird nicht gedruckt: Es gäbe Werte als Auslegung aus, die keine sind. ");
}

// Keeps the order of slKreise and drops the names that are also in slOhneDurchfluss, so each
// refused circuit is named under one reason.
QStringList OhneDiese(const QStringList& slKreise, const QStringList& slOhneDurchfluss) {
    QStringList sl;
    for (const QString& s : slKreise)
        if (!slOhneDurchfluss.contains(s))
            sl << s;
    return sl;
}

} // namespace

// Exactly one name takes the singular. An empty list would fall into the plural with an empty
// name, so pass at least one.
QString VorlaufUngueltigKreiseText(const QStringList& slKreise) {
    return slKreise.size() == 1
               ? QStringLiteral("Der Heizkreis ") + Genannt(slKreise) +
                     QStringLiteral(" hat keine gültige Vorlauftemperatur: Sie konnte nicht "
                                    "ermittelt werden oder reicht für seine Heizkörper nicht aus.")
               : QStringLiteral("Die Heizkreise ") + Genannt(slKreise) +
                     QStringLiteral(" haben keine gültige Vorlauftemperatur: Sie konnte nicht "
                                    "ermittelt werden oder reicht für ihre Heizkörper nicht aus.");
}

QString VorlaufUngueltigDruckText(const QStringList& slKreise, const QString& sDokument) {
    return VorlaufUngueltigKreiseText(slKreise) + NichtGedruckt(sDokument) +
           QStringLiteral("Bitte berechnen Sie den Heizkreis mit einer gültigen Vorlauftemperatur.");
}

QString KeinErgebnisKreiseText(const QStringList& slKreise, const QStringList& slOhneDurchfluss) {
    // With 'A', 'B', 'C' refused and 'B' without flow, the first sentence names 'A' and 'C', and
    // after a line break the second names 'B'. A group that is empty gets no sentence.
    const QStringList ungueltig = OhneDiese(slKreise, slOhneDurchfluss);
    // A run without flow lacks inputs, not a flow temperature: its hints say which. Its flow may
    // be none at all or miss a room with load (a residual flow elsewhere is no design).
    const QString sOhne =
        slOhneDurchfluss.size() == 1
            ? QStringLiteral("Der Heizkreis ") + Genannt(slOhneDurchfluss) +
                  QStringLiteral(" hat kein Ergebnis: Seine Berechnung ergab keinen Volumenstrom, der die "
                                 "Raumheizlast seiner Räume deckt (siehe „Wichtige Hinweise“ des Heizkreises).")
            : QStringLiteral("Die Heizkreise ") + Genannt(slOhneDurchfluss) +
                  QStringLiteral(" haben kein Ergebnis: Ihre Berechnung ergab keinen Volumenstrom, der die "
                                 "Raumheizlast ihrer Räume deckt (siehe „Wichtige Hinweise“ der Heizkreise).");
    if (slOhneDurchfluss.isEmpty())
        return VorlaufUngueltigKreiseText(ungueltig);
    if (ungueltig.isEmpty())
        return sOhne;
    return VorlaufUngueltigKreiseText(ungueltig) + QLatin1Char('\n') + sOhne;
}

// Expects at least one circuit in slOhneDurchfluss; KeinErgebnisDruckText handles the empty case
// before calling it. bEiner selects the German singular or plural for that group, while the other
// group is counted separately.
QString KeinErgebnisBitteText(const QStringList& slKreise, const QStringList& slOhneDurchfluss) {
    const QStringList ungueltig = OhneDiese(slKreise, slOhneDurchfluss);
    const bool bEiner = slOhneDurchfluss.size() == 1;
    const QString sErfassen = QStringLiteral(" fehlt (Heizflächen, Raumheizlast), und berechnen Sie ") +
                              (bEiner ? QStringLiteral("ihn") : QStringLiteral("sie")) +
                              QStringLiteral(" erneut.");
    // If every refused circuit ran without flow, the request needs no names to tell two groups
    // apart. sErfassen brings its own leading space, so the words before it end without one.
    if (ungueltig.isEmpty())
        return QStringLiteral("Bitte erfassen Sie, was ") +
               (bEiner ? QStringLiteral("dem Heizkreis") : QStringLiteral("den Heizkreisen")) + sErfassen;
    return QStringLiteral("Bitte berechnen Sie ") +
           (ungueltig.size() == 1 ? QStringLiteral("den Heizkreis ") : QStringLiteral("die Heizkreise ")) +
           Genannt(ungueltig) + QStringLiteral(" mit einer gültigen Vorlauftemperatur; erfassen Sie, was ") +
           (bEiner ? QStringLiteral("dem Heizkreis ") : QStringLiteral("den Heizkreisen ")) +
           Genannt(slOhneDurchfluss) + sErfassen;
}

QString KeinErgebnisDruckText(const QStringList& slKreise, const QStringList& slOhneDurchfluss,
                              const QString& sDokument) {
    if (slOhneDurchfluss.isEmpty())
        return VorlaufUngueltigDruckText(slKreise, sDokument);
    // The order matters for reading: the reasons, then the notice that the document is not
    // printed, then what to do about it.
    return KeinErgebnisKreiseText(slKreise, slOhneDurchfluss) + NichtGedruckt(sDokument) +
           KeinErgebnisBitteText(slKreise, slOhneDurchfluss);
}

QString KeinErgebnisZeile(const TQOR_VolumenZeile& k) {
    if (!VorlaufUngueltig(k))
        return QString();
    // Passing the same name in both lists leaves the other group empty, so the singular sentence
    // about the missing flow comes back alone.
    return OhneDurchfluss(k) ? KeinErgebnisKreiseText({k.sHKName}, {k.sHKName}) : sVorlaufUngueltigZeile;
}

bool PumpendruckWarnung(double dFoerderhPumpeErfMbar) {
    return dFoerderhPumpeErfMbar > 250;
}

QString PumpendruckWarnungText(double dFoerderhPumpeErfMbar) {
    // The limit in this text is written out separately from the one in PumpendruckWarnung, so
    // change both together. A head of 300 mbar is quoted as 3 m.
    return QStringLiteral("ACHTUNG dp> 250 mbar! (berechnet wurden ") + TBib::FloatToStr(dFoerderhPumpeErfMbar) +
           QStringLiteral(" mbar = ") + TBib::Zahl2Text(2, dFoerderhPumpeErfMbar * 0.01) + QStringLiteral(" m)");
}

bool FBHVorlaufZuHoch(double dVorlaufC) {
    return dVorlaufC > 49;
}

bool SonderEBDruckWarnung(double dSonderEBDruckNachMbar) {
    return dSonderEBDruckNachMbar > 100;
}

QStringList KreisWarnungen(const TQOR_VolumenZeile& k) {
    // The mark must be tested before the return temperature: a run without flow has the mark but
    // no return, and the next check would drop its warning.
    if (VorlaufUngueltig(k))
        return {sVorlaufUngueltigHinweis};
    // Before a calculation stored its return temperature nothing was determined.
    if (k.sRuecklaufTemp.trimmed().isEmpty())
        return {};
    QStringList sl;
    // The pressure checks and the 49 °C limit belong to underfloor circuits; the check against the
    // circuit's maximum further down applies to the others too. An underfloor circuit at 62 °C
    // with a maximum of 60 therefore gets both flow temperature warnings.
    if (FlagGesetzt(k.sFBH)) {
        if (const double d = TBib::Text2Zahl(k.sFoerderhPumpeErf); PumpendruckWarnung(d))
            sl << PumpendruckWarnungText(d);
        if (SonderEBDruckWarnung(TBib::Text2Zahl(k.sSonderEBDruckNach)))
            sl << sSonderEBDruckWarnung;
        if (FBHVorlaufZuHoch(TBib::Text2Zahl(k.sGewVorlaufTemp)))
            sl << sFBHVorlaufWarnung;
    }
    if (const QString s = VorlaufUeberMaximumText(k.sGewVorlaufTemp, k.sMaxTV); !s.isEmpty())
        sl << s;
    return sl;
}
