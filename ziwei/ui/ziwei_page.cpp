#include "ziwei/ui/ziwei_page.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "platform/ui/birth_panel.h"

#include "platform/core/calendar.h"
#include "platform/ui/controls.h"
#include "platform/ui/transparent_label.h"
#include "ziwei/core/birth_reading.h"
#include "ziwei/core/cast.h"
#include "ziwei/core/chart_text.h"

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

}  // namespace

std::string out_of_range_message() {
    return "出生日期超出可排盘的范围（公历1901年2月19日至2048年12月31日），请重新输入";
}

ZiweiPage::ZiweiPage(QWidget* page, MessageSink notify) : QObject(page), notify_(std::move(notify)), page_(page) {}

void ZiweiPage::tell(const std::string& text) const { notify_(Message{text, kDefaultCaption}); }

void ZiweiPage::take_panel(BirthPanel* panel, const ZiweiPanelExtras& extras) {
    panel_ = panel;
    extras_ = extras;
    connect(panel, &BirthPanel::castRequested, this, &ZiweiPage::cast);
    connect(extras.flow_prev, &QAbstractButton::clicked, this, [this] { step_flow(-1); });
    connect(extras.flow_next, &QAbstractButton::clicked, this, [this] { step_flow(1); });
    extras.flow_entry->installEventFilter(this);
    connect(panel, &BirthPanel::saveRequested, this, &ZiweiPage::saveRequested);
    connect(panel, &BirthPanel::calibrateRequested, this, &ZiweiPage::calibrateRequested);
    connect(panel, &BirthPanel::cityEdited, this, &ZiweiPage::cityEdited);
}

bool ZiweiPage::eventFilter(QObject* watched, QEvent* e) {
    // The key goes on to the entry after the page has seen it.
    if (watched == extras_.flow_entry && e->type() == QEvent::KeyPress) flow_key(static_cast<QKeyEvent*>(e)->key());
    return QObject::eventFilter(watched, e);
}

void ZiweiPage::cast_case(const BirthTexts& birth, bool male, const std::string& name) {
    panel_->setCase(birth, male, name);
    cast();
}

std::optional<zw::ChartInput> ZiweiPage::read_input(std::string* refusal) const {
    const BirthInput typed = panel_->input();
    zw::ChartInput in;
    LunarDate lunar;
    if (!zw::chart_moment_of(typed.birth, in.moment, lunar)) {
        if (refusal) *refusal = lunar_refusal(lunar);
        return std::nullopt;
    }
    in.detail = extras_.detail[0]->isChecked()   ? zw::ChartDetail::full
                : extras_.detail[1]->isChecked() ? zw::ChartDetail::common
                : extras_.detail[2]->isChecked() ? zw::ChartDetail::simple
                                                 : zw::ChartDetail::minimal;
    in.sex = typed.female ? Sex::female : Sex::male;
    in.mode = zw::ChartMode::all_brightness;
    in.split_zi_hour = typed.split_zi;
    in.tianshang_by_yinyang = typed.tianshang_by_yinyang;
    return in;
}

void ZiweiPage::take_chart(zw::Chart chart, std::string text, zw::ViewState view) {
    chart_ = std::move(chart);
    view_ = std::move(view);
    chart_text_ = std::move(text);
}

// The flow stars of each palace in its transparent label; on screen they
// fall into the room under the palace box's own lines.
void ZiweiPage::write_palace_labels() {
    for (int b = 0; b < 12; ++b) {
        const int position = b + 2;
        labels_[static_cast<std::size_t>(b)]->setText(ui::qs(zw::palace_label_text(chart_, branch_at(position))));
        place_label_lines(position);
    }
}

// The cast builds a new chart, so nothing changes unless it succeeds; then
// the new chart and view are taken over and drawn.
bool ZiweiPage::cast_with(const zw::ViewState& wanted, bool keep_text) {
    std::string refusal;
    const auto input = read_input(&refusal);
    if (!input) {
        tell(refusal);
        return false;
    }
    std::optional<zw::Chart> next = zw::cast_chart(*input, wanted);
    if (!next) {
        tell(out_of_range_message());
        return false;
    }
    chart_ = std::move(*next);
    view_ = wanted;
    // A recast for a view keeps the text of the chart as first cast, so it
    // need not be made again.
    render(keep_text ? nullptr : &chart_text_);
    write_palace_labels();
    return true;
}

void ZiweiPage::cast() {
    guarded([this] { return cast_with(zw::ViewState{}, false); });
}

bool ZiweiPage::recast() {
    return guarded([this] { return cast_with(view_, true); });
}

bool ZiweiPage::recast_with_view(const zw::ViewState& view) {
    return guarded([&] { return cast_with(view, true); });
}

void ZiweiPage::show_solar() { panel_->showSolar(); }

void ZiweiPage::show_lunar() { panel_->showLunar(); }

}  // namespace qv
