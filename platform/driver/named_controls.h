#pragma once
// Driving the window from outside, as a user would: tests, benchmarks and
// the screenshot tool reach controls by their layout names (the Qt object
// names) under a root widget they choose. The program itself never does:
// its pages hold their controls.
#include <QWidget>
#include <array>
#include <stdexcept>
#include <string>

#include "platform/ui/birth_panel.h"
#include "platform/ui/controls.h"

namespace qv {

// The names of a birth panel's controls and of its page's case list.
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
};

inline constexpr BirthPanelControls kBaziPanelControls{
    {"组合框9", "组合框10", "组合框11", "组合框12", "组合框13"},
    "单选框男", "单选框女", "选择框1", "选择框2", "选择框3", "编辑框4", "编辑框3", "标签5", "超级列表框1"};

inline constexpr BirthPanelControls kZiweiPanelControls{
    {"组合框14", "组合框15", "组合框16", "组合框17", "组合框18"},
    "单选框1", "单选框2", "选择框4", "选择框5", "选择框6", "编辑框5", "编辑框2", "标签3", "超级列表框2"};

namespace ui {

// The widget whose children the lookups search (a whole window, or a page
// built alone); nullptr: none, and every lookup fails.
void set_lookup_root(QWidget* root);
QWidget* lookup_root();

// The control of that layout name; throws std::logic_error when none exists.
QWidget* find_control(const char* name);
template <class T>
T* control(const char* name) {
    T* w = qobject_cast<T*>(find_control(name));
    if (!w) throw std::logic_error(std::string("control of another kind: ") + name);
    return w;
}
// The first control whose "tag" property, read as a number, equals n.
QWidget* find_unit_by_tag(int n);

// Combo boxes (edit text or chosen item), edit boxes, labels, check boxes
// and radio buttons. Writes raise no click event.
std::string text_of(const char* name);
void set_text(const char* name, const std::string& text);
bool is_checked(const char* name);
void set_checked(const char* name, bool on);
void set_enabled(const char* name, bool on);

}  // namespace ui
}  // namespace qv
