#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <optional>
#include <ostream>
#include <type_traits>
#include <vector>

#include "almanac/core/mansions.h"
#include "almanac/core/nine_stars.h"
#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"

namespace qv {
// Stars and mansions in failure messages by their names.
inline void PrintTo(NineStar s, std::ostream* os) { *os << s.name(); }
inline void PrintTo(Mansion m, std::ostream* os) { *os << m.name(); }
}  // namespace qv

namespace qv::test {

// Moments in tests: date and time to the second.
inline DateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return join(y, m, d, h, mi, s); }
inline DateTime second_before(DateTime t) { return add_to_date(t, DateUnit::second, -1); }

// Pillars by their table numbers (1 = 甲子 .. 60 = 癸亥), as the cases write them.
struct PillarNumbers {
    int year, month, day, hour;
};
inline FourPillars numbered(PillarNumbers n) {
    return FourPillars{GanZhi::from_index(n.year - 1), GanZhi::from_index(n.month - 1), GanZhi::from_index(n.day - 1),
                       GanZhi::from_index(n.hour - 1)};
}
// The pillars of a moment inside the calendar's range.
inline FourPillars pillars_at(DateTime moment) {
    const std::optional<FourPillars> p = four_pillars(moment);
    EXPECT_TRUE(p) << to_text(moment);
    return p.value_or(FourPillars{});
}

// A star or mansion by its table number (1 = 一白, 1 = 角木蛟), as the cases
// write them; a number outside the table throws, failing the test.
inline NineStar star(int number) { return NineStar::from_number(number).value(); }
inline Mansion mansion(int number) { return Mansion::from_number(number).value(); }
// Stars or mansions by their table numbers, each of them present.
inline std::vector<std::optional<NineStar>> star_list(std::initializer_list<int> numbers) {
    std::vector<std::optional<NineStar>> out;
    for (int n : numbers) out.push_back(star(n));
    return out;
}
inline std::vector<std::optional<Mansion>> mansion_list(std::initializer_list<int> numbers) {
    std::vector<std::optional<Mansion>> out;
    for (int n : numbers) out.push_back(mansion(n));
    return out;
}
// A row of stars or mansions, each present or optional, as a list to
// compare with those.
template <class T>
struct Unwrapped {
    using type = T;
};
template <class T>
struct Unwrapped<std::optional<T>> {
    using type = T;
};
template <class Range>
auto listed(const Range& r) {
    using T = typename Unwrapped<std::decay_t<decltype(*std::begin(r))>>::type;
    return std::vector<std::optional<T>>(std::begin(r), std::end(r));
}

}  // namespace qv::test
