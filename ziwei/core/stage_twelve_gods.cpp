// The full chart's last placing stage: the three twelve-god series, the
// palace roles of the palace in view and of the viewed decade, the flow
// months from 斗君, and the flow-year and decade stars shown in the labels.
#include <string>
#include <string_view>

#include "platform/core/text.h"
#include "ziwei/core/chart_state.h"
#include "ziwei/core/stages.h"
#include "ziwei/core/star_tables.h"
#include "ziwei/core/tables_gods.h"
#include "ziwei/core/tables_minor.h"

namespace qv::zw {

namespace {

constexpr int kLucun = 24;  // StarId of 禄存, where 博士 stands

// Writes the twelve names of a list into one cell of the palaces, the first
// name at branch b, the next ones stepping forward or backward.
void write_series(ChartState& s, int cell, int b, const TwelveNames& names, bool forward) {
    for (const std::string_view name : names) {
        s.palace_cells(b + 1, cell) = std::string(name);
        b = wrap12(forward ? b + 1 : b + 11);
    }
}

void blank_cell(ChartState& s, int cell) {
    for (int p = 2; p <= 13; ++p) s.palace_cells(p, cell) = std::string(kBlankLabel);
}

// A flow star of flow_star_table row r standing in branch b: its first
// character joins the upper line of that branch's label, its second the lower.
void place_flow_star(ChartState& s, int row, int b) {
    const std::string& name = s.flow_star_table(row, 1);
    s.palace_label_texts(b, 1) += text_left(name, 2);
    s.palace_label_texts(b, 2) += text_right(name, 2);
}

// The stars shared by the flow year and the viewed decade, by a stem; rows are
// offset by 10 for the decade stars.
void place_stem_stars(ChartState& s, int stem, int offset) {
    place_flow_star(s, offset + kFlowWenchang, flow_wenchang_table[stem]);
    place_flow_star(s, offset + kFlowWenqu, flow_wenqu_table[stem]);
    const int lu = lucun_branch(stem);
    place_flow_star(s, offset + kFlowLucun, lu);
    place_flow_star(s, offset + kFlowYang, wrap12(lu + 1));
    place_flow_star(s, offset + kFlowTuo, wrap12(lu + 11));
}

}  // namespace

void place_twelve_gods_and_flows(const ChartInput&, ViewState& v, ChartState& s) {
    const bool yang_stem = s.year_stem % 2 == 1;
    const bool forward_birth = (yang_stem && s.is_female == 0) || (!yang_stem && s.is_female == 1);

    // 岁建 in the birth-year branch, forward.
    write_series(s, kYearFrontCell, s.year_branch, year_front_series, true);
    // 博士 with 禄存: forward for 阳男 and 阴女, backward otherwise.
    write_series(s, kDoctorCell, star_branch(s, kLucun), doctor_series, forward_birth);
    // 将星 by the year's triad, always forward.
    write_series(s, kGeneralFrontCell, jiangxing_table[s.year_branch], general_front_series, true);

    // Roles from the palace in view: the flow year's palace, else the pressed one.
    const int focus = v.flow_year_palace != 0 ? v.flow_year_palace : v.selected_palace;
    if (focus != 0) {
        write_series(s, kFocusRoleCell, wrap12(focus - 1), palace_short_names, true);
    } else {
        blank_cell(s, kFocusRoleCell);
    }

    // Flow months from 斗君: from the flow-year branch back to the birth month,
    // then forward to the birth hour.
    if (v.flow_year_palace != 0) {
        int j = v.flow_year_palace - s.star_month;
        if (j <= 0) j += 12;
        j += s.hour_branch - 1;
        if (j > 12) j -= 12;
        write_series(s, kFlowMonthCell, wrap12(j), flow_month_names, true);
    } else {
        blank_cell(s, kFlowMonthCell);
    }

    // Flow-year stars.
    for (int r = 1; r <= 13; ++r) {
        s.palace_label_texts(r, 1).clear();
        s.palace_label_texts(r, 2).clear();
    }
    if (v.flow_year_stem != 0) {
        const int stem = v.flow_year_stem;
        const int y = v.flow_year_palace - 1;  // the flow year's branch
        place_stem_stars(s, stem, 0);
        const int luan = hongluan_table[wrap12(y)];
        place_flow_star(s, kFlowLuan, luan);
        place_flow_star(s, kFlowXi, wrap12(luan + 6));
        place_flow_star(s, kFlowKui, tiankui_branch(stem));
        place_flow_star(s, kFlowYue, tianyue_branch(stem));
        place_flow_star(s, kFlowJie, nianjie_table[wrap12(y)]);
    }

    // The viewed decade: its palace is found in this cast's decade table, so
    // no palace of an earlier chart is ever reused.
    v.decade_palace = v.flow_decade != 0 ? find_decade_palace(s, v.flow_decade) : 0;
    if (v.decade_palace != 0) {
        write_series(s, kDecadeRoleCell, v.decade_palace - 1, palace_short_names, true);
        const int stem = palace_stem(s, v.decade_palace);
        place_stem_stars(s, stem, kDecadeOffset);
        place_flow_star(s, kDecadeOffset + kFlowKui, tiankui_branch(stem));
        place_flow_star(s, kDecadeOffset + kFlowYue, tianyue_branch(stem));
    } else {
        blank_cell(s, kDecadeRoleCell);
    }
}

}  // namespace qv::zw
