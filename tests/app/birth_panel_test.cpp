// Each birth panel alone, as the layout builds it: the typed input goes in
// and comes out through the controls of the layout's names, and the buttons
// and the city box raise the panel's requests.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "app/ui/birth_panels.h"
#include "platform/ui/birth_panel.h"
#include "platform/ui/controls.h"

namespace qv {
namespace {

struct PanelCase {
    const char* label;
    BirthPanel* (*build)(QWidget*);
    std::array<const char*, 5> dates;
    const char *male, *female, *solar, *lunar, *leap, *name, *split_zi, *tianshang, *city, *cast, *save, *calibrate;
};

const PanelCase kPanels[] = {
    {"four pillars", build_bazi_birth_panel, {"组合框9", "组合框10", "组合框11", "组合框12", "组合框13"}, "单选框男",
     "单选框女", "选择框1", "选择框2", "选择框3", "编辑框4", "选择框9", nullptr, "编辑框3", "按钮1", "按钮8", "按钮6"},
    {"zi wei", [](QWidget* page) { return build_zw_birth_panel(page).panel; },
     {"组合框14", "组合框15", "组合框16", "组合框17", "组合框18"}, "单选框1", "单选框2", "选择框4", "选择框5", "选择框6",
     "编辑框5", "选择框7", "选择框8", "编辑框2", "确定", "按钮9", "按钮2"},
};

template <class W>
W* child(QWidget& page, const char* name) {
    auto* w = page.findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

TEST(BirthPanel, TheInputGoesThroughTheControlsOfTheLayout) {
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.label);
        QWidget page;
        BirthPanel* panel = c.build(&page);

        BirthInput lunar;
        lunar.birth = {"1984", "10", "3", "23", "59", false, true};
        lunar.sex = Sex::female;
        lunar.name = "张三";
        lunar.split_zi = true;
        lunar.tianshang_by_yinyang = c.tianshang != nullptr;
        panel->setInput(lunar);

        const char* texts[5] = {"1984", "10", "3", "23", "59"};
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(ui::ss(child<QComboBox>(page, c.dates[i])->currentText()), texts[i]);
        EXPECT_FALSE(child<QRadioButton>(page, c.male)->isChecked());
        EXPECT_TRUE(child<QRadioButton>(page, c.female)->isChecked());
        EXPECT_FALSE(child<QCheckBox>(page, c.solar)->isChecked());
        EXPECT_TRUE(child<QCheckBox>(page, c.lunar)->isChecked());
        EXPECT_TRUE(child<QCheckBox>(page, c.leap)->isChecked());
        EXPECT_TRUE(child<QCheckBox>(page, c.leap)->isEnabled());
        EXPECT_EQ(ui::ss(child<QLineEdit>(page, c.name)->text()), "张三");
        EXPECT_TRUE(child<QCheckBox>(page, c.split_zi)->isChecked());
        if (c.tianshang) EXPECT_TRUE(child<QCheckBox>(page, c.tianshang)->isChecked());

        const BirthInput back = panel->input();
        EXPECT_EQ(back.birth.year, "1984");
        EXPECT_EQ(back.birth.minute, "59");
        EXPECT_FALSE(back.birth.solar);
        EXPECT_TRUE(back.birth.leap);
        EXPECT_EQ(back.sex, Sex::female);
        EXPECT_EQ(back.name, "张三");
        EXPECT_TRUE(back.split_zi);
        EXPECT_EQ(back.tianshang_by_yinyang, c.tianshang != nullptr);

        // A Gregorian date takes the leap mark off and out of reach.
        BirthInput solar = back;
        solar.birth.solar = true;
        panel->setInput(solar);
        EXPECT_TRUE(child<QCheckBox>(page, c.solar)->isChecked());
        EXPECT_FALSE(child<QCheckBox>(page, c.lunar)->isChecked());
        EXPECT_FALSE(child<QCheckBox>(page, c.leap)->isChecked());
        EXPECT_FALSE(child<QCheckBox>(page, c.leap)->isEnabled());

        // Neither sex chosen is a reading of its own, which each page
        // answers with its own default.
        BirthInput no_sex = solar;
        no_sex.sex.reset();
        panel->setInput(no_sex);
        EXPECT_FALSE(child<QRadioButton>(page, c.male)->isChecked());
        EXPECT_FALSE(child<QRadioButton>(page, c.female)->isChecked());
        EXPECT_FALSE(panel->input().sex.has_value());

        // The date texts alone go in as typed; the rest stays.
        panel->setDateTexts(BirthTexts{"abc", "13", "", "24", "60", false, true});
        const BirthInput dated = panel->input();
        EXPECT_EQ(dated.birth.year, "abc");
        EXPECT_EQ(dated.birth.day, "");
        EXPECT_EQ(dated.birth.minute, "60");
        EXPECT_TRUE(dated.birth.solar);
        EXPECT_FALSE(dated.birth.leap);
        EXPECT_EQ(dated.name, "张三");
    }
}

TEST(BirthPanel, ButtonsAndTheCityBoxRaiseTheirRequestsOnce) {
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.label);
        QWidget page;
        BirthPanel* panel = c.build(&page);
        int cast = 0, save = 0, calibrate = 0, city = 0;
        QObject::connect(panel, &BirthPanel::castRequested, [&] { ++cast; });
        QObject::connect(panel, &BirthPanel::saveRequested, [&] { ++save; });
        QObject::connect(panel, &BirthPanel::calibrateRequested, [&] { ++calibrate; });
        QObject::connect(panel, &BirthPanel::cityEdited, [&] { ++city; });

