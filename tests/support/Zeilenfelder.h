#pragma once

#include <QStringList>
#include <QVariant>

#include <optional>

// A row record as "Spalte=Wert" texts, one per column: a failed comparison of two records names
// the columns that differ.
template <class Zeile>
QStringList Zeilenfelder(const Zeile& z) {
    QStringList l;
    const QList<QVariant> werte = z.Werte();
    for (qsizetype i = 0; i < werte.size(); ++i)
        l << Zeile::Spalten().at(i) + QLatin1Char('=') + werte.at(i).toString();
    return l;
}

template <class Zeile>
QStringList Zeilenfelder(const std::optional<Zeile>& z) {
    return z ? Zeilenfelder(*z) : QStringList();
}
