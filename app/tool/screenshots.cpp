// Walks through the pages as a user would and saves what the screen shows,
// one PNG per step, so the look can be checked by eye. Run it under a real
// X server (xvfb-run -s "-screen 0 1280x1024x24" qorvel_screenshots DIR);
// on a platform without a screen it saves the window's own rendering.
//
// It works on the program's real case file: the one case it saves it
// deletes again before it ends.
#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "cases/ui/case_lists.h"
#include "platform/core/message.h"
#include "platform/ui/birth_panel.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/list_view.h"
#include "platform/ui/program_look.h"
#include "platform/ui/lunar_date_box.h"

namespace {

using namespace qv;

QString out_dir;
MainWindow* window = nullptr;
// The messages of the walk, printed as they come; the last one is shown in
// a message box for the pictures that ask for it.
std::vector<std::string> messages;

void settle(int ms = 300) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

void shot(const char* name) {
    settle();
    QPixmap p;
    if (QScreen* s = QGuiApplication::primaryScreen(); s && QGuiApplication::platformName() == QLatin1String("xcb"))
        p = s->grabWindow(0, 0, 0, 1000, 760);
    else
        p = window->grab();
    const QString path = out_dir + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".png");
    // Saved as plain 32-bit RGB: some viewers show palette PNGs with wrong colours.
    p.toImage().convertToFormat(QImage::Format_RGB32).save(path);
    std::printf("%s\n", path.toUtf8().constData());
}

// A control's own rendering, enlarged, to look at details.
void zoom(const char* name, QWidget* w, int factor = 3) {
    settle();
    const QPixmap p = w->grab();
    const QString path = out_dir + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".png");
    p.scaled(p.size() * factor, Qt::KeepAspectRatio, Qt::FastTransformation)
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .save(path);
    std::printf("%s\n", path.toUtf8().constData());
}

void click(const char* name) { ui::control<QAbstractButton>(name)->click(); }

// A picture of the window with the message the last step said, if it said
// one, in a box over it as the program shows it.
void shot_with_message(const char* name, std::size_t said_before) {
    if (messages.size() == said_before) {
        shot(name);
        return;
    }
    auto box = ui::make_message_box(messages.back(), "信息：", window);
    box->open();
    box->move(window->mapToGlobal(QPoint(300, 280)));
    shot(name);
    box->close();
}

void show_page(int index) { ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(index); }

void type_date(const BirthPanelControls& panel, const char* const values[5]) {
    for (int i = 0; i < 5; ++i) ui::set_text(panel.date[static_cast<std::size_t>(i)], values[i]);
}

void press_enter(QWidget* w) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &up);
}

// A press and release of a mouse button at a point of a widget, as the
// window system delivers them.
void mouse_click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, w->mapToGlobal(at), button, type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

void click_cell(ui::GridControl* grid, int row, int col) {
    mouse_click(grid->viewport(), grid->cell_rect(row, col).center());
}

void type_texts(const BirthPanelControls& panel, const std::array<const char*, 5>& values) {
    for (std::size_t i = 0; i < 5; ++i) ui::set_text(panel.date[i], values[i]);
}

// What the user types into the birth panels and the almanac's filters: a
// birth kept through a visit to another page, impossible dates on both birth
// pages, the filter boxes close up.
void walk_birth_input() {
    // 紫微 → 择日 → 紫微: the chart and the panel still show 1970.
    show_page(1);
    type_texts(kZiweiPanelControls, {"1970", "3", "3", "3", "3"});
    click("确定");
    show_page(2);
    settle();
    show_page(1);
    shot("9_ziwei_after_round_trip");

    // 2023年2月31日 on the four-pillars page, month 13 on the Zi Wei page.
    show_page(0);
    type_texts(kBaziPanelControls, {"2023", "2", "31", "10", "0"});
    std::size_t said = messages.size();
    click("按钮1");
    shot_with_message("10_bazi_impossible_date", said);
    show_page(1);
    type_texts(kZiweiPanelControls, {"2023", "13", "1", "10", "0"});
    said = messages.size();
    click("确定");
    shot_with_message("11_ziwei_impossible_month", said);

    // The filter boxes of the almanac page, off and on.
    show_page(2);
    settle();
    QWidget* filters = ui::find_control("分组框6");
    for (const char* box : {"选择框10", "选择框11"})
        if (ui::is_checked(box)) click(box);
    zoom("12z_filters_off", filters, 4);
    click("选择框10");
    click("选择框11");
    zoom("13z_filters_on", filters, 4);
}

