#pragma once

#include "platform/report/Report.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

// The one-page report of the heating-curve page: the controller setting of a heat generator and
// circuit, with the curve chart as a picture. One layout with two switches: the controller make
// (title picture and green-blue bars, or bars in the system highlight colour) and whether the
// generator is a heat pump (then also the coverage values).
enum class THeizkurvenVariante { Vaillant, VaillantWP, Viessmann, ViessmannWP };

// Heat pump when the generator entry contains "Wärmepumpe"; the first make when the controller
// make is exactly its name.
THeizkurvenVariante HeizkurvenVariante(const QString& sHersteller, const QString& sEintrag);
bool IstWPVariante(THeizkurvenVariante v);

// What the page shows, as the report prints it (captions and texts as they stand).
struct THeizkurvenWerte {
    QString sProjekt;    // project name
    QString sAdresse;    // street, ", ", postcode, " ", town
    QString sDatum;      // "dd.MM.yyyy"
    QString sEintrag;    // the generator entry as the page shows it (ErzeugerAnzeige)
    QString sHeizkurve;  // slope
    QString sAussen;     // design outside temperature
    QString sRaumSoll;   // parallel shift
    QString sHeizgrenz;  // heating limit
    QString sVLMax;      // highest flow temperature
    QString sVLMin;      // minimum flow temperature
    QString sWPkW;       // nominal output of the heat pump
    QString sHzLast;     // building heat load
    QString sZuschlag1, sZuschlag2;
    QString sBetrieb;    // operating mode word, empty when none is chosen
    QString sDA;         // coverage share
};

// The operating-mode word of the chosen button, tested in this order (the last chosen wins).
QString BetriebsText(bool bMonovalent, bool bAlternativ, bool bParallel, bool bTeilParallel);

// The value handler of a variant: sets value for the names it knows ("°C" and "%" follow their
// value without a blank, " kW" with one) and leaves it for every other name.
void HeizkurvenWert(THeizkurvenVariante v, const THeizkurvenWerte& w, const QString& sName, QVariant& value);

// The curve chart of the page as the report draws it: its lines in their colours over a grid,
// with a label at every step of both axes.
struct THeizkurvenDiagramm {
    struct Linie {
        QColor farbe;
        QList<QPointF> punkte; // outside temperature, flow temperature (°C)
    };
    std::vector<Linie> linien;
    double dXMin = -20, dXMax = 20, dXSchritt = 5;
    double dYMin = 20, dYMax = 75, dYSchritt = 5;
};

// The report; titelbild is the stored title picture of the first make. The chart is drawn in lines
// and texts rather than pasted as the screen's picture: its labels print whole at the report's
// size, crisp, and are text a reader can search.
platform::report::Report ErstelleHeizkurvenbericht(THeizkurvenVariante v, const THeizkurvenWerte& w,
                                                   const THeizkurvenDiagramm& kurve, const QImage& titelbild);
