// The full chart's last placing stage: the three twelve-god series, the
// palace roles of the palace in view and of the viewed decade, the flow
// months from 斗君, and the flow-year and decade stars shown in the labels.
#include "ziwei/core/cast.h"
#include "ziwei/core/minor_star_rules.h"

namespace qv::zw {
namespace {

// Lays a series of twelve round the palaces: place 0 at `first`, the next
// ones stepping forward or backward.
template <class T>
void lay_round(Chart& c, Branch first, bool forward, std::optional<T> Palace::*field) {
    for (int i = 0; i < 12; ++i) c.palace(first.next(forward ? i : -i)).*field = static_cast<T>(i);
}

// The stars the flow year and the viewed decade share, by their stem.
void place_stem_stars(Chart& c, Overlay o, Stem stem) {
    c.flow_star(o, FlowStar::chang) = at(kFlowWenchangRow, stem);
    c.flow_star(o, FlowStar::qu) = at(kFlowWenquRow, stem);
    const Branch lu = lucun_branch(stem);
    c.flow_star(o, FlowStar::lu) = lu;
    c.flow_star(o, FlowStar::yang) = qingyang_branch(lu);
    c.flow_star(o, FlowStar::tuo) = tuoluo_branch(lu);
    c.flow_star(o, FlowStar::kui) = tiankui_branch(stem);
    c.flow_star(o, FlowStar::yue) = tianyue_branch(stem);
}

}  // namespace

void place_twelve_gods_and_flows(const ViewState& v, Chart& c) {
    const GanZhi year = c.year();
    // 岁建 in the birth-year branch, forward.
    lay_round(c, year.branch(), true, &Palace::year_front);
    // 博士 with 禄存: forward for 阳男 and 阴女, backward otherwise.
    lay_round(c, lucun_branch(year.stem()), luck_runs_forward(c.input.sex, year.stem()), &Palace::doctor);
    // 将星 by the year's triad, always forward.
    lay_round(c, jiangxing_branch(year.branch()), true, &Palace::general_front);

    // Roles from the palace in view: the flow year's palace, else the pressed one.
    if (const std::optional<Branch> focus = v.flow_year_palace ? v.flow_year_palace : v.selected_palace)
        lay_round(c, *focus, true, &Palace::focus_role);
    if (v.flow_year_palace) lay_round(c, doujun_branch(*v.flow_year_palace, c.month(), c.hour()), true, &Palace::flow_month);

    if (v.flow_year_stem && v.flow_year_palace) {
        const Branch flow_year = *v.flow_year_palace;
        place_stem_stars(c, Overlay::flow_year, *v.flow_year_stem);
        const Branch luan = hongluan_branch(flow_year);
        c.flow_star(Overlay::flow_year, FlowStar::luan) = luan;
        c.flow_star(Overlay::flow_year, FlowStar::xi) = luan.opposite();
        c.flow_star(Overlay::flow_year, FlowStar::jie) = nianjie_branch(flow_year);
    }

    // The viewed decade: its palace is found in this chart's decades, so no
    // palace of an earlier chart is ever reused.
    c.decade_palace = palace_of_decade(c, v.flow_decade);
    if (c.decade_palace) {
        lay_round(c, *c.decade_palace, true, &Palace::decade_role);
        place_stem_stars(c, Overlay::decade, c.palace(*c.decade_palace).stem);
    }
}

}  // namespace qv::zw
