#pragma once

#include "editor/frame/TIoDataWdm.h"

#include "platform/report/Report.h"

#include <QString>
#include <QVariant>

// The one-page measures report: per slot the component's name and the description of its measure,
// under the project name, the object's address and the date.
struct TMassnahmenWerte {
    QString sProjekt; // project name
    QString sAdresse; // street, ", ", postcode, " ", town
    QString sDatum;   // "dd.MM.yyyy"
};

// The value handler: "B0".."B15" the slots' labels, "M0".."M15" their descriptions (a window or
// door that is not improved: empty); other names leave value unchanged.
void MassnahmenWert(const TIoDataWdm& daten, const TMassnahmenWerte& w, const QString& sName, QVariant& value);

// The report over a copy of the record as it is now.
platform::report::Report ErstelleMassnahmenbericht(const TIoDataWdm& daten, const TMassnahmenWerte& w);

// "<project>-<circuit>-Massnahmen-ID<id>.pdf": the first part made file-name safe.
QString MassnahmenDokumentName(const QString& sProjektName, const QString& sHKName, const QString& sProjektID);
