#pragma once
// The almanac page: the day view of the date in the date box 农历日期框1
// (pillar table, hour table, officer and almanac labels), the month grid with
// its month buttons, and the two day filters.
//
// The page holds its controls and its model (the dates behind the month
// grid's cells and the days the filters picked out); nothing of it is looked
// up by name. It is set up in order: construct it on its tab page, which
// places the controls; show_date() puts the first day into the date box;
// enter() lays the tables out and shows the day each time the page is
// entered.
#include <QObject>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "almanac/core/nine_stars.h"
#include "platform/core/datetime.h"
#include "platform/core/message.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

namespace qv {
class DayAlmanac;
namespace ui {
class GridControl;
class LunarDateBox;
class RichTextBox;
}  // namespace ui

class AlmanacPage : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<DateTime()>;

    // `clock` gives the time of day the hour table marks; `table` is the day
    // table the page reads and must outlive it; a fault of the page is said
    // through `notify`.
    AlmanacPage(QWidget* page, Clock clock, const DayAlmanac& table, MessageSink notify);

    // The date the box shows; the refresh it starts follows when the event
    // loop runs.
    void show_date(DateTime date);
    // Entering the page: month grid, table layout, the day view, then the
    // filters as their boxes stand.
    void enter();

    // Month grid, table layout, then the day view.
    void setup();
    // The one refresh after every change of the chosen date or of a filter.
    void refresh();
    void show_day_view();
    // Writes one of the almanac labels 标签8..11, in a size at which the whole
    // text shows in the label.
    static void show_caption(QLabel* label, const std::string& text);

    void build_month_grid(DateTime date);
    void previous_month();
    void next_month();
    void on_month_grid_mouse_up(int x, int y, int keys);
    void select_month_grid_day();
    void update_month_grid_highlight();

    // Marks the days the checked filters pick out; refresh() then colours
    // the cursor for what it stands on.
    void apply_day_filters();
    void on_star_filter_clicked();
    void on_activity_filter_clicked();
    void on_activity_selected();

    // The date behind a cell of the month grid (row 1..6, column 0..6);
    // none for a cell with no day of the month.
    std::optional<DateTime> grid_date(int row, int col) const;
    // The days of the month the star filter and the activity filter marked.
    const std::vector<int>& lucky_days() const { return lucky_days_; }
    const std::vector<int>& activity_days() const { return activity_days_; }
    // The hour stars of the day shown, 子 first.
    const std::array<std::optional<NineStar>, 12>& hour_stars() const { return hour_stars_; }

private:
    // Whether the activity filter marked the day under the grid's cursor.
    bool cursor_on_activity_day() const;
    // Runs an event handler: no exception leaves it, a fault of the page is
    // said, and the page stays as it is.
    template <class F>
    void guarded(F f);

    Clock clock_;
    MessageSink notify_;
    const DayAlmanac& table_;

    ui::LunarDateBox* date_box_ = nullptr;
    ui::GridControl* month_grid_ = nullptr;   // 高级表格2
    ui::GridControl* pillars_ = nullptr;      // 高级表格
    ui::GridControl* hours_ = nullptr;        // 高级表格1
    QLabel* officer_ = nullptr;               // 标签7
    QLabel* good_gods_ = nullptr;             // 标签8
    QLabel* evil_gods_ = nullptr;             // 标签9
    QLabel* suitable_ = nullptr;              // 标签10
    QLabel* unsuitable_ = nullptr;            // 标签11
    QCheckBox* star_filter_ = nullptr;        // 选择框10
    QCheckBox* activity_filter_ = nullptr;    // 选择框11
    QComboBox* activities_ = nullptr;         // 组合框1
    ui::RichTextBox* note_ = nullptr;         // 超级编辑框14

    // The dates behind the month grid's day cells, rows 1..6 at 0..5.
    std::array<std::array<std::optional<DateTime>, 7>, 6> grid_dates_{};
    std::array<std::optional<NineStar>, 12> hour_stars_{};
    std::vector<int> lucky_days_;
    std::vector<int> activity_days_;
};

// The completeness check of a day table, as the window's creation shows it:
// one box "<month>和<day>" (month 1 = 子, day 1 = 甲子) for every day its texts
// leave without any activity.
void report_days_without_activities(const DayAlmanac& table, const MessageSink& notify);

}  // namespace qv