        child<QPushButton>(page, c.cast)->click();
        EXPECT_EQ(cast, 1);
        EXPECT_EQ(save + calibrate + city, 0);
        child<QPushButton>(page, c.save)->click();
        EXPECT_EQ(save, 1);
        child<QPushButton>(page, c.calibrate)->click();
        EXPECT_EQ(calibrate, 1);
        child<QLineEdit>(page, c.city)->setText(QStringLiteral("北京"));
        EXPECT_EQ(city, 1);
        EXPECT_EQ(cast, 1);
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The moment behind a corrected one is the typed moment only while the boxes
// show exactly the correction; any other write of the boxes (a copy from the
// other panel, a loaded case, the calendar boxes) makes what they show the
// typed moment again, even when the texts come back the same.
TEST(BirthPanel, TheTypedMomentBehindACalibrationLastsUntilTheBoxesChange) {
    const BirthTexts typed{"2001", "4", "15", "23", "30", true, false};
    const BirthTexts corrected{"2001", "4", "15", "23", "16", true, false};
    struct Change {
        const char* name;
        void (*change)(BirthPanel&, const BirthTexts&);
    };
    const Change changes[] = {
        {"a copy of the same texts", [](BirthPanel& p, const BirthTexts& t) { p.setDateTexts(t); }},
        {"a loaded case of the same moment", [](BirthPanel& p, const BirthTexts& t) { p.setCase(t, Sex::male, ""); }},
        {"农历 and back", [](BirthPanel& p, const BirthTexts&) {
             p.showLunar();
             p.showSolar();
         }},
    };
    for (const PanelCase& c : kPanels) {
        for (const Change& ch : changes) {
            SCOPED_TRACE(std::string(c.label) + ": " + ch.name);
            QWidget page;
            BirthPanel* panel = c.build(&page);
            panel->setDateTexts(typed);
            panel->showSolar();
            panel->showCalibrated(corrected, typed);
            EXPECT_EQ(panel->input().birth, corrected);
            EXPECT_EQ(panel->typedBirth(), typed);
            ch.change(*panel, corrected);
            EXPECT_EQ(panel->input().birth, corrected);
            EXPECT_EQ(panel->typedBirth(), corrected);
        }
    }
}

}  // namespace
}  // namespace qv
