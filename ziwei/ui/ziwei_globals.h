#pragma once
// The Zi Wei page's state: the chart on screen and the view it shows.
// Created at start, released at the end; only the window's thread touches it.
#include <string>

#include "ziwei/core/chart.h"

namespace qv {

struct ZiweiGlobals {
    zw::Chart chart;
    zw::ViewState view;
    // The text chart of the last cast of 排盘; empty until a chart was cast,
    // which the palace presses and the flow entry check.
    std::string last_chart_text;
};

void init_ziwei_globals();
void release_ziwei_globals();
// The live state; throws std::logic_error outside init..release.
ZiweiGlobals& ziwei_globals();
bool ziwei_globals_ready();

}  // namespace qv
