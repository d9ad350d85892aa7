// The flow year / age entry under the birth data: a number from the birth
// year on is a year, a smaller one an age (the birth year being age 1).
#include <algorithm>
#include <cmath>

#include "platform/core/calendar.h"
#include "platform/core/message.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "ziwei/core/chart_state.h"
#include "ziwei/core/ziwei_globals.h"
#include "ziwei/ui/chart_view.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

constexpr int kEnterKey = 13;
// A decade number past the chart's twelve: the flow view without decade.
constexpr int kNoDecade = 13;

// A typed number as an int for the date builder, which clamps it anyway;
// keeps a long digit string from overflowing the conversion.
int clamped_int(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::trunc(std::clamp(v, -1e6, 1e6)));
}

// The Gregorian year of the birth date on the panel; false when a lunar
// date there does not exist in the calendar.
bool birth_year(int& year) {
    const int y = clamped_int(to_number(ui::text_of("组合框14")));
    const int m = clamped_int(to_number(ui::text_of("组合框15")));
    const int d = clamped_int(to_number(ui::text_of("组合框16")));
    const int h = clamped_int(to_number(ui::text_of("组合框17")));
    const int mi = clamped_int(to_number(ui::text_of("组合框18")));
    if (ui::is_checked("选择框4")) {
        year = year_of(make_date_time(y, m, d, h, mi));
        return true;
    }
    LunarDate lunar{y, m, d, ui::is_checked("选择框6")};
    DateTime solar;
    if (!lunar_to_solar(lunar, solar)) return false;
    year = year_of(make_date_time(year_of(solar), month_of(solar), day_of(solar), h, mi));
    return true;
}

void step_entry(int delta) {
    const std::string text = ui::text_of("编辑框1");
    if (text.empty()) return;
    ui::set_text("编辑框1", to_text(to_number(text) + delta));
    on_flow_entry_key(kEnterKey, 0);
}

}  // namespace

void on_flow_entry_key(int key, int) {
    if (key != kEnterKey && key != 0x01000004 && key != 0x01000005) return;  // Enter, Qt's Return and Enter keys
    ZiweiGlobals& g = ziwei_globals();
    g.view.selected_palace = 0;
    g.view.flow_year_stem = 0;
    if (g.last_chart_text.empty()) {
        message_box("请先排盘");
        return;
    }
    int b = 0;
    if (!birth_year(b)) {
        message_box("农历出生日期不存在，请检查年、月、日和是否闰月");
        return;
    }
    const double typed = to_number(ui::text_of("编辑框1"));
    const double v = std::isnan(typed) ? 0.0 : std::trunc(typed);
    const int n = g.chart.max_decade_age;
    g.flow_entry_value = static_cast<int>(std::clamp(v, -2e9, 2e9));
    if (v - (b + n) > kTolerance) {
        message_box("请输入流年在" + to_text(b) + "到" + to_text(b + n) + "之间");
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
            message_box("请输入年龄在1到" + to_text(n) + "之间");
            return;
        }
        age = static_cast<int>(v);
        stem = zw::wrap10(age + b - 4);
        branch = zw::wrap12(age + b - 4);
    }
    const zw::ViewState before = g.view;
    const int first_age = g.chart.bureau_number;
    // Below the first decade's first age no decade is in force.
    g.view.flow_decade = age >= first_age ? (age - first_age) / 10 + 1 : kNoDecade;
    g.view.flow_year_palace = branch + 1;
    g.view.flow_year_stem = stem;
    if (!recast_chart()) g.view = before;
}

void on_flow_next_clicked() { step_entry(1); }
void on_flow_prev_clicked() { step_entry(-1); }

}  // namespace qv
