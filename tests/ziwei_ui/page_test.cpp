// The page on its own: it reaches its controls through its members, and what
// other parts of the program serve leaves it as signals.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <string>

#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "tests/support/ziwei_page_host.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

template <class W>
W* child(test::ZiweiPageHost& app, const char* name) {
    W* w = app.widget->findChild<W*>(QString::fromUtf8(name));
    if (!w) ADD_FAILURE() << "no control " << name;
    return w;
}

// With no widget to look controls up in, a lookup by name fails; the
// page casts, shows a palace and steps through flow years all the same.
TEST(ZiweiPage, WorksWithNoWindowToLookControlsUpIn) {
    test::ZiweiPageHost app;
    ui::set_lookup_root(nullptr);
    const char* date[5][2] = {{"组合框14", "1984"}, {"组合框15", "6"}, {"组合框16", "15"}, {"组合框17", "0"}, {"组合框18", "30"}};
    for (const auto& d : date) child<QComboBox>(app, d[0])->setEditText(QString::fromUtf8(d[1]));
    auto& messages = app.messages_from_here();

    child<QAbstractButton>(app, "确定")->click();
    ASSERT_TRUE(app.page.has_chart());
    EXPECT_EQ(app.page.chart().solar.year, 1984);
    app.page.press_palace(5);
    EXPECT_EQ(app.page.view().selected_palace, branch_at(5));
    child<QLineEdit>(app, "编辑框1")->setText(QStringLiteral("2024"));
    app.page.flow_key(Qt::Key_Return);
    EXPECT_EQ(app.page.view().flow_year_palace, Branch::from_index(4));  // 2024 甲辰
    child<QAbstractButton>(app, "按钮5")->click();
    EXPECT_EQ(child<QLineEdit>(app, "编辑框1")->text(), QStringLiteral("2025"));
    EXPECT_EQ(app.page.view().flow_year_palace, Branch::from_index(5));  // 2025 乙巳
    child<QAbstractButton>(app, "选择框5")->click();
    EXPECT_TRUE(child<QAbstractButton>(app, "选择框6")->isEnabled());
    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
}

// 保存, 校准 and a city typed each raise their own request and no other.
TEST(ZiweiPage, PanelRequestsLeaveThePageAsSignals) {
    struct Case {
        const char* name;
        std::function<void(test::ZiweiPageHost&)> act;
        int save, calibrate, city;
    };
    const Case cases[] = {
        {"保存", [](auto& app) { child<QAbstractButton>(app, "按钮9")->click(); }, 1, 0, 0},
        {"校准", [](auto& app) { child<QAbstractButton>(app, "按钮2")->click(); }, 0, 1, 0},
        {"city typed", [](auto& app) { child<QLineEdit>(app, "编辑框2")->setText(QStringLiteral("北京")); }, 0, 0, 1},
        {"排盘", [](auto& app) { child<QAbstractButton>(app, "确定")->click(); }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        test::ZiweiPageHost app;
        int save = 0, calibrate = 0, city = 0;
        QObject::connect(&app.page, &ZiweiPage::save_requested, [&] { ++save; });
        // The city and 校准 are the calibrations' to serve, straight from the panel.
        QObject::connect(app.page.panel(), &BirthPanel::calibrateRequested, [&] { ++calibrate; });
        QObject::connect(app.page.panel(), &BirthPanel::cityEdited, [&] { ++city; });
        c.act(app);
        EXPECT_EQ(save, c.save) << c.name;
        EXPECT_EQ(calibrate, c.calibrate) << c.name;
        EXPECT_EQ(city, c.city) << c.name;
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A case handed to the page shows in its panel and is cast, as the same case
// typed in and cast with 排盘; a leap month stays only on a lunar case.
TEST(ZiweiPage, ATakenCaseShowsInThePanelAndIsCastAsTyped) {
    struct Case {
        const char* label;
        BirthTexts birth;
        Sex sex;
    };
    const Case cases[] = {
        {"solar, male", {"1984", "6", "15", "0", "30", true, true}, Sex::male},
        {"lunar leap, female", {"1990", "5", "10", "12", "30", false, true}, Sex::female},
        {"lunar, female", {"2000", "12", "28", "23", "59", false, false}, Sex::female},
    };
    for (const Case& c : cases) {
        test::ZiweiPageHost app;
        ui::set_lookup_root(nullptr);
        auto& messages = app.messages_from_here();
        app.page.cast_case(c.birth, c.sex, "案例");
        ASSERT_TRUE(app.page.has_chart()) << c.label;
        const std::optional<std::string> taken = app.page.chart_text();
        const BirthInput panel = app.page.panel()->input();
        const BirthTexts& shown = panel.birth;
        EXPECT_EQ(shown.year + shown.month + shown.day + shown.hour + shown.minute,
                  c.birth.year + c.birth.month + c.birth.day + c.birth.hour + c.birth.minute)
            << c.label;
        EXPECT_EQ(shown.solar, c.birth.solar) << c.label;
        EXPECT_EQ(shown.leap, !c.birth.solar && c.birth.leap) << c.label;
        EXPECT_EQ(child<QAbstractButton>(app, "选择框6")->isEnabled(), !c.birth.solar) << c.label;
        EXPECT_EQ(panel.sex, c.sex) << c.label;
        EXPECT_EQ(panel.name, "案例") << c.label;

        child<QAbstractButton>(app, "确定")->click();
        EXPECT_EQ(app.page.chart_text(), taken) << c.label;
        EXPECT_TRUE(messages.texts().empty()) << c.label;
    }
}

}  // namespace
}  // namespace qv
