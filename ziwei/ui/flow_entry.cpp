// The flow year / age entry under the birth data: a number from the birth
// year on is a year, a smaller one an age (the birth year being age 1).
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/message.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "ziwei/core/chart_state.h"
#include "ziwei/core/ziwei_globals.h"
#include "ziwei/ui/chart_cast.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

constexpr int kEnterKey = 13;
// A decade number past the chart's twelve: the flow view without decade.
constexpr int kNoDecade = 13;

// The Gregorian year of the birth date on the panel, read as a cast reads
// it; false (and the reason shown) when a lunar date there does not exist.
bool birth_year(int& year) {
    std::string refusal;
    const auto input = read_chart_input(&refusal);
    if (!input) {
        message_box(refusal);
        return false;
    }
    year = year_of(input->moment);
    return true;
}

void step_entry(int delta) {
    const std::string text = ui::text_of("编辑框1");
    if (text.empty()) return;
    ui::set_text("编辑框1", to_text(to_number(text) + delta));
    on_flow_entry_key(kEnterKey, 0);
}

void enter_flow(int key) {
    if (key != kEnterKey && key != 0x01000004 && key != 0x01000005) return;  // Enter, Qt's Return and Enter keys
    ZiweiGlobals& g = ziwei_globals();
    // An entry ends the palace view and any earlier flow stem. An entry the
    // user must correct leaves them ended; one the calendar refuses (the
    // birth date itself, or the recast) leaves the view as it was, like the
    // chart on screen.
    zw::ViewState entered = g.view;
    entered.selected_palace = 0;
    entered.flow_year_stem = 0;
    auto refuse = [&](const std::string& message) {
        g.view = entered;
        message_box(message);
    };
    if (g.last_chart_text.empty()) {
        refuse("请先排盘");
        return;
    }
    int b = 0;
    if (!birth_year(b)) return;
    const double typed = to_number(ui::text_of("编辑框1"));
    const double v = std::isnan(typed) ? 0.0 : std::trunc(typed);
    const int n = g.chart.max_decade_age;
    g.flow_entry_value = static_cast<int>(std::clamp(v, -2e9, 2e9));
    if (v - (b + n) > kTolerance) {
        refuse("请输入流年在" + to_text(b) + "到" + to_text(b + n) + "之间");
        return;
    }
    int stem, branch, age;
    if (v >= b) {
        const int year = static_cast<int>(v);
        stem = zw::wrap10(year - 3);
        branch = zw::wrap12(year - 3);
        age = year - b + 1;
    } else {
        if (typed - 1 < -kTolerance || typed - n > kTolerance) {
            refuse("请输入年龄在1到" + to_text(n) + "之间");
            return;
        }
        age = static_cast<int>(v);
        stem = zw::wrap10(age + b - 4);
        branch = zw::wrap12(age + b - 4);
    }
    const int first_age = g.chart.bureau_number;
    zw::ViewState wanted = entered;
    // Below the first decade's first age no decade is in force; an age that
    // truncates to 0 (typed just under 1) is no age and shows no flow figure.
    wanted.flow_decade = age >= first_age ? (age - first_age) / 10 + 1 : age >= 1 ? kNoDecade : 0;
    wanted.flow_year_palace = branch + 1;
    wanted.flow_year_stem = stem;
    recast_chart_with_view(wanted);
}

}  // namespace

void on_flow_entry_key(int key, int) {
    guarded([key] {
        enter_flow(key);
        return true;
    });
}

void on_flow_next_clicked() { step_entry(1); }
void on_flow_prev_clicked() { step_entry(-1); }

}  // namespace qv
