#pragma once
// The almanac's rule tables: good and evil day gods by month and day branch
// or stem, and the day table built from them, the six lists of fixed days and
// the activity texts. Months are named by their branch (寅 is the first
// month of spring), days by their sexagenary pair. Built once, on first use.
#include <array>
#include <string>
#include <vector>

#include "platform/core/sexagenary.h"

namespace qv {

// God cells: names each followed by "、", or the empty text.
struct GodTables {
    std::array<std::array<std::string, Branch::count>, Branch::count> good_by_branch;  // [month][day branch]
    std::array<std::array<std::string, Stem::count>, Branch::count> good_by_stem;      // [month][day stem]
    std::array<std::array<std::string, Branch::count>, Branch::count> evil_by_branch;  // [month][day branch]

    const std::string& good(Branch month, Branch day) const { return good_by_branch[idx(month)][idx(day)]; }
    const std::string& good(Branch month, Stem day) const { return good_by_stem[idx(month)][idx(day)]; }
    const std::string& evil(Branch month, Branch day) const { return evil_by_branch[idx(month)][idx(day)]; }

private:
    template <int N>
    static std::size_t idx(CycleValue<N> v) { return static_cast<std::size_t>(v.index()); }
};

// The four texts of a day in the day table.
enum class AlmanacColumn : int {
    suitable,    // 宜
    unsuitable,  // 忌
    good_gods,   // 吉星
    evil_gods,   // 凶煞
};

struct DayTexts {
    std::string suitable, unsuitable, good_gods, evil_gods;
    const std::string& operator[](AlmanacColumn c) const;
    std::string& operator[](AlmanacColumn c);
    bool operator==(const DayTexts&) const = default;
};

// The texts of every day of every month: 12 months × 60 days.
class DayAlmanac {
public:
    const DayTexts& at(Branch month, GanZhi day) const { return days_[idx(month)][idx(day)]; }
    DayTexts& at(Branch month, GanZhi day) { return days_[idx(month)][idx(day)]; }
    bool operator==(const DayAlmanac&) const = default;

private:
    template <int N>
    static std::size_t idx(CycleValue<N> v) { return static_cast<std::size_t>(v.index()); }
    std::array<std::array<DayTexts, GanZhi::count>, Branch::count> days_{};
};

// The god tables as the god rows give them; built on first use.
const GodTables& god_tables();
// The god tables, the fixed-day gods and the activity texts joined into one
// table. Pure: every call builds the same table.
DayAlmanac make_day_almanac();
// The program's day table: make_day_almanac() built once, on first use.
const DayAlmanac& day_almanac();

// A day of the table that its texts leave without any activity.
struct IncompleteDay {
    Branch month;
    GanZhi day;
    bool operator==(const IncompleteDay&) const = default;
};
// The completeness check: every day whose suitable and unsuitable texts are
// both exactly one blank, month by month (子 first), then day by day.
std::vector<IncompleteDay> days_without_activities(const DayAlmanac& table);

}  // namespace qv
