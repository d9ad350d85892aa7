#pragma once
// What the calendar's tables are built from: the moment of every solar term
// of 1880..2079 and the day of every new moon from autumn 1900 to spring
// 2051, both in China standard time (UTC+8). They come from the astronomy in
// calendar_astro, some 0.1 s of computing; the program carries them as a
// table generated from that astronomy (calendar_source_data.inc, remade by
// the build target calendar_source), and a test computes them again and
// compares every number.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

inline constexpr int kTermFirstYear = 1880;
inline constexpr int kTermLastYear = 2079;

struct CalendarSource {
    // Seconds since 1899-12-30 00:00 UTC+8 of term n (1 = 立春 .. 24 = 大寒)
    // of each year, at [(year - 1880) * 24 + n - 1]; rounded to the second.
    std::vector<std::int64_t> term_seconds;
    // Day numbers (days since 1899-12-30, UTC+8) of the new moons, in order.
    std::vector<std::int64_t> new_moon_days;
    friend bool operator==(const CalendarSource&, const CalendarSource&) = default;
};

// From the astronomy.
CalendarSource computed_calendar_source();
// The generated table the program uses.
CalendarSource stored_calendar_source();

// Builds the calendar's lookup tables from a source as its first use does,
// and returns how many lunar months they hold (for benchmarks and checks).
std::size_t build_calendar_tables(const CalendarSource& source);

}  // namespace qv
