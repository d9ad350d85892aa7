#pragma once
// Casting from a known lunar birth without asking the calendar: the stages
// after the calendar only need the lunar date and the hour branch.
#include <ostream>
#include <string_view>

#include "ziwei/core/branch_rows.h"
#include "ziwei/core/cast.h"

namespace qv {
// Failures name the branch, stem or pair instead of dumping its bytes.
inline void PrintTo(Branch b, std::ostream* os) { *os << b.name(); }
inline void PrintTo(Stem s, std::ostream* os) { *os << s.name(); }
inline void PrintTo(const GanZhi& g, std::ostream* os) { *os << g.name(); }
namespace zw {
inline void PrintTo(StarId s, std::ostream* os) { *os << star_name(s); }
}  // namespace zw
}  // namespace qv

namespace qv::zw::test {

struct LunarBirth {
    int year = 1984;
    int month = 1;
    int day = 1;
    Branch hour{};  // 子
    Sex sex = Sex::male;
    ChartDetail detail = ChartDetail::full;
    bool leap = false;
};

inline CalendarBasis basis_of(const LunarBirth& b) {
    CalendarBasis c;
    c.lunar = LunarDate{b.year, b.month, b.day, b.leap};
    // Only the branch of the hour pillar matters to the chart.
    c.pillars = {GanZhi::from_index(0), GanZhi::from_index(2), GanZhi::from_index(0), GanZhi::from_index(b.hour.index())};
    c.solar = DateParts{b.year, 3, 1, 0, 0, 0};
    return c;
}

inline ChartInput input_of(const LunarBirth& b) {
    ChartInput in;
    in.sex = b.sex;
    in.detail = b.detail;
    return in;
}

inline Chart cast(const LunarBirth& b, const ViewState& view = {}) {
    return cast_chart_from(input_of(b), basis_of(b), view);
}

// A branch or stem by its character, for names held in test tables.
inline Branch branch_of(std::string_view ch) { return *Branch::from_name(ch); }
inline Stem stem_of(std::string_view ch) { return *Stem::from_name(ch); }

// The name of a star's branch, e.g. "午", or "?" when it has none.
inline std::string_view branch_name_of_star(const Chart& c, StarId s) {
    const std::optional<Branch>& b = c.star(s).branch;
    return b ? b->name() : std::string_view("?");
}

}  // namespace qv::zw::test
