#pragma once
#include <functional>
#include <string>

#include "platform/core/datetime.h"

#include "platform/core/message.h"
#include "platform/ui/birth_panel.h"
#include "platform/ui/browser.h"

#include <QWidget>

class QTabWidget;

namespace qv {

struct WindowOptions {
    // The embedded browser starts a helper process; widget tests of other
    // pages leave it out and keep a plain stand-in of the same name.
    bool browser = true;
    // What makes the browser when the web page first needs it; empty: the
    // program's browser module.
    ui::BrowserMaker make_browser;
    // The case file the case lists work on; empty: save.qrb beside the
    // program.
    std::string case_file;
    // The clock the almanac page's hour table reads; empty: the current
    // local time.
    std::function<DateTime()> clock;
    // The city database the birth panels calibrate with; empty: city.db
    // beside the program.
    std::string city_database;
    // Where the pages' messages go; empty: the program's one message road
    // (message_box), which tests capture.
    MessageSink notify;
};

// Builds the main window with every control, hidden; start() runs its
// start-up steps.
class MainWindow;
MainWindow* create_main_window(const WindowOptions& options = {});

class AlmanacPage;
class BaziPage;
class CaseLists;
class CityCalibrations;
class WebPage;
class ZiweiPage;

// The four-pillars page's own controls on a tab page: the report box and the
// birth panel; its messages go to `notify`.
BaziPage* build_bazi_page_controls(QWidget* page, MessageSink notify);
// The Zi Wei page's own controls on a tab page: the chart group with the
// chart area, and the birth panel; its messages go to `notify`.
ZiweiPage* build_ziwei_page_controls(QWidget* page, MessageSink notify);

// The main window: the tab control and the pages on it, held from where it
// builds them, with its start-up and tab-change steps.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const WindowOptions& options);

    // Start-up: both panels at this minute, the almanac at today, the case
    // lists read, the almanac laid out if its tab is chosen, and the web
    // page's site asked for in the background.
    void start();
    // A tab chosen: the almanac entered, or a birth page entered: the birth
    // texts carried over when the other birth page was the last one in
    // front, and the case lists read again.
    void enterCurrentTab();

    // The pages, in the order of their tabs: the one place that order is
    // written.
    enum class Page { bazi, ziwei, almanac, web };
    static constexpr int kPageCount = static_cast<int>(Page::web) + 1;
    static const char* tabTitle(Page page);
    Page pageInFront() const;

    BaziPage* bazi() const { return bazi_; }
    ZiweiPage* ziwei() const { return ziwei_; }
    AlmanacPage* almanac() const { return almanac_; }
    WebPage* web() const { return web_; }
    CaseLists* caseLists() const { return cases_; }
    CityCalibrations* cities() const { return cities_; }

private:

    MessageSink notify_;
    QTabWidget* tabs_ = nullptr;
    CityCalibrations* cities_ = nullptr;
    CaseLists* cases_ = nullptr;
    BaziPage* bazi_ = nullptr;
    ZiweiPage* ziwei_ = nullptr;
    AlmanacPage* almanac_ = nullptr;
    WebPage* web_ = nullptr;
    // The birth page the user last had in front: its panel holds the birth
    // the user is working on. The window opens on the four-pillars page.
    Page last_birth_page_ = Page::bazi;
};

inline constexpr const char* kWindowCaption = "Qorvel排盘择日专业版 V1.1";

}  // namespace qv
