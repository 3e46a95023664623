#pragma once

#include "schema/Zeilen.h"
#include "editor/rooms/Raumtexte.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The result diagrams' rows: labels, the rows of each chart type (in the shape of QOR_Diagramm) read
// from the project's rooms and heating surfaces, and the order and range a chart shows them in.
// The rows stay with the window that draws them: showing a chart stores nothing. Table reads throw
// platform::db::DbError.

namespace Diagrammtyp {
inline const QString SpezRHL = QStringLiteral("SpezRHL");
inline const QString SpezRHL1 = QStringLiteral("SpezRHL1");
inline const QString UeberD = QStringLiteral("UeberD");
inline const QString UeberD1 = QStringLiteral("UeberD1");
inline const QString AnzHK = QStringLiteral("AnzHK");
} // namespace Diagrammtyp

// Room label: "Wohnen-EG-1.02" (a part is left out when its text is empty).
QString RaumLabel(const QString& sRaumName, const QString& sGeschoss, const QString& sWNr, const QString& sRNr);
// Surface label: "Wohnen-Flachheizkörper-EG-102".
QString FlaechenLabel(const QString& sRaumName, const QString& sBauart, const QString& sGeschoss,
                      const QString& sWNr, const QString& sRNr);

// The storey list of the diagram page ("EG;OG;", empty for all storeys) holds the storey as one
// of its entries: "G" is not in "EG;".
bool GeschossGewaehlt(const QString& sListe, const QString& sGeschoss);

// A range text of the filter combos as a number ("1,5" or "1.5"); an empty text gives dLeer;
// nullopt when the text is no number.
std::optional<double> Bereichswert(const QString& sText, double dLeer);

// The storeys of the project's rooms, each once, in the order of the rooms' storey key (highest
// first) and name.
QStringList Geschosse(const QString& sAlias, const QString& sPjID);

// Which rows a fill takes: the project's (empty circuit) or one circuit's, and for the diagram
// page a storey list.
struct TDiagrammAuswahl {
    QString sPjID;
    QString sHKID;                 // empty: every circuit of the project
    std::optional<QString> geschosse; // none: no storey filter (the results page's charts)
};

// Oversizing of each heating surface: 1 / F rounded to 2 decimals, surfaces with a value above 0
// and a kind only.
QList<TQOR_DiagrammZeile> UeberDZeilen(const QString& sAlias, const TDiagrammAuswahl& a, const QString& sTyp);
// Specific heat load of each room, rounded to whole W/m²; the procedure-A row when dVerfahrenA > 0.
QList<TQOR_DiagrammZeile> SpezRHLZeilen(const QString& sAlias, const TDiagrammAuswahl& a, const QString& sTyp,
                                        double dVerfahrenA);

enum class TDiagrammOrdnung { Keine, Aufsteigend, Absteigend };
// The rows in the chart's order (ties as filled); with a range only those with von < Wert <= bis.
QList<TQOR_DiagrammZeile> OrdneDiagramm(QList<TQOR_DiagrammZeile> zeilen, TDiagrammOrdnung eOrdnung,
                                        std::optional<std::pair<double, double>> bereich = std::nullopt);
