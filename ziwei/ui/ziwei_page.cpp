#include "ziwei/ui/ziwei_page.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/calendar.h"
#include "platform/core/message.h"
#include "platform/core/text.h"
#include "platform/ui/birth_panel.h"
#include "platform/ui/controls.h"
#include "ziwei/core/birth_reading.h"
#include "ziwei/core/cast.h"
#include "ziwei/core/chart_text.h"
#include "ziwei/ui/chart_cast.h"
#include "ziwei/ui/chart_view.h"
#include "ziwei/ui/ziwei_globals.h"

namespace qv {
namespace {

std::string lunar_refusal(const LunarDate& lunar) {
    if (lunar.year >= kCalendarFirstYear && lunar.year <= kCalendarLastYear && lunar.month >= 1 && lunar.month <= 12) {
        const bool leap = lunar.leap && leap_month_of(lunar.year) == lunar.month;
        const std::optional<int> days = lunar_month_days(lunar.year, lunar.month, leap);
        if (days && (lunar.day < 1 || lunar.day > *days))
            return "农历" + std::to_string(lunar.year) + "年" + (leap ? "闰" : "") + std::to_string(lunar.month) + "月没有" +
                   std::to_string(lunar.day) + "日，请重新输入出生日期";
    }
    return out_of_range_message();
}

// The flow stars of each palace in its transparent label; on screen they
// fall into the room under the palace box's own lines. The labels are
// created with the chart area; a missing one is left out.
void write_palace_labels(const zw::Chart& c) {
    QWidget* root = ui::main_window();
    if (!root) return;
    const auto all = root->findChildren<QLabel*>();
    for (int b = 1; b <= 12; ++b) {
        const int position = b + 1;
        const QString text = ui::qs(zw::palace_label_text(c, branch_at(position)));
        for (QLabel* l : all) {
            const QVariant tag = l->property("tag");
            if (tag.isValid() && static_cast<int>(to_number(tag.toString().toStdString())) == 20 + b) {
                l->setText(text);
                place_label_lines(position);
                break;
            }
        }
    }
}

// The cast builds a new chart, so nothing changes unless it succeeds; then
// the new chart and view are taken over and drawn.
bool cast_into_globals(const zw::ViewState& wanted, bool keep_text) {
    std::string refusal;
    const auto input = read_chart_input(&refusal);
    if (!input) {
        message_box(refusal);
        return false;
    }
    std::optional<zw::Chart> next = zw::cast_chart(*input, wanted);
    if (!next) {
        message_box(out_of_range_message());
        return false;
    }
    ZiweiGlobals& g = ziwei_globals();
    g.chart = std::move(*next);
    g.view = wanted;
    std::string text = render_chart();
    if (!keep_text) g.last_chart_text = std::move(text);
    write_palace_labels(g.chart);
    return true;
}

}  // namespace

void report_chart_fault(const std::exception& e) { message_box(std::string("排盘出错：") + e.what()); }

std::string out_of_range_message() {
    return "出生日期超出可排盘的范围（公历1901年2月19日至2048年12月31日），请重新输入";
}

std::optional<zw::ChartInput> read_chart_input(std::string* refusal) {
    zw::ChartInput in;
    const BirthPanelControls& p = kZiweiPanelControls;
    LunarDate lunar;
    if (!zw::chart_moment_of(read_birth_texts(p), in.moment, lunar)) {
        if (refusal) *refusal = lunar_refusal(lunar);
        return std::nullopt;
    }
    in.detail = ui::is_checked("单选框3")   ? zw::ChartDetail::full
                : ui::is_checked("单选框4") ? zw::ChartDetail::common
                : ui::is_checked("单选框5") ? zw::ChartDetail::simple
                                            : zw::ChartDetail::minimal;
    in.sex = ui::is_checked(p.female) ? Sex::female : Sex::male;
    in.mode = zw::ChartMode::all_brightness;
    in.split_zi_hour = ui::is_checked("选择框7");
    in.tianshang_by_yinyang = ui::is_checked("选择框8");
    return in;
}

// 排盘: a fresh chart with no view. The view is cleared only by a cast that
// succeeds, so a refused date leaves the chart on screen as it was.
void on_cast_clicked() {
    guarded([] { return cast_into_globals(zw::ViewState{}, false); });
}

bool recast_chart() {
    return guarded([] { return cast_into_globals(ziwei_globals().view, true); });
}

bool recast_chart_with_view(const zw::ViewState& view) {
    return guarded([&] { return cast_into_globals(view, true); });
}

void on_solar_checked() {
    guarded([] {
        show_solar_calendar(kZiweiPanelControls);
        return true;
    });
}

void on_lunar_checked() {
    guarded([] {
        show_lunar_calendar(kZiweiPanelControls);
        return true;
    });
}

}  // namespace qv
