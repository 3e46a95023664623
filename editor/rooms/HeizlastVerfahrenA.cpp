/*
 * Looks up a specific heat load by area and building year in a catalogue table. LeseHzLastATabelle
 * turns the text fields into numbers and sorts the rows; ErmittleSpezRHzLast_VerfahrenA walks them
 * and takes from each the one period column HzLastAWertFuerBaujahr picks. The walk itself does not
 * sort, so its list must already ascend by area.
 */
#include "editor/rooms/HeizlastVerfahrenA.h"
#include "schema/Spalten.h"

#include "common/TBib.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

#include <algorithm>

namespace A = Spalten::QOR_HzLast_A;

double HzLastAWertFuerBaujahr(const THzLastAZeile& z, int iBaujahr) {
    // Tested from the newest period down, so the first bound exceeded decides: 1994 fails > 1994,
    // passes > 1983 and gives dBis1994.
    if (iBaujahr > 2008)
        return z.dAb2009;
    if (iBaujahr > 2001)
        return z.dBis2008;
    if (iBaujahr > 1994)
        return z.dBis2001;
    if (iBaujahr > 1983)
        return z.dBis1994;
    if (iBaujahr > 1977)
        return z.dBis1983;
    return z.dBis1977;
}

double ErmittleSpezRHzLast_VerfahrenA(const QString& sBaujahr, double dFlaecheM2,
                                      const QList<THzLastAZeile>& tabelle) {
    bool bOk = false;
    int iBaujahr = sBaujahr.trimmed().toInt(&bOk);
    if (!bOk)
        iBaujahr = 0;

    double dErgebnis = 0;
    double dUnten = 0;
    double dOben = 0;
    double dGenau = 0;
    for (const THzLastAZeile& z : tabelle) {
        const double dWert = HzLastAWertFuerBaujahr(z, iBaujahr);
        bool bEnde = false;
        if (z.dFlaecheM2 > dFlaecheM2) {
            dOben = dWert;
            bEnde = true;
        } else if (z.dFlaecheM2 == dFlaecheM2) {
            dGenau = dWert;
            bEnde = true;
        } else {
            // Overwritten by each smaller row, so the nearest one below is what remains.
            dUnten = dWert;
        }
        // A zero counts as no value. With 180 at 100 m² and 120 at 200 m², 110 m² and 150 m² both
        // give (120 + 180) * 0.5 = 150.
        if (dGenau > 0)
            dErgebnis = dGenau;
        else if (dOben > 0)
            dErgebnis = dUnten > 0 ? (dOben + dUnten) * 0.5 : dOben;
        // Going on would let larger areas overwrite dOben.
        if (bEnde)
            break;
    }
    return TBib::RundeN(0, dErgebnis);
}

QList<THzLastAZeile> LeseHzLastATabelle(const QString& sAliasMain) {
    platform::db::Query q(sAliasMain, platform::db::sqlText("SELECT * FROM", A::Tabelle));
    q.open();
    QList<THzLastAZeile> tabelle;
    for (q.first(); !q.eof(); q.next()) {
        THzLastAZeile z;
        z.dFlaecheM2 = TBib::Text2Zahl(q.fieldText(A::Flaeche));
        z.dBis1977 = TBib::Text2Zahl(q.fieldText(A::Bis1977));
        z.dBis1983 = TBib::Text2Zahl(q.fieldText(A::Bis1983));
        z.dBis1994 = TBib::Text2Zahl(q.fieldText(A::Bis1994));
        z.dBis2001 = TBib::Text2Zahl(q.fieldText(A::Bis2001));
        z.dBis2008 = TBib::Text2Zahl(q.fieldText(A::Bis2008));
        z.dAb2009 = TBib::Text2Zahl(q.fieldText(A::Ab2009));
        tabelle.append(z);
    }
    q.close();
    // The walk relies on ascending areas; the table is delivered so, this keeps it so.
    std::stable_sort(tabelle.begin(), tabelle.end(), [](const THzLastAZeile& a, const THzLastAZeile& b) {
        // Rows of equal area keep their read order, and an exact match takes the first.
        return a.dFlaecheM2 < b.dFlaecheM2;
    });
    return tabelle;
}
