#include "platform/core/calendar_astro.h"

#include <cmath>
#include <iterator>

namespace qv::astro {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr double kJ2000 = 2451545.0;

struct VsopTerm {
    double a, b, c;
};

#include "platform/core/calendar_vsop.inc"

// Earth-Sun distance (AU): only the aberration needs it, to about 1e-6 AU.
constexpr VsopTerm kEarthR0[] = {
    {100013989, 0, 0},           {1670700, 3.0984635, 6283.0758500},
    {13956, 3.05525, 12566.15170}, {3084, 5.1985, 77713.7715},
    {1628, 1.1739, 5753.3849},     {1576, 2.8469, 7860.4194},
    {925, 5.453, 11506.770},       {542, 4.564, 3930.210},
    {472, 3.661, 5884.927},        {346, 0.964, 5507.553},
    {329, 5.900, 5223.694},        {307, 0.299, 5573.143},
    {243, 4.273, 11790.629},       {212, 5.847, 1577.344},
    {186, 5.022, 10977.079},       {175, 3.012, 18849.228},
    {110, 5.055, 5486.778},        {98, 0.89, 6069.78},
    {86, 5.69, 15720.84},          {86, 1.27, 161000.69},
};
constexpr VsopTerm kEarthR1[] = {
    {103019, 1.107490, 6283.075850}, {1721, 1.0644, 12566.1517}, {702, 3.142, 0},
    {32, 1.02, 18849.23},            {31, 2.84, 5507.55},        {25, 1.32, 5223.69},
};
constexpr VsopTerm kEarthR2[] = {{4359, 5.7846, 6283.0758}, {124, 5.579, 12566.152}, {12, 3.14, 0}};
constexpr VsopTerm kEarthR3[] = {{145, 4.273, 6283.076}, {7, 3.92, 12566.15}};

template <std::size_t N>
double series(const VsopTerm (&terms)[N], double t) {
    double s = 0.0;
    // Smallest terms first keeps the rounding of the sum down.
    for (std::size_t i = N; i-- > 0;) s += terms[i].a * std::cos(terms[i].b + terms[i].c * t);
    return s;
}

// IAU 1980 nutation in longitude: multiples of D, M, M', F, Ω and the
// coefficients in units of 0.0001" (constant and per Julian century).
struct NutationTerm {
    signed char d, m, mp, f, om;
    double s0, s1;
};
constexpr NutationTerm kNutation[] = {
    {0, 0, 0, 0, 1, -171996, -174.2}, {-2, 0, 0, 2, 2, -13187, -1.6}, {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},       {0, 1, 0, 0, 0, 1426, -3.4},    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},      {0, 0, 0, 2, 1, -386, -0.4},    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},     {-2, 0, 1, 0, 0, -158, 0},      {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},         {2, 0, 0, 0, 0, 63, 0},         {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},         {0, 0, -1, 0, 1, -58, -0.1},    {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},          {0, 0, -2, 2, 1, 46, 0},        {2, 0, 0, 2, 2, -38, 0},
    {0, 0, 2, 2, 2, -31, 0},          {0, 0, 2, 0, 0, 29, 0},         {-2, 0, 1, 2, 2, 29, 0},
    {0, 0, 0, 2, 0, 26, 0},           {-2, 0, 0, 2, 0, -22, 0},       {0, 0, -1, 2, 1, 21, 0},
    {0, 2, 0, 0, 0, 17, -0.1},        {2, 0, -1, 0, 1, 16, 0},        {-2, 2, 0, 2, 2, -16, 0.1},
    {0, 1, 0, 0, 1, -15, 0},          {-2, 0, 1, 0, 1, -13, 0},       {0, -1, 0, 0, 1, -12, 0},
    {0, 0, 2, -2, 0, 11, 0},          {2, 0, -1, 2, 1, -10, 0},       {2, 0, 1, 2, 2, -8, 0},
    {0, 1, 0, 2, 2, 7, 0},            {-2, 1, 1, 0, 0, -7, 0},        {0, -1, 0, 2, 2, -7, 0},
    {2, 0, 0, 2, 1, -7, 0},           {2, 0, 1, 0, 0, 6, 0},          {-2, 0, 2, 2, 2, 6, 0},
    {-2, 0, 1, 2, 1, 6, 0},           {2, 0, -2, 0, 1, -6, 0},        {2, 0, 0, 0, 1, -6, 0},
    {0, -1, 1, 0, 0, 5, 0},           {-2, -1, 0, 2, 1, -5, 0},       {-2, 0, 0, 0, 1, -5, 0},
    {0, 0, 2, 2, 1, -5, 0},           {2, 0, 2, 0, 1, 4, 0},          {2, 1, 0, 2, 1, 4, 0},
    {0, 0, 1, -2, 0, 4, 0},           {-1, 0, 1, 0, 0, -4, 0},        {-2, 1, 0, 0, 0, -4, 0},
    {1, 0, 0, 0, 0, -4, 0},           {0, 0, 1, 2, 0, 3, 0},          {0, 0, -2, 2, 2, -3, 0},
    {-1, -1, 1, 0, 0, -3, 0},         {0, 1, 1, 0, 0, -3, 0},         {0, -1, 1, 2, 2, -3, 0},
    {2, -1, -1, 2, 2, -3, 0},         {0, 0, 3, 2, 2, -3, 0},         {2, -1, 0, 2, 2, -3, 0},
};

