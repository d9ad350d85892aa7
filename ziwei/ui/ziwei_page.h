#pragma once
#include <string>

class QWidget;
namespace qv {
// Places the chart area (drawing board, palace boxes, transparent labels)
// into the chart group box and the centre box onto the page.
void build_ziwei_chart_area(QWidget* chart_group, QWidget* page);
void on_cast_clicked();
void on_solar_checked();
void on_lunar_checked();
// Draws the cast chart into the palace boxes and the centre board; returns
// the plain-text copy of the chart (never empty).
std::string render_chart();
void on_flow_entry_key(int key, int modifiers);
void on_flow_prev_clicked();
void on_flow_next_clicked();
}  // namespace qv
