#include "app/ui/birth_panels.h"

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/ui/layout.h"
#include "bazi/ui/bazi_page.h"
#include "platform/ui/birth_panel.h"
#include "solartime/ui/solartime_panel.h"

namespace qv {
namespace {

// Combo boxes are editable drop-downs: the edit text is the value and the
// items only help to pick. Their layout height includes the open list.
QComboBox* combo(QWidget* parent, const char* name, int x, int y, int w, int first, int last, const char* text) {
    auto* c = make<QComboBox>(parent, name, x, y, w, 20);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);  // what is typed stays as typed, never completed to an item
    c->setMaxVisibleItems(12);
    for (int i = first; i <= last; ++i) c->addItem(QString::number(i));
    c->setEditText(QString::fromUtf8(text));
    return c;
}

// The items and design text of the five date combos (year, month, day, hour,
// minute), one description for both birth panels so that they offer the same.
struct DateComboItems {
    int first, last;
    const char* text;
};
constexpr std::array<DateComboItems, 5> kDateComboItems{{
    {1901, 2050, "2000"}, {1, 12, "1"}, {1, 31, "1"}, {0, 23, "0"}, {0, 59, "0"},
}};

// Date combo `part` (0 year .. 4 minute) of a panel at its place in the layout.
QComboBox* date_combo(QWidget* parent, const BirthPanelControls& panel, int part, int x, int y) {
    const DateComboItems& items = kDateComboItems[static_cast<std::size_t>(part)];
    return combo(parent, panel.date[static_cast<std::size_t>(part)], x, y, 64, items.first, items.last, items.text);
}

QLabel* label(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h) {
    auto* l = make<QLabel>(parent, name, x, y, w, h);
    l->setText(QString::fromUtf8(caption));
    return l;
}

template <class B>
B* button(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h) {
    auto* b = make<B>(parent, name, x, y, w, h);
    b->setText(QString::fromUtf8(caption));
    return b;
}

// Partners exclude each other when the user clicks; a write through the
// control layer leaves the partner as it was.
QRadioButton* radio(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h) {
    return button<QRadioButton>(parent, name, caption, x, y, w, h);
}

template <class Sig>
void on_click(QAbstractButton* b, Sig handler) {
    QObject::connect(b, &QAbstractButton::clicked, b, [handler] { handler(); });
}

}  // namespace

BaziPanel build_bazi_birth_panel(QWidget* page) {
    BaziPanel p;
    auto* g = make<QGroupBox>(page, "分组框4", 684, page_y(23), 136, 413);
    label(g, "年名", "年", 5, 19, 52, 18);
    p.date[0] = date_combo(g, kBaziPanelControls, 0, 63, 19);
    label(g, "月名", "月", 6, 50, 52, 18);
    p.date[1] = date_combo(g, kBaziPanelControls, 1, 63, 49);
    label(g, "日名", "日", 6, 80, 52, 18);
    p.date[2] = date_combo(g, kBaziPanelControls, 2, 64, 80);
    label(g, "时名", "时", 6, 110, 52, 18);
    p.date[3] = date_combo(g, kBaziPanelControls, 3, 64, 110);
    label(g, "分名", "分", 7, 139, 52, 18);
    p.date[4] = date_combo(g, kBaziPanelControls, 4, 64, 139);
    label(g, "标签4", "输入城市校准真太阳时", 8, 168, 123, 18);
    auto* city = make<QLineEdit>(g, "编辑框3", 9, 193, 66, 24);
    auto* calibrate = button<QPushButton>(g, "按钮6", "校准", 81, 192, 48, 24);
    label(g, "标签5", "", 8, 224, 120, 16);
    p.name = make<QLineEdit>(g, "编辑框4", 8, 249, 72, 24);
    label(g, "标签14", "姓名", 92, 253, 32, 16);
    p.split_zi = button<QCheckBox>(g, "选择框9", "是否分早晚子时", 8, 279, 111, 24);
    p.male = radio(g, "单选框男", "男命", 8, 305, 44, 16);
    p.female = radio(g, "单选框女", "女命", 62, 305, 50, 16);
    p.solar = button<QCheckBox>(g, "选择框1", "公历", 8, 329, 48, 16);
    p.lunar = button<QCheckBox>(g, "选择框2", "农历", 62, 329, 48, 16);
    p.leap = button<QCheckBox>(g, "选择框3", "是否闰月", 8, 353, 80, 16);
    p.cast = button<QPushButton>(g, "按钮1", "排盘", 8, 377, 54, 24);
    p.save = button<QPushButton>(g, "按钮8", "保存", 73, 377, 54, 24);

    QObject::connect(city, &QLineEdit::textChanged, city, [] { on_bazi_city_changed(); });
    on_click(calibrate, on_bazi_calibrate_clicked);
    return p;
}