// Nutation in longitude, arcseconds; T in Julian centuries from J2000 (TT).
double nutation_in_longitude(double T) {
    const double T2 = T * T, T3 = T2 * T;
    const double d = (297.85036 + 445267.111480 * T - 0.0019142 * T2 + T3 / 189474.0) * kDeg;
    const double m = (357.52772 + 35999.050340 * T - 0.0001603 * T2 - T3 / 300000.0) * kDeg;
    const double mp = (134.96298 + 477198.867398 * T + 0.0086972 * T2 + T3 / 56250.0) * kDeg;
    const double f = (93.27191 + 483202.017538 * T - 0.0036825 * T2 + T3 / 327270.0) * kDeg;
    const double om = (125.04452 - 1934.136261 * T + 0.0020708 * T2 + T3 / 450000.0) * kDeg;
    double s = 0.0;
    for (std::size_t i = std::size(kNutation); i-- > 0;) {
        const NutationTerm& n = kNutation[i];
        s += (n.s0 + n.s1 * T) * std::sin(n.d * d + n.m * m + n.mp * mp + n.f * f + n.om * om);
    }
    return s * 1e-4;
}

double normalize_degrees(double x) {
    x = std::fmod(x, 360.0);
    return x < 0 ? x + 360.0 : x;
}

}  // namespace

double sun_apparent_longitude(double jde) {
    const double t = (jde - kJ2000) / 365250.0;  // Julian millennia
    const double l = (series(kEarthL0, t) +
                      t * (series(kEarthL1, t) +
                           t * (series(kEarthL2, t) +
                                t * (series(kEarthL3, t) + t * (series(kEarthL4, t) + t * series(kEarthL5, t)))))) *
                     1e-11;
    const double r =
        (series(kEarthR0, t) + t * (series(kEarthR1, t) + t * (series(kEarthR2, t) + t * series(kEarthR3, t)))) *
        1e-8;
    // Geocentric: the Earth's heliocentric longitude turned round.
    double lon = l / kDeg + 180.0;
    // From the VSOP dynamical frame to FK5.
    lon -= 0.09033 / 3600.0;
    const double T = t * 10.0;
    // The series' equinox of date moves with the IAU 1976 precession, which
    // runs 0.30" a century fast against the IAU 2006 value measured since;
    // left in, the terms of 1880 come about 8 seconds late.
    lon += (-0.300405 * T - 0.0056952 * T * T) / 3600.0;
    lon += nutation_in_longitude(T) / 3600.0;
    lon -= 20.4898 / 3600.0 / r;
    return normalize_degrees(lon);
}

