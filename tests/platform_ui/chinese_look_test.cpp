// The program's own look: Qt's texts in Chinese (the OK button of a message
// box says 确定), and the date box's pop-up month in Chinese with Sunday in
// its first column, as the almanac's month grid has it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTableView>
#include <QToolButton>

#include "platform/ui/controls.h"
#include "platform/ui/lunar_date_box.h"

namespace qv {
namespace {

TEST(ChineseLook, AMessageBoxSaysQueDing) {
    auto box = ui::make_message_box("请先排盘", "信息：", nullptr);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ui::ss(ok->text()), "确定");
    EXPECT_EQ(ui::ss(box->text()), "请先排盘");
    EXPECT_EQ(ui::ss(box->windowTitle()), "信息：");
    EXPECT_EQ(box->buttons().size(), 1);
}

TEST(ChineseLook, TheDatePopUpIsChineseAndStartsOnSunday) {
    ui::LunarDateBox box;
    ASSERT_TRUE(box.set_date(2027, 12, 2));
    auto* edit = box.findChild<QDateEdit*>();
    ASSERT_NE(edit, nullptr);
    QCalendarWidget* calendar = edit->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // What the pop-up shows: the month's name and, first in the weekday row,
    // Sunday's, both in Chinese.
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(ui::ss(month->text()), ui::ss(chinese.standaloneMonthName(12)));
    auto* grid = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(grid, nullptr);
    const QString first_head = grid->model()->data(grid->model()->index(0, 0)).toString();
    EXPECT_EQ(ui::ss(first_head), ui::ss(chinese.dayName(Qt::Sunday, QLocale::ShortFormat)));
    // December 2027 begins on a Wednesday: the first week row holds the 1st
    // in the fourth column.
    EXPECT_EQ(grid->model()->data(grid->model()->index(1, 3)).toInt(), 1);
}

}  // namespace
}  // namespace qv
