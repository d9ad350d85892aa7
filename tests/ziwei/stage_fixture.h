#pragma once
// Chart states for the stage tests, built directly instead of cast from a
// date: the reset of a cast, then the birth scalars a test names.
#include <string>

#include "ziwei/core/chart_state.h"
#include "ziwei/core/stages.h"
#include "ziwei/core/tables_branch_row.h"

namespace qv::zw::testing {

// The birth data the star stages read. Branches and stems are numbers
// (子 = 1, 甲 = 1); the palaces of 命宫 and 身宫 follow from month and hour.
struct Birth {
    int year_stem = 1;
    int year_branch = 1;
    int star_month = 1;
    int lunar_day = 1;
    int hour_branch = 1;
    int is_female = 0;
    int bureau_number = 2;
};

inline int branch_of(const char* ch) { return branch_number_of(ch); }

// Every cell "  ", plain star names, positions "0", flow-star names.
inline ChartState reset_state() {
    ChartState s;
    s.palace_cells.fill("  ");
    for (int k = 1; k <= kStarCount; ++k) s.star_table(k, 1) = star_name(k);
    for (int r = 1; r <= kStarCount + 1; ++r) s.star_table(r, 2) = "0";
    for (int r = 1; r <= 20; ++r) s.flow_star_table(r, 1) = flow_star_name(r);
    return s;
}

// A reset state holding the scalars of the birth, at a level of detail; every
// palace has the stem 甲 until a test gives it another.
inline ChartState state_for(const Birth& b, int detail) {
    ChartState s = reset_state();
    s.is_female = b.is_female;
    s.chart_detail = detail;
    s.chart_mode = 3;
    s.year_stem = b.year_stem;
    s.year_branch = b.year_branch;
    s.star_month = b.star_month;
    s.lunar_month = b.star_month;
    s.lunar_day = b.lunar_day;
    s.hour_branch = b.hour_branch;
    s.life_palace_branch = wrap12(3 + (b.star_month - 1) - (b.hour_branch - 1));
    s.body_palace_branch = wrap12(3 + (b.star_month - 1) + (b.hour_branch - 1));
    s.bureau_number = b.bureau_number;
    for (int p = 2; p <= 13; ++p) s.palace_cells(p, 1) = "1";
    return s;
}

inline ChartInput input_for(int detail, bool tianshang_by_yinyang = false) {
    ChartInput in;
    in.detail = detail;
    in.tianshang_by_yinyang = tianshang_by_yinyang;
    return in;
}

// The star stages of a level, as compute_chart runs them after the basis.
inline void place_stars(const ChartInput& in, const ViewState& v, ChartState& s) {
    place_major_stars(in, v, s);
    if (s.chart_detail >= kDetailSimple) place_common_minor_stars(in, v, s);
    if (s.chart_detail >= kDetailCommon) place_other_minor_stars(in, v, s);
}

// The name of StarId k's branch, e.g. "午", or "?" when it has none.
inline std::string branch_name_of_star(const ChartState& s, int k) {
    const int b = star_branch(s, k);
    return b >= 1 && b <= 12 ? zw_branch_name(b) : "?";
}

}  // namespace qv::zw::testing
