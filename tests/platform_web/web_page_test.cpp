#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebEngineHistory>
#include <QWindow>
#include <functional>
#include <memory>
#include <thread>

#include "app/ui/globals.h"
#include "app/ui/main_window.h"
#include "app/ui/web_page.h"
#include "platform/core/settings.h"
#include "platform/ui/controls.h"
#include "platform/web/web_browser.h"

namespace qv {
namespace {

bool wait_for(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// The pages come from the test itself: three local files.
class WebPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        write("a.html", "<html><body><p id=t>page a</p>"
                        "<a id=blank target=_blank href='b.html' style='display:block;width:300px;height:80px'>b in a new window</a>"
                        "</body></html>");
        write("b.html", "<html><body>page b</body></html>");
        write("c.html", "<html><body>page c</body></html>");
        init_globals();
        window_ = create_main_window(WindowOptions{.browser = true});
        window_->show();
        browser_ = ui::control<ui::WebBrowser>("超文本浏览框1");
        QObject::connect(browser_, &QWebEngineView::loadFinished, browser_,
                         [this](bool) { loaded_ = browser_->url().toString().toStdString(); });
        ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(3);
    }
    void TearDown() override {
        delete window_;
        ui::set_main_window(nullptr);
        release_globals();
    }
    void write(const char* name, const char* html) {
        QFile f(dir_.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html);
    }
    std::string url_of(const char* name) const {
        return QUrl::fromLocalFile(dir_.filePath(QString::fromUtf8(name))).toString().toStdString();
    }
    bool shows(const char* name) {
        return wait_for([&] { return loaded_ == url_of(name); });
    }
    void go(const char* name) {
        ui::set_text("编辑框6", url_of(name));
        on_web_go_clicked();
    }

    QTemporaryDir dir_;
    QWidget* window_ = nullptr;
    ui::WebBrowser* browser_ = nullptr;
    std::string loaded_;  // the page whose load finished last
};

TEST_F(WebPageTest, AddressBoxStartsWithTheSiteAndGoLoadsWhatItHolds) {
    EXPECT_FALSE(ui::text_of("编辑框6").empty());
    go("a.html");
    EXPECT_TRUE(shows("a.html"));
    EXPECT_EQ(browser_->last_requested_address(), url_of("a.html"));
}

TEST_F(WebPageTest, BackAndForwardMoveThroughTheBrowsersHistory) {
    go("a.html");
    ASSERT_TRUE(shows("a.html"));
    go("b.html");
    ASSERT_TRUE(shows("b.html"));
    go("c.html");
    ASSERT_TRUE(shows("c.html"));
    on_web_back_clicked();
    EXPECT_TRUE(shows("b.html"));
    on_web_back_clicked();
    EXPECT_TRUE(shows("a.html"));
    on_web_forward_clicked();
    EXPECT_TRUE(shows("b.html"));
    // The address box is never updated by navigation.
    EXPECT_EQ(ui::text_of("编辑框6"), url_of("c.html"));
}

TEST_F(WebPageTest, BackOrForwardWithNothingThatWayLeavesThePage) {
    go("a.html");
    ASSERT_TRUE(shows("a.html"));
    go("b.html");
    ASSERT_TRUE(shows("b.html"));
    on_web_forward_clicked();  // nothing ahead
    for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(browser_->url().toString().toStdString(), url_of("b.html"));
    on_web_back_clicked();
    ASSERT_TRUE(shows("a.html"));
    on_web_back_clicked();  // nothing behind
    for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(browser_->url().toString().toStdString(), url_of("a.html"));
    EXPECT_EQ(loaded_, url_of("a.html"));
}

TEST_F(WebPageTest, AnEmptyAddressIsPassedAsEmpty) {
    go("a.html");
    ASSERT_TRUE(shows("a.html"));
    ui::set_text("编辑框6", "");
    on_web_go_clicked();
    EXPECT_EQ(browser_->last_requested_address(), "");
}

TEST_F(WebPageTest, ANewWindowLinkLoadsInTheSameViewAndOpensNoWindow) {
    go("a.html");
    ASSERT_TRUE(shows("a.html"));
    const int windows_before = QApplication::topLevelWidgets().size();
    // The pointer resting on the link puts its address into the status text
    // (the offscreen platform has no pointer, so the page's own signal stands
    // in for it); the click then asks for a new window.
    emit browser_->page()->linkHovered(QString::fromStdString(url_of("b.html")));
    EXPECT_EQ(browser_->status_text(), url_of("b.html"));
    browser_->page()->runJavaScript("document.getElementById('blank').click()");
    EXPECT_TRUE(shows("b.html"));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows_before);
}

