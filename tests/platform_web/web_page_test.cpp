#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWindow>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/ui/main_window.h"
#include "app/ui/web_page.h"
#include "platform/core/settings.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/web/web_browser.h"
#include "tests/support/local_pages.h"
#include "tests/support/wait_for.h"
#include "tests/support/message_capture.h"

namespace qv {
namespace {

using test::wait_for;

// The web page alone on a page widget of its own; the pages it shows come
// from the test itself: three local files.
class WebPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pages_.valid());
        write("a.html", "<html><body><p id=t>page a</p>"
                        "<a id=blank target=_blank href='b.html' style='display:block;width:300px;height:80px'>b in a new window</a>"
                        "<a id=plain href='c.html' style='position:absolute;left:400px;top:0;width:200px;height:40px'>c here</a>"
                        "</body></html>");
        write("b.html", "<html><body>page b</body></html>");
        write("c.html", "<html><body>page c</body></html>");
        host_ = std::make_unique<QWidget>();
        host_->resize(904, 688);
        page_ = new WebPage(host_.get(), ui::make_web_browser, log_.sink());
        host_->show();
        browser_ = dynamic_cast<ui::WebBrowser*>(page_->browser());
        ASSERT_NE(browser_, nullptr);
        QObject::connect(browser_, &QWebEngineView::loadFinished, browser_,
                         [this](bool) { loaded_ = browser_->url().toString().toStdString(); });
    }
    std::string address() const { return ui::ss(page_->address()->text()); }
    void write(const char* name, const char* html) { ASSERT_TRUE(pages_.write(name, html)) << name; }
    std::string url_of(const char* name) const { return pages_.url_of(name); }
    bool shows(const char* name) {
        return wait_for([&] { return loaded_ == url_of(name); });
    }
    void go(const char* name) {
        page_->address()->setText(QString::fromStdString(url_of(name)));
        page_->go();
    }
    bool box_shows(const char* name) {
        return wait_for([&] { return address() == url_of(name); }, 5000);
    }
    // The page asks for another page itself, as a script or a redirect would.
    void page_moves_to(const char* name) {
        browser_->page()->runJavaScript(QStringLiteral("location.href = '%1'").arg(QString::fromUtf8(name)));
    }
    // A click of the user's: the browser keeps what it leads to in its
    // history as a step of the user's own.
    void click(QPoint at) {
        QWidget* content = browser_->focusProxy();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, content->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(content, &e);
        }
    }
    void key(QWidget* to, Qt::Key k, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(to, &release);
    }

    test::LocalPages pages_;
    test::MessageLog log_;
    std::unique_ptr<QWidget> host_;
    WebPage* page_ = nullptr;  // owned by the host
    ui::WebBrowser* browser_ = nullptr;
    std::string loaded_;  // the page whose load finished last
};

TEST_F(WebPageTest, AddressBoxStartsWithTheSiteAndGoLoadsWhatItHolds) {
    EXPECT_EQ(address(), site_address());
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
    page_->go_back();
    EXPECT_TRUE(shows("b.html"));
    page_->go_back();
    EXPECT_TRUE(shows("a.html"));
    page_->go_forward();
    EXPECT_TRUE(shows("b.html"));
    // The address box follows the page shown.
    EXPECT_TRUE(box_shows("b.html")) << address();
}

// 跳转 and Enter in the box do the same: the box's text goes to the browser
// as it stands, an empty one as empty.
TEST_F(WebPageTest, GoAndEnterInTheBoxLoadWhatTheBoxHolds) {
    struct Way {
        const char* name;
        std::function<void()> go;
    };
    const Way ways[] = {
        {"跳转", [this] { host_->findChild<QPushButton*>(QStringLiteral("跳转超级按钮"))->click(); }},
        {"Enter", [this] { key(page_->address(), Qt::Key_Return); }},
        {"Enter on the keypad", [this] { key(page_->address(), Qt::Key_Enter); }},
    };
    const char* pages[] = {"a.html", "b.html", "c.html"};
    int n = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const char* name = pages[n++ % 3];
        page_->address()->setText(QString::fromStdString(url_of(name)));
        way.go();
        EXPECT_EQ(browser_->last_requested_address(), url_of(name));
        EXPECT_TRUE(shows(name));
        page_->address()->clear();
        way.go();
        EXPECT_EQ(browser_->last_requested_address(), "");
    }
}

