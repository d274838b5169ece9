#include "pruefung/TVerteilungen.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/geometric.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <algorithm>
#include <cmath>

namespace TVerteilungen {

double chiQuadratRest(double x, double freiheitsgrade)
{
    if (!(x > 0))
        return 1.0;
    if (!std::isfinite(x))
        return 0.0;
    return boost::math::cdf(boost::math::complement(boost::math::chi_squared(freiheitsgrade), x));
}

double gewichteteChiQuadratRest(double x, double a, double fa, double b, double fb)
{
    if (!(x > 0))
        return 1.0;
    if (!std::isfinite(x))
        return 0.0;
    // P = P(X > x/a) + ∫_0^{x/a} f_X(u) · P(Y > (x - a·u)/b) du; the integrand is smooth
    // and vanishes at the upper end.
    const boost::math::chi_squared vx(fa);
    const double grenze = x / a;
    const double oben = boost::math::cdf(boost::math::complement(vx, grenze));
    auto integrand = [&](double u) {
        const double rest = (x - a * u) / b;
        return boost::math::pdf(vx, u) * (rest > 0 ? chiQuadratRest(rest, fb) : 1.0);
    };
    // The density of X lies around fa; splitting there keeps the quadrature exact enough.
    const double mitte = std::clamp(fa, 0.0, grenze);
    double fehler = 0;
    const double teil1 =
        mitte > 0
            ? boost::math::quadrature::gauss_kronrod<double, 61>::integrate(integrand, 0.0, mitte, 10, 1e-12, &fehler)
            : 0.0;
    const double teil2 =
        boost::math::quadrature::gauss_kronrod<double, 61>::integrate(integrand, mitte, grenze, 10, 1e-12, &fehler);
    return std::clamp(oben + teil1 + teil2, 0.0, 1.0);
}

double hypergeometrisch(int k, int gesamt, int markiert, int gezogen)
{
    const boost::math::hypergeometric_distribution<double> h{unsigned(markiert), unsigned(gezogen), unsigned(gesamt)};
    const int kleinste = std::max(0, gezogen + markiert - gesamt);
    const int groesste = std::min(markiert, gezogen);
    if (k < kleinste || k > groesste)
        return 0.0;
    return boost::math::pdf(h, unsigned(k));
}

double geometrisch(int g, double p)
{
    if (g < 1)
        return 0.0;
    // Boost counts the failures before the first success.
    return boost::math::pdf(boost::math::geometric(p), double(g - 1));
}

} // namespace TVerteilungen