double delta_t_seconds(double y) {
    if (y < 1860) {
        // Outside the calendar's years; a long-term parabola keeps it finite.
        const double u = (y - 1820.0) / 100.0;
        return -20.0 + 32.0 * u * u;
    }
    if (y < 1900) {
        const double t = y - 1860.0;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t - 0.0004473624 * std::pow(t, 4) +
               std::pow(t, 5) / 233174.0;
    }
    if (y < 1920) {
        const double t = y - 1900.0;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        const double t = y - 1920.0;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < 2005) {
        const double t = y - 2000.0;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * std::pow(t, 4) +
               0.00002373599 * std::pow(t, 5);
    }
    if (y < 2025) {
        // Measured values (start of each year). The 2005-2050 polynomial runs
        // ahead of what the Earth's rotation actually did here by up to 5 s.
        static constexpr double kMeasured[] = {64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32,
                                               66.60, 66.91, 67.28, 67.64, 68.10, 68.59, 68.97,
                                               69.22, 69.36, 69.36, 69.29, 69.20, 69.18, 69.10};
        const double x = y - 2005.0;
        const int i = static_cast<int>(x);
        return kMeasured[i] + (kMeasured[i + 1] - kMeasured[i]) * (x - i);
    }
    if (y < 2050) {
        // From the last measured value (flat) onto the 2050-2150 curve
        // (93.0 s, rising 2.035 s a year) with a cubic Hermite join.
        const double s = (y - 2025.0) / 25.0;
        const double h00 = 2 * s * s * s - 3 * s * s + 1, h01 = -2 * s * s * s + 3 * s * s;
        const double h11 = s * s * s - s * s;
        return 69.10 * h00 + 93.0 * h01 + 25.0 * 2.0348 * h11;
    }
    if (y < 2150) {
        const double u = (y - 1820.0) / 100.0;
        return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - y);
    }
    const double u = (y - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

double decimal_year_of_jd(double jd) { return 2000.0 + (jd - kJ2000) / 365.2425; }

double ut_to_tt(double jd) { return jd + delta_t_seconds(decimal_year_of_jd(jd)) / 86400.0; }

double tt_to_ut(double jde) {
    // ΔT changes by well under a second a year, so one correction step is exact enough.
    double jd = jde - delta_t_seconds(decimal_year_of_jd(jde)) / 86400.0;
    return jde - delta_t_seconds(decimal_year_of_jd(jd)) / 86400.0;
}

namespace {
// The Sun's apparent longitude (degrees) and its rate (degrees a day) from the
// low-precision solar theory: good to about 0.01°, enough to bring the full
// series within a few seconds of time in one step.
double rough_sun_longitude(double jde, double* rate) {
    const double T = (jde - kJ2000) / 36525.0;
    const double L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
    const double M = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * kDeg;
    const double C = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(M) +
                     (0.019993 - 0.000101 * T) * std::sin(2 * M) + 0.000289 * std::sin(3 * M);
    const double om = (125.04 - 1934.136 * T) * kDeg;
    if (rate) {
        const double dM = 35999.05029 / 36525.0 * kDeg;  // radians a day
        *rate = 36000.76983 / 36525.0 + ((1.914602 - 0.004817 * T) * std::cos(M) +
                                         2 * (0.019993 - 0.000101 * T) * std::cos(2 * M) +
                                         3 * 0.000289 * std::cos(3 * M)) *
                                            dM;
    }
    return normalize_degrees(L0 + C - 0.00569 - 0.00478 * std::sin(om));
}
}  // namespace

double sun_longitude_moment(double longitude, double jd_guess) {
    double jde = ut_to_tt(jd_guess);
    double rate = 0.0;
    for (int i = 0; i < 20; ++i) {
        const double step = std::remainder(longitude - rough_sun_longitude(jde, &rate), 360.0) / rate;
        jde += step;
        if (std::fabs(step) < 1e-6) break;
    }
    // Newton steps on the full theory; the rate from the rough theory is
    // right to about 0.1%, so each step gains some three digits.
    for (int i = 0; i < 8; ++i) {
        const double step = std::remainder(longitude - sun_apparent_longitude(jde), 360.0) / rate;
        jde += step;
        if (std::fabs(step) < 1e-9) break;
    }
    return tt_to_ut(jde);
}

double solar_term_jd(int year, int n) {
    // Term n has longitude 315° + 15°(n-1); terms 23 and 24 belong to January.
    const double longitude = std::fmod(315.0 + 15.0 * (n - 1), 360.0);
    // Days from the March equinox (about March 20) to the target longitude;
    // 小寒 .. 惊蛰 (285° .. 345°) come before the equinox of the same year.
    double days = longitude * (365.2422 / 360.0);
    if (longitude >= 285.0) days -= 365.2422;
    // Julian Day Number of March 20 of the year.
    const long long y = static_cast<long long>(year) + 4800;
    const long long march20 = 20 + 2 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
    return sun_longitude_moment(longitude, static_cast<double>(march20) + days);
}

double new_moon_jde(double k) {
    const double T = k / 1236.85;
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    double jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * T2 - 0.000000150 * T3 + 0.00000000073 * T4;
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T2;
    const double M = (2.5534 + 29.10535670 * k - 0.0000014 * T2 - 0.00000011 * T3) * kDeg;
    const double Mp = (201.5643 + 385.81693528 * k + 0.0107582 * T2 + 0.00001238 * T3 - 0.000000058 * T4) * kDeg;
    const double F = (160.7108 + 390.67050284 * k - 0.0016118 * T2 - 0.00000227 * T3 + 0.000000011 * T4) * kDeg;
    const double Om = (124.7746 - 1.56375588 * k + 0.0020672 * T2 + 0.00000215 * T3) * kDeg;
    double c = 0.0;
    c += -0.40720 * std::sin(Mp);
    c += 0.17241 * E * std::sin(M);
    c += 0.01608 * std::sin(2 * Mp);
    c += 0.01039 * std::sin(2 * F);
    c += 0.00739 * E * std::sin(Mp - M);
    c += -0.00514 * E * std::sin(Mp + M);
    c += 0.00208 * E * E * std::sin(2 * M);
    c += -0.00111 * std::sin(Mp - 2 * F);
    c += -0.00057 * std::sin(Mp + 2 * F);
    c += 0.00056 * E * std::sin(2 * Mp + M);
    c += -0.00042 * std::sin(3 * Mp);
    c += 0.00042 * E * std::sin(M + 2 * F);
    c += 0.00038 * E * std::sin(M - 2 * F);
    c += -0.00024 * E * std::sin(2 * Mp - M);
    c += -0.00017 * std::sin(Om);
    c += -0.00007 * std::sin(Mp + 2 * M);
    c += 0.00004 * std::sin(2 * Mp - 2 * F);
    c += 0.00004 * std::sin(3 * M);
    c += 0.00003 * std::sin(Mp + M - 2 * F);
    c += 0.00003 * std::sin(2 * Mp + 2 * F);
    c += -0.00003 * std::sin(Mp + M + 2 * F);
    c += 0.00003 * std::sin(Mp - M + 2 * F);
    c += -0.00002 * std::sin(Mp - M - 2 * F);
    c += -0.00002 * std::sin(3 * Mp + M);
    c += 0.00002 * std::sin(4 * Mp);
    // Planetary arguments.
    const double A[14] = {
        299.77 + 0.107408 * k - 0.009173 * T2, 251.88 + 0.016321 * k, 251.83 + 26.651886 * k,
        349.42 + 36.412478 * k,                84.66 + 18.206239 * k, 141.74 + 53.303771 * k,
        207.14 + 2.453732 * k,                 154.84 + 7.306860 * k, 34.52 + 27.261239 * k,
        207.19 + 0.121824 * k,                 291.34 + 1.844379 * k, 161.72 + 24.198154 * k,
        239.56 + 25.513099 * k,                331.55 + 3.592518 * k,
    };
    const double W[14] = {0.000325, 0.000165, 0.000164, 0.000126, 0.000110, 0.000062, 0.000060,
                          0.000056, 0.000047, 0.000042, 0.000040, 0.000037, 0.000035, 0.000023};
    for (int i = 0; i < 14; ++i) c += W[i] * std::sin(A[i] * kDeg);
    return jde + c;
}

double new_moon_on_or_after(double jd) {
    double k = std::floor((jd - 2451550.09766) / 29.530588861) - 1.0;
    for (;;) {
        const double t = tt_to_ut(new_moon_jde(k));
        if (t >= jd) return t;
        k += 1.0;
    }
}

double equation_of_time_seconds(double jd) {
    const double jde = ut_to_tt(jd);
    const double t = (jde - kJ2000) / 365250.0;  // Julian millennia
    const double T = t * 10.0;
    // The mean Sun's longitude against the true Sun's right ascension. The
    // mean Sun is taken with the aberration and the FK5 offset that the
    // apparent place carries (0.0057183°), and moved onto the true equinox,
    // from which the apparent right ascension counts, by the nutation in
    // right ascension; what is left is the Sun's unevenness and the tilt of
    // the ecliptic. The nutation in obliquity is left out: under 0.2 s.
    const double mean_longitude =
        280.4664567 + t * (360007.6982779 + t * (0.03032028 + t * (1.0 / 49931.0 + t * (-1.0 / 15300.0 - t / 2000000.0))));
    const double obliquity = (84381.448 - T * (46.8150 + T * (0.00059 - T * 0.001813))) / 3600.0 * kDeg;
    const double lambda = sun_apparent_longitude(jde) * kDeg;
    const double right_ascension = std::atan2(std::cos(obliquity) * std::sin(lambda), std::cos(lambda)) / kDeg;
    const double nutation = nutation_in_longitude(T) / 3600.0 * std::cos(obliquity);
    const double degrees = std::remainder(mean_longitude - 0.0057183 - right_ascension + nutation, 360.0);
    return degrees * 240.0;  // 4 minutes of time per degree
}

}  // namespace qv::astro
