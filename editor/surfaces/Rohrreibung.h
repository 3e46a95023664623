#pragma once

#include <QString>

// Water properties and pipe friction: the two kernels every pressure calculation shares (radiator
// valves, manifold valves, the system scheme, the underfloor room check). Pure functions.

// Properties of heating water at dTempC (°C) from the built-in table 10 … 95 °C in 5 K steps
// (IAPWS-IF97 values outside 30 … 60 °C), interpolated linearly in between; below 10 °C the 10 °C
// row, above 95 °C the 95 °C row.
// Returns the density in kg/m³; dSpezWaermeKJkgK receives the specific heat in kJ/(kg·K) and
// dViskositaetM2s the kinematic viscosity in m²/s (both always written).
double ErmittleWasserStoffwerte(double dTempC, double& dSpezWaermeKJkgK, double& dViskositaetM2s);

// Friction factor λ at Reynolds number dRe in a pipe of dInnenDurchmMm: 0 for Re ≤ 0, 64 / Re below
// 2300 (laminar), 0.25 / log10(0.27 k / d + 15 / Re)² from 2300 on (k = 0.0015 mm).
double ErmittleRohrreibungszahl(double dRe, double dInnenDurchmMm);
// The same with the absolute roughness dRauheitMm (mm): underfloor loops 0.007, supply lines and
// steel or copper pipes 0.0015.
double ErmittleRohrreibungszahl(double dRe, double dInnenDurchmMm, double dRauheitMm);

// Pressure gradient of water in a round pipe, mbar/m, unrounded: cross-section (d/2)² × 3.14159,
// velocity from the mass flow (kg/h) and the density dDichteKgM3, Reynolds number with the
// kinematic viscosity dViskositaetM2s, friction factor with the roughness. No diameter (0 or
// negative) or no flow gives 0: nothing is divided by zero.
double BerechneDruckgefaelleMbarM(double dInnenDurchmMm, double dMassenstromKgh, double dDichteKgM3,
                                  double dViskositaetM2s, double dRauheitMm);

// Pressure drop of water in a straight round pipe after Darcy-Weisbach (roughness 0.0015 mm,
// laminar below Re 2300, otherwise the explicit turbulent formula).
//   sInnenDurchmMm  inner diameter as the edit field holds it, mm (comma or point; empty = 0)
//   sLaengeM        pipe length as the edit field holds it, m
//   dTempC          water temperature, °C
//   dMassenstromKgh mass flow, kg/h
//   dGefaellePaM    out: pressure gradient, Pa/m, whole number
// Returns the pressure drop over the whole length in mbar, whole number. An empty, zero or
// negative diameter, no flow or no length gives 0 Pa/m and 0 mbar; nothing is divided by zero.
double BerechneDruckverlust(const QString& sInnenDurchmMm, const QString& sLaengeM, double dTempC,
                            double dMassenstromKgh, double& dGefaellePaM);
// The same with the diameter and length as numbers.
double BerechneDruckverlust(double dInnenDurchmMm, double dLaengeM, double dTempC, double dMassenstromKgh,
                            double& dGefaellePaM);
