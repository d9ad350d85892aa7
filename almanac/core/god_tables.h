#pragma once
// The fixed rules of the day gods, held as data: one row per god, naming for
// each month (by branch, 子 first) the day branches or day stems it falls on.
#include <array>
#include <span>

#include "platform/core/sexagenary.h"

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

// The days of the gods tied to fixed days, written as the traditional tables
// count the sixty pairs (1 = 甲子 .. 60 = 癸亥).
constexpr GanZhi day_no(int number) { return GanZhi::from_index(number - 1); }
template <class... N>
constexpr std::array<GanZhi, sizeof...(N)> days_no(N... numbers) {
    return {day_no(numbers)...};
}

// 天愿: 子月癸丑, 丑月甲子, 寅月乙亥, 卯月甲戌 ... (by month, 子 first)
inline constexpr auto kHeavenWishDay = days_no(50, 1, 12, 11, 22, 33, 44, 55, 6, 17, 28, 39);
// 天赦: 春戊寅, 夏甲午, 秋戊申, 冬甲子 (by month, 子 first).
inline constexpr auto kHeavenPardonDay = days_no(1, 1, 15, 15, 15, 31, 31, 31, 45, 45, 45, 1);
// Every month:
inline constexpr auto kHeavenGraceDays = days_no(1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 46, 47, 48, 49, 50);  // 天恩
inline constexpr auto kFiveUnionDays = days_no(51, 52, 15, 16);                                       // 五合
inline constexpr auto kCryBarkDays = days_no(7, 9, 10, 19, 21, 22, 31, 33, 34, 43, 46, 57, 58);       // 鸣吠
inline constexpr auto kCryBarkPairDays = days_no(3, 4, 13, 27, 28, 37, 39, 40, 49, 51, 52);           // 鸣吠对

}  // namespace qv
