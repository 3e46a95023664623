/*
 * Supplies the fixed choices for valve makers, connections, body forms and similar fields, and
 * finds the valve types that belong to a maker text. The plain lists are built on first call and
 * handed out as const references to one shared object, while the type list is assembled anew for
 * each call. A final pair of functions translates the connection column between its stored markers
 * and the words shown.
 */
#include "editor/surfaces/Ventilvokabular.h"

#include <utility>

const QStringList& VentilHersteller() {
    static const QStringList l = {QStringLiteral("Anderer Hersteller"),
                                  QStringLiteral("Danfoss"),
                                  QStringLiteral("Heimeier"),
                                  QStringLiteral("Honeywell/MNG"),
                                  QStringLiteral("Kermi"),
                                  QStringLiteral("Oventrop"),
                                  QStringLiteral("Purmo")};
    return l;
}

// Kermi comes last here, so a position means different makers in the two lists: index 4 is
// "Oventrop" here but "Kermi" in VentilHersteller. Carry the text over, not the index.
const QStringList& VentilHerstellerTausch() {
    static const QStringList l = {QStringLiteral("Anderer Hersteller"), QStringLiteral("Danfoss"),
                                  QStringLiteral("Heimeier"),           QStringLiteral("Honeywell/MNG"),
                                  QStringLiteral("Oventrop"),           QStringLiteral("Kermi")};
    return l;
}

QStringList VentiltypenDesHerstellers(const QString& sHersteller) {
    // Blanks inside the names belong to them ("RA-U   Serie 3" has three).
    static const std::pair<QString, QStringList> typen[] = {
        {QStringLiteral("Danfoss"),
         {QStringLiteral("RA-U"), QStringLiteral("RA-N"), QStringLiteral("RA-U   Serie 3"),
          QStringLiteral("RA-U   Serie 4"), QStringLiteral("RA-N   Serie 3"),
          QStringLiteral("RA-N   Serie 4"), QStringLiteral("RA-UN"), QStringLiteral("RAVL"),
          QStringLiteral("RA-DV"), QStringLiteral("Typ VHS")}},
        {QStringLiteral("Heimeier"),
         {QStringLiteral("VHV8S"), QStringLiteral("VHF8S"), QStringLiteral("VHV"), QStringLiteral("VHF"),
          QStringLiteral("F-exakt"), QStringLiteral("V-exakt"), QStringLiteral("V-exakt II"),
          QStringLiteral("Eclipse"), QStringLiteral("Eclipse 300")}},
        {QStringLiteral("Honey"), {QStringLiteral("FS"), QStringLiteral("VS"), QStringLiteral("Kombi-TRV")}},
        {QStringLiteral("Oventrop"),
         {QStringLiteral("GH"), QStringLiteral("GHF"), QStringLiteral("F"), QStringLiteral("AV 6"),
          QStringLiteral("RFV 6"), QStringLiteral("ADV 6"), QStringLiteral("AV 9"), QStringLiteral("AQ"),
          QStringLiteral("Multiblock T")}},
        {QStringLiteral("Kermi"),
         {QStringLiteral("V3K-S"), QStringLiteral("V3K-F"), QStringLiteral("V4K-S"), QStringLiteral("V4K-F"),
          QStringLiteral("V6K-S"), QStringLiteral("V7K-L")}},
        {QStringLiteral("Purmo"), {QStringLiteral("PR-S")}},
    };
    QStringList l;
    // No break after a hit: a text holding several key words collects the types of each, in table
    // order. "Honeywell/MNG" contains "Honey" and yields FS, VS and Kombi-TRV; an empty or unknown
    // text yields an empty list.
    for (const auto& t : typen)
        if (sHersteller.contains(t.first))
            l << t.second;
    return l;
}

const QStringList& Entfernungsklassen() {
    static const QStringList l = {QStringLiteral("nah"), QStringLiteral("mittel"), QStringLiteral("weit")};
    return l;
}

// The empty first entry allows for no connection and shifts the sizes by one against
// VentilAnschluesseRAN: "DN 10" is index 1 here and index 0 there.
const QStringList& VentilAnschluesse() {
    static const QStringList l = {QString(), QStringLiteral("DN 10"), QStringLiteral("DN 15"),
                                  QStringLiteral("DN 20")};
    return l;
}

// The last item is the shared constant that AnschlussAlsMarke compares with, so a choice from this
// list is saved as "." without a second spelling to keep in step.
const QStringList& VentilAnschluesseRAN() {
    static const QStringList l = {QStringLiteral("DN 10"), QStringLiteral("DN 15"), QStringLiteral("DN 20"),
                                  sEinbauventil};
    return l;
}

const QStringList& VentilBauformen() {
    static const QStringList l = {QStringLiteral("Axial"), QStringLiteral("Durchgang"), QStringLiteral("Eck"),
                                  QStringLiteral("Winkeleck links"), QStringLiteral("Winkeleck rechts")};
    return l;
}

const QStringList& VentilVoreinstellbar() {
    static const QStringList l = {QStringLiteral("ja"), QStringLiteral("nein")};
    return l;
}

// The first item is one blank, not an empty string, so isEmpty() is false for it.
const QStringList& Einkauf() {
    static const QStringList l = {QStringLiteral(" "), QStringLiteral("x")};
    return l;
}

// Only the whole text counts as a marker: "." and ".." are translated, while "DN 15" and an empty
// value pass through.
QString AnschlussAlsWort(const QString& sGespeichert) {
    if (sGespeichert == QLatin1String("."))
        return sEinbauventil;
    if (sGespeichert == QLatin1String(".."))
        return sAnschlussarmatur;
    return sGespeichert;
}

// Undoes AnschlussAlsWort, so ".." becomes "Anschlussarmatur" and then ".." again. The words must
// match exactly; a text that is already a marker stays as it is.
QString AnschlussAlsMarke(const QString& sWort) {
    if (sWort == sEinbauventil)
        return QStringLiteral(".");
    if (sWort == sAnschlussarmatur)
        return QStringLiteral("..");
    return sWort;
}
