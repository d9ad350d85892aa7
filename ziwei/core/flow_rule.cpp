#include "ziwei/core/flow_rule.h"

#include <cmath>

#include "platform/core/text.h"

namespace qv::zw {
std::variant<FlowYear, FlowRefusal> flow_year_of_entry(double typed, int birth_year, const Chart& c) {
    const double v = std::isnan(typed) ? 0.0 : std::trunc(typed);
    const int b = birth_year;
    const int n = c.max_decade_age();
    if (v - (b + n) > kTolerance) return FlowRefusal{FlowRefusal::Kind::year, b, b + n};
    FlowYear f;
    int year;
    if (v >= b) {
        year = static_cast<int>(v);
        f.age = year - b + 1;
    } else {
        if (typed - 1 < -kTolerance || typed - n > kTolerance) return FlowRefusal{FlowRefusal::Kind::age, 1, n};
        f.age = static_cast<int>(v);
        year = b + f.age - 1;
    }
    const GanZhi pair = civil_year_pillar(year);
    f.stem = pair.stem();
    f.branch = pair.branch();
    const int first_age = c.bureau_number();
    if (f.age >= first_age) f.decade = (f.age - first_age) / 10 + 1;
    return f;
}

ViewState flow_view(const FlowYear& f) {
    ViewState v;
    v.flow_year_palace = f.branch;
    v.flow_year_stem = f.stem;
    v.flow_figure = f.age >= 1;
    v.flow_decade = f.decade;
    return v;
}

std::string flow_refusal_message(const FlowRefusal& r) {
    if (r.kind == FlowRefusal::Kind::year) return "请输入流年在" + to_text(r.low) + "到" + to_text(r.high) + "之间";
    return "请输入年龄在" + to_text(r.low) + "到" + to_text(r.high) + "之间";
}

}  // namespace qv::zw
