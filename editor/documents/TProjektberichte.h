#pragma once

#include "editor/documents/Druckabfragen.h"
#include "platform/report/Report.h"
#include "schema/Zeilenwert.h"

#include <QHash>

#include <memory>

// The circuit reports of the results page, as page descriptions of the report layer: setting
// values of a radiator or an underfloor circuit, room heat load of the actual state or of the
// insulation variant, and the shopping list. Data sets: "Daten" (project row), "Kreis" (circuit
// record), "Ventile" (heating-surface rows), "Raeume" (rooms with their envelope rows).
enum class TProjektbericht { Einstellwerte, EinstellwerteFBH, RaumheizlastIst, RaumheizlastSan, Einkaufsliste };

platform::report::Report ErstelleProjektbericht(TProjektbericht eBericht, const TDruckDaten& daten);

// The position of a column among a record's columns (-1 for none), looked up by name as the
// report layer asks.
template <class Zeile> int BerichtsSpalte(const QString& sFeld) {
    static const QHash<QString, int> stellen = [] {
        QHash<QString, int> h;
        const QStringList& spalten = Zeile::Spalten();
        for (int i = 0; i < spalten.size(); ++i)
            h.insert(spalten.at(i), i);
        return h;
    }();
    return stellen.value(sFeld, -1);
}

// Records as a data set of the report layer: a field is read from its record when the layout
// asks for it. An empty number column prints empty, like an empty text.
template <class Zeile> platform::report::DataSet BerichtsDatensatz(const QList<Zeile>& zeilen) {
    auto l = std::make_shared<const QList<Zeile>>(zeilen);
    platform::report::DataSet d;
    d.rows = int(l->size());
    d.value = [l](int iZeile, const QString& sFeld) -> QVariant {
        const int i = BerichtsSpalte<Zeile>(sFeld);
        if (i < 0)
            return {};
        const QVariant v = Spaltenwert(l->at(iZeile), i);
        return v.isValid() ? v : QVariant(QString());
    };
    return d;
}
