#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/controls.h"
#include "platform/web/web_browser.h"
#include "tests/support/local_pages.h"
#include "tests/support/wait_for.h"

namespace qv {
namespace {

using test::wait_for;

// The right-click menu on the screen, if one is.
QMenu* shown_menu() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) return m;
    return nullptr;
}

// The menu as the user reads it: its items in order, "|" for a separator,
// an item that cannot be chosen now in brackets.
std::string items_of(const QMenu* menu) {
    std::string items;
    for (const QAction* a : menu->actions()) {
        if (!items.empty()) items += ' ';
        if (a->isSeparator()) items += '|';
        else if (!a->isEnabled()) items += "(" + ui::ss(a->text()) + ")";
        else items += ui::ss(a->text());
    }
    return items;
}

// A browser alone on a widget of its own, showing pages the test writes: a
// link, a paragraph, a text box, a picture and a film at known places.
class BrowserMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pages_.valid());
        write("menu.html",
              "<html><body style='margin:0'>"
              "<a id=link href='b.html' style='position:absolute;left:0;top:0;width:200px;height:40px'>to b</a>"
              "<p id=words style='position:absolute;left:0;top:100px;margin:0'>words to copy</p>"
              "<input id=box style='position:absolute;left:0;top:200px;width:200px;height:30px' value='typed'>"
              "<img id=pic src='pic.png' style='position:absolute;left:0;top:300px;width:60px;height:60px'>"
              "<video id=film src='film.webm' style='position:absolute;left:300px;top:300px;width:120px;height:80px'></video>"
              "</body></html>");
        write("b.html", "<html><body>page b</body></html>");
        QImage pic(8, 8, QImage::Format_RGB32);
        pic.fill(Qt::red);
        ASSERT_TRUE(pic.save(pages_.path("pic.png")));
        host_ = std::make_unique<QWidget>();
        host_->resize(900, 576);
        browser_ = dynamic_cast<ui::WebBrowser*>(ui::make_web_browser(host_.get()));
        ASSERT_NE(browser_, nullptr);
        browser_->setGeometry(0, 0, 900, 576);
        host_->show();
        QObject::connect(browser_, &QWebEngineView::loadFinished, browser_, [this](bool) {
            loaded_ = browser_->url().toString().toStdString();
            ++loads_;
        });
        QApplication::clipboard()->clear();
    }
    void TearDown() override {
        if (QMenu* m = shown_menu()) m->close();
    }
    void write(const char* name, const char* html) { ASSERT_TRUE(pages_.write(name, html)) << name; }
    std::string url_of(const char* name) const { return pages_.url_of(name); }
    // Loads that page afresh, even when it is the page shown.
    bool open(const char* name) {
        loaded_.clear();
        browser_->navigate(url_of(name));
        return wait_for([&] { return loaded_ == url_of(name); });
    }
    void run(const char* script) {
        auto done = std::make_shared<bool>(false);
        browser_->page()->runJavaScript(QString::fromUtf8(script), [done](const QVariant&) { *done = true; });
        ASSERT_TRUE(wait_for([&] { return *done; }));
    }
    std::string value_of(const char* script) {
        auto value = std::make_shared<QString>();
        auto done = std::make_shared<bool>(false);
        browser_->page()->runJavaScript(QString::fromUtf8(script), [value, done](const QVariant& v) {
            *value = v.toString();
            *done = true;
        });
        EXPECT_TRUE(wait_for([&] { return *done; }));
        return ui::ss(*value);
    }
    // A right click as the user makes it, through the window: the button
    // goes down and up on the engine's own widget, which finds what lies
    // under it, and Qt makes a context-menu event of it besides.
    QMenu* right_click(QPoint at) {
        QWindow* window = host_->windowHandle();
        const QPoint there = browser_->mapTo(host_.get(), at);
        QTest::mousePress(window, Qt::RightButton, {}, there);
        QTest::mouseRelease(window, Qt::RightButton, {}, there);
        return wait_for([] { return shown_menu() != nullptr; }, 5000) ? shown_menu() : nullptr;
    }
    // Chooses the item of that text in the menu shown; the menu closes.
    void choose(QMenu* menu, const char* text) {
        for (QAction* a : menu->actions()) {
            if (ui::ss(a->text()) != text) continue;
            ASSERT_TRUE(a->isEnabled()) << text;
            menu->hide();
            a->trigger();
            return;
        }
        FAIL() << "no item " << text;
    }
    void close_menu() {
        if (QMenu* m = shown_menu()) m->close();
        ASSERT_TRUE(wait_for([] { return shown_menu() == nullptr; }, 5000));
    }
    std::string clipboard_text() const { return ui::ss(QApplication::clipboard()->text()); }

    test::LocalPages pages_;
    std::unique_ptr<QWidget> host_;
    ui::WebBrowser* browser_ = nullptr;  // owned by the host
    std::string loaded_;                 // the page whose load finished last
    int loads_ = 0;
};

