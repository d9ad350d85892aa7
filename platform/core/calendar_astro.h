#pragma once
// Astronomy behind the lunar calendar: the Sun's apparent longitude, new
// moons and the difference between dynamical and universal time. Only the
// calendar (and its tests, benchmark and table checks) and the equation of
// time of the true-solar-time correction use this header; the rest of the
// program goes through calendar.h.
//
// Times are Julian Days: "jde" is Terrestrial Time, "jd" is Universal Time.

namespace qv::astro {

// Apparent geocentric ecliptic longitude of the Sun (degrees, 0..360) at a
// TT instant: VSOP87D Earth, FK5 frame, equinox of date moved onto the IAU 2006
// precession rate, IAU 1980 nutation, annual aberration.
double sun_apparent_longitude(double jde);

// TT - UT in seconds for a decimal year (Espenak & Meeus polynomials).
double delta_t_seconds(double decimal_year);
double decimal_year_of_jd(double jd);
double ut_to_tt(double jd);
double tt_to_ut(double jde);

// UT instant at which the Sun's apparent longitude is `longitude` degrees,
// searched near `jd_guess` (which must lie within about a month of it).
double sun_longitude_moment(double longitude, double jd_guess);

// UT instant of solar term n (1 = 立春 at 315° .. 22 = 冬至 at 270°,
// 23 = 小寒, 24 = 大寒 falling in January) of the Gregorian year.
double solar_term_jd(int year, int n);

// TT instant of the mean-lunation-numbered new moon k (k = 0 is the new
// moon of 2000-01-06), with the periodic corrections of the lunar theory.
double new_moon_jde(double k);
// UT instant of the first new moon at or after a UT instant.
double new_moon_on_or_after(double jd);

// Apparent minus mean solar time in seconds (positive: the true Sun is
// ahead) at a UT instant, from the same solar theory; the true-solar-time
// correction of a birth moment reads it.
double equation_of_time_seconds(double jd);

// Julian Day of 1899-12-30 00:00 UT, the zero of DateTime.
inline constexpr double kDateTimeEpochJd = 2415018.5;

}  // namespace qv::astro
