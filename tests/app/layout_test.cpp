// The window as laid out: every control of both birth panels and of the
// pages' own furniture by name, kind, caption or items, design state,
// geometry and whether its event is bound; then, for the events whose
// handlers can be told apart cheaply, which handler a user action reaches.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "platform/ui/layout.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/rich_text_box.h"
#include "tests/support/app_window.h"
#include "ziwei/ui/ziwei_page.h"
#include "tests/support/message_capture.h"

namespace qv {
namespace {

using test::AppWindow;

// Each value names the widget class that is_kind demands of a row's control.
enum class Kind { label, combo, edit, button, check, radio, group, list, rich, tool };
// none leaves the checked state unexamined; on and off are compared with ui::is_checked.
enum class State { none, on, off };
// Only the difference between none and the other values is tested, through unbind. click and
// changed record which signal unbind looks at: clicked for buttons, textChanged for edits.
enum class Event { none, click, changed };

// One designed control, found by its name and compared field by field with the live widget.
struct ControlRow {
    const char* name;
    Kind kind;
    const char* caption;  // caption, or a combo's design text; nullptr: not checked
    int x, y, w, h;       // h < 0: not checked (a combo's height includes its open list)
    State state;
    // Inclusive run of the integer item texts. For example, 1901, 2050 requires 150 items reading
    // "1901" up to "2050".
    int first_item, last_item;  // a combo's item run; 0, 0 for none
    Event event;
    // When true, y is passed through page_y before comparing. x is always compared as written.
    bool on_page = false;  // geometry in the tab control's coordinates
};

// Maps each Kind to one widget class: qobject_cast yields null on a class mismatch, which converts
// to false. The list and rich kinds are the platform's own ListView and RichTextBox, and tool is a
// plain QToolButton.
bool is_kind(QWidget* w, Kind k) {
    switch (k) {
        case Kind::label: return qobject_cast<QLabel*>(w);
        case Kind::combo: return qobject_cast<QComboBox*>(w);
        case Kind::edit: return qobject_cast<QLineEdit*>(w);
        case Kind::button: return qobject_cast<QPushButton*>(w);
        case Kind::check: return qobject_cast<QCheckBox*>(w);
        case Kind::radio: return qobject_cast<QRadioButton*>(w);
        case Kind::group: return qobject_cast<QGroupBox*>(w);
        case Kind::list: return qobject_cast<ui::ListView*>(w);
        case Kind::rich: return qobject_cast<ui::RichTextBox*>(w);
        case Kind::tool: return qobject_cast<QToolButton*>(w);
    }
    // Reached only when k holds a value outside the enumerators.
    return false;
}

// Whether anything listens to the control's event. Breaking every connection
// is the public way to ask, so this is the last look a test takes at it.
bool unbind(QWidget* w) {
    // Every button kind (push, check, radio, tool) is a QAbstractButton, so only its clicked
    // signal is asked about. QObject::disconnect with a null receiver and method returns true only
    // if at least one connection was broken.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
    if (auto* l = qobject_cast<QLineEdit*>(w)) return QObject::disconnect(l, &QLineEdit::textChanged, nullptr, nullptr);
    // Kinds other than buttons and line edits have no event that this test inspects.
    return false;
}

// Fills first_item and last_item in rows that are not combos. Those fields are read only when the
// widget is a QComboBox.
constexpr int kNone = 0;
// Qt geometry is relative to the parent widget. A group box's rows are therefore followed by its
// children measured inside it, and 分组框2's four radios are measured inside that nested group.
// Picture boxes are checked as QLabel.
const ControlRow kRows[] = {
    // Four-pillars birth panel.
    {"分组框4", Kind::group, nullptr, 684, 23, 136, 413, State::none, kNone, kNone, Event::none, true},
    {"年名", Kind::label, "年", 5, 19, 52, 18, State::none, kNone, kNone, Event::none},
    {"组合框9", Kind::combo, "2000", 63, 19, 64, -1, State::none, 1901, 2050, Event::none},
    {"月名", Kind::label, "月", 6, 50, 52, 18, State::none, kNone, kNone, Event::none},
    {"组合框10", Kind::combo, "1", 63, 49, 64, -1, State::none, 1, 12, Event::none},
    {"日名", Kind::label, "日", 6, 80, 52, 18, State::none, kNone, kNone, Event::none},
    {"组合框11", Kind::combo, "1", 64, 80, 64, -1, State::none, 1, 31, Event::none},
    {"时名", Kind::label, "时", 6, 110, 52, 18, State::none, kNone, kNone, Event::none},
    {"组合框12", Kind::combo, "0", 64, 110, 64, -1, State::none, 0, 23, Event::none},
    {"分名", Kind::label, "分", 7, 139, 52, 18, State::none, kNone, kNone, Event::none},
    {"组合框13", Kind::combo, "0", 64, 139, 64, -1, State::none, 0, 59, Event::none},
    {"标签4", Kind::label, "输入城市校准真太阳时", 8, 168, 123, 18, State::none, kNone, kNone, Event::none},
    {"编辑框3", Kind::edit, "", 9, 193, 66, 24, State::none, kNone, kNone, Event::changed},
    {"按钮6", Kind::button, "校准", 81, 192, 48, 24, State::none, kNone, kNone, Event::click},
    {"标签5", Kind::label, "", 8, 224, 120, 16, State::none, kNone, kNone, Event::none},
    {"编辑框4", Kind::edit, "", 8, 249, 72, 24, State::none, kNone, kNone, Event::none},
    {"标签14", Kind::label, "姓名", 92, 253, 32, 16, State::none, kNone, kNone, Event::none},
    {"选择框9", Kind::check, "是否分早晚子时", 8, 279, 111, 24, State::off, kNone, kNone, Event::none},
    {"单选框男", Kind::radio, "男命", 8, 305, 44, 16, State::off, kNone, kNone, Event::none},
    {"单选框女", Kind::radio, "女命", 62, 305, 50, 16, State::off, kNone, kNone, Event::none},
    {"选择框1", Kind::check, "公历", 8, 329, 48, 16, State::off, kNone, kNone, Event::click},
    {"选择框2", Kind::check, "农历", 62, 329, 48, 16, State::off, kNone, kNone, Event::click},
    {"选择框3", Kind::check, "是否闰月", 8, 353, 80, 16, State::off, kNone, kNone, Event::none},
    {"按钮1", Kind::button, "排盘", 8, 377, 54, 24, State::none, kNone, kNone, Event::click},
    {"按钮8", Kind::button, "保存", 73, 377, 54, 24, State::none, kNone, kNone, Event::click},
    // Zi Wei birth panel.
    {"分组框1", Kind::group, nullptr, 766, 23, 136, 601, State::none, kNone, kNone, Event::none, true},
    {"年名1", Kind::label, "年", 5, 19, 52, 18, State::none, kNone, kNone, Event::none},
    {"组合框14", Kind::combo, "2000", 63, 19, 64, -1, State::none, 1901, 2050, Event::none},
    {"月名1", Kind::label, "月", 6, 50, 52, 18, State::none, kNone, kNone, Event::none},
    {"组合框15", Kind::combo, "1", 63, 50, 64, -1, State::none, 1, 12, Event::none},
    {"日名1", Kind::label, "日", 6, 80, 52, 18, State::none, kNone, kNone, Event::none},
    {"组合框16", Kind::combo, "1", 64, 79, 64, -1, State::none, 1, 31, Event::none},
    {"时名1", Kind::label, "时", 6, 110, 52, 18, State::none, kNone, kNone, Event::none},
    {"组合框17", Kind::combo, "0", 64, 110, 64, -1, State::none, 0, 23, Event::none},
    {"分名1", Kind::label, "分", 6, 138, 52, 18, State::none, kNone, kNone, Event::none},
    {"组合框18", Kind::combo, "0", 64, 137, 64, -1, State::none, 0, 59, Event::none},
    {"标签2", Kind::label, "输入城市校准真太阳时", 7, 162, 123, 18, State::none, kNone, kNone, Event::none},
    {"编辑框2", Kind::edit, "", 8, 187, 66, 24, State::none, kNone, kNone, Event::changed},
    {"按钮2", Kind::button, "校准", 80, 186, 48, 24, State::none, kNone, kNone, Event::click},
    {"标签3", Kind::label, "", 10, 217, 120, 16, State::none, kNone, kNone, Event::none},
    {"编辑框5", Kind::edit, "", 8, 235, 72, 24, State::none, kNone, kNone, Event::none},
    {"标签16", Kind::label, "姓名", 92, 239, 32, 16, State::none, kNone, kNone, Event::none},
    // 16 pixels high about the laid-out middle line (268, 12 high cut the CJK strokes).
    {"单选框1", Kind::radio, "男命", 12, 266, 52, 16, State::on, kNone, kNone, Event::none},
    {"单选框2", Kind::radio, "女命", 73, 266, 55, 16, State::off, kNone, kNone, Event::none},
    {"选择框4", Kind::check, "公历", 12, 282, 48, 24, State::on, kNone, kNone, Event::click},
    {"选择框5", Kind::check, "农历", 75, 283, 48, 24, State::off, kNone, kNone, Event::click},
    {"选择框6", Kind::check, "是否闰月", 11, 304, 101, 24, State::off, kNone, kNone, Event::none},
    {"选择框7", Kind::check, "是否分早晚子时", 11, 325, 111, 24, State::off, kNone, kNone, Event::none},
    {"选择框8", Kind::check, "天伤天使分阴阳", 11, 348, 111, 24, State::off, kNone, kNone, Event::none},
    {"标签1", Kind::label, "输入年龄或流年，回车", 9, 369, 120, 24, State::none, kNone, kNone, Event::none},
    {"编辑框1", Kind::edit, "", 10, 395, 64, 24, State::none, kNone, kNone, Event::none},  // a key handler, below
    {"按钮4", Kind::button, "←", 77, 395, 24, 24, State::none, kNone, kNone, Event::click},
    {"按钮5", Kind::button, "→", 107, 395, 24, 24, State::none, kNone, kNone, Event::click},
    {"分组框2", Kind::group, nullptr, 8, 427, 120, 128, State::none, kNone, kNone, Event::none},
    {"单选框3", Kind::radio, "完整盘(90颗星) ", 8, 24, 104, 16, State::on, kNone, kNone, Event::none},
    {"单选框4", Kind::radio, "常见盘(66颗星) ", 8, 48, 104, 16, State::off, kNone, kNone, Event::none},
    {"单选框5", Kind::radio, "简盘(35颗星) ", 8, 72, 96, 16, State::off, kNone, kNone, Event::none},
    {"单选框6", Kind::radio, "极简盘(30颗星) ", 8, 96, 104, 16, State::off, kNone, kNone, Event::none},
    {"确定", Kind::button, "排盘", 8, 565, 54, 20, State::none, kNone, kNone, Event::click},
    {"按钮9", Kind::button, "保存", 72, 565, 54, 20, State::none, kNone, kNone, Event::click},
    // The pages' own furniture.
    {"超级列表框1", Kind::list, nullptr, 1, 27, 120, 594, State::none, kNone, kNone, Event::none, true},
    {"超级编辑框", Kind::rich, nullptr, 123, 30, 552, 594, State::none, kNone, kNone, Event::none, true},
    // The captions over the pictures, sized to show their text whole: one
    // line across the wider picture, two lines over the narrower one.
    {"标签15", Kind::label, "欢迎关注Qorvel微信订阅号", 677, 446, 154, 26, State::none, kNone, kNone, Event::none, true},
    {"图片框3", Kind::label, nullptr, 677, 476, 154, 154, State::none, kNone, kNone, Event::none, true},
    {"超级列表框2", Kind::list, nullptr, 1, 27, 120, 594, State::none, kNone, kNone, Event::none, true},
    {"超级编辑框1", Kind::rich, nullptr, 197, 175, 321, 297, State::none, kNone, kNone, Event::none, true},
    {"标签13", Kind::label, "欢迎关注Qorvel微信订阅号", 13, 457, 92, 38, State::none, kNone, kNone, Event::none, true},
    {"图片框1", Kind::label, nullptr, -2, 501, 115, 115, State::none, kNone, kNone, Event::none, true},
    {"后退超级按钮", Kind::tool, "", 8, 29, 25, 25, State::none, kNone, kNone, Event::click, true},
    {"前进超级按钮", Kind::tool, "", 40, 29, 25, 25, State::none, kNone, kNone, Event::click, true},
    {"编辑框6", Kind::edit, nullptr, 80, 28, 728, 24, State::none, kNone, kNone, Event::none, true},
    {"跳转超级按钮", Kind::button, "跳转", 821, 26, 72, 24, State::none, kNone, kNone, Event::click, true},
};

// The created event is skipped so that the combos keep their design text and the boxes their
// design state. The created event would reset them to the clock and to the defaults.
TEST(Layout, EveryControlAsDesigned) {
    AppWindow app(/*run_created_event=*/false);
    for (const ControlRow& r : kRows) {
        // Ties every failing expectation in the loop to the row's control name.
        SCOPED_TRACE(r.name);
        QWidget* w = ui::find_control(r.name);
        // On a kind mismatch, the live class name is printed.
        EXPECT_TRUE(is_kind(w, r.kind)) << w->metaObject()->className();
        const QRect g = w->geometry();
        EXPECT_EQ(g.x(), r.x);
        EXPECT_EQ(g.y(), r.on_page ? page_y(r.y) : r.y);
        EXPECT_EQ(g.width(), r.w);
        // Combo rows carry -1 because their height includes the open list.
        if (r.h >= 0) {
            EXPECT_EQ(g.height(), r.h);
        }
        // A group box shows its caption as its title. Every other kind goes through ui::text_of,
        // so for combos this is the design text, for example "2000".
        if (r.caption) {
            if (auto* gb = qobject_cast<QGroupBox*>(w)) {
                EXPECT_EQ(ui::ss(gb->title()), r.caption);
            } else {
                EXPECT_EQ(ui::text_of(r.name), r.caption);
            }
        }
        if (r.state != State::none) {
            EXPECT_EQ(ui::is_checked(r.name), r.state == State::on);
        }
        // The item count must equal last_item - first_item + 1: 2050 - 1901 + 1 = 150 for years,
        // 59 - 0 + 1 = 60 for minutes. ASSERT ends the whole test at the first mismatch, so no
        // later row is checked.
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            EXPECT_TRUE(c->isEditable());
            ASSERT_EQ(c->count(), r.last_item - r.first_item + 1);
            for (int i = 0; i < c->count(); ++i) ASSERT_EQ(c->itemText(i).toInt(), r.first_item + i) << i;
        }
        // An Event::none row on a button must have nothing bound, for example the leap-month box
        // 选择框3. Any bound row must have at least one connection.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(unbind(w), r.event != Event::none);
        }
    }
    // 分组框2's row leaves caption null, so its title is checked here instead.
    EXPECT_EQ(ui::ss(ui::control<QGroupBox>("分组框2")->title()), "命盘详细度");
    // The detail radios stand in their own group, apart from the sex radios.
    EXPECT_EQ(ui::find_control("单选框3")->parentWidget(), ui::find_control("分组框2"));
    // Both panels' sex radios sit directly in their birth panel's group box, not in the detail
    // group.
    EXPECT_EQ(ui::find_control("单选框1")->parentWidget(), ui::find_control("分组框1"));
    EXPECT_EQ(ui::find_control("单选框男")->parentWidget(), ui::find_control("分组框4"));
    // The pictures ship with the program: both promotion boxes show one, the
    // two browser buttons a 23 x 23 one each.
    for (const char* n : {"图片框1", "图片框3"}) EXPECT_FALSE(ui::control<QLabel>(n)->pixmap().isNull()) << n;
    // The back and forward tool buttons each carry an icon drawn at 23 x 23.
    for (const char* n : {"后退超级按钮", "前进超级按钮"}) {
        auto* b = ui::control<QToolButton>(n);
        EXPECT_FALSE(b->icon().isNull()) << n;
        EXPECT_EQ(b->iconSize(), QSize(23, 23)) << n;
    }
}

