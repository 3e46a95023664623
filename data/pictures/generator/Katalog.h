#pragma once

#include <QList>
#include <QString>

// One row of the picture catalogue pictures.csv.
struct TBildEintrag {
    QString sName;          // name in QOR_Bilder, as the program looks it up
    QString sFenster;       // window (and page) that shows it
    QString sSteuerelement; // the picture control
    int iBreite = 0, iHoehe = 0;
    QString sQuelle; // a drawing file of this folder, or "=family:parameter"
    QString sUeber;  // the picture this layer lies on (same size), or empty
    QString sBeschreibung;
};

// Reads and checks the catalogue; throws a std::runtime_error naming the line at fault.
QList<TBildEintrag> LeseKatalog(const QString& sDatei);

// ';'-separated line with '"' quoting, read as the database build reads the data files.
QStringList TeileCsvZeile(const QString& sZeile);
