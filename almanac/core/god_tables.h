#pragma once
// The fixed rules of the day gods, held as data: one row per god, naming for
// each month (by branch, 子 first) the day branches or day stems it falls on.
#include <array>
#include <span>

namespace qv {

struct GodRow {
    const char* god;     // the cell text of the god: its name followed by "、"
    const char* months;  // twelve space-separated entries, month 子 first; an
                         // entry is one or more branch (or stem) characters,
                         // or "—" where the god falls on no day that month
};

std::span<const GodRow> good_god_rows_by_branch();  // 17 rows
std::span<const GodRow> good_god_rows_by_stem();    // 7 rows
std::span<const GodRow> evil_god_rows_by_branch();  // 39 rows

// Sexagenary day numbers of the gods tied to fixed days.
extern const std::array<int, 12> kHeavenWishDay;    // by month, 子 first
extern const std::array<int, 12> kHeavenPardonDay;  // by month, 子 first
extern const std::array<int, 15> kHeavenGraceDays;
extern const std::array<int, 4> kFiveUnionDays;
extern const std::array<int, 13> kCryBarkDays;
extern const std::array<int, 11> kCryBarkPairDays;

}  // namespace qv