ZiweiPanel build_zw_birth_panel(QWidget* page) {
    ZiweiPanel p;
    auto* g = make<QGroupBox>(page, "分组框1", 766, page_y(23), 136, 601);
    label(g, "年名1", "年", 5, 19, 52, 18);
    p.date[0] = date_combo(g, kZiweiPanelControls, 0, 63, 19);
    label(g, "月名1", "月", 6, 50, 52, 18);
    p.date[1] = date_combo(g, kZiweiPanelControls, 1, 63, 50);
    label(g, "日名1", "日", 6, 80, 52, 18);
    p.date[2] = date_combo(g, kZiweiPanelControls, 2, 64, 79);
    label(g, "时名1", "时", 6, 110, 52, 18);
    p.date[3] = date_combo(g, kZiweiPanelControls, 3, 64, 110);
    label(g, "分名1", "分", 6, 138, 52, 18);
    p.date[4] = date_combo(g, kZiweiPanelControls, 4, 64, 137);
    label(g, "标签2", "输入城市校准真太阳时", 7, 162, 123, 18);
    p.city = make<QLineEdit>(g, "编辑框2", 8, 187, 66, 24);
    p.calibrate = button<QPushButton>(g, "按钮2", "校准", 80, 186, 48, 24);
    label(g, "标签3", "", 10, 217, 120, 16);
    p.name = make<QLineEdit>(g, "编辑框5", 8, 235, 72, 24);
    label(g, "标签16", "姓名", 92, 239, 32, 16);
    // Laid out 12 pixels high, which cuts the CJK face's strokes; 16 about
    // the same middle line.
    p.male = radio(g, "单选框1", "男命", 12, 266, 52, 16);
    p.male->setChecked(true);
    p.female = radio(g, "单选框2", "女命", 73, 266, 55, 16);
    p.solar = button<QCheckBox>(g, "选择框4", "公历", 12, 282, 48, 24);
    p.solar->setChecked(true);
    p.lunar = button<QCheckBox>(g, "选择框5", "农历", 75, 283, 48, 24);
    p.leap = button<QCheckBox>(g, "选择框6", "是否闰月", 11, 304, 101, 24);
    p.split_zi_hour = button<QCheckBox>(g, "选择框7", "是否分早晚子时", 11, 325, 111, 24);
    p.tianshang_by_yinyang = button<QCheckBox>(g, "选择框8", "天伤天使分阴阳", 11, 348, 111, 24);
    label(g, "标签1", "输入年龄或流年，回车", 9, 369, 120, 24);
    p.flow_entry = make<QLineEdit>(g, "编辑框1", 10, 395, 64, 24);
    p.flow_prev = button<QPushButton>(g, "按钮4", "←", 77, 395, 24, 24);
    p.flow_next = button<QPushButton>(g, "按钮5", "→", 107, 395, 24, 24);
    auto* detail = make<QGroupBox>(g, "分组框2", 8, 427, 120, 128);
    detail->setTitle(QStringLiteral("命盘详细度"));
    // The detail levels are one choice: these four radios are exclusive.
    p.detail[0] = button<QRadioButton>(detail, "单选框3", "完整盘(90颗星) ", 8, 24, 104, 16);
    p.detail[1] = button<QRadioButton>(detail, "单选框4", "常见盘(66颗星) ", 8, 48, 104, 16);
    p.detail[2] = button<QRadioButton>(detail, "单选框5", "简盘(35颗星) ", 8, 72, 96, 16);
    p.detail[3] = button<QRadioButton>(detail, "单选框6", "极简盘(30颗星) ", 8, 96, 104, 16);
    p.detail[0]->setChecked(true);
    p.cast = button<QPushButton>(g, "确定", "排盘", 8, 565, 54, 20);
    p.save = button<QPushButton>(g, "按钮9", "保存", 72, 565, 54, 20);
    return p;
}

}  // namespace qv
