#include "app/ui/main_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QEvent>
#include <QStyle>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <array>

#include "almanac/core/almanac_tables.h"
#include "almanac/ui/almanac_page.h"
#include "app/ui/birth_panels.h"
#include "app/ui/browser_module.h"
#include "platform/ui/layout.h"
#include "app/ui/web_page.h"
#include "bazi/ui/bazi_page.h"
#include "cases/core/case_date.h"
#include "cases/ui/case_lists.h"
#include "platform/core/datetime.h"
#include "platform/core/message.h"
#include "platform/core/text.h"
#include "platform/ui/birth_panel.h"
#include "platform/ui/controls.h"
#include "platform/ui/guard.h"
#include "platform/ui/list_view.h"
#include "platform/ui/lunar_date_box.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/rich_text_box.h"
#include "solartime/ui/solartime_panel.h"
#include "ziwei/ui/ziwei_page.h"

static void init_image_resources() { Q_INIT_RESOURCE(images); }

namespace qv {
namespace {

ui::ListView* case_list_view(QWidget* page, const char* name, bool zw) {
    auto* l = make<ui::ListView>(page, name, 1, page_y(27), 120, 594);
    l->set_columns({{"姓名", 60}, {"出生日期", 90}, {"性别", zw ? 50 : 40}, {"公农历", zw ? 50 : 40},
                    {"闰月", zw ? 20 : 40}, {zw ? "记录" : "记录号", 10}});
    // The columns of fixed texts show them whole: the longest birth date a
    // case can have, the sexes, calendars and the leap mark. The record
    // number column stays all but hidden, as laid out.
    l->fit_column(1, {listed_moment_text(BirthMoment{2000, 12, 28, 23, 59, 0})});
    l->fit_column(2, {"男", "女"});
    l->fit_column(3, {"公历", "农历"});
    l->fit_column(4, {"闰月"});
    return l;
}

// A birth page as its case list sees it: its panel read as a case, and a
// loaded case shown and cast by the page itself.
template <class Page>
CasePanel case_panel_of(Page* page) {
    return {[page] {
                const BirthInput in = page->panel()->input();
                // A case without a sex chosen is kept as a woman's (女).
                return PanelCase{in.birth, in.sex.value_or(Sex::female), in.name};
            },
            [page](const PanelCase& c) { page->cast_case(c.birth, c.sex, c.name); }};
}

// The caption over the promotional picture: laid out as two lines of 84 x 32
// pixels, which the CJK face cuts to "欢迎关注 / Qorvel微信订". Over the wider
// picture it stands on one line across the picture; over the narrower one in
// two lines broken after "Qorvel", in a box made to hold them.
struct CaptionBox {
    int x, y, w, h;
};
void promo_picture(QWidget* page, const char* label_name, CaptionBox c, const char* pic_name, int px, int py, int size) {
    auto* caption = make<QLabel>(page, label_name, c.x, page_y(c.y), c.w, c.h);
    caption->setText(QStringLiteral("欢迎关注Qorvel微信订阅号"));
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto* pic = make<QLabel>(page, pic_name, px, page_y(py), size, size);
    pic->setPixmap(QPixmap(QStringLiteral(":/images/promo.png")).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The calibrations serve a page's own panel: its city status as the city
// box changes and as its boxes come to show a corrected moment or cease to,
// and 校准.
void calibrate_with(BirthPanel* panel, CityCalibrations& cities) {
    QObject::connect(panel, &BirthPanel::cityEdited, &cities, [&cities, panel] { cities.check_city(*panel); });
    QObject::connect(panel, &BirthPanel::calibrationChanged, &cities,
                     [&cities, panel] { cities.show_calibration(*panel); });
    QObject::connect(panel, &BirthPanel::calibrateRequested, &cities, [&cities, panel] { cities.calibrate(*panel); });
}

// Without a sink of the window's own, its messages take the program's one
// message road.
void show_message(const Message& m) { message_box(m.text, m.caption); }

BaziPage* build_bazi_page(QWidget* page, CaseLists& cases, CityCalibrations& cities, MessageSink notify) {
    ui::ListView* list = case_list_view(page, "超级列表框1", false);
    BaziPage* bazi = build_bazi_page_controls(page, std::move(notify));
    promo_picture(page, "标签15", {677, 446, 154, 26}, "图片框3", 677, 476, 154);
    CaseList* l = cases.add(list, case_panel_of(bazi));
    QObject::connect(bazi, &BaziPage::save_requested, l, &CaseList::save);
    calibrate_with(bazi->panel(), cities);
    return bazi;
}

ZiweiPage* build_ziwei_page(QWidget* page, CaseLists& cases, CityCalibrations& cities, MessageSink notify) {
    ui::ListView* list = case_list_view(page, "超级列表框2", true);
    ZiweiPage* zw = build_ziwei_page_controls(page, std::move(notify));
    CaseList* l = cases.add(list, case_panel_of(zw));
    QObject::connect(zw, &ZiweiPage::save_requested, l, &CaseList::save);
    calibrate_with(zw->panel(), cities);
    return zw;
}

AlmanacPage* build_almanac(QWidget* page, AlmanacPage::Clock clock, MessageSink notify) {
    auto* almanac = new AlmanacPage(page, std::move(clock), day_almanac(), std::move(notify));
    promo_picture(page, "标签13", {13, 457, 92, 38}, "图片框1", -2, 501, 115);
    return almanac;
}

// The window takes the size of its layout and keeps it: the tab control's
// width, and the height down to the lowest control of any page and the tab
// frame under it. A larger window showed a grey void beside the tab
// control, a smaller one cut controls off with nothing to scroll them in.
// The pages are placed under the tab bar only once the tab control shows,
// which is before the window's own show event and before the window
// appears on the screen: the size is taken there.
class FitWindowToLayout : public QObject {
public:
    FitWindowToLayout(QWidget* window, QTabWidget* tabs) : QObject(window), window_(window), tabs_(tabs) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == window_ && e->type() == QEvent::Show) fit();
        return false;
    }

private:
    void fit() {
        int bottom = 0;
        for (int i = 0; i < tabs_->count(); ++i)
            for (QWidget* c : tabs_->widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                bottom = std::max(bottom, c->mapTo(window_, QPoint(0, c->height())).y());
        const int frame = tabs_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs_);
        window_->setFixedSize(tabs_->width(), std::min(tabs_->height(), bottom + frame));
    }
    QWidget* window_;
    QTabWidget* tabs_;
};

}  // namespace

MainWindow* create_main_window(const WindowOptions& options) {
    init_image_resources();
    return new MainWindow(options);
}

MainWindow::MainWindow(const WindowOptions& options)
    : notify_(options.notify ? options.notify : MessageSink(show_message)) {
    setObjectName(QStringLiteral("主窗口"));
    setWindowTitle(QString::fromUtf8(kWindowCaption));
    setGeometry(50, 50, 910, 672);
    cities_ = new CityCalibrations(
        options.city_database.empty() ? CityDatabase::beside_program() : CityDatabase(options.city_database), notify_,
        this);

    tabs_ = make<QTabWidget>(this, "高级选择夹1", 0, 0, 904, 712);
    // The titles are the tab control's texts alone: which page is in front
    // is known by its place (Page), never by its title.
    std::array<QWidget*, kPageCount> pages{};
    for (int i = 0; i < kPageCount; ++i) {
        pages[i] = new QWidget;
        tabs_->addTab(pages[i], QString::fromUtf8(tabTitle(static_cast<Page>(i))));
    }
    auto page = [&pages](Page p) { return pages[static_cast<std::size_t>(p)]; };
    QTabWidget* tabs = tabs_;
    cases_ = new CaseLists(options.case_file.empty() ? CaseStore::beside_program() : CaseStore(options.case_file),
                           [tabs]() -> const QWidget* { return tabs->currentWidget(); }, notify_, this);
    bazi_ = build_bazi_page(page(Page::bazi), *cases_, *cities_, notify_);
    ziwei_ = build_ziwei_page(page(Page::ziwei), *cases_, *cities_, notify_);
    almanac_ = build_almanac(page(Page::almanac), options.clock, notify_);
    web_ = new WebPage(page(Page::web), !options.browser           ? ui::BrowserMaker()
                                 : options.make_browser ? options.make_browser
                                                        : ui::BrowserMaker(make_browser_from_module),
                       notify_);

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("案例菜单"));
    QAction* del = menu->addAction(QStringLiteral("删除"));
    del->setObjectName(QStringLiteral("删除"));
    QObject::connect(del, &QAction::triggered, cases_, &CaseLists::delete_selected);
    for (CaseList* l : cases_->lists())
        QObject::connect(l, &CaseList::menu_requested, menu,
                         [this, menu] { ui::guarded(notify_, kCaseFault, [menu] { ui::popup_menu(menu); }); });

