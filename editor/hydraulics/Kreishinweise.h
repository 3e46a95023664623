#pragma once

#include "editor/hydraulics/Fussbodenheizung.h"
#include "editor/hydraulics/Hinweise.h"
#include "editor/hydraulics/RaumDaten.h"
#include "schema/Zeilen.h"

#include <QString>
#include <QStringList>

#include <optional>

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

// What the room loop found when a run computed no flow of a design, for the warning that says why.
struct TOhneDurchflussLage {
    bool bFBH = false;
    bool bHeizflaechen = false; // the circuit holds heating surfaces of its kind
    bool bHeizlast = false;     // a room has a load to cover
    // No load to cover although one was recorded: reduced to 0 through the air network (ZMinus1,
    // passed on to other rooms) or by an electric auxiliary heater (ZMinus2).
    bool bLuftverbund = false;
    bool bZusatzheizung = false;
};
// Why a run that computed no flow is no result, the warning it adds to its hints: the circuit holds
// no heating surface of its kind, its rooms pass their recorded load on or have none to cover;
// otherwise only that it gives no flow (its other hints name the rooms).
QString OhneDurchflussHinweis(const TOhneDurchflussLage& lage);

// The warning naming a room whose load to cover (raum.dZuDeckendeLastW) no heating surface covers:
// none of the circuit's kind (iFlaechen 0), or surfaces whose outputs add up to nothing. Such a room
// gets no flow at any flow temperature, so the run is no result. Empty when the room is covered or
// has no load to cover.
QString UngedeckterRaumHinweis(const TRaumDaten& raum, bool bFBH, int iFlaechen, double dLeistungW);

// The warning naming a room whose floor cannot cover its load, what it would need and why no flow
// temperature serves it: an area asked for more heat flux than its floor may give (grenze), or areas
// needing a flow temperature above dVorlaufHoechstC (dVLTempErfC, the room's need).
QString FBHZuKleinHinweis(const TRaumDaten& raum, const std::optional<TFBHUeberGrenze>& grenze,
                          double dVLTempErfC);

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
