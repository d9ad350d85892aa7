// The city calibrations on a birth panel of their own, with a database and a
// message sink the test gives: what each outcome writes in the panel and
// what it says, through the sink given and nowhere else.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <string>
#include <vector>

#include "app/ui/birth_panels.h"
#include "platform/ui/birth_panel.h"
#include "solartime/ui/solartime_panel.h"
#include "tests/solartime/temp_city_db.h"
#include "tests/support/message_capture.h"

namespace qv {
namespace {

TEST(CityCalibrationsAlone, EachOutcomeIsSaidThroughTheSinkGiven) {
    test::TempCityDb db;
    const std::string good = db.write({{"北京", 116.4}});
    struct Case {
        const char* what;
        std::string database;
        const char* city;
        const char* status;
        std::vector<Message> said;
        const char* hour;  // the panel's hour after 校准
    };
    const Case cases[] = {
        {"known city", good, "北京", "时间已校准为真太阳时", {}, "11"},
        {"unknown city", good, "南京", "出生城市无数据或错误",
         {{"您输入的城市未录入数据库或名称有误,请重新输入城市名或输入距离出生地较近的其他城市名称", "出生地城市有误"}},
         "12"},
        {"no database", db.path("absent.db"), "北京", "数据库出错", {{"城市数据库打开失败，时间未校准", "信息："}}, "12"},
    };
    for (const Case& c : cases) {
        QWidget page;
        BirthPanel* panel = build_bazi_birth_panel(&page);
        BirthInput in = panel->input();
        in.birth = BirthTexts{"2024", "4", "14", "12", "0", true, false};
        panel->setInput(in);
        test::MessageLog said;
        test::MessageCapture program_road;
        CityCalibrations cities(CityDatabase(c.database), said.sink(), nullptr);

        page.findChild<QLineEdit*>(QStringLiteral("编辑框3"))->setText(QString::fromUtf8(c.city));
        cities.check_city(*panel);
        EXPECT_TRUE(said.messages.empty()) << c.what << ": typing a city says nothing";
        cities.calibrate(*panel);

        EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("标签5"))->text().toStdString(), c.status) << c.what;
        EXPECT_EQ(panel->input().birth.hour, c.hour) << c.what;
        ASSERT_EQ(said.messages.size(), c.said.size()) << c.what;
        for (std::size_t i = 0; i < c.said.size(); ++i) {
            EXPECT_EQ(said.messages[i].text, c.said[i].text) << c.what;
            EXPECT_EQ(said.messages[i].caption, c.said[i].caption) << c.what;
        }
        EXPECT_TRUE(program_road.messages.empty()) << c.what;
    }
}

}  // namespace
}  // namespace qv
