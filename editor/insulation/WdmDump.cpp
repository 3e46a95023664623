/*
 * Turns a measure record into a plain text listing. WdmDumpText gathers the lines in a list, first
 * the legend, then one block per slot, then the two totals, and joins them at the end. It reads
 * the record without changing it.
 */
#include "editor/insulation/WdmDump.h"

#include "common/TBib.h"

#include <QStringList>

QString WdmDumpText(const TIoDataWdm& daten) {
    const QString sLinie = QStringLiteral("------------------------------");
    QStringList l;
    l << QStringLiteral("Übergabe-Werte:  ") << sLinie;
    // The legend is fixed text and does not come from the slot table, so renumbering the slots
    // means editing it here as well.
    l << QStringLiteral(" 0 Wand N bzw. NO") << QStringLiteral(" 1 Wand O bzw. SO")
      << QStringLiteral(" 2 Wand S bzw. SW") << QStringLiteral(" 3 Wand W bzw. NW") << QStringLiteral(" 4 Fenster")
      << QStringLiteral(" 5 Wand gegen Erdreich") << QStringLiteral(" 6 Wand gegen unbeheizt - Dach")
      << QStringLiteral(" 7 Wand gegen unbeheizt - Keller")
      << QStringLiteral(" 8 Wand gegen unbeheizt - Treppenhaus") << QStringLiteral(" 9 Kehlbalkendecke")
      << QStringLiteral("10 Dach") << QStringLiteral("11 Oberste Geschossdecke") << QStringLiteral("12 Kellerdecke")
      << QStringLiteral("13 Bodenplatte") << QString();
    // One formatter for the double fields, so they share the same notation; the integer
    // iKostenFaktor goes through QString::number instead.
    auto zahl = [](double d) { return TBib::FloatToStr(d); };
    for (int i = 0; i < kWdmSlots; ++i) {
        const WdmData& s = daten.aWdmData[i];
        l << QStringLiteral("Bauteil: ") + QString::number(i) << sLinie;
        l << QStringLiteral("dDaemmSt:  ") + zahl(s.dDaemmSt) << QStringLiteral("dGWert:    ") + zahl(s.dGWert)
          << QStringLiteral("dUIst:     ") + zahl(s.dUIst) << QStringLiteral("dUSan:     ") + zahl(s.dUSan)
          << QStringLiteral("dWLG:      ") + zahl(s.dWLG) << QStringLiteral("sLage:     ") + s.sLage
          << QStringLiteral("sDetails:  ") + s.sDetails << QStringLiteral("sEigenerText: ") + s.sEigenerText
          << QStringLiteral("dVollkosten:  ") + zahl(s.dVollkosten)
          << QStringLiteral("dMehrkosten:  ") + zahl(s.dMehrkosten)
          << QStringLiteral("dFoerderung:  ") + zahl(s.dFoerderung)
          << QStringLiteral("iKostenFaktor:") + QString::number(s.iKostenFaktor)
          << QStringLiteral("dFlaeche:     ") + zahl(s.dFlaeche);
        // The empty entry becomes a blank line between two blocks.
        l << sLinie << QString();
    }
    l << QStringLiteral("dVollkostenGesamt: ") + zahl(daten.dVollkostenGesamt)
      << QStringLiteral("dMehrkostenGesamt: ") + zahl(daten.dMehrkostenGesamt);
    // join puts a line break between entries but none after the last, so that one is added here.
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
