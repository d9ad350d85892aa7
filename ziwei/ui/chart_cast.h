#pragma once
// Casting the chart from the Zi Wei birth panel. The palace presses and the
// flow entry set the view they want and recast through here.
#include <exception>
#include <optional>
#include <string>

#include "ziwei/core/chart.h"
#include "ziwei/ui/chart_view.h"

namespace qv {

// The panel read as a chart input: 组合框14..18 as numbers (range-checked
// before they become integers), 公历 (选择框4) or a lunar date with 是否闰月
// (选择框6), sex, level of detail, 选择框7 and 选择框8. Nothing when the lunar
// date cannot be turned into a Gregorian one; *refusal then says why.
std::optional<zw::ChartInput> read_chart_input(std::string* refusal = nullptr);

// recast_chart (chart_view.h) casts again with the view state as it stands.
// This one casts with `view`, which becomes the view state only when the
// cast succeeds; on a refusal the chart, the labels and the view stay as
// they were, and the user is told why.
bool recast_chart_with_view(const zw::ViewState& view);

// No exception leaves a handler: a fault of the program is reported with
// "排盘出错：…", and the chart stays as it was.
void report_chart_fault(const std::exception& e);
template <class F>
bool guarded(F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        report_chart_fault(e);
        return false;
    }
}

// The message of a cast refused for its date.
std::string out_of_range_message();

}  // namespace qv
