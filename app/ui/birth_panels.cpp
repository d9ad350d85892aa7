#include "app/ui/birth_panels.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/layout.h"
#include "platform/ui/birth_panel.h"

namespace qv {
namespace {

BirthPanelLayout bazi_layout() {
    BirthPanelLayout l;
    l.group = {"分组框4", 684, page_y(23), 136, 413};
    l.date_captions = {{{"年名", 5, 19, 52, 18, "年"}, {"月名", 6, 50, 52, 18, "月"}, {"日名", 6, 80, 52, 18, "日"},
                        {"时名", 6, 110, 52, 18, "时"}, {"分名", 7, 139, 52, 18, "分"}}};
    l.dates = {{{"组合框9", 63, 19, 64, 20}, {"组合框10", 63, 49, 64, 20}, {"组合框11", 64, 80, 64, 20},
                {"组合框12", 64, 110, 64, 20}, {"组合框13", 64, 139, 64, 20}}};
    l.city_caption = {"标签4", 8, 168, 123, 18, "输入城市校准真太阳时"};
    l.city = {"编辑框3", 9, 193, 66, 24};
    l.calibrate = {"按钮6", 81, 192, 48, 24, "校准"};
    l.city_status = {"标签5", 8, 224, 120, 16, ""};
    l.name = {"编辑框4", 8, 249, 72, 24};
    l.name_caption = {"标签14", 92, 253, 32, 16, "姓名"};
    l.split_zi = {"选择框9", 8, 279, 111, 24, "是否分早晚子时"};
    l.male = {"单选框男", 8, 305, 44, 16, "男命"};
    l.female = {"单选框女", 62, 305, 50, 16, "女命"};
    l.solar = {"选择框1", 8, 329, 48, 16, "公历"};
    l.lunar = {"选择框2", 62, 329, 48, 16, "农历"};
    l.leap = {"选择框3", 8, 353, 80, 16, "是否闰月"};
    l.cast = {"按钮1", 8, 377, 54, 24, "排盘"};
    l.save = {"按钮8", 73, 377, 54, 24, "保存"};
    return l;
}

BirthPanelLayout ziwei_layout(ZiweiPanelExtras& extras) {
    BirthPanelLayout l;
    l.group = {"分组框1", 766, page_y(23), 136, 601};
    l.date_captions = {{{"年名1", 5, 19, 52, 18, "年"}, {"月名1", 6, 50, 52, 18, "月"}, {"日名1", 6, 80, 52, 18, "日"},
                        {"时名1", 6, 110, 52, 18, "时"}, {"分名1", 6, 138, 52, 18, "分"}}};
    l.dates = {{{"组合框14", 63, 19, 64, 20}, {"组合框15", 63, 50, 64, 20}, {"组合框16", 64, 79, 64, 20},
                {"组合框17", 64, 110, 64, 20}, {"组合框18", 64, 137, 64, 20}}};
    l.city_caption = {"标签2", 7, 162, 123, 18, "输入城市校准真太阳时"};
    l.city = {"编辑框2", 8, 187, 66, 24};
    l.calibrate = {"按钮2", 80, 186, 48, 24, "校准"};
    l.city_status = {"标签3", 10, 217, 120, 16, ""};
    l.name = {"编辑框5", 8, 235, 72, 24};
    l.name_caption = {"标签16", 92, 239, 32, 16, "姓名"};
    // Laid out 12 pixels high, which cuts the CJK face's strokes; 16 about
    // the same middle line.
    l.male = {"单选框1", 12, 266, 52, 16, "男命"};
    l.female = {"单选框2", 73, 266, 55, 16, "女命"};
    l.solar = {"选择框4", 12, 282, 48, 24, "公历"};
    l.lunar = {"选择框5", 75, 283, 48, 24, "农历"};
    l.leap = {"选择框6", 11, 304, 101, 24, "是否闰月"};
    l.split_zi = {"选择框7", 11, 325, 111, 24, "是否分早晚子时"};
    l.tianshang = LayoutPlace{"选择框8", 11, 348, 111, 24, "天伤天使分阴阳"};
    l.cast = {"确定", 8, 565, 54, 20, "排盘"};
    l.save = {"按钮9", 72, 565, 54, 20, "保存"};
    l.checked_at_design = true;
    l.page_controls = [&extras](QGroupBox* g) {
        auto* caption = make<QLabel>(g, "标签1", 9, 369, 120, 24);
        caption->setText(QStringLiteral("输入年龄或流年，回车"));
        extras.flow_entry = make<QLineEdit>(g, "编辑框1", 10, 395, 64, 24);
        extras.flow_prev = make_captioned<QPushButton>(g, {"按钮4", 77, 395, 24, 24, "←"});
        extras.flow_next = make_captioned<QPushButton>(g, {"按钮5", 107, 395, 24, 24, "→"});
        auto* detail = make<QGroupBox>(g, "分组框2", 8, 427, 120, 128);
        detail->setTitle(QStringLiteral("命盘详细度"));
        // The detail levels are one choice: these four radios are exclusive.
        extras.detail[0] = make_captioned<QRadioButton>(detail, {"单选框3", 8, 24, 104, 16, "完整盘(90颗星) "});
        extras.detail[1] = make_captioned<QRadioButton>(detail, {"单选框4", 8, 48, 104, 16, "常见盘(66颗星) "});
        extras.detail[2] = make_captioned<QRadioButton>(detail, {"单选框5", 8, 72, 96, 16, "简盘(35颗星) "});
        extras.detail[3] = make_captioned<QRadioButton>(detail, {"单选框6", 8, 96, 104, 16, "极简盘(30颗星) "});
        extras.detail[0]->setChecked(true);
    };
    return l;
}

}  // namespace

BirthPanel* build_bazi_birth_panel(QWidget* page) { return new BirthPanel(page, bazi_layout()); }

ZiweiBirthPanel build_zw_birth_panel(QWidget* page) {
    ZiweiBirthPanel p;
    p.panel = new BirthPanel(page, ziwei_layout(p.extras));
    return p;
}

}  // namespace qv
