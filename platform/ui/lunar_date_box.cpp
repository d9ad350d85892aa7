#include "platform/ui/lunar_date_box.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include <cmath>

#include "platform/core/calendar.h"
#include "platform/ui/controls.h"

namespace qv::ui {
namespace {
QDate qdate(const CivilDate& d) { return QDate(d.year, d.month, d.day); }
const QDate kFirst = qdate(kCalendarFirstDay);
const QDate kLast = qdate(kCalendarLastDay);
}  // namespace

LunarDateBox::LunarDateBox(QWidget* parent) : QWidget(parent) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    edit_ = new QDateEdit(this);
    edit_->setCalendarPopup(true);
    // The pop-up month reads like the page's own month grid: Chinese names,
    // Sunday in the first column.
    edit_->setLocale(QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China));
    edit_->calendarWidget()->setFirstDayOfWeek(Qt::Sunday);
    edit_->calendarWidget()->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    edit_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit_->setDateRange(kFirst, kLast);
    lunar_label_ = new QLabel(this);
    lay->addWidget(edit_);
    lay->addWidget(lunar_label_, 1);
    connect(edit_, &QDateEdit::dateChanged, this, [this](QDate) {
        show_lunar();
        if (!writing_) post_changed();
    });
    show_lunar();
}

DateTime LunarDateBox::date() const {
    QDate d = edit_->date();
    return join(d.year(), d.month(), d.day(), 23, 59, 59);
}

bool LunarDateBox::set_date(int year, int month, int day) {
    QDate d(year, month, day);
    if (!d.isValid() || d < kFirst || d > kLast) return false;
    writing_ = true;
    edit_->setDate(d);
    writing_ = false;
    show_lunar();
    post_changed();
    return true;
}

bool LunarDateBox::set_date(DateTime d) {
    // The time of day is dropped; values no date can have are refused.
    if (!std::isfinite(d.value) || d.value < kMinDateTime || d.value >= kMaxDateTime + 1.0) return false;
    const DateParts p = split(d);
    return set_date(p.year, p.month, p.day);
}

LunarDate LunarDateBox::lunar() const {
    // The box takes only days inside the calendar's range.
    return solar_to_lunar(date()).value_or(LunarDate{});
}

std::string LunarDateBox::month_name() const {
    LunarDate l = lunar();
    return lunar_month_name(l.month, l.leap);
}

std::string LunarDateBox::day_name() const { return lunar_day_name(lunar().day); }

void LunarDateBox::show_lunar() {
    if (solar_to_lunar(date()))
        lunar_label_->setText(qs("农历" + month_name() + day_name()));
    else
        lunar_label_->clear();
}

void LunarDateBox::post_changed() {
    QTimer::singleShot(0, this, [this] { emit date_changed(); });
}

}  // namespace qv::ui
