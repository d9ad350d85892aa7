// The four-pillars page alone: the cast writes its report into the rich-text
// box, and the calendar boxes follow their handlers.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "bazi/core/pillar_report.h"
#include "platform/core/settings.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/rich_text_box.h"
#include "tests/support/bazi_page_host.h"
#include "tests/support/panel_input.h"
#include "tests/support/report_view.h"

namespace qv::test {
namespace {

class BaziPage : public ::testing::Test {
protected:
    void set_birth(const char* y, const char* m, const char* d, const char* h, const char* mi) {
        test::type_birth_date(kBaziPanelControls, y, m, d, h, mi);
    }
    void press_cast() { ui::control<QPushButton>("按钮1")->click(); }
    ui::RichTextBox* box() { return ui::control<ui::RichTextBox>("超级编辑框"); }
    std::string text() { return box()->plain_text(); }
    // Colour of the first character of the first occurrence of t; none
    // when t is not shown.
    std::optional<Colour> colour_of(const std::string& t) {
        const int at = box()->toPlainText().indexOf(ui::qs(t));
        EXPECT_GE(at, 0) << t;
        return at < 0 ? std::nullopt : box()->format_at(at).colour;
    }

    BaziPageHost app;
    MessageLog& messages = app.log;
};

TEST_F(BaziPage, CalendarBoxesFollowTheirHandlers) {
    auto* solar = ui::control<QCheckBox>("选择框1");
    auto* lunar = ui::control<QCheckBox>("选择框2");
    auto* leap = ui::control<QCheckBox>("选择框3");

    lunar->click();
    EXPECT_FALSE(solar->isChecked());
    EXPECT_TRUE(lunar->isChecked());
    EXPECT_TRUE(leap->isEnabled());
    EXPECT_FALSE(leap->isChecked()) << "the leap box keeps its check";

    leap->click();
    lunar->click();  // a click on the checked box keeps it checked
    EXPECT_TRUE(lunar->isChecked());
    EXPECT_TRUE(leap->isChecked());

    solar->click();
    EXPECT_TRUE(solar->isChecked());
    EXPECT_FALSE(lunar->isChecked());
    EXPECT_FALSE(leap->isChecked());
    EXPECT_FALSE(leap->isEnabled());

    solar->click();
    EXPECT_TRUE(solar->isChecked());
}

TEST_F(BaziPage, OutOfRangeYearGivesTheNoticeAndOneLine) {
    for (const char* year : {"2049", "2050", "1901"}) {
        SCOPED_TRACE(year);
        set_birth(year, "1", "15", "10", "0");
        press_cast();
        const std::string t = text();
        EXPECT_EQ(t.rfind(messaging_contact() + "\n本派网址：" + site_address(), 0), 0u) << t;
        EXPECT_NE(t.find("1901年2月19日至2048年12月31日"), std::string::npos) << t;
        EXPECT_EQ(t.find("乾造"), std::string::npos);
        EXPECT_EQ(colour_of("本派网址"), palette::black);
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(BaziPage, ReportReadBackFromTheBoxCarriesItsColours) {
    set_birth("1994", "12", "6", "23", "30");
    ui::set_checked("选择框9", false);
    press_cast();
    const std::string t = text();
    EXPECT_NE(t.find(" 乾造       甲戌    乙亥    丁卯    庚子\n"), std::string::npos) << t;
    EXPECT_NE(t.find("            印伤    枭官      枭    才杀\n"), std::string::npos);
    EXPECT_EQ(colour_of("农历日期"), palette::black);
    EXPECT_EQ(colour_of("乾造"), palette::dark_red);
    EXPECT_EQ(colour_of("四支干藏"), palette::black);
    EXPECT_EQ(colour_of("当令节气"), palette::black);
    EXPECT_EQ(colour_of("当日节气"), palette::dark_red);
    EXPECT_EQ(colour_of("命主从"), palette::dark_red);
    EXPECT_EQ(colour_of("起始年"), palette::dark_red);
    EXPECT_EQ(colour_of("结束年"), palette::black);

    press_cast();
    EXPECT_EQ(text(), t) << "pressing twice gives the same report";
}

TEST_F(BaziPage, NeitherSexCheckedCastsAFemaleChartAndChecks女命) {
    set_birth("1994", "12", "6", "23", "30");
    ui::set_checked("单选框男", false);
    ui::set_checked("单选框女", false);
    press_cast();
    EXPECT_NE(text().find(" 坤造       "), std::string::npos);
    EXPECT_TRUE(ui::is_checked("单选框女"));
    EXPECT_FALSE(ui::is_checked("单选框男"));
}

TEST_F(BaziPage, LunarInputIsConvertedAndShownAsGregorian) {
    ui::control<QCheckBox>("选择框2")->click();
    set_birth("1994", "11", "4", "23", "30");  // lunar: 1994-12-06 in the Gregorian calendar
    press_cast();
    EXPECT_NE(text().find("公历日期   1994年  12月    6日   23时   30分   \n"), std::string::npos) << text();
    EXPECT_NE(text().find(" 乾造       甲戌    乙亥    丁卯    庚子\n"), std::string::npos);
}

// Texts that are a birth moment give a report or, outside the calendar, the
// range line, without a message; texts that are none are refused with their
// reason, and the report of the last cast stays on screen.
TEST_F(BaziPage, JunkInTheBoxesIsRefusedAndTheReportStays) {
    struct Case {
        const char* name;
        const char* year;
        const char* month;
        const char* day;
        const char* hour;
        const char* minute;
        const char* refusal;  // nullptr: a report or the range line
        bool in_range;
    };
    const std::vector<Case> cases = {
        {"letters everywhere", "abc", "x", "y", "z", "w", "年份应为数字", false},
        {"a year longer than any integer", "99999999999999999999", "6", "1", "1", "0", nullptr, false},
        {"a negative year", "-2000", "6", "1", "1", "0", nullptr, false},
        {"day, hour and minute past their ends", "2000", "2", "31", "99", "99", "2000年2月没有31日", false},
        {"an hour past its end", "2000", "2", "3", "24", "30", "小时应在0到23之间", false},
        {"an empty minute", "2000", "2", "3", "10", "", "分钟不能为空", false},
        {"full-width digits", "２０００", "６", "１", "１２", "０", nullptr, true},
    };
    set_birth("1994", "12", "6", "23", "30");
    press_cast();
    const std::string last_report = text();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.messages.clear();
        set_birth(c.year, c.month, c.day, c.hour, c.minute);
        press_cast();
        if (c.refusal) {
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].text, c.refusal);
            EXPECT_EQ(text(), last_report);
            EXPECT_EQ(ui::text_of("组合框13"), c.minute) << "the texts stay as typed";
            continue;
        }
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(text().find("乾造") != std::string::npos, c.in_range) << text();
        EXPECT_EQ(text().find("1901年2月19日至2048年12月31日") == std::string::npos, c.in_range) << text();
        set_birth("1994", "12", "6", "23", "30");
        press_cast();
    }
}

// The box holds the report exactly as the core builds it: every run's text in
// order (CR LF being the box's line end) and, from each run's first character
// on, its font, size and colour.
TEST_F(BaziPage, TheBoxHoldsEveryRunWithItsFormat) {
    struct Case {
        const char* name;
        const char* y;
        const char* m;
        const char* d;
        const char* h;
        const char* mi;
        bool male;
        bool split_zi;
    };
    const std::vector<Case> cases = {
        {"late Zi hour, male", "1994", "12", "6", "23", "30", true, true},
        {"a term day, female", "2000", "2", "4", "20", "41", false, false},
        {"the last day of the range", "2048", "12", "31", "23", "59", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_birth(c.y, c.m, c.d, c.h, c.mi);
        ui::set_checked("单选框男", c.male);
        ui::set_checked("单选框女", !c.male);
        ui::set_checked("选择框9", c.split_zi);
        press_cast();

        BaziBirthInput in;
        in.year = c.y, in.month = c.m, in.day = c.d, in.hour = c.h, in.minute = c.mi;
        in.sex = c.male ? Sex::male : Sex::female;
        in.split_zi = c.split_zi;
        const BaziReport report =
            build_pillar_report(in, service_calendar(), ReportNotice{messaging_contact(), site_address()});
        ASSERT_TRUE(report.facts.in_range());

        const QString shown = box()->toPlainText();
        int at = 0;
        for (const TextRun& r : report.runs) {
            QString piece = ui::qs(r.text);
            piece.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            ASSERT_EQ(shown.mid(at, piece.size()), piece) << "run at " << at << ": " << r.text;
            if (!piece.isEmpty() && piece[0] != QChar('\n')) {
                const CharFormat f = box()->format_at(at);
                EXPECT_EQ(f.colour, r.format.colour) << r.text;
                EXPECT_EQ(f.size_pt, 9) << r.text;
                EXPECT_EQ(ui::qs(f.font), ui::font_family_for("宋体")) << r.text;
            }
            at += static_cast<int>(piece.size());
        }
        EXPECT_EQ(at, shown.size()) << "nothing follows the last run";
    }
    EXPECT_TRUE(messages.messages.empty());
}

// The report opens at its top, where the pillars are, also when the box
// was scrolled down in the last one.
TEST_F(BaziPage, TheReportOpensAtItsTop) {
    app.widget->show();
    set_birth("1984", "6", "15", "0", "30");
    press_cast();
    expect_report_from_top("first cast");
    box()->verticalScrollBar()->setValue(box()->verticalScrollBar()->maximum());
    set_birth("1990", "3", "5", "8", "7");
    press_cast();
    expect_report_from_top("second cast");
}

}  // namespace
}  // namespace qv::test
