#pragma once

#include <QString>
#include <QStringList>

// The valve vocabulary of the radiator page: the makers offered and, per maker, the valve types.
// Which types are built-in inserts or connection fittings: Ventiltypen.h.

// Makers of the radiator grid's maker list CBVHerst (sorted).
const QStringList& VentilHersteller();
// Makers of the valve exchange on the results page (CBVHerst1, unsorted, without "Purmo").
const QStringList& VentilHerstellerTausch();
// The valve types a maker text offers: for each key word it contains ("Danfoss", "Heimeier",
// "Honey", "Oventrop", "Kermi", "Purmo", in this order; case-sensitive substring) that key word's
// types. "Anderer Hersteller" contains none and offers nothing.
QStringList VentiltypenDesHerstellers(const QString& sHersteller);

// The fixed items of the radiator page's valve and row combos.
const QStringList& Entfernungsklassen();   // CBEntfHK: "nah", "mittel", "weit"
const QStringList& VentilAnschluesse();    // CBVAn: empty, "DN 10", "DN 15", "DN 20"
const QStringList& VentilAnschluesseRAN(); // CBVAn1: "DN 10", "DN 15", "DN 20", "Einbauventil"
const QStringList& VentilBauformen();      // CBVForm
const QStringList& VentilVoreinstellbar(); // CBVVor: "ja", "nein"
const QStringList& Einkauf();              // CBEinkauf: a single blank, "x"

// The stored markers of the connection column VAnschluss and the words the grid shows for them.
inline const QString sEinbauventil = QStringLiteral("Einbauventil");
inline const QString sAnschlussarmatur = QStringLiteral("Anschlussarmatur");
// "." → "Einbauventil", ".." → "Anschlussarmatur", every other value as stored.
QString AnschlussAlsWort(const QString& sGespeichert);
// The reverse for saving.
QString AnschlussAlsMarke(const QString& sWort);
