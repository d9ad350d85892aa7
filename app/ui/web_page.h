#pragma once
// The web page: back, forward, the address box 编辑框6, 跳转 and the
// browser. The page holds its controls and binds them itself; nothing of it
// is looked up by name.
#include <QObject>
#include <QPointer>

#include "platform/core/message.h"
#include "platform/ui/browser.h"

class QLineEdit;
class QWidget;

namespace qv {

class WebPage : public QObject {
    Q_OBJECT
public:
    // Builds the controls on the tab page `page`. A plain stand-in holds the
    // browser's place until the browser is first needed (the site's request
    // at start, or a button), when `make_browser` makes it there. Without a
    // browser (no maker, or none could be made) the stand-in stays and the
    // page's actions do nothing; a browser that could not be made is said
    // once, through `notify`.
    WebPage(QWidget* page, ui::BrowserMaker make_browser, MessageSink notify);

    // The site's first request, asked for from any thread: it is carried out
    // on the page's own thread, after the first exposure of the window the
    // page stands in (at once when that window is not shown, or is exposed
    // already). Nothing happens when the page is gone by then.
    static void request_site(QPointer<WebPage> page);

    void go_back();
    void go_forward();
    // 跳转, and Enter in the address box: the box's text, as it stands, even
    // when empty.
    void go();
    // A new-window request of the browser: the link under the pointer loads
    // in the same view and no window opens (the answer is false).
    bool new_window_requested();

    // The browser, made on the first call; none when it cannot be had.
    ui::Browser* browser();
    QLineEdit* address() const { return address_; }

private:
    // Every handler of the page, the browser's calls back to it included,
    // runs guarded: a fault is said as "网页出错：…" (ui::kWebFault).
    // Answers what the work answers, false after a fault.
    template <class Work>
    bool guarded(Work&& work);
    // The address box follows the page shown. What the user is typing into
    // it and has not sent yet is kept: a page that moves on by itself
    // meanwhile does not wipe it.
    void show_address(const std::string& address);
    void navigate_to_site();
    void request_site_now();

    QWidget* page_;
    QLineEdit* address_ = nullptr;
    QWidget* stand_in_ = nullptr;  // the browser's place until it is made
    ui::BrowserMaker make_browser_;
    MessageSink notify_;
    ui::Browser* browser_ = nullptr;  // owned by the page widget
};

}  // namespace qv