const QPoint kOnLink{20, 20};
const QPoint kOnWords{20, 108};
const QPoint kInBox{20, 215};
const QPoint kOnPicture{20, 320};
const QPoint kOnFilm{350, 330};
const QPoint kOnNothing{600, 450};

const char* const kSelectWords = "getSelection().selectAllChildren(document.getElementById('words'))";

// Each place of a page gets the menu for what lies there, in Chinese, and
// only with what works here: no saving, no page source, no second window.
TEST_F(BrowserMenuTest, EachPlaceGetsItsOwnMenuOfWorkingItemsInChinese) {
    struct Case {
        const char* place;
        QPoint at;
        const char* before;  // a script run first, or none
        const char* items;
    };
    const Case cases[] = {
        {"nothing", kOnNothing, nullptr, "(后退) (前进) 重新加载"},
        {"a link", kOnLink, nullptr, "(后退) (前进) 重新加载 | 打开链接 复制链接地址"},
        {"selected words", kOnWords, kSelectWords, "复制"},
        {"a text box", kInBox, nullptr, "(撤销) (重做) | (剪切) (复制) 粘贴 全选"},
        {"a picture", kOnPicture, nullptr, "(后退) (前进) 重新加载 | 复制图片 复制图片地址"},
        {"a film", kOnFilm, nullptr, "(后退) (前进) 重新加载 | 复制媒体链接"},
    };
    QApplication::clipboard()->setText(QStringLiteral("something to paste"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        ASSERT_TRUE(open("menu.html"));
        if (c.before) run(c.before);
        QMenu* menu = right_click(c.at);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(items_of(menu), c.items) << items_of(menu);
        close_menu();
    }
}

// What is copied lands on the clipboard: a link's address, the selected
// words, a picture's address, the picture itself, a film's address.
TEST_F(BrowserMenuTest, CopyItemsPutWhatTheySayOnTheClipboard) {
    struct Case {
        QPoint at;
        const char* before;
        const char* item;
        std::function<bool()> copied;
    };
    const Case cases[] = {
        {kOnLink, nullptr, "复制链接地址", [this] { return clipboard_text() == url_of("b.html"); }},
        {kOnWords, kSelectWords, "复制", [this] { return clipboard_text() == "words to copy"; }},
        {kOnPicture, nullptr, "复制图片地址", [this] { return clipboard_text() == url_of("pic.png"); }},
        {kOnPicture, nullptr, "复制图片", [] { return !QApplication::clipboard()->image().isNull(); }},
        {kOnFilm, nullptr, "复制媒体链接", [this] { return clipboard_text() == url_of("film.webm"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QApplication::clipboard()->clear();
        ASSERT_TRUE(open("menu.html"));
        if (c.before) run(c.before);
        QMenu* menu = right_click(c.at);
        ASSERT_NE(menu, nullptr);
        choose(menu, c.item);
        EXPECT_TRUE(wait_for(c.copied, 5000)) << clipboard_text();
    }
}

// In a text box: what is on the clipboard is pasted, all is selected, the
// selection is cut away onto the clipboard.
TEST_F(BrowserMenuTest, EditItemsWorkInATextBox) {
    const char* const value = "document.getElementById('box').value";
    ASSERT_TRUE(open("menu.html"));
    run("document.getElementById('box').value = ''");
    QApplication::clipboard()->setText(QStringLiteral("粘贴的字"));
    QMenu* menu = right_click(kInBox);
    ASSERT_NE(menu, nullptr);
    choose(menu, "粘贴");
    EXPECT_TRUE(wait_for([&] { return value_of(value) == "粘贴的字"; }, 5000)) << value_of(value);

    menu = right_click(kInBox);
    ASSERT_NE(menu, nullptr);
    choose(menu, "全选");
    EXPECT_TRUE(wait_for([&] { return value_of("String(getSelection())") == "粘贴的字"; }, 5000));

    QApplication::clipboard()->setText(QStringLiteral("else"));
    menu = right_click(kInBox);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(items_of(menu), "撤销 (重做) | 剪切 复制 粘贴 全选") << items_of(menu);
    choose(menu, "剪切");
    EXPECT_TRUE(wait_for([&] { return value_of(value).empty(); }, 5000)) << value_of(value);
    EXPECT_TRUE(wait_for([&] { return clipboard_text() == "粘贴的字"; }, 5000)) << clipboard_text();
}

// The page's own steps: a link opens here, back and forward move through the
// history (and cannot be chosen with nothing that way), reload loads again.
TEST_F(BrowserMenuTest, PageItemsMoveThroughThePagesHere) {
    ASSERT_TRUE(open("menu.html"));
    QMenu* menu = right_click(kOnLink);
    ASSERT_NE(menu, nullptr);
    const int windows = static_cast<int>(QApplication::topLevelWidgets().size());
    choose(menu, "打开链接");
    EXPECT_TRUE(wait_for([&] { return loaded_ == url_of("b.html"); }));
    close_menu();

    menu = right_click(kOnNothing);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(items_of(menu), "后退 (前进) 重新加载") << items_of(menu);
    choose(menu, "后退");
    EXPECT_TRUE(wait_for([&] { return loaded_ == url_of("menu.html"); }));
    close_menu();

    menu = right_click(kOnNothing);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(items_of(menu), "(后退) 前进 重新加载") << items_of(menu);
    choose(menu, "前进");
    EXPECT_TRUE(wait_for([&] { return loaded_ == url_of("b.html"); }));
    close_menu();

    const int loads = loads_;
    menu = right_click(kOnNothing);
    ASSERT_NE(menu, nullptr);
    choose(menu, "重新加载");
    EXPECT_TRUE(wait_for([&] { return loads_ > loads; }));
    EXPECT_EQ(loaded_, url_of("b.html"));
    close_menu();
    // No item opened a window of its own (the menu itself is gone).
    EXPECT_LE(static_cast<int>(QApplication::topLevelWidgets().size()), windows);
}

// One right click, one menu: the context-menu event Qt makes of the click
// asks the engine for nothing more.
TEST_F(BrowserMenuTest, ARightClickShowsOneMenu) {
    ASSERT_TRUE(open("menu.html"));
    ASSERT_NE(right_click(kOnLink), nullptr);
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(browser_->findChildren<QMenu*>().size(), 1);
}

// A context-menu event sent by a program (a tool, a test), to the browser or
// to the engine's widget inside it, shows the menu a right click there
// shows.
TEST_F(BrowserMenuTest, AContextMenuEventSentToTheBrowserShowsTheMenu) {
    ASSERT_TRUE(open("menu.html"));
    for (QWidget* target : {static_cast<QWidget*>(browser_), browser_->focusProxy()}) {
        SCOPED_TRACE(target->metaObject()->className());
        QContextMenuEvent e(QContextMenuEvent::Mouse, kOnLink, target->mapToGlobal(kOnLink));
        QApplication::sendEvent(target, &e);
        ASSERT_TRUE(wait_for([] { return shown_menu() != nullptr; }, 5000));
        EXPECT_EQ(items_of(shown_menu()), "(后退) (前进) 重新加载 | 打开链接 复制链接地址") << items_of(shown_menu());
        for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(browser_->findChildren<QMenu*>().size(), 1);
        close_menu();
    }
}

// The engine's own texts, beyond the menu, speak Chinese too.
TEST(BrowserTexts, TheEnginesOwnTextsAreChinese) {
    EXPECT_EQ(ui::ss(QCoreApplication::translate("QWebEnginePage", "Select folder to upload")), "选择要上传的文件夹");
    EXPECT_EQ(ui::ss(QCoreApplication::translate("RenderViewContextMenuQt", "Back")), "后退");
}

}  // namespace
}  // namespace qv

