#pragma once

#include "editor/documents/Druckabfragen.h"
#include "platform/report/Report.h"

// The circuit reports of the results page, as page descriptions of the report layer: setting
// values of a radiator or an underfloor circuit, room heat load of the actual state or of the
// insulation variant, and the shopping list. Data sets: "Daten" (project row), "Kreis" (circuit
// record), "Ventile" (heating-surface rows), "Raeume" (rooms with their envelope rows).
enum class TProjektbericht { Einstellwerte, EinstellwerteFBH, RaumheizlastIst, RaumheizlastSan, Einkaufsliste };

platform::report::Report ErstelleProjektbericht(TProjektbericht eBericht, const TDruckDaten& daten);

// A record's columns by name, for a data set of the report layer. An empty number column prints
// empty, like an empty text.
template <class Zeile> QVariantHash BerichtsFelder(const Zeile& z) {
    QVariantHash h;
    const QStringList& spalten = Zeile::Spalten();
    const QList<QVariant> werte = z.Werte();
    for (int i = 0; i < spalten.size(); ++i)
        h.insert(spalten.at(i), werte.at(i).isValid() ? werte.at(i) : QVariant(QString()));
    return h;
}

template <class Zeile> platform::report::DataSet BerichtsDatensatz(const QList<Zeile>& zeilen) {
    QList<QVariantHash> l;
    l.reserve(zeilen.size());
    for (const Zeile& z : zeilen)
        l << BerichtsFelder(z);
    return platform::report::DataSet::fromRecords(l);
}
