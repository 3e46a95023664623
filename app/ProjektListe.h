#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Grid;
}

// The project lists of the project manager's dialogs (hiding, recently opened, search): the few
// grid steps they share.

// Headings and widths of the columns (a width of 0 hides the column); every column read-only,
// a click selects the whole row. A shown column is widened where its heading or its sample text
// (slMuster, by column) would not fit.
void RichteProjektListeEin(platform::Grid* pListe, const QStringList& slKopf, const QList<int>& breiten,
                           const QStringList& slMuster = {});
// The width of all columns together.
int GesamtBreite(const platform::Grid* pListe);

// Sorts the data rows by the text of one column, letters without regard to case, as the project
// tree sorts its nodes.
void SortiereNachName(platform::Grid* pListe, int iSpalte);

// Removes one data row; the rows below move up.
void EntferneZeile(platform::Grid* pListe, int iZeile);

// The documents column: count centred, the document symbol at the cell's right.
void RichteDokumentSpalteEin(platform::Grid* pListe, int iSpalte);
// The documents cell: the count and the document symbol at its right; empty without documents.
void SetzeDokumentZelle(platform::Grid* pListe, int iSpalte, int iZeile, int iAnzahl);
// True when the cell shows the document symbol.
bool HatDokumentSymbol(const platform::Grid* pListe, int iSpalte, int iZeile);

// Names compare like the project tree's nodes: letters without regard to case, then exactly.
bool NameVor(const QString& a, const QString& b);