// A right click on the browser (a press and release of the right button at
// its focus proxy, which is where the engine takes its input), then an
// address typed and entered, and the way back.
void walk_web() {
    QWidget* view = ui::find_control("超文本浏览框1");
    QWidget* input = view->focusProxy() ? view->focusProxy() : view;
    mouse_click(input, QPoint(300, 200), Qt::RightButton);
    settle(1000);
    shot("14_web_menu");
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();

    const QString page = out_dir + QStringLiteral("/page.html");
    QFile f(page);
    if (f.open(QIODevice::WriteOnly)) {
        f.write("<html><body><h1>\xe6\x9c\xac\xe5\x9c\xb0\xe9\xa1\xb5\xe9\x9d\xa2</h1></body></html>");
        f.close();
    }
    auto* address = ui::control<QLineEdit>("编辑框6");
    address->setFocus();
    address->setText(QUrl::fromLocalFile(page).toString());
    press_enter(address);
    settle(2000);
    shot("15_web_address_entered");
    click("后退超级按钮");
    settle(2000);
    shot("16_web_back");
    QFile::remove(page);
}

// The sex radios and the status line of the Zi Wei panel: 女命 clicked twice,
// then 校准 there and another birth carried in from the four-pillars page.
void walk_sex_and_status() {
    show_page(1);
    QWidget* female = ui::find_control("单选框2");
    mouse_click(female, female->rect().center());
    mouse_click(female, female->rect().center());
    shot("17_ziwei_female_clicked_twice");
    type_texts(kZiweiPanelControls, {"1984", "6", "15", "0", "30"});
    ui::set_text("编辑框2", "上海");
    click("按钮2");
    shot("18_ziwei_calibrated");
    show_page(0);
    type_texts(kBaziPanelControls, {"1990", "5", "6", "7", "8"});
    show_page(1);
    shot("19_ziwei_status_after_copy");
}

void walk() {
    const char* const birth[5] = {"1984", "6", "15", "0", "30"};

    // 八字: a report and a saved case in the list.
    show_page(0);
    type_date(kBaziPanelControls, birth);
    ui::set_text("编辑框4", "示例");
    click("按钮1");
    click("按钮8");
    shot("1_bazi");
    // The case list scrolled to its date column, as the user scrolls it.
    auto* cases = ui::control<ui::ListView>("超级列表框1");
    cases->horizontalScrollBar()->setValue(cases->columnWidth(0));
    zoom("1z_case_list", cases);
    cases->horizontalScrollBar()->setValue(0);

    // 紫微斗数: the chart, then the flow year 2024.
    show_page(1);
    type_date(kZiweiPanelControls, birth);
    click("确定");
    auto* flow = ui::control<QLineEdit>("编辑框1");
    flow->setText(QStringLiteral("2024"));
    flow->setFocus();
    press_enter(flow);
    shot("2_ziwei_flow");
    zoom("2z_ziwei_chart", ui::find_control("分组框5"), 2);

    // 全息择日: 2027-12-02 with both filters on, then another day clicked.
    show_page(2);
    ui::control<ui::LunarDateBox>("农历日期框1")->set_date(2027, 12, 2);
    settle();
    click("选择框10");
    click("选择框11");
    shot("3_almanac");
    zoom("3z_month_grid", ui::find_control("高级表格2"));
    auto* grid = ui::control<ui::GridControl>("高级表格2");
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < 7; ++c)
            if (grid->back_colour(r, c) == palette::yellow && !(r == grid->cursor_row() && c == grid->cursor_column())) {
                click_cell(grid, r, c);
                settle();
                shot("4_almanac_lucky_cursor");
                zoom("4z_month_grid", grid);
                r = 7;
                break;
            }

    // The date box's pop-up calendar.
    auto* edit = ui::control<ui::LunarDateBox>("农历日期框1")->findChild<QDateEdit*>();
    if (edit && edit->calendarWidget()) {
        QCalendarWidget* cal = edit->calendarWidget();
        QWidget* popup = cal->window();
        popup->move(window->mapToGlobal(QPoint(112, 70)));
        popup->show();
        shot("5_calendar_popup");
        popup->hide();
    }

    // A message box as the program shows one.
    auto box = ui::make_message_box("请先排盘", "信息：", window);
    box->open();
    box->move(window->mapToGlobal(QPoint(330, 280)));
    shot("6_message_box");
    box->close();

    // The web page: with no network the browser shows its error page.
    show_page(3);
    settle(6000);
    shot("7_web");
    walk_web();

    walk_birth_input();

    // Back on the 八字 page: the case saved above is deleted again.
    show_page(0);
    auto* list = ui::control<ui::ListView>("超级列表框1");
    for (int row = list->row_count() - 1; row >= 0; --row)
        if (list->item_text(row, 0) == "示例") {
            list->setCurrentItem(list->topLevelItem(row));
            window->caseLists()->delete_selected();
            break;
        }
    shot("8_bazi_after");

    walk_sex_and_status();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    prepare_program_environment();
    QApplication app(argc, argv);
    enter_program_directory();
    ui::install_program_look(app);
    out_dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out_dir);

    // Messages are printed, not shown: the walk must not stop on a modal box.
    WindowOptions options;
    options.notify = [](const Message& m) {
        std::fprintf(stderr, "message: %s\n", m.text.c_str());
        messages.push_back(m.text);
    };
    window = create_main_window(options);
    ui::set_lookup_root(window);
    window->start();
    window->show();
    settle(1000);
    walk();
    delete window;
    ui::set_lookup_root(nullptr);
    return 0;
}
