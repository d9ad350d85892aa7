#pragma once
// The date box of the almanac page: shows a day together with its lunar date.
// Reading gives the shown day at 23:59:59. A write inside the calendar's range
// posts date_changed from the event loop after the writer returns, even when
// the day is the same; a write outside the range is ignored.
#include <QWidget>

#include "platform/core/calendar.h"
#include "platform/core/datetime.h"

class QDateEdit;
class QLabel;

namespace qv::ui {

class LunarDateBox : public QWidget {
    Q_OBJECT
public:
    explicit LunarDateBox(QWidget* parent = nullptr);
    DateTime date() const;
    // True when the write was taken (inside the range).
    bool set_date(DateTime d);
    bool set_date(int year, int month, int day);
    // The shown day's lunar date (all zero were the day ever outside the calendar).
    LunarDate lunar() const;
    int lunar_year() const { return lunar().year; }
    int lunar_month() const { return lunar().month; }  // a leap month has the number it repeats
    int lunar_day() const { return lunar().day; }
    std::string month_name() const;
    std::string day_name() const;

signals:
    void date_changed();

private:
    void show_lunar();
    void post_changed();
    QDateEdit* edit_ = nullptr;
    QLabel* lunar_label_ = nullptr;
    bool writing_ = false;
};

}  // namespace qv::ui
