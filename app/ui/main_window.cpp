#include "app/ui/main_window.h"

#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QThreadPool>
#include <QWidget>

#include "almanac/core/almanac_tables.h"
#include "almanac/ui/almanac_page.h"
#include "app/core/name_tables.h"
#include "app/ui/birth_panels.h"
#include "app/ui/layout.h"
#include "app/ui/web_page.h"
#include "cases/ui/case_lists.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/lunar_date_box.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/rich_text_box.h"
#include "ziwei/ui/ziwei_page.h"

static void init_image_resources() { Q_INIT_RESOURCE(images); }

namespace qv {
namespace {

ui::ListView* case_list(QWidget* page, const char* name, bool zw) {
    auto* l = make<ui::ListView>(page, name, 1, page_y(27), 120, 594);
    l->set_columns({{"姓名", 60}, {"出生日期", 90}, {"性别", zw ? 50 : 40}, {"公农历", zw ? 50 : 40},
                    {"闰月", zw ? 20 : 40}, {zw ? "记录" : "记录号", 10}});
    QObject::connect(l, &ui::ListView::activated, l, [zw] {
        if (zw) on_zw_case_double_click();
        else on_bazi_case_double_click();
    });
    QObject::connect(l, &ui::ListView::rightClicked, l, [] { on_case_list_right_click(); });
    return l;
}

void promo_picture(QWidget* page, const char* label_name, int lx, int ly, const char* pic_name, int px, int py, int size) {
    auto* caption = make<QLabel>(page, label_name, lx, page_y(ly), 84, 32);
    caption->setText(QStringLiteral("欢迎关注Qorvel微信订阅号"));
    caption->setWordWrap(true);
    auto* pic = make<QLabel>(page, pic_name, px, page_y(py), size, size);
    pic->setPixmap(QPixmap(QStringLiteral(":/images/promo.png")).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void build_bazi_page(QWidget* page) {
    case_list(page, "超级列表框1", false);
    make<ui::RichTextBox>(page, "超级编辑框", 123, page_y(30), 552, 594);
    build_bazi_birth_panel(page);
    promo_picture(page, "标签15", 707, 446, "图片框3", 677, 476, 154);
}

void build_ziwei_page(QWidget* page) {
    case_list(page, "超级列表框2", true);
    auto* chart = make<QWidget>(page, "分组框5", 123, page_y(24), 643, 601);
    build_ziwei_chart_area(chart, page);
    build_zw_birth_panel(page);
}

void build_almanac(QWidget* page) {
    build_almanac_page(page);
    promo_picture(page, "标签13", 13, 457, "图片框1", -2, 501, 115);
}

}  // namespace

QWidget* create_main_window(const WindowOptions& options) {
    init_image_resources();
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("主窗口"));
    w->setWindowTitle(QString::fromUtf8(kWindowCaption));
    w->setGeometry(50, 50, 910, 672);
    ui::set_main_window(w);

    auto* tabs = make<QTabWidget>(w, "高级选择夹1", 0, 0, 904, 712);
    const char* titles[] = {kBaziPageTitle, kZiweiPageTitle, kAlmanacPageTitle, kWebPageTitle};
    QWidget* pages[4];
    for (int i = 0; i < 4; ++i) {
        pages[i] = new QWidget;
        tabs->addTab(pages[i], QString::fromUtf8(titles[i]));
    }
    build_bazi_page(pages[0]);
    build_ziwei_page(pages[1]);
    build_almanac(pages[2]);
    build_web_page(pages[3], options.browser);

    auto* menu = new QMenu(w);
    menu->setObjectName(QStringLiteral("案例菜单"));
    QAction* del = menu->addAction(QStringLiteral("删除"));
    del->setObjectName(QStringLiteral("删除"));
    QObject::connect(del, &QAction::triggered, w, [] { on_delete_case_selected(); });

    tabs->setCurrentIndex(0);
    // Bound last: selecting the first page while building raises nothing.
    QObject::connect(tabs, &QTabWidget::currentChanged, w, [] { on_tab_changed(); });
    return w;
}

void on_window_created() {
    const DateParts t = split(now());
    auto set_now = [&](const BirthPanelControls& panel) {
        const int parts[5] = {t.year, t.month, t.day, t.hour, t.minute};
        for (int i = 0; i < 5; ++i) ui::set_text(panel.date[static_cast<size_t>(i)], to_text(parts[i]));
    };
    set_now(kZiweiPanelControls);
    ui::set_checked("选择框4", true);
    ui::set_checked("选择框5", false);
    ui::set_checked("选择框6", false);
    ui::set_enabled("选择框6", false);
    set_now(kBaziPanelControls);
    ui::control<ui::LunarDateBox>("农历日期框1")->set_date(now());
    assign_name_tables();
    ui::set_checked("选择框1", true);
    ui::set_checked("选择框2", false);
    ui::set_checked("选择框3", false);
    ui::set_enabled("选择框3", false);
    ui::set_checked("单选框男", true);
    refresh_case_lists();
    fill_god_tables();
    build_day_almanac();
    auto* tabs = ui::control<QTabWidget>("高级选择夹1");
    if (ui::ss(tabs->tabText(tabs->currentIndex())) == kAlmanacPageTitle) setup_almanac_tab();
    // Nothing waits for the worker, but it runs in the application's pool,
    // which the application drains before it goes: a worker still posting
    // its request while the program ends would otherwise meet a dying
    // application object.
    QThreadPool::globalInstance()->start(web_page_thread);
}

void on_tab_changed() {
    auto* tabs = ui::control<QTabWidget>("高级选择夹1");
    auto title = [tabs] { return ui::ss(tabs->tabText(tabs->currentIndex())); };
    // The five date and time texts go across exactly as typed.
    auto copy_date = [](const BirthPanelControls& from, const BirthPanelControls& to) {
        for (size_t i = 0; i < 5; ++i) ui::set_text(to.date[i], ui::text_of(from.date[i]));
    };
    if (title() == kAlmanacPageTitle) {
        setup_almanac_tab();
        on_almanac_date_changed();
    }
    if (title() == kZiweiPageTitle) {
        copy_date(kBaziPanelControls, kZiweiPanelControls);
        refresh_case_lists();
    }
    if (title() == kBaziPageTitle) {
        copy_date(kZiweiPanelControls, kBaziPanelControls);
        refresh_case_lists();
    }
}

}  // namespace qv
