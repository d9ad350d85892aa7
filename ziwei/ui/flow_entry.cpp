// The flow year / age entry under the birth data; the rule that reads the
// number is the core's (flow_rule.h).
#include <string>
#include <variant>

#include "platform/core/message.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "ziwei/core/flow_rule.h"
#include "ziwei/ui/chart_cast.h"
#include "ziwei/ui/ziwei_globals.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

constexpr int kEnterKey = 13;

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
    entered.selected_palace.reset();
    entered.flow_year_stem.reset();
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
    const auto entry = zw::flow_year_of_entry(to_number(ui::text_of("编辑框1")), b, g.chart);
    if (const auto* refusal = std::get_if<zw::FlowRefusal>(&entry)) {
        refuse(zw::flow_refusal_message(*refusal));
        return;
    }
    recast_chart_with_view(zw::flow_view(std::get<zw::FlowYear>(entry)));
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
