#pragma once

#include <QString>

#include <optional>
#include <vector>

// Small step and input rules of the plant-components and optimisation pages, pure: minimum head
// steps, surcharge on the excess temperature, the pipe dimension table, the valve swap and the
// valve-authority steps.
//
// Wiring for the window:
// - BtnPMinHochClick / BtnPMinRunterClick: when PMinSchritt gives a value, LabPMin = FloatToStr of
//   it, disable the button, HKDatenSpeichern, BtnErgebnisseClick without sender, enable, TabOpt to
//   the front; without a value nothing happens.
// - CBZuschlagChange: dZuschlagUebertemp = ZuschlagUebertemp(CBZuschlag text).
// - CBRohrDimLStrChange / CBRohrDimZulChange: when InnenDurchmesserFuerDimension gives a text,
//   EdInnenDLStr / EdInnenDZul = that text (rows from LeseDimensionstabelle, DimensionKatalog.h).
// - BtnTauschClick: when VentilTauschMoeglich(maker, type), every heating-surface row of the
//   circuit gets VHersteller = maker, VTyp = type, VAnschluss = TauscheVentilAnschluss(its
//   VAnschluss, maker, type), all in one transaction; then the box VentilTauschMeldung(rows)
//   ("Hinweis") and BtnErgebnisseClick without sender.
// - SpeedButton3Click / SpeedButton4Click: LabVAUnEinh = VentilautoritaetSchritt(caption, ...),
//   HKDatenSpeichern with the button disabled; no recalculation.

// Minimum head (LabPMin, mbar) 10 mbar up (not from 100 on) or down (not from 50 down); empty
// when nothing happens. An offset stays: 95 → 105, 55 → 45.
std::optional<double> PMinSchritt(double dPMinMbar, bool bHoch);

// Surcharge on the excess temperature of underfloor heating from the combo text (empty or invalid
// text gives 0).
double ZuschlagUebertemp(const QString& sText);

// A row of the pipe dimension table (Dimensionstabelle).
struct TDimensionZeile {
    QString sDimension;        // "28 x 1,5"
    QString sInnendurchmesser; // "25" (text as stored, "72,1" stays)
};
// The inner diameter for a dimension text (exact match); empty for any other text (also the
// empty item), so that the field keeps what was typed.
std::optional<QString> InnenDurchmesserFuerDimension(const std::vector<TDimensionZeile>& tabelle,
                                                     const QString& sDimension);

// The swap goes on only with valve maker and type, or with the valve maker "Anderer Hersteller" alone.
bool VentilTauschMoeglich(const QString& sHersteller, const QString& sTyp);
// The connection text of a swapped row: an ordinary valve gets "DN 15" where the text has fewer
// than 2 characters (a longer one stays), a built-in-valve type ".", a connection fitting "..",
// the valve maker "Anderer Hersteller" an empty text.
QString TauscheVentilAnschluss(const QString& sAnschluss, const QString& sHersteller, const QString& sTyp);
// " Ventile wurden getauscht!…" after the number of rows.
QString VentilTauschMeldung(int iAnzahl);

// Valve authority (LabVAUnEinh) one step: +0,05 unless already 0,5 or more, −0,05 unless already
// 0,3 or less; as caption text (0,35 + 0,05 reads "0,4").
QString VentilautoritaetSchritt(const QString& sCaption, bool bHoch);
