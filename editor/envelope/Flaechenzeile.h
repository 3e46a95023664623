#pragma once

#include "editor/envelope/Flaechenspalten.h"
#include "schema/Zeilen.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The working copy of one room's envelope surfaces while the editor is open: one row per
// surface, its 72 cells as text plus the ticks of the check-box columns, and the conversions
// between a stored row of QOR_Kor_Mastdat and such a row (loading and saving). Every calculation
// of the editor reads and writes these rows; the window only shows them.

// One surface row of the grid.
struct TFlaechenZeile {
    std::array<QString, iAnzFlaechenSpalten> aText;
    std::array<bool, iAnzFlaechenSpalten> aHaken{}; // ticks of SpAbziehen, SpManUWert, SpManTemp
    // A row without a gross area: the net area it had before the first net-area calculation,
    // the value every later calculation starts from (so that repeated runs give the same net).
    std::optional<double> dNettoStart;

    const QString& Text(int iSpalte) const { return aText[size_t(iSpalte)]; }
    QString& Text(int iSpalte) { return aText[size_t(iSpalte)]; }
    // The cell as a number (TBib::Text2Zahl: ',' or '.', empty or unreadable text is 0).
    double Zahl(int iSpalte) const;
    bool Haken(int iSpalte) const { return aHaken[size_t(iSpalte)]; }
    const QString& KZ() const { return Text(SpKZ); }
    // A row of the actual state (variant index "0").
    bool IstIstzustand() const { return Text(SpIndexVar) == QLatin1String("0"); }

    bool operator==(const TFlaechenZeile&) const = default;
};

// The rows of the grid below its caption row: index i is grid row i + 1.
using TFlaechenZeilen = QList<TFlaechenZeile>;

// A cell by row index (into TFlaechenZeilen) and column.
struct TZelle {
    int iZeile = 0;
    int iSpalte = 0;
    bool operator==(const TZelle&) const = default;
};

// The cells a step changed, each once, in the order first written: what the window repaints.
class TZellAenderungen {
public:
    void Merke(int iZeile, int iSpalte);
    void Merke(const TZellAenderungen& andere);
    bool Enthaelt(int iZeile, int iSpalte) const;
    const QList<TZelle>& Zellen() const { return m_zellen; }
    bool isEmpty() const { return m_zellen.isEmpty(); }

private:
    QList<TZelle> m_zellen;
    QSet<qint64> m_schluessel;
};

// Writes a cell's text or tick; true (and noted in pAend) when it changed.
bool SetzeZelle(TFlaechenZeilen& zeilen, int iZeile, int iSpalte, const QString& sText,
                TZellAenderungen* pAend = nullptr);
bool SetzeHaken(TFlaechenZeilen& zeilen, int iZeile, int iSpalte, bool bHaken,
                TZellAenderungen* pAend = nullptr);

// Formats the cells of one formatted column (FormatiereZelle), or of all of them in the order
// the alignment runs them.
void SpalteFormatieren(TFlaechenZeilen& zeilen, int iSpalte, TZellAenderungen* pAend = nullptr);
void SpaltenFormatieren(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr);

// ---- Loading -----------------------------------------------------------------------------------

// The marker text of the shape column: empty for the rectangle (shape 0 or 1), "x" for any other.
QString FlaechenformMarke(int iFormel);
// The shape number of a stored text: 0 when empty or not a whole number.
int FormelNummer(const QString& sFormel);

// A stored row as grid row number iGridZeile (1, 2, …): every field in its cell, with the loader's
// conversions (code from the catalogue code when empty, count "0" empty, area factor "1,25" when
// empty, gross area from the net area when it has none, insulation thickness in whole cm,
// conductivity from thousandths, "unbeh. Dachgeschoss" read as "unbeh. Dachboden", the factor of
// the code, running number, shape marker). fnKatalogBeschreibung gives the catalogue description of
// a component code; it is asked only when the row has a component and no description.
TFlaechenZeile
ZeileAusDatensatz(const TQOR_Kor_MastdatZeile& d, int iGridZeile, int iZiel,
                  const std::function<QString(const QString& sBauteilcode)>& fnKatalogBeschreibung = {});

// ---- Saving ------------------------------------------------------------------------------------

// The cells a save fills in the grid before writing: the catalogue code (SpKZAlt) from the code
// when empty, and the loaded renovation copies (SpDaemmSan, SpWLGSan) set to the visible values,
// which are the ones stored.
void SpeichernVorbereiten(TFlaechenZeilen& zeilen, TZellAenderungen* pAend = nullptr);

// The stored row of a grid row. pGespeichert is the row stored under the same identifier, or
// nullptr for a new row: its fields the editor does not write are kept, and its LfdNr2/LfdNr3 stay
// unless empty ("999"). The delete mark is cleared. nullopt when the insulation thickness (SpWDIst)
// holds a text that is no number.
std::optional<TQOR_Kor_MastdatZeile> DatensatzAusZeile(const TFlaechenZeile& z,
                                                       const TQOR_Kor_MastdatZeile* pGespeichert);

// ---- Row kinds and the delete mark -------------------------------------------------------------

enum class TZeilenArt {
    Generiert,  // written from a volume body (Vol_ID of the body, AutoKorFl its surface number)
    ImEditor,   // added in the envelope editor (AutoKorFl 100, Vol_ID "0000")
    Importiert, // any other: rows of a CAD import
};
TZeilenArt ZeilenArt(const TQOR_Kor_MastdatZeile& d);

// The values a row added in the editor starts with: identifier, variant index, count "1",
// project, body, circuit and room of the record, AutoKorFl 100 (when it has a body identifier),
// kind mark "HH". sVolumenID is "0000" while the editor is open.
struct TNeueZeileSchluessel {
    QString sID;
    int iIndexVar = 0;
    QString sProjektID;
    QString sVolumenID;
    QString sHKID;
    QString sRaumID;
};
TFlaechenZeile NeueEditorZeile(const TNeueZeileSchluessel& k);
// A row of a CAD import before its surface values: kind mark "HH", manual U-value, actual state,
// area factor 1.
TQOR_Kor_MastdatZeile NeuerImportDatensatz();

// The delete mark of the mark-and-sweep save.
inline const QString kLoeschMarke = QStringLiteral("ja");
// Rows the editor marks (and a save of their room may sweep): the actual state, code not "--".
bool WirdLoeschMarkiert(const TQOR_Kor_MastdatZeile& d);
// Rows the editor never touches: another variant than the actual state.
bool IstFremdeVariante(const TQOR_Kor_MastdatZeile& d);
