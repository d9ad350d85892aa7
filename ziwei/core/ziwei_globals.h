#pragma once
// The chart's program-wide state: created with its dimensions at start,
// released at the end. Only the window's thread touches it.
#include <string>

#include "ziwei/core/chart_state.h"

namespace qv {

struct ZiweiGlobals {
    zw::ChartState chart;
    zw::ViewState view;
    // The text chart of the last cast of 排盘; empty until a chart was cast,
    // which the palace presses and the flow entry check.
    std::string last_chart_text;
    int flow_entry_value = 0;  // the last flow year or age entered
};

void init_ziwei_globals();
void release_ziwei_globals();
// The live state; throws std::logic_error outside init..release.
ZiweiGlobals& ziwei_globals();
bool ziwei_globals_ready();

}  // namespace qv
