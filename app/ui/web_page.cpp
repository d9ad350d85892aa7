#include "app/ui/web_page.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "app/ui/layout.h"
#include "platform/core/settings.h"
#include "platform/ui/controls.h"
#include "platform/web/web_browser.h"

namespace qv {
namespace {
ui::WebBrowser* browser() {
    return qobject_cast<ui::WebBrowser*>(ui::find_control("超文本浏览框1"));
}
}  // namespace

void build_web_page(QWidget* page, bool with_browser) {
    auto* back = make<QToolButton>(page, "后退超级按钮", 8, page_y(29), 25, 25);
    back->setIcon(QIcon(QStringLiteral(":/images/back.png")));
    back->setIconSize(QSize(23, 23));
    auto* fwd = make<QToolButton>(page, "前进超级按钮", 40, page_y(29), 25, 25);
    fwd->setIcon(QIcon(QStringLiteral(":/images/forward.png")));
    fwd->setIconSize(QSize(23, 23));
    auto* address = make<QLineEdit>(page, "编辑框6", 80, page_y(28), 728, 24);
    address->setText(QString::fromStdString(site_address()));
    auto* go = make<QPushButton>(page, "跳转超级按钮", 821, page_y(26), 72, 24);
    go->setText(QStringLiteral("跳转"));
    if (with_browser) {
        auto* b = make<ui::WebBrowser>(page, "超文本浏览框1", 2, page_y(56), 900, 576);
        b->on_new_window = [] { return on_browser_event(); };
    } else {
        make<QWidget>(page, "超文本浏览框1", 2, page_y(56), 900, 576);
    }
    QObject::connect(back, &QToolButton::clicked, back, [] { on_web_back_clicked(); });
    QObject::connect(fwd, &QToolButton::clicked, fwd, [] { on_web_forward_clicked(); });
    QObject::connect(go, &QPushButton::clicked, go, [] { on_web_go_clicked(); });
}

namespace {

void navigate_to_site() {
    if (!ui::main_window()) return;
    if (auto* b = browser()) b->navigate(site_address());
}

// The first navigation starts the browser engine, which holds the window's
// thread for a good part of a second. A window on its way to the screen gets
// there, and paints, first: the request follows its first exposure (or a
// second at the latest, should the window stay hidden from view).
// Starting the engine's GL-composited view inside a window already on an X
// screen makes Qt replace the window's QWindow, so this watcher belongs to
// the application, never to the window it watches.
class AfterFirstExposure : public QObject {
public:
    explicit AfterFirstExposure(QWindow* window) : QObject(QCoreApplication::instance()) {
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
        navigate_to_site();
    }
    bool done_ = false;
};

}  // namespace

void load_web_page() {
    // The browser belongs to the main thread: the request is handed to the
    // application object, which outlives every window, and the window is
    // looked up there, on its own thread. Touching the window from here could
    // meet it half destroyed.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(app, [] {
        QWidget* w = ui::main_window();
        if (!w) return;
        QWindow* shown = w->isVisible() ? w->windowHandle() : nullptr;
        if (shown && !shown->isExposed()) new AfterFirstExposure(shown);
        else navigate_to_site();
    }, Qt::QueuedConnection);
}

void web_page_thread() { load_web_page(); }

void on_web_back_clicked() {
    if (auto* b = browser()) b->go_back();
}

void on_web_forward_clicked() {
    if (auto* b = browser()) b->go_forward();
}

void on_web_go_clicked() {
    if (auto* b = browser()) b->navigate(ui::text_of("编辑框6"));
}

bool on_browser_event() {
    if (auto* b = browser()) b->set_address(b->status_text());
    return false;
}

}  // namespace qv
