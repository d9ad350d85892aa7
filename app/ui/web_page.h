#pragma once
// The web page: back, forward, the address box 编辑框6, 跳转 and the
// browser. The page holds its controls and binds them itself; nothing of it
// is looked up by name.
#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

namespace qv {
namespace ui {
class WebBrowser;
}

class WebPage : public QObject {
    Q_OBJECT
public:
    // Builds the controls on the tab page `page`. Without the browser (the
    // engine starts a helper process) a plain stand-in of the same name
    // takes its place, and the page's actions do nothing.
    WebPage(QWidget* page, bool with_browser);

    // The site's first request, asked for from any thread: it is carried out
    // on the page's own thread, after the first exposure of the window the
    // page stands in (at once when that window is not shown, or is exposed
    // already). Nothing happens when the page is gone by then.
    static void request_site(QPointer<WebPage> page);

    void go_back();
    void go_forward();
    // 跳转: the address box's text, as it stands, even when empty.
    void go();
    // A new-window request of the browser: the link under the pointer loads
    // in the same view and no window opens (the answer is false).
    bool new_window_requested();

    ui::WebBrowser* browser() const { return browser_; }
    QLineEdit* address() const { return address_; }

private:
    void navigate_to_site();
    void request_site_now();

    QWidget* page_;
    QLineEdit* address_ = nullptr;
    ui::WebBrowser* browser_ = nullptr;  // none when built without it
};

}  // namespace qv
