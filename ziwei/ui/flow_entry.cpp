// The flow year / age entry under the birth data; the rule that reads the
// number is the core's (flow_rule.h).
#include <string>
#include <variant>

#include <QLineEdit>

#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "ziwei/core/flow_rule.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {

void ZiweiPage::step_flow(int delta) {
    guarded([this, delta] {
        const std::string text = ui::ss(extras_.flow_entry->text());
        if (text.empty()) return;
        extras_.flow_entry->setText(ui::qs(to_text(to_number(text) + delta)));
        enter_flow(Qt::Key_Return);
    });
}

void ZiweiPage::enter_flow(int key) {
    // The main keyboard's Return and the keypad's Enter alike.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    // An entry ends the palace view and any earlier flow stem. An entry the
    // user must correct leaves them ended; one the calendar refuses (the
    // birth date itself, or the recast) leaves the view as it was, like the
    // chart on screen.
    zw::ViewState entered = view_;
    entered.selected_palace.reset();
    entered.flow_year_stem.reset();
    auto refuse = [&](const std::string& message) {
        view_ = entered;
        tell(message);
    };
    if (!has_chart()) {
        refuse("请先排盘");
        return;
    }
    // The panel is read once: its birth year places the entry, and the
    // same birth is cast with the flow view.
    std::string refused;
    const std::optional<zw::ChartInput> input = read_input(&refused);
    if (!input) {
        tell(refused);
        return;
    }
    const auto entry =
        zw::flow_year_of_entry(to_number(ui::ss(extras_.flow_entry->text())), year_of(input->moment), chart_);
    if (const auto* refusal = std::get_if<zw::FlowRefusal>(&entry)) {
        refuse(zw::flow_refusal_message(*refusal));
        return;
    }
    cast_with(*input, zw::flow_view(std::get<zw::FlowYear>(entry)));
}

void ZiweiPage::flow_key(int key) {
    guarded([this, key] {
        enter_flow(key);
        return true;
    });
}

}  // namespace qv
