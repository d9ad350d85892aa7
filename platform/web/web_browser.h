#pragma once
// The embedded browser: navigate, back, forward, the status text (the link
// under the pointer), a new-window request that the owner answers, the
// address of the page shown, and its own right-click menu.
// Making one is cheap: the browser engine behind it starts with its page, on
// the first navigation or step through the history, not with the window.
#include <QWebEngineView>
#include <string>

class QMenu;

#include "platform/ui/browser.h"

namespace qv::ui {

// Before the first browser, and for a program that links the browser in,
// before the application object: what the browser engine needs of the
// process so that it costs nothing until its first page. Its view draws
// through Qt Quick's software renderer, which leaves the window it sits in
// an ordinary raster window: a GL-composited view added to a window already
// on the screen makes Qt replace that window's native window. The GL
// context the engine shares is made with the engine's first page.
void prepare_browser_engine();

// A browser on `parent`, the process prepared for it first.
Browser* make_web_browser(QWidget* parent);

class WebBrowser : public QWebEngineView, public Browser {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;
    QWidget* widget() override { return this; }
    void navigate(const std::string& address) override;
    void go_back() override;
    void go_forward() override;
    std::string status_text() const override { return status_text_; }
    std::string last_requested_address() const override { return last_requested_; }
    bool engine_started() const override { return page_ready_; }

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The engine's answer to a right click: the menu for what lies under it.
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // The menu for the engine's last right click, in Chinese, offering only
    // what works in this program: no saving, no page source, no second
    // window or tab, no inspector.
    QMenu* make_context_menu();
    // A right click at `at` (in the view), handed to the engine as the
    // mouse's would be.
    void hand_right_click(QPoint at);
    // The page, made and wired up the first time it is needed.
    QWebEnginePage* ready_page();
    bool page_ready_ = false;
    std::string status_text_;
    std::string last_requested_;
};

}  // namespace qv::ui
