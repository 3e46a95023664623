#pragma once

#include "platform/report/Report.h"
#include "schema/Zeilen.h"

#include <QImage>
#include <QStringList>

#include <functional>
#include <optional>

// The confirmation forms of hydraulic balancing as reports: two A4 pages whose pictures are the
// program's own form drawings (QOR_Bilder "Formular.VdZEinzel.*", "Formular.VdZEffizienz.*"),
// with the values placed over page 1 in the drawing's units (793 x 1125); page 2 is not filled.
enum class TVdzForm { Einzel, Effizienz };

struct TVdzFormDaten {
    TQOR_DatenZeile projekt;                // applicant and object address
    std::optional<TQOR_VolumenZeile> kreis; // the current circuit (single layout)
    bool bDreifach = false;                 // several circuits: the columns from sVdZWerte
    QStringList sVdZWerte;                  // 24 values (VdzWerte.h)
    bool bNeubau = false;                   // "Neubau" chosen on the results panel
};

// The picture names of a form: page 1, page 2 and the two further circuit columns.
QString VdzBild(TVdzForm eForm, int iTeil);

// The report of a form. Its variable handler answers the form variables (VdzVariable); pictures
// come from fnBilder by name.
platform::report::Report ErstelleVdzFormular(TVdzForm eForm, const TVdzFormDaten& daten,
                                             std::function<QImage(const QString&)> fnBilder);