    tabs_->setCurrentIndex(0);
    new FitWindowToLayout(this, tabs_);
    // Bound last: selecting the first page while building raises nothing.
    QObject::connect(tabs_, &QTabWidget::currentChanged, this, &MainWindow::enterCurrentTab);
}

const char* MainWindow::tabTitle(Page page) {
    switch (page) {
        case Page::bazi: return "Qorvel八字";
        case Page::ziwei: return "Qorvel紫微斗数";
        case Page::almanac: return "Qorvel全息择日";
        case Page::web: return "Qorvel网站";
    }
    return "";
}

MainWindow::Page MainWindow::pageInFront() const { return static_cast<Page>(tabs_->currentIndex()); }

BaziPage* build_bazi_page_controls(QWidget* page, MessageSink notify) {
    auto* bazi = new BaziPage(make<ui::RichTextBox>(page, "超级编辑框", 123, page_y(30), 552, 594), std::move(notify));
    bazi->take_panel(build_bazi_birth_panel(page));
    return bazi;
}

ZiweiPage* build_ziwei_page_controls(QWidget* page, MessageSink notify) {
    auto* zw = new ZiweiPage(page, std::move(notify));
    zw->build_chart_area(make<QWidget>(page, "分组框5", 123, page_y(24), 643, 601));
    const ZiweiBirthPanel panel = build_zw_birth_panel(page);
    zw->take_panel(panel.panel, panel.extras);
    return zw;
}

