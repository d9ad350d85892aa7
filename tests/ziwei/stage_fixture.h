#pragma once
// Charts for the stage tests, built directly instead of cast from a date:
// the birth data a test names, before any star stage has run.
#include "tests/ziwei/chart_fixture.h"

namespace qv::zw::testing {

using test::branch_name_of_star;
using test::branch_of;
using test::stem_of;

// The birth data the star stages read; the palaces of 命宫 and 身宫 follow
// from month and hour.
struct Birth {
    GanZhi year{};  // 甲子
    int month = 1;
    int day = 1;
    Branch hour{};  // 子
    Sex sex = Sex::male;
    Element bureau = Element::water;
};

// A year of the cycle from its stem and branch, which must agree in polarity.
inline GanZhi year_of(std::string_view stem, std::string_view branch) {
    return *GanZhi::from(stem_of(stem), branch_of(branch));
}

// A chart holding the birth at a level of detail, its palaces laid but no
// star placed; every palace has the stem 甲 until a test gives it another.
inline Chart state_for(const Birth& b, ChartDetail detail, bool tianshang_by_yinyang = false) {
    Chart c;
    c.input.sex = b.sex;
    c.input.detail = detail;
    c.input.tianshang_by_yinyang = tianshang_by_yinyang;
    c.lunar = LunarDate{1984 + b.year.index(), b.month, b.day, false};
    c.pillars[3] = GanZhi::from_index(b.hour.index());
    c.life_palace = life_palace(b.month, b.hour);
    c.body_palace = body_palace(b.month, b.hour);
    c.bureau = b.bureau;
    return c;
}

// The star stages of a level, as a cast runs them after the palaces.
inline void place_stars(Chart& c) {
    place_major_stars(c);
    if (c.input.detail >= ChartDetail::simple) place_common_minor_stars(c);
    if (c.input.detail >= ChartDetail::common) place_other_minor_stars(c);
}

// The bureau of a number 2..6.
inline Element bureau_of_number(int n) {
    for (Element e : {Element::wood, Element::fire, Element::earth, Element::metal, Element::water})
        if (bureau_number(e) == n) return e;
    return Element::water;
}

}  // namespace qv::zw::testing
