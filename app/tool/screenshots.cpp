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
#include <cstdio>
#include <string>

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

void click_cell(ui::GridControl* grid, int row, int col) {
    const QPoint at = grid->cell_rect(row, col).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &release);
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
            if (grid->back_colour(r, c) == 0xFFFF && !(r == grid->cursor_row() && c == grid->cursor_column())) {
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
    options.notify = [](const Message& m) { std::fprintf(stderr, "message: %s\n", m.text.c_str()); };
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
