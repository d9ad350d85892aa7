#pragma once
// The almanac page: the day view of the date in the date box 农历日期框1
// (pillar table, hour table, officer and almanac labels), the month grid with
// its month buttons, and the two day filters.
#include <functional>
#include <string>

#include "platform/core/datetime.h"

class QWidget;
namespace qv {
class DayAlmanac;

// Places the almanac page's controls (the date box 农历日期框1 among them).
void build_almanac_page(QWidget* page);

// Entering the page: month grid, table layout, then the day view.
void setup_almanac_tab();
// The one refresh after every change of the chosen date or of a filter.
void on_almanac_date_changed();
void show_day_view();
// Writes one of the almanac labels 标签8..11, in a size at which the whole
// text shows in the label.
void show_almanac_caption(const char* label, const std::string& text);

void build_month_grid(DateTime date);
void on_prev_month_clicked();
void on_next_month_clicked();
void on_month_grid_mouse_up(int x, int y, int keys);
void select_month_grid_day();
void update_month_grid_highlight();

void apply_day_filters();
void on_star_filter_clicked();
void on_activity_filter_clicked();
void on_activity_selected();

// The completeness check of a day table, as the window's creation shows it:
// one box "<month>和<day>" (month 1 = 子, day 1 = 甲子) for every day its texts
// leave without any activity.
void report_days_without_activities(const DayAlmanac& table);

// The day table the page reads (the program's own when null); the table
// must outlive its use.
void set_almanac_day_table(const DayAlmanac* table);
// The clock the day view reads (the current local time unless replaced).
void set_almanac_clock(std::function<DateTime()> clock);
}  // namespace qv
