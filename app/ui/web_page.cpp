#include "app/ui/web_page.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include "platform/ui/layout.h"
#include "platform/core/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/guard.h"

namespace qv {

const char* const kBrowserMissing = "网页浏览组件无法加载，网页不能显示";

WebPage::WebPage(QWidget* page, ui::BrowserMaker make_browser, MessageSink notify)
    : QObject(page), page_(page), make_browser_(std::move(make_browser)), notify_(std::move(notify)) {
    auto* back = make<QToolButton>(page, "后退超级按钮", 8, page_y(29), 25, 25);
    back->setIcon(QIcon(QStringLiteral(":/images/back.png")));
    back->setIconSize(QSize(23, 23));
    auto* fwd = make<QToolButton>(page, "前进超级按钮", 40, page_y(29), 25, 25);
    fwd->setIcon(QIcon(QStringLiteral(":/images/forward.png")));
    fwd->setIconSize(QSize(23, 23));
    address_ = make<QLineEdit>(page, "编辑框6", 80, page_y(28), 728, 24);
    address_->setText(QString::fromStdString(site_address()));
    auto* jump = make<QPushButton>(page, "跳转超级按钮", 821, page_y(26), 72, 24);
    jump->setText(QStringLiteral("跳转"));
    stand_in_ = make<QWidget>(page, "超文本浏览框1", 2, page_y(56), 900, 576);
    connect(back, &QToolButton::clicked, this, &WebPage::go_back);
    connect(fwd, &QToolButton::clicked, this, &WebPage::go_forward);
    connect(jump, &QPushButton::clicked, this, &WebPage::go);
    connect(address_, &QLineEdit::returnPressed, this, &WebPage::go);
}

template <class Work>
bool WebPage::guarded(Work&& work) {
    return ui::guarded(notify_, ui::kWebFault, std::forward<Work>(work));
}

ui::Browser* WebPage::browser() {
    if (browser_ || !make_browser_) return browser_;
    // One attempt: a browser that cannot be had now will not be had later.
    const ui::BrowserMaker make = std::move(make_browser_);
    make_browser_ = nullptr;
    browser_ = make(page_);
    if (!browser_) {
        // The program's files are incomplete: nothing the user did, and
        // nothing else of the program is lost.
        if (notify_) notify_({kBrowserMissing, kDefaultCaption});
        return nullptr;
    }
    QWidget* view = browser_->widget();
    view->setObjectName(stand_in_->objectName());
    view->setGeometry(stand_in_->geometry());
    view->stackUnder(stand_in_);
    delete stand_in_;
    stand_in_ = nullptr;
    view->show();
    browser_->notify = notify_;
    browser_->on_new_window = [this] { return guarded([this] { return new_window_requested(); }); };
    browser_->on_address_changed = [page = QPointer<WebPage>(this)](const std::string& address) {
        if (page) page->guarded([&] { page->show_address(address); });
    };
    return browser_;
}

// Each button hands the box back to the page: whatever was typed and not
// sent gives way to the address of the page the user asked for.

void WebPage::go_back() {
    guarded([this] {
        address_->setModified(false);
        if (ui::Browser* b = browser()) b->go_back();
    });
}

void WebPage::go_forward() {
    guarded([this] {
        address_->setModified(false);
        if (ui::Browser* b = browser()) b->go_forward();
    });
}

void WebPage::go() {
    guarded([this] {
        address_->setModified(false);
        if (ui::Browser* b = browser()) b->navigate(ui::ss(address_->text()));
    });
}

void WebPage::show_address(const std::string& address) {
    // No address: the browser shows no page (a request called off before
    // it reached one); the box keeps what it holds.
    if (address.empty()) return;
    if (address_->hasFocus() && address_->isModified()) return;
    address_->setText(QString::fromStdString(address));
}

bool WebPage::new_window_requested() {
    if (browser_) browser_->set_address(browser_->status_text());
    return false;
}

void WebPage::navigate_to_site() {
    guarded([this] {
        if (ui::Browser* b = browser()) b->navigate(site_address());
    });
}

namespace {

// The first navigation starts the browser engine, which holds the window's
// thread for a good part of a second. A window on its way to the screen gets
// there, and paints, first: the request follows its first exposure (or a
// second at the latest, should the window stay hidden from view).
// Qt may replace a shown window's QWindow when a view joins it (a
// GL-composited one makes it do so), so this watcher belongs to the
// application, never to the window it watches.
class AfterFirstExposure : public QObject {
public:
    AfterFirstExposure(QWindow* window, std::function<void()> then)
        : QObject(QCoreApplication::instance()), then_(std::move(then)) {
        window->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { go(); });
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] { go(); });
        return false;
    }

private:
    void go() {
        if (done_) return;
        done_ = true;
        deleteLater();
        then_();
    }
    std::function<void()> then_;
    bool done_ = false;
};

}  // namespace

void WebPage::request_site_now() {
    QWidget* w = page_->window();
    QWindow* shown = w->isVisible() ? w->windowHandle() : nullptr;
    if (shown && !shown->isExposed()) {
        new AfterFirstExposure(shown, [page = QPointer<WebPage>(this)] {
            if (page) page->navigate_to_site();
        });
    } else {
        navigate_to_site();
    }
}

void WebPage::request_site(QPointer<WebPage> page) {
    // The browser belongs to the main thread: the request is handed to the
    // application object, which outlives every window, and the page is
    // reached there, on its own thread. Touching the page from here could
    // meet it half destroyed.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(app, [page] {
        if (page) page->request_site_now();
    }, Qt::QueuedConnection);
}

}  // namespace qv
