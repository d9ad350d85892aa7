#pragma once
// Clock time of the 120°E standard meridian turned into true solar time at a
// birthplace: the longitude offset plus the equation of time of the birth
// day, rounded to whole minutes and carried into hour, day, month and year.
namespace qv {

// The rounding every figure of the correction goes through: the magnitude
// plus 1e-12 is split into whole part and fraction, a fraction of 0.5 or
// more rounds up, and the sign is put back (half away from zero).
double round_half_away(double x);

// True minus mean solar time in whole seconds (positive: the true Sun is
// ahead) at noon at 120°E of a Gregorian day, from the calendar's solar
// theory. A day the month lacks counts on into the next month.
int equation_of_time_seconds(int year, int month, int day);

// 240 seconds per degree east of 120°E, rounded; the longitude arrives in
// single precision as the city record holds it and is widened first.
double longitude_offset_seconds(float longitude);

// February has 29 days when the year divides by 4 and is not 1900: the
// carries use this rule and no other (1800 and 2100 count as leap years).
int correction_month_length(int year, int month);

// Corrects year..minute in place. The caller passes month 1..12, day 1..31;
// each carry is tested once, so an hour or minute outside its range on entry
// can stay outside it. The longitude must be finite with a shift that fits
// an int (the city lookup checks this before calling).
void apply_true_solar_time(int& year, int& month, int& day, int& hour, int& minute,
                           float longitude);

}  // namespace qv
