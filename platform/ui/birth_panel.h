#pragma once
// The two birth panels by their control names, the titles of the pages they
// stand on, and what every page does alike to a panel. The four-pillars and
// Zi Wei panels are handled by the same code through these.
#include <array>

#include "platform/core/birth_texts.h"

namespace qv {

inline constexpr const char* kBaziPageTitle = "Qorvel八字";
inline constexpr const char* kZiweiPageTitle = "Qorvel紫微斗数";
inline constexpr const char* kAlmanacPageTitle = "Qorvel全息择日";
inline constexpr const char* kWebPageTitle = "Qorvel网站";

struct BirthPanelControls {
    std::array<const char*, 5> date;  // year, month, day, hour, minute combo boxes
    const char* male;                  // 男命
    const char* female;                // 女命
    const char* solar;                 // 公历
    const char* lunar;                 // 农历
    const char* leap;                  // 是否闰月
    const char* name;                  // case name
    const char* city;                  // birth city
    const char* city_status;           // city lookup status label
    const char* case_list;             // the page's case list
    const char* page_title;
};

inline constexpr BirthPanelControls kBaziPanelControls{
    {"组合框9", "组合框10", "组合框11", "组合框12", "组合框13"},
    "单选框男", "单选框女", "选择框1", "选择框2", "选择框3", "编辑框4", "编辑框3", "标签5", "超级列表框1",
    kBaziPageTitle};

inline constexpr BirthPanelControls kZiweiPanelControls{
    {"组合框14", "组合框15", "组合框16", "组合框17", "组合框18"},
    "单选框1", "单选框2", "选择框4", "选择框5", "选择框6", "编辑框5", "编辑框2", "标签3", "超级列表框2",
    kZiweiPageTitle};

// The panel's date and time texts as typed and its 公历 / 是否闰月 boxes.
BirthTexts read_birth_texts(const BirthPanelControls& panel);

// The calendar boxes as a click on 公历 leaves them: 公历 on, 农历 off, 是否闰月
// off and disabled.
void show_solar_calendar(const BirthPanelControls& panel);
// As a click on 农历 leaves them: 农历 on, 公历 off, 是否闰月 enabled and left
// as it was.
void show_lunar_calendar(const BirthPanelControls& panel);

}  // namespace qv
