#pragma once
// A calendar whose facts a test fixes: pillars, lunar date, term moments and
// the term of the birth day.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bazi/core/report_calendar.h"
#include "platform/core/datetime.h"

namespace qv::test {

// A pair by its table number (1 = 甲子 .. 60 = 癸亥), as the cases write them.
inline GanZhi pair_no(int n) { return GanZhi::from_index(n - 1); }
struct PillarNumbers {
    int year, month, day, hour;
};
inline FourPillars numbered(PillarNumbers n) {
    return FourPillars{pair_no(n.year), pair_no(n.month), pair_no(n.day), pair_no(n.hour)};
}
inline FourPillars numbered(int year, int month, int day, int hour) { return numbered({year, month, day, hour}); }
// The name and sound element of pair n.
inline std::string pair_name(int n) { return pair_no(n).name(); }
inline std::string pair_nayin(int n) { return std::string(pair_no(n).nayin()); }

// A stand-in moment for term n of a year: sectional terms on the 6th,
// middle terms on the 21st of their month, 小寒 and 大寒 in January.
inline DateTime synthetic_term(int year, int n) {
    if (n < 1 || n > 24) return join(100, 1, 1);
    const int month = n >= 23 ? 1 : (n + 1) / 2 + 1;
    return join(year, month, n % 2 == 1 ? 6 : 21, 12, 30, 15);
}

class FakeCalendar : public ReportCalendar {
public:
    // What the test fixes.
    bool lunar_ok = true;
    LunarDate lunar{};            // answer of solar_to_lunar
    std::optional<FourPillars> pillars;  // none: the calendar gives no pillars
    int day_term = 0;             // 0 for none
    std::map<std::pair<int, int>, DateTime> terms;  // overrides of synthetic_term

    // What the report asked.
    mutable DateTime asked_moment{};
    mutable std::vector<std::pair<int, int>> asked_terms;

    std::optional<LunarDate> solar_to_lunar(DateTime) const override {
        if (!lunar_ok) return std::nullopt;
        return lunar;
    }
    std::optional<FourPillars> four_pillars(DateTime moment) const override {
        asked_moment = moment;
        return pillars;
    }
    std::optional<DateTime> solar_term_moment(int year, int n) const override {
        asked_terms.emplace_back(year, n);
        auto it = terms.find({year, n});
        if (it != terms.end()) return it->second;
        if (n < 1 || n > 24) return std::nullopt;
        return synthetic_term(year, n);
    }
    std::optional<int> solar_term_on_lunar_date(const LunarDate&) const override {
        if (day_term == 0) return std::nullopt;
        return day_term;
    }
};

}  // namespace qv::test
