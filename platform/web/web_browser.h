#pragma once
// The embedded browser: navigate, back, forward, the status text (the link
// under the pointer), and a new-window request that the owner answers.
#include <QWebEngineView>
#include <functional>
#include <string>

namespace qv::ui {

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
    // Called for a new-window request; answering false opens no window.
    std::function<bool()> on_new_window;

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;

private:
    std::string status_text_;
    std::string last_requested_;
};

}  // namespace qv::ui