TEST_F(WebPageTest, ANewWindowWithNoLinkUnderThePointerSetsAnEmptyAddress) {
    go("a.html");
    ASSERT_TRUE(shows("a.html"));
    ASSERT_TRUE(browser_->status_text().empty());
    EXPECT_FALSE(on_browser_event());
    EXPECT_EQ(browser_->last_requested_address(), "");
}

// The browser speaks Chinese: pages are asked for in Chinese, and its own
// page for an address it cannot load is in Chinese.
TEST_F(WebPageTest, TheBrowserAndItsOwnPagesSpeakChinese) {
    go("a.html");
    ASSERT_TRUE(shows("a.html"));
    // The answers arrive later; they are kept where a late one cannot outlive them.
    auto languages = std::make_shared<QString>();
    browser_->page()->runJavaScript(QStringLiteral("navigator.languages.join(',')"),
                                    [languages](const QVariant& v) { *languages = v.toString(); });
    ASSERT_TRUE(wait_for([&] { return !languages->isEmpty(); }));
    EXPECT_TRUE(languages->startsWith(QStringLiteral("zh-CN"))) << ui::ss(*languages);

    go("missing.html");  // no such file: the browser shows its error page
    auto shown = std::make_shared<QString>();
    for (int asked = 0; asked < 50 && !shown->contains(QStringLiteral("ERR_FILE_NOT_FOUND")); ++asked) {
        auto answered = std::make_shared<bool>(false);
        browser_->page()->toPlainText([shown, answered](const QString& t) {
            *shown = t;
            *answered = true;
        });
        ASSERT_TRUE(wait_for([&] { return *answered; }));
        for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    int chinese = 0;
    for (QChar c : *shown) chinese += (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) ? 1 : 0;
    EXPECT_TRUE(shown->contains(QStringLiteral("ERR_FILE_NOT_FOUND"))) << ui::ss(*shown);
    EXPECT_GE(chinese, 4) << ui::ss(*shown);
}

TEST_F(WebPageTest, TheStartRequestReachesTheBrowserFromAnotherThread) {
    std::thread worker(web_page_thread);
    worker.join();
    EXPECT_TRUE(wait_for([&] { return !browser_->last_requested_address().empty(); }));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Start-up requests the site once, through the worker, before the page is
// ever shown; choosing the page later asks for nothing more.
TEST(WebPageStart, TheSiteIsRequestedAtStartAndChoosingThePageAddsNothing) {
    init_globals();
    QWidget* window = create_main_window(WindowOptions{.browser = true});
    auto* browser = ui::control<ui::WebBrowser>("超文本浏览框1");
    int requests = 0;
    QObject::connect(browser, &QWebEngineView::loadStarted, browser, [&requests] { ++requests; });
    EXPECT_TRUE(browser->last_requested_address().empty());
    on_window_created();
    EXPECT_TRUE(wait_for([&] { return !browser->last_requested_address().empty(); }));
    browser->stop();  // the test needs the request, not the site
    EXPECT_EQ(browser->last_requested_address(), site_address());
    EXPECT_EQ(ui::text_of("编辑框6"), site_address());
    const int after_start = requests;
    ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(3);
    for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(requests, after_start);
    EXPECT_EQ(browser->last_requested_address(), site_address());
    delete window;
    ui::set_main_window(nullptr);
    release_globals();
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The window is built and put on the screen without the browser engine; the
// site's request, and with it the engine, follows the window's exposure.
TEST(WebPageStart, TheEngineStartsWithTheSitesRequestAfterTheWindowIsOnTheScreen) {
    init_globals();
    QWidget* window = create_main_window(WindowOptions{.browser = true});
    auto* browser = ui::control<ui::WebBrowser>("超文本浏览框1");
    EXPECT_FALSE(browser->engine_started());

    struct ExposureWatch : QObject {
        ui::WebBrowser* browser = nullptr;
        bool exposed = false, requested_before = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed() && !exposed) {
                exposed = true;
                requested_before = !browser->last_requested_address().empty() || browser->engine_started();
            }
            return false;
        }
    } watch;
    watch.browser = browser;
    window->winId();  // makes the native window, so its exposure can be watched
    window->windowHandle()->installEventFilter(&watch);
    window->show();
    on_window_created();
    EXPECT_FALSE(browser->engine_started());  // nothing before the event loop runs
    EXPECT_TRUE(wait_for([&] { return !browser->last_requested_address().empty(); }));
    browser->stop();
    EXPECT_TRUE(watch.exposed);
    EXPECT_FALSE(watch.requested_before);
    EXPECT_TRUE(browser->engine_started());
    EXPECT_EQ(browser->last_requested_address(), site_address());
    delete window;
    ui::set_main_window(nullptr);
    release_globals();
}

}  // namespace
}  // namespace qv
