#pragma once

#include <QSize>
#include <QString>

// Rules of the manual entry of own components that need no window.

// The size an imported picture gets: 190 pixels high and its width in proportion, cut towards
// zero (800 x 600 gives 253 x 190); a picture without width or height keeps 190 x 190.
QSize ManBildGroesse(int iBreite, int iHoehe);
inline constexpr int iManBildHoehe = 190;

// The web address a link may open: http and https only ("www.…" gets "https://"), with a host;
// empty for anything else (a local file, a program, "javascript:").
QString WebAdresse(const QString& sText);

// The address of the online U-value calculator: key "UWertRechner" of Qor_P.ini in the program
// folder; empty when the file or the key is missing.
QString UWertRechnerAdresse();

// Whether the file is a PDF document by its content (its header "%PDF-").
bool IstPdfDatei(const QString& sPfad);

// The longest texts ZYR_Istb keeps for a manual component.
inline constexpr int iMaxBeschreibung = 255;
inline constexpr int iMaxErstellungszeitraum = 20;
inline constexpr int iMaxQuelle = 50;
inline constexpr int iMaxLink = 255;
inline constexpr int iMaxPdf = 255;
