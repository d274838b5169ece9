#pragma once

// The distributions the randomness tests compare with. The only place that includes
// Boost.Math, so its heavy headers compile once.
namespace TVerteilungen {

// P(X >= x) for X chi-square with `freiheitsgrade` degrees of freedom.
double chiQuadratRest(double x, double freiheitsgrade);
// P(a·X + b·Y >= x) for independent X ~ chi-square(fa), Y ~ chi-square(fb), a, b > 0.
double gewichteteChiQuadratRest(double x, double a, double fa, double b, double fb);
// P(K = k) for the hits K of `gezogen` draws without replacement from `gesamt` items of which
// `markiert` are marked.
double hypergeometrisch(int k, int gesamt, int markiert, int gezogen);
// P(G = g) for the trials G up to the first success, success chance p per trial (g >= 1).
double geometrisch(int g, double p);

} // namespace TVerteilungen
