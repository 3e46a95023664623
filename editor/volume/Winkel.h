#pragma once

#include <cmath>

// Angles of the body geometry are typed in degrees and turned into radians with the circle
// constant 3,1415; the winter garden and the attic storey turn theirs with 3,141592653.
constexpr double kPiKoerper = 3.1415;
constexpr double kPiLang = 3.141592653;

inline double SinGrad(double dGrad) { return std::sin(dGrad * kPiKoerper / 180); }
inline double CosGrad(double dGrad) { return std::cos(dGrad * kPiKoerper / 180); }
inline double TanGrad(double dGrad) { return std::tan(dGrad * kPiKoerper / 180); }
