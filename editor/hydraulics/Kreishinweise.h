#pragma once

#include "editor/hydraulics/Hinweise.h"
#include "schema/Zeilen.h"

#include <QString>
#include <QStringList>

// The circuit's "Wichtige Hinweise" as its record keeps them. A press or a search stores with its
// results the text the memo shows (HinweisText); opening the circuit again shows that text, so that
// the hints after any opening are those right after the run, computed by nobody again.

// The memo's text of three hint lists: the room hints sorted by storey, then the warnings, then the
// plant hints, one a line, each line ended by a line break.
QString HinweisText(THinweisListen hinweise);

// The hints of a run whose flow temperature is no result (VorlaufUngueltig): only what holds
// regardless of that run's values. The warnings naming the rooms whose radiators cannot give their
// share at it (slUnterversorgt), the search's own warnings (slSuche: the one above 89 °C), then
// the line that the values are no design (sVorlaufUngueltigHinweis); no advice computed from the run.
THinweisListen HinweiseUngueltigerLauf(const QStringList& slUnterversorgt, const QStringList& slSuche);

// Why a run that computed no flow is no result, the warning it adds to its hints: the circuit holds
// no heating surface of its kind, or its rooms no heat load to cover; otherwise only that it gives
// no flow (its other hints name the rooms).
QString OhneDurchflussHinweis(bool bFBH, bool bHeizflaechen, bool bHeizlast);

// What the memo shows of a stored circuit record: the text its last run or search stored. A record
// calculated before the text was kept (Hinweise "ja", no text) shows the warnings its stored values
// carry (KreisWarnungen); one without hints, or never calculated, shows none.
QString GespeicherteHinweise(const TQOR_VolumenZeile& kreis);

// What the hint memo shows of a hints text: each line up to iMaxHinweisZeileAnzeige characters, the
// whole up to iMaxHinweisText; what is left out is marked where it begins. The memo lays out a long
// line in a time growing with its square (a line of 1 MB from an archive: minutes), a page of
// short lines quickly.
inline constexpr int iMaxHinweisZeileAnzeige = 2000;
QString HinweiseFuerMemo(const QString& sText);
