#pragma once
// The almanac's rule tables: good and evil day gods by month and day branch
// or stem, the six lists of fixed day numbers, and the day table built from
// them at start. Months are counted by branch (1 = 子 .. 3 = 寅 .. 12 = 亥),
// days by their place in the sixty-day cycle (1 = 甲子 .. 60 = 癸亥); every
// index is 1-based and checked.
#include <string>

#include "platform/core/rt_array.h"

namespace qv {

// The four texts of a day in `day_almanac`.
enum class AlmanacColumn : int {
    suitable = 1,    // 宜
    unsuitable = 2,  // 忌
    good_gods = 3,   // 吉星
    evil_gods = 4,   // 凶煞
};

struct AlmanacTables {
    // God cells: names each followed by "、", or the empty text.
    RtArray<std::string> good_gods_by_branch;  // [month_index 12][day branch 12]
    RtArray<std::string> good_gods_by_stem;    // [month_index 12][day stem 10]
    RtArray<std::string> evil_gods_by_branch;  // [month_index 12][day branch 12]
    // Sexagenary day numbers 1..60.
    RtArray<int> heaven_wish_day;      // [12] by month_index: 天愿
    RtArray<int> heaven_pardon_day;    // [12] by month_index: 天赦
    RtArray<int> heaven_grace_days;    // [15] 天恩, every month
    RtArray<int> five_union_days;      // [4]  五合, every month
    RtArray<int> cry_bark_days;        // [13] 鸣吠, every month
    RtArray<int> cry_bark_pair_days;   // [11] 鸣吠对, every month
    // [month_index 12][sexagenary_day 60][AlmanacColumn 4]; read only once built.
    RtArray<std::string> day_almanac;
};

// The program-wide tables; dimensioned by init_almanac_globals.
AlmanacTables& almanac_tables();

// Shortcut for readers of the day table.
inline const std::string& day_almanac_cell(int month_index, int sexagenary_day, AlmanacColumn column) {
    return almanac_tables().day_almanac(month_index, sexagenary_day, column);
}

// Day-god tables, day lists and the day table they build: created empty at
// start, released at the end.
void init_almanac_globals();
void release_almanac_globals();
// Fills the god tables and the day lists. Starts from empty cells, so a second
// run gives the same cells.
void fill_god_tables();
// Builds `day_almanac` from the god tables and the activity texts, then shows
// one message box "<month>和<day>" for every day whose two activity texts are
// both a single blank. Starts from empty cells, so it may be run again.
void build_day_almanac();
// The closing step of the build: one message box "<month>和<day>" for every day
// whose suitable and unsuitable texts are both exactly one blank.
void check_day_almanac();

}  // namespace qv
