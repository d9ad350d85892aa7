#pragma once
// The embedded browser: navigate, back, forward, the status text (the link
// under the pointer), and a new-window request that the owner answers.
// Making one is cheap: the browser engine behind it starts with its page, on
// the first navigation or step through the history, not with the window.
#include <QWebEngineView>
#include <functional>
#include <string>

namespace qv::ui {

// Before the application object: what the browser engine needs of the
// process so that it costs nothing until its first page. Its view draws
// through Qt Quick's software renderer, which leaves the window it sits in
// an ordinary raster window: a GL-composited view would make Qt replace the
// native window of a window already on the screen. The GL context the engine
// shares is put in place now and made with the engine's first page; made by
// the application object, it loaded the GL driver before the window showed.
void prepare_browser_engine();

class WebBrowser : public QWebEngineView {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);
    void navigate(const std::string& address);
    void go_back();
    void go_forward();
    std::string status_text() const { return status_text_; }
    // What the last navigation asked for, as it was handed over.
    std::string last_requested_address() const { return last_requested_; }
    // Set the address, which navigates to it.
    void set_address(const std::string& address) { navigate(address); }
    // Whether the browser engine behind the view has been started.
    bool engine_started() const { return page_ready_; }
    // Called for a new-window request; answering false opens no window.
    std::function<bool()> on_new_window;

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;

private:
    // The page, made and wired up the first time it is needed.
    QWebEnginePage* ready_page();
    bool page_ready_ = false;
    std::string status_text_;
    std::string last_requested_;
};

}  // namespace qv::ui
