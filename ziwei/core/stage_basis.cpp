// First stage of a cast: the birth as the stars count it, the palaces with
// their stems and roles, 身宫, the bureau, the twelve decades and the two
// master stars.
#include "ziwei/core/cast.h"
#include "ziwei/core/palace_rules.h"

namespace qv::zw {

void lay_out_palaces(const ChartInput& in, const CalendarBasis& basis, const ViewState& view, Chart& c) {
    c.input = in;
    c.pillars = basis.pillars;
    c.solar = basis.solar;
    c.lunar = basis.lunar;

    const GanZhi year = c.year();
    c.life_palace = life_palace(c.month(), c.hour());
    c.body_palace = body_palace(c.month(), c.hour());
    const bool forward = luck_runs_forward(in.sex, year.stem());
    for (int i = 0; i < 12; ++i) {
        const Branch b = Branch::from_index(i);
        Palace& p = c.palace(b);
        p.stem = palace_stem(year.stem(), b);
        p.role = static_cast<PalaceRole>(c.life_palace.steps_to(b));
        p.holds_body = b == c.body_palace;
        p.decade = decade_number(c.life_palace, forward, b);
    }

    // The bureau is the element of the sound of 命宫's stem and branch, which
    // always make a pair of the cycle.
    const Palace& life = c.palace(c.life_palace);
    c.bureau = GanZhi::from(life.stem, c.life_palace).value_or(GanZhi{}).nayin_element();
    c.life_master = life_master(c.life_palace);
    c.body_master = body_master(year.branch());

    // The viewed decade's palace belongs to this chart's decades.
    c.decade_palace = palace_of_decade(c, view.flow_decade);
}

}  // namespace qv::zw
