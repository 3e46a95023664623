#pragma once

#include <QSet>
#include <QString>

#include <array>
#include <vector>

// Valve presetting look-ups over rows of the valve catalogues, and the alternative valve type of a
// maker's valve. Pure: the rows come from the caller (VentilKatalog.h reads them from the
// catalogue database); the look-ups take them in the order given, which is the table's order.

// A row of QOR_KV_VE_Main: kv values of an ordinary thermostatic valve per presetting.
struct TKvVeZeile {
    QString sHersteller;              // Hersteller: maker
    QString sAnschluss;               // Anschluss: nominal size; empty for built-in inserts and fittings
    QString sTyp;                     // Typ: valve type
    QString sXp;                      // Xp: "1" or "2", the control deviation (K) the kv values hold for
    std::array<double, 10> adKvM3h{}; // columns 1 … 10: kv (m³/h) at presetting 1 … 10 ("N"); empty = 0
};

// A row of QOR_DV_VE_Main: flows of a pressure-independent valve per presetting.
struct TDvVeZeile {
    QString sHersteller;
    QString sAnschluss;
    QString sTyp;
    QString sXp;
    std::array<double, 18> adDurchflussLh{}; // columns 1 … 18: flow (l/h) at presetting 1 … 18 ("N")
};

// The catalogue rows a calculation needs (both tables, or only the rows of the makers and types
// at hand, each in table order).
struct TVentilKatalog {
    std::vector<TKvVeZeile> kv; // QOR_KV_VE_Main
    std::vector<TDvVeZeile> dv; // QOR_DV_VE_Main
    QSet<QString> dvTypen;      // every type QOR_DV_VE_Main holds: these valves count as pressure-independent
};

// The maker text as the valve tables hold it: this program's maker list shows one maker with an
// addition after "/" that its valve tables do not carry; such a text becomes the tables' name.
// Other texts stay as they are.
QString NormiereVentilHersteller(const QString& sHersteller);

// The connection key of the valve tables: empty becomes "xxx" (matches no row), the markers "."
// (built-in insert) and ".." (connection fitting) become empty; a nominal size stays.
QString NormiereVentilAnschluss(const QString& sAnschluss);

// Presetting of an ordinary valve for the required kv (m³/h): among the rows of the maker, type and
// connection with Xp "1", in order, the first column whose kv is at least the requirement gives
// its number ("10" is "N", or "9" for type "AV 9"); when no Xp "1" row fits, the Xp "2" rows are
// tried the same way. Empty when none fits. sXp receives the Xp of the row that gave the
// presetting (empty with an empty result).
QString ErmittleVE(const std::vector<TKvVeZeile>& zeilen, const QString& sHersteller, const QString& sTyp,
                   const QString& sAnschluss, double dKvErfM3h, QString& sXp);

// Presetting of a pressure-independent valve for its flow (l/h), the same way over the flow columns
// 1 … 18 ("18" is "N").
QString ErmittleVESpezial(const std::vector<TDvVeZeile>& zeilen, const QString& sHersteller,
                          const QString& sTyp, const QString& sAnschluss, double dDurchflussLh, QString& sXp);

// True when the valve tables hold presetting rows for the maker and type (the maker text first
// through NormiereVentilHersteller), of any connection: flow rows for a pressure-independent
// valve, kv rows for any other.
// Without them no presetting can be found, whatever the required kv.
bool HatVoreinstellwerte(const TVentilKatalog& katalog, const QString& sHersteller, const QString& sTyp,
                         bool bDruckunabh);

// The alternative valve type of a maker's valve (the presettable variant the planner can swap to),
// from the fixed rule table; empty when the maker and type have none. sAnschluss is the row's raw
// VAnschluss ("." and ".." count as given). A later matching rule overrides an earlier one.

QString ErmittleAlternativVentil(const QString& sHersteller, const QString& sTyp, const QString& sAnschluss);
