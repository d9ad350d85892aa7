/*
 * Drives the Zi Wei chart from the birth panel. read_input turns the panel into a ChartInput.
 * cast_with casts it and, only on success, replaces chart_, view_ and has_chart_ before drawing.
 * cast, recast and recast_with_view differ only in the view they pass: empty, current or given.
 * take_panel must run before any cast, since read_input goes through panel_ and extras_.
 */
#include "ziwei/ui/ziwei_page.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "platform/ui/birth_panel.h"

#include "platform/core/calendar.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/transparent_label.h"
#include "platform/core/birth_reading.h"
#include "ziwei/core/cast.h"
#include "ziwei/core/chart_text.h"

namespace qv {
std::string out_of_range_message() {
    return "出生日期超出可排盘的范围（公历" + calendar_range_text() + "），请重新输入";
}

// An unsplit 23:xx birth counts toward the next day, so the message names the day after
// kCalendarLastDay and points to the split-zi option.
std::string star_day_past_calendar_message() {
    const DateTime last = join(kCalendarLastDay);
    return to_text(last) + "23时以后出生，不分早晚子时便要按" + to_text(add_to_date(last, DateUnit::day, 1)) +
           "排盘，超出可排盘的范围（公历" + calendar_range_text() + "）；勾选是否分早晚子时可以排盘";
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
    connect(panel, &BirthPanel::saveRequested, this, &ZiweiPage::save_requested);
}

bool ZiweiPage::eventFilter(QObject* watched, QEvent* e) {
    // The key goes on to the entry after the page has seen it.
    if (watched == extras_.flow_entry && e->type() == QEvent::KeyPress) flow_key(static_cast<QKeyEvent*>(e)->key());
    // The event is never consumed, so the entry still receives every key after flow_key has seen
    // it.
    return QObject::eventFilter(watched, e);
}

void ZiweiPage::cast_case(const BirthTexts& birth, Sex sex, const std::string& name) {
    panel_->setCase(birth, sex, name);
    cast();
}

std::optional<zw::ChartInput> ZiweiPage::read_input(std::string* refusal) const {
    const BirthInput typed = panel_->input();
    const BirthReading reading = read_birth(typed.birth);
    if (const auto* refused = std::get_if<BirthRefusal>(&reading)) {
        if (refusal) *refusal = refused->message;
        return std::nullopt;
    }
    const TypedBirth& birth = std::get<TypedBirth>(reading);
    // A reading without a moment is a date beyond the calendar, and it gets the range message.
    if (!birth.moment) {
        if (refusal) *refusal = out_of_range_message();
        return std::nullopt;
    }
    zw::ChartInput in;
    in.moment = *birth.moment;
    // The first checked button wins, and minimal is the fallback even when no button is checked.
    in.detail = extras_.detail[0]->isChecked()   ? zw::ChartDetail::full
                : extras_.detail[1]->isChecked() ? zw::ChartDetail::common
                : extras_.detail[2]->isChecked() ? zw::ChartDetail::simple
                                                 : zw::ChartDetail::minimal;
    // Without a sex chosen the Zi Wei chart is read as a man's.
    in.sex = typed.sex.value_or(Sex::male);
    in.mode = zw::ChartMode::all_brightness;
    in.split_zi_hour = typed.split_zi;
    in.tianshang_by_yinyang = typed.tianshang_by_yinyang;
    return in;
}

// Sets state without drawing, so the caller renders. With cast false, has_chart stays false and
// palace presses and the flow entry still ask for 排盘.
void ZiweiPage::take_chart(zw::Chart chart, bool cast, zw::ViewState view) {
    chart_ = std::move(chart);
    view_ = std::move(view);
    has_chart_ = cast;
}

std::optional<std::string> ZiweiPage::chart_text() const {
    if (!has_chart_) return std::nullopt;
    return zw::plain_chart_text(chart_);
}

// The flow stars of each palace in its transparent label; on screen they
// fall into the room under the palace box's own lines.
void ZiweiPage::write_palace_labels() {
    // b runs 0..11 over 子..亥, and b + 2 maps back through branch_at to the same branch; for
    // example, b 0 gives position 2, which is 子.
    for (int b = 0; b < 12; ++b) {
        const int position = b + 2;
        labels_[static_cast<std::size_t>(b)]->setText(ui::qs(zw::palace_label_text(chart_, branch_at(position))));
        place_label_lines(position);
    }
}

// The cast builds a new chart, so nothing changes unless it succeeds; then
// the new chart and view are taken over and drawn.
bool ZiweiPage::cast_with(const zw::ViewState& wanted) {
    std::string refusal;
    const auto input = read_input(&refusal);
    if (!input) {
        tell(refusal);
        return false;
    }
    return cast_with(*input, wanted);
}

bool ZiweiPage::cast_with(const zw::ChartInput& input, const zw::ViewState& wanted) {
    // The old chart is untouched until next exists, which is what lets a refusal leave the screen
    // as it was.
    std::optional<zw::Chart> next = zw::cast_chart(input, wanted);
    if (!next) {
        // cast_refusal only chooses the message, and any other reason gets the range message.
        tell(zw::cast_refusal(input) == zw::CastRefusal::star_day_past_calendar ? star_day_past_calendar_message()
                                                                               : out_of_range_message());
        return false;
    }
    chart_ = std::move(*next);
    view_ = wanted;
    has_chart_ = true;
    // Labels are placed after render because their placement follows the box's drawn lines.
    render();
    write_palace_labels();
    return true;
}

void ZiweiPage::cast() {
    guarded([this] { return cast_with(zw::ViewState{}); });
}

bool ZiweiPage::recast() {
    // The chart is rebuilt from the panel's current fields with the view already shown.
    return guarded([this] { return cast_with(view_); });
}

bool ZiweiPage::recast_with_view(const zw::ViewState& view) {
    return guarded([&] { return cast_with(view); });
}

void ZiweiPage::show_solar() { panel_->showSolar(); }

void ZiweiPage::show_lunar() { panel_->showLunar(); }

}  // namespace qv