// Whatever brings another page, the box shows its address: a link followed,
// back, forward, a new-window link, a page moving on by itself.
TEST_F(WebPageTest, TheAddressBoxFollowsThePageShown) {
    struct Step {
        const char* name;
        std::function<void()> act;
        const char* shown;
    };
    const Step steps[] = {
        {"go", [this] { go("a.html"); }, "a.html"},
        {"a link", [this] { click({450, 20}); }, "c.html"},
        {"back", [this] { page_->go_back(); }, "a.html"},
        {"forward", [this] { page_->go_forward(); }, "c.html"},
        {"back again", [this] { page_->go_back(); }, "a.html"},
        {"a new-window link",
         [this] {
             emit browser_->page()->linkHovered(QString::fromStdString(url_of("b.html")));
             browser_->page()->runJavaScript("document.getElementById('blank').click()");
         },
         "b.html"},
        {"the page itself", [this] { page_moves_to("c.html"); }, "c.html"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        ASSERT_TRUE(shows(step.shown));
        EXPECT_TRUE(box_shows(step.shown)) << address();
    }
}

// An address being typed is the user's until sent: a page that moves on
// meanwhile leaves it alone. Sent (Enter), the box follows the page again,
// even while it keeps the focus.
TEST_F(WebPageTest, AnAddressBeingTypedIsKeptUntilSent) {
    go("a.html");
    ASSERT_TRUE(shows("a.html"));
    ASSERT_TRUE(box_shows("a.html"));
    QLineEdit* box = page_->address();
    host_->activateWindow();
    box->setFocus();
    ASSERT_TRUE(wait_for([&] { return box->hasFocus(); }, 5000));
    box->selectAll();
    const QString typed = QString::fromStdString(url_of("c.html"));
    for (QChar c : typed) key(box, Qt::Key_unknown, QString(c));
    ASSERT_EQ(box->text(), typed);

    page_moves_to("b.html");
    ASSERT_TRUE(shows("b.html"));
    for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(box->text(), typed);

    key(box, Qt::Key_Return);
    EXPECT_TRUE(shows("c.html"));
    page_moves_to("a.html");
    ASSERT_TRUE(shows("a.html"));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(box_shows("a.html")) << address();
}

// The back and forward buttons give up what was typed and not sent: the
// user asked for another page, and the box shows where that led.
TEST_F(WebPageTest, BackAndForwardReplaceAnAddressTypedAndNotSent) {
    go("a.html");
    ASSERT_TRUE(shows("a.html"));
    go("b.html");
    ASSERT_TRUE(shows("b.html"));
    QLineEdit* box = page_->address();
    host_->activateWindow();
    box->setFocus();
    ASSERT_TRUE(wait_for([&] { return box->hasFocus(); }, 5000));
    key(box, Qt::Key_unknown, QStringLiteral("x"));
    ASSERT_TRUE(box->isModified());
    host_->findChild<QToolButton*>(QStringLiteral("后退超级按钮"))->click();
    EXPECT_TRUE(shows("a.html"));
    EXPECT_TRUE(box_shows("a.html")) << address();
}

TEST_F(WebPageTest, BackOrForwardWithNothingThatWayLeavesThePage) {
    go("a.html");
    ASSERT_TRUE(shows("a.html"));
    go("b.html");
    ASSERT_TRUE(shows("b.html"));
    page_->go_forward();  // nothing ahead
    for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(browser_->url().toString().toStdString(), url_of("b.html"));
    page_->go_back();
    ASSERT_TRUE(shows("a.html"));
    page_->go_back();  // nothing behind
    for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(browser_->url().toString().toStdString(), url_of("a.html"));
    EXPECT_EQ(loaded_, url_of("a.html"));
}

TEST_F(WebPageTest, AnEmptyAddressIsPassedAsEmpty) {
    go("a.html");
    ASSERT_TRUE(shows("a.html"));
    page_->address()->clear();
    page_->go();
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
    EXPECT_FALSE(page_->new_window_requested());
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
    std::thread worker([page = QPointer<WebPage>(page_)] { WebPage::request_site(page); });
    worker.join();
    EXPECT_TRUE(wait_for([&] { return !browser_->last_requested_address().empty(); }));
}

// A request still on its way when the window goes finds no page and asks
// for nothing.
TEST_F(WebPageTest, AStartRequestForAPageGoneMeanwhileIsDropped) {
    int started = 0;
    QObject::connect(browser_, &QWebEngineView::loadStarted, [&started] { ++started; });
    WebPage::request_site(page_);
    host_.reset();
    browser_ = nullptr;
    for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(started, 0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The browser's place on the web page: the stand-in until the browser is
// made, then the browser itself, under the same name and at the same spot.
ui::WebBrowser* browser_in_place() { return qobject_cast<ui::WebBrowser*>(ui::find_control("超文本浏览框1")); }

// The window with the browser made by this test program (the program's own
// comes from its module), counting the browsers made.
MainWindow* window_with_browser(int& made) {
    return create_main_window(WindowOptions{.browser = true, .make_browser = [&made](QWidget* parent) {
                                                ++made;
                                                return ui::make_web_browser(parent);
                                            }});
}

// Start-up requests the site once, through the worker, before the page is
// ever shown; choosing the page later asks for nothing more. The browser is
// made for that request, once, where the stand-in stood.
// A browser that counts what the page asks of it: the engine's own load
// signals come when the engine gets round to them, so they cannot tell what
// the page asked, or when.
class CountingBrowser : public ui::WebBrowser {
public:
    using ui::WebBrowser::WebBrowser;
    void navigate(const std::string& address) override {
        ++asked;
        ui::WebBrowser::navigate(address);
    }
    void go_back() override {
        ++asked;
        ui::WebBrowser::go_back();
    }
    void go_forward() override {
        ++asked;
        ui::WebBrowser::go_forward();
    }
    int asked = 0;
};

TEST(WebPageStart, TheSiteIsRequestedAtStartAndChoosingThePageAddsNothing) {
    int made = 0;
    CountingBrowser* counting = nullptr;
    MainWindow* window = create_main_window(
        WindowOptions{.browser = true, .make_browser = [&made, &counting](QWidget* parent) -> ui::Browser* {
                          ++made;
                          ui::prepare_browser_engine();
                          return counting = new CountingBrowser(parent);
                      }});
    ui::set_lookup_root(window);
    const QRect place = ui::find_control("超文本浏览框1")->geometry();
    EXPECT_EQ(browser_in_place(), nullptr);
    window->start();
    EXPECT_TRUE(wait_for([&] { return browser_in_place() && !browser_in_place()->last_requested_address().empty(); }));
    ui::WebBrowser* browser = browser_in_place();
    ASSERT_EQ(browser, counting);
    browser->stop();  // the test needs the request, not the site
    EXPECT_EQ(browser->geometry(), place);
    EXPECT_EQ(window->findChildren<QWidget*>(QStringLiteral("超文本浏览框1")).size(), 1);
    EXPECT_EQ(browser->last_requested_address(), site_address());
    EXPECT_EQ(ui::text_of("编辑框6"), site_address());
    EXPECT_EQ(counting->asked, 1);
    ui::control<QTabWidget>("高级选择夹1")->setCurrentIndex(3);
    for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(browser->isHidden());  // it shows with its page
    EXPECT_EQ(counting->asked, 1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(browser->last_requested_address(), site_address());
    delete window;
    ui::set_lookup_root(nullptr);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The window is built and put on the screen without the browser; the
// site's request, and with it the browser and its engine, follows the
// window's exposure.
TEST(WebPageStart, TheEngineStartsWithTheSitesRequestAfterTheWindowIsOnTheScreen) {
    int made = 0;
    MainWindow* window = window_with_browser(made);
    ui::set_lookup_root(window);

    struct ExposureWatch : QObject {
        const int* made = nullptr;
        bool exposed = false, made_before = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed() && !exposed) {
                exposed = true;
                made_before = *made > 0;
            }
            return false;
        }
    } watch;
    watch.made = &made;
    window->winId();  // makes the native window, so its exposure can be watched
    window->windowHandle()->installEventFilter(&watch);
    window->show();
    window->start();
    EXPECT_EQ(made, 0);  // nothing before the event loop runs
    EXPECT_TRUE(wait_for([&] { return browser_in_place() && !browser_in_place()->last_requested_address().empty(); }));
    ui::WebBrowser* browser = browser_in_place();
    browser->stop();
    EXPECT_TRUE(watch.exposed);
    EXPECT_FALSE(watch.made_before);
    EXPECT_TRUE(browser->engine_started());
    EXPECT_EQ(browser->last_requested_address(), site_address());
    delete window;
    ui::set_lookup_root(nullptr);
}

// A browser that cannot be had (its module missing) is asked for once and
// said once; the stand-in keeps its place and the page's buttons do nothing.
TEST(WebPageStart, WithoutABrowserTheStandInStaysAndTheButtonsDoNothing) {
    int asked = 0;
    QWidget host;
    test::MessageLog said;
    auto* page = new WebPage(
        &host,
        [&asked](QWidget*) -> ui::Browser* {
            ++asked;
            return nullptr;
        },
        said.sink());
    page->go();
    page->go_back();
    page->go_forward();
    WebPage::request_site(page);
    for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(page->browser(), nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(said.texts(), std::vector<std::string>{"网页浏览组件无法加载，网页不能显示"});
    EXPECT_NE(host.findChild<QWidget*>(QStringLiteral("超文本浏览框1")), nullptr);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A browser all of whose steps fail, as a fault of the program would make
// them; it is a widget of the page, like the real one.
class FailingBrowser : public QWidget, public ui::Browser {
public:
    using QWidget::QWidget;
    QWidget* widget() override { return this; }
    void navigate(const std::string&) override { throw std::runtime_error("浏览器故障"); }
    void go_back() override { throw std::runtime_error("浏览器故障"); }
    void go_forward() override { throw std::logic_error("浏览器故障"); }
    std::string status_text() const override { return {}; }
    std::string last_requested_address() const override { return {}; }
    bool engine_started() const override { return false; }
};

// 跳转, Enter in the address box, ← and → run guarded: a fault is said and
// the page goes on, the address typed kept.
TEST(WebPageFaults, EveryButtonAndEnterSayAFaultAndThePageGoesOn) {
    QWidget host;
    test::MessageLog said;
    auto* page = new WebPage(
        &host, [](QWidget* parent) -> ui::Browser* { return new FailingBrowser(parent); }, said.sink());
    host.show();
    page->address()->setText(QStringLiteral("example.invalid"));
    host.findChild<QPushButton*>(QStringLiteral("跳转超级按钮"))->click();
    QTest::keyClick(page->address(), Qt::Key_Return);
    QTest::keyClick(page->address(), Qt::Key_Enter);
    host.findChild<QToolButton*>(QStringLiteral("后退超级按钮"))->click();
    host.findChild<QToolButton*>(QStringLiteral("前进超级按钮"))->click();
    EXPECT_EQ(said.texts(), std::vector<std::string>(5, "网页出错：浏览器故障"));
    EXPECT_EQ(ui::ss(page->address()->text()), "example.invalid");
    EXPECT_NE(dynamic_cast<FailingBrowser*>(page->browser()), nullptr);
}

}  // namespace
}  // namespace qv