void MainWindow::start() {
    const DateParts t = split(now());
    // Both panels start at this minute in the Gregorian calendar; the
    // four-pillars panel with 男命 chosen.
    auto start_now = [&](BirthPanel* panel, bool choose_male) {
        BirthInput in = panel->input();
        in.birth = BirthTexts{to_text(t.year), to_text(t.month), to_text(t.day), to_text(t.hour), to_text(t.minute)};
        if (choose_male) in.sex = Sex::male;
        panel->setInput(in);
    };
    start_now(ziwei_->panel(), false);
    almanac_->show_date(now());
    start_now(bazi_->panel(), true);
    cases_->refresh();
    report_days_without_activities(day_almanac(), notify_);
    if (pageInFront() == Page::almanac) almanac_->setup();
    // Nothing waits for the worker, but it runs in the application's pool,
    // which the application drains before it goes: a worker still posting
    // its request while the program ends would otherwise meet a dying
    // application object.
    QThreadPool::globalInstance()->start([page = QPointer<WebPage>(web_)] { WebPage::request_site(page); });
}

void MainWindow::enterCurrentTab() {
    // The five date and time texts go across exactly as typed, and only from
    // the birth page the user came from, through any other pages: a birth
    // entered on a page is never overwritten by the other panel's older one.
    // The rest of each panel stays as it was.
    auto enter_birth_page = [this](Page page, BirthPanel* from, BirthPanel* to) {
        if (last_birth_page_ != page) to->takeDateTextsFrom(*from);
        last_birth_page_ = page;
        cases_->refresh();
    };
    ui::guarded(notify_, "切换页面出错", [&] {
        switch (pageInFront()) {
            case Page::almanac: almanac_->enter(); break;
            case Page::ziwei: enter_birth_page(Page::ziwei, bazi_->panel(), ziwei_->panel()); break;
            case Page::bazi: enter_birth_page(Page::bazi, ziwei_->panel(), bazi_->panel()); break;
            case Page::web: break;
        }
    });
}

}  // namespace qv
