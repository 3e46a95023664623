#pragma once

#include <QString>

#include <vector>

// Every number the planner types or pastes (an edit field, the edit of a combo box, a grid column)
// with its range: the one table the input check uses (TBib::SetzeZahlenFelder installs it on a
// window's controls) and the tests walk. Zahlenfelder.cpp holds the table.

// The characters a number input takes.
enum class TZeichen {
    Ziffern,   // digits only (postcodes, years, whole watts)
    Dezimal,   // digits and one decimal separator
    Vorzeichen // as Dezimal, with a leading minus
};

struct TZahlenfeld {
    const char* sFenster; // the window's class: "TMainForm1", "TFrmVol", "TFrmErf9070", …
    const char* sElement; // the control's name (a line edit, an editable combo box, a grid)
    const char* sSpalte;  // the grid column's field (or its caption key); nullptr for a control
    const char* sLabel;   // the field's caption as the range box names it
    const char* sEinheit;
    double dMin;
    double dMax;
    TZeichen eZeichen;
    bool bPflicht;  // an empty text is refused
    // Typing stops at this many characters (a stored text is shown whole), a longer paste is
    // refused; a grid column (its editor has no typing stop) refuses a longer text typed as well.
    // A grid column bound to a text column has that column's length. 0: none.
    int iLaenge;
    // The window's own message for this input ("Hinweis") instead of the range box.
    const char* sMeldung = nullptr;
    // A number outside the range becomes the nearer limit (after the message) instead of being
    // refused.
    bool bBegrenzen = false;
};

// What the check says about a text.
enum class TEingabe {
    Gut,       // a number in range (or an allowed empty text)
    Leer,      // empty where a number is required
    KeineZahl, // characters the input does not take, no digit, a negative zero, NaN, …
    Ausserhalb // a number outside the range
};

const std::vector<TZahlenfeld>& Zahlenfelder();
// The entry of a control or grid column; nullptr when the table has none.
const TZahlenfeld* Zahlenfeld(const QString& sFenster, const QString& sElement,
                              const QString& sSpalte = QString());
// The typographic minus sign and the en dash written as the minus the inputs know.
QString MitMinus(QString s);
// Judges a text as the input would take it (the caller trims surrounding blanks and line ends)
// against the given limits (the entry's, or ones the window set at run time).
TEingabe PruefeZahlenText(const TZahlenfeld& f, const QString& sText, double dMin, double dMax);