// Checks the case lists' columns and bound events, the case menu, and which page or group each
// control is parented to.
TEST(Layout, CaseListsMenuAndPageParents) {
    AppWindow app(/*run_created_event=*/false);
    // Widths as laid out; negative: at least that, widened to the column's
    // fixed texts (the birth date, and 闰月 at 20 pixels), which the font cuts.
    struct Column { const char* title; int bazi_width; int zw_width; };
    // The sixth column's title differs between the two lists, so it is left null here and checked
    // by name below.
    const Column columns[] = {{"姓名", 60, 60}, {"出生日期", -90, -90}, {"性别", 40, 50},
                              {"公农历", 40, 50}, {"闰月", 40, -20}, {nullptr, 10, 10}};
    // A negative laid_out demands a strictly greater width. For example, -90 needs at least 91
    // pixels, and -20 at least 21.
    auto expect_width = [](int width, int laid_out, int column) {
        if (laid_out < 0) {
            EXPECT_GT(width, -laid_out) << column;
        } else {
            EXPECT_EQ(width, laid_out) << column;
        }
    };
    auto* bazi = ui::control<ui::ListView>("超级列表框1");
    auto* zw = ui::control<ui::ListView>("超级列表框2");
    // Both lists must have exactly six columns before the loop indexes columns 0..5.
    ASSERT_EQ(bazi->columnCount(), 6);
    ASSERT_EQ(zw->columnCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const Column& c = columns[i];
        if (c.title) {
            EXPECT_EQ(ui::ss(bazi->headerItem()->text(i)), c.title);
            EXPECT_EQ(ui::ss(zw->headerItem()->text(i)), c.title);
        }
        expect_width(bazi->columnWidth(i), c.bazi_width, i);
        expect_width(zw->columnWidth(i), c.zw_width, i);
    }
    EXPECT_EQ(ui::ss(bazi->headerItem()->text(5)), "记录号");
    EXPECT_EQ(ui::ss(zw->headerItem()->text(5)), "记录");
    for (auto* l : {bazi, zw}) {
        // Each disconnect returns true only if something was connected, so these confirm that
        // activation and right-click are bound. The lists are not used afterwards.
        EXPECT_TRUE(QObject::disconnect(l, &ui::ListView::activated, nullptr, nullptr));
        EXPECT_TRUE(QObject::disconnect(l, &ui::ListView::right_clicked, nullptr, nullptr));
    }
    // The menu is looked up by object name among the window's children. It must hold the one 删除
    // action, and that action's trigger must be bound.
    auto* menu = app.window->findChild<QMenu*>(QStringLiteral("案例菜单"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(ui::ss(menu->actions()[0]->text()), "删除");
    EXPECT_TRUE(QObject::disconnect(menu->actions()[0], &QAction::triggered, nullptr, nullptr));

    // Each control stands on its own page.
    auto* tabs = ui::control<QTabWidget>("高级选择夹1");
    // The tab control fills the window from its origin, while the window itself stands at 50, 50
    // on the screen.
    EXPECT_EQ(tabs->geometry(), QRect(0, 0, 904, 712));
    EXPECT_EQ(app.window->geometry().topLeft(), QPoint(50, 50));
    // The indices follow the tab order: 0 four pillars, 1 Zi Wei, 2 almanac, 3 web. Controls
    // missing from kRows, such as 分组框5 and 农历日期框1, are checked here only for their parent.
    const std::pair<const char*, int> homes[] = {
        {"分组框4", 0}, {"超级列表框1", 0}, {"超级编辑框", 0}, {"图片框3", 0},
        {"分组框1", 1}, {"超级列表框2", 1}, {"分组框5", 1}, {"超级编辑框1", 1},
        {"农历日期框1", 2}, {"图片框1", 2}, {"编辑框6", 3}, {"跳转超级按钮", 3},
    };
    for (const auto& [name, page] : homes)
        EXPECT_EQ(ui::find_control(name)->parentWidget(), tabs->widget(page)) << name;

    // The almanac page's captions that the window layout names.
    const std::pair<const char*, const char*> almanac_captions[] = {
        {"按钮3", "< 上月"}, {"按钮7", "下月 >"}, {"标签7", "十二建星"}, {"标签12", "九星吉日"}, {"标签6", "吉日筛选"}};
    for (const auto& [name, caption] : almanac_captions) EXPECT_EQ(ui::text_of(name), caption) << name;
    // The almanac tables and its two group boxes sit directly on page 2.
    for (const char* name : {"高级表格", "高级表格1", "高级表格2", "分组框3", "分组框6", "超级编辑框14", "按钮3", "按钮7", "标签7"})
        EXPECT_EQ(ui::find_control(name)->parentWidget(), tabs->widget(2)) << name;
    // The labels 标签8 to 标签11 sit inside 分组框3. 标签12, the two check boxes and 组合框1 sit inside 分组框6.
    for (const char* name : {"标签8", "标签9", "标签10", "标签11"})
        EXPECT_EQ(ui::find_control(name)->parentWidget(), ui::find_control("分组框3")) << name;
    for (const char* name : {"标签12", "选择框10", "选择框11", "组合框1"})
        EXPECT_EQ(ui::find_control(name)->parentWidget(), ui::find_control("分组框6")) << name;
}

// Names of one panel's 公历, 农历 and 是否闰月 boxes.
struct CalendarBoxes { const char* solar; const char* lunar; const char* leap; };
constexpr CalendarBoxes kBazi{"选择框1", "选择框2", "选择框3"};
constexpr CalendarBoxes kZw{"选择框4", "选择框5", "选择框6"};

// Puts the panel into the lunar state by writing to the boxes, which raises no click. A later 公历
// click then has visible work to undo.
void to_lunar(const CalendarBoxes& p) {
    ui::set_checked(p.solar, false);
    ui::set_checked(p.lunar, true);
    ui::set_enabled(p.leap, true);
}

// With solar true, 公历 must be checked, 农历 unchecked and the leap box disabled; with solar false,
// each of the three is reversed.
void expect_calendar(const CalendarBoxes& p, bool solar) {
    EXPECT_EQ(ui::is_checked(p.solar), solar) << p.solar;
    EXPECT_EQ(ui::is_checked(p.lunar), !solar) << p.lunar;
    EXPECT_EQ(ui::find_control(p.leap)->isEnabled(), !solar) << p.leap;
}

// A user action on a control reaches the handler of that control: each row
// acts and then checks what only the right handler (on the right panel)
// leaves behind.
TEST(Layout, UserActionsReachTheirOwnHandlers) {
    // act performs the user's action, and check inspects what only the intended handler leaves
    // behind.
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<void()> check;
    };
    // The helpers capture control names, not widgets, because each case builds a fresh window at
    // run time.
    auto click = [](const char* n) { return [n] { ui::control<QAbstractButton>(n)->click(); }; };
    // setText emits textChanged, the signal the city edits have bound.
    auto type = [](const char* n, const char* t) { return [n, t] { ui::control<QLineEdit>(n)->setText(QString::fromUtf8(t)); }; };
    const Case cases[] = {
        {"公历 on the four-pillars panel", [click] { to_lunar(kBazi); click("选择框1")(); },
         [] {
             // The other panel must still show its start-up state, 公历 on, proving the click did
             // not reach its handler.
             expect_calendar(kBazi, true);
             expect_calendar(kZw, true);
         }},
        {"农历 on the four-pillars panel", click("选择框2"),
         [] {
             expect_calendar(kBazi, false);
             expect_calendar(kZw, true);
         }},
        {"公历 on the Zi Wei panel", [click] { to_lunar(kZw); click("选择框4")(); },
         [] {
             expect_calendar(kZw, true);
             expect_calendar(kBazi, true);
         }},
        {"农历 on the Zi Wei panel", click("选择框5"),
         [] {
             expect_calendar(kZw, false);
             expect_calendar(kBazi, true);
         }},
        {"city typed on the four-pillars panel", type("编辑框3", "某城"),
         [] {
             // Any non-empty text in the panel's own label shows that its handler ran; the city
             // text itself is not examined.
             EXPECT_FALSE(ui::text_of("标签5").empty());
             EXPECT_TRUE(ui::text_of("标签3").empty());
         }},
        {"city typed on the Zi Wei panel", type("编辑框2", "某城"),
         [] {
             EXPECT_FALSE(ui::text_of("标签3").empty());
             EXPECT_TRUE(ui::text_of("标签5").empty());
         }},
        {"校准 on the four-pillars panel", click("按钮6"),
         [] {
             // With no city typed, 校准 puts this text in its own panel's label only.
             EXPECT_EQ(ui::text_of("标签5"), "未输入出生城市");
             EXPECT_TRUE(ui::text_of("标签3").empty());
         }},
        {"校准 on the Zi Wei panel", click("按钮2"),
         [] {
             EXPECT_EQ(ui::text_of("标签3"), "未输入出生城市");
             EXPECT_TRUE(ui::text_of("标签5").empty());
         }},
        {"排盘 on the four-pillars panel", click("按钮1"),
         [] { EXPECT_FALSE(ui::text_of("超级编辑框").empty()); }},
        {"排盘 on the Zi Wei panel", click("确定"),
         [] { EXPECT_TRUE(test::main_window().ziwei()->has_chart()); }},
        {"← steps the flow entry back", [] { ui::set_text("编辑框1", "2000"); ui::control<QAbstractButton>("按钮4")->click(); },
         [] { EXPECT_EQ(ui::text_of("编辑框1"), "1999"); }},
        {"→ steps the flow entry on", [] { ui::set_text("编辑框1", "2000"); ui::control<QAbstractButton>("按钮5")->click(); },
         [] { EXPECT_EQ(ui::text_of("编辑框1"), "2001"); }},
    };
    // Each case builds a new window and a new message capture, so no state from an earlier case
    // reaches the next. The capture takes any message a handler shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppWindow app;
        test::MessageCapture capture;
        c.act();
        c.check();
    }
}

// The window has run its created event, but nothing has been cast. Enter with "2020" therefore
// yields exactly the one message 请先排盘.
TEST(Layout, EnterInTheFlowEntryReachesItsKeyHandler) {
    AppWindow app;
    test::MessageCapture capture;
    auto* entry = ui::control<QLineEdit>("编辑框1");
    entry->setText(QStringLiteral("2020"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(entry, &press);
    EXPECT_EQ(capture.texts(), std::vector<std::string>{"请先排盘"});
    // Other keys reach the box as typing and ask for nothing.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(entry, &other);
    EXPECT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(ui::text_of("编辑框1"), "20205");
}

}  // namespace
}  // namespace qv
