#pragma once

#include "data/pictures/generator/TSvg.h"

// Symbols of the hydraulic schemes, drawn centred on a point of a pipe. bSenkrecht: the pipe
// runs vertically. Flow lines are accent, return lines black.
namespace Symbol {
void Pumpe(TSvg& s, double x, double y, double r, bool bNachRechts = true, bool bSenkrecht = false);
void Ventil(TSvg& s, double x, double y, double g, bool bSenkrecht = false,
            const QString& sKlasse = QStringLiteral("lw"));
void Thermostatventil(TSvg& s, double x, double y, double g);
void Rueckflussverhinderer(TSvg& s, double x, double y, double g, bool bNachRechts = true);
void Mischer(TSvg& s, double x, double y, double g);
void Waermezaehler(TSvg& s, double x, double y, double g, double yFuehler);
void Sondereinbau(TSvg& s, double x, double y, double g, const QString& sText = QStringLiteral("S"));
void Differenzdruckregler(TSvg& s, double x, double y, double g, double yImpuls);
void Strangregulierventil(TSvg& s, double x, double y, double g);
void Ueberstroemventil(TSvg& s, double x, double yOben, double yUnten, double g);
void Heizkoerper(TSvg& s, double x, double y, double b, double h);
void Fussbodenheizung(TSvg& s, double x, double y, double b, double h, int iSchleifen = 4);
// A loop laid in horizontal passes: flow in at the top left, return out at the bottom left.
void FussbodenheizungWaagerecht(TSvg& s, double x, double y, double b, double h, int iSchleifen = 2);
void Kessel(TSvg& s, double x, double y, double b, double h, const QString& sText);
// A junction dot where pipes meet (crossings without a dot are not connected).
void Punkt(TSvg& s, double x, double y, bool bAkzent);
} // namespace Symbol
