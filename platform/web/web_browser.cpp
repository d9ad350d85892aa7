#include "platform/web/web_browser.h"

#include <QUrl>
#include <QWebEngineProfile>

namespace qv::ui {

WebBrowser::WebBrowser(QWidget* parent) : QWebEngineView(parent) {}

QWebEnginePage* WebBrowser::ready_page() {
    QWebEnginePage* p = page();
    if (!page_ready_) {
        page_ready_ = true;
        // Sites that speak several languages answer in Chinese.
        p->profile()->setHttpAcceptLanguage(QStringLiteral("zh-CN,zh"));
        connect(p, &QWebEnginePage::linkHovered, this, [this](const QString& url) { status_text_ = url.toStdString(); });
    }
    return p;
}

void WebBrowser::navigate(const std::string& address) {
    // The address goes to the browser as typed; an empty one is passed as empty.
    last_requested_ = address;
    ready_page()->load(address.empty() ? QUrl() : QUrl::fromUserInput(QString::fromStdString(address)));
}

void WebBrowser::go_back() { ready_page()->triggerAction(QWebEnginePage::Back); }
void WebBrowser::go_forward() { ready_page()->triggerAction(QWebEnginePage::Forward); }

QWebEngineView* WebBrowser::createWindow(QWebEnginePage::WebWindowType) {
    if (on_new_window) on_new_window();
    return nullptr;
}

}  // namespace qv::ui
