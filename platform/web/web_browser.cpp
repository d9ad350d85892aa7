#include "platform/web/web_browser.h"

#include <QUrl>
#include <QWebEngineProfile>

namespace qv::ui {

WebBrowser::WebBrowser(QWidget* parent) : QWebEngineView(parent) {
    // Sites that speak several languages answer in Chinese.
    page()->profile()->setHttpAcceptLanguage(QStringLiteral("zh-CN,zh"));
    connect(page(), &QWebEnginePage::linkHovered, this, [this](const QString& url) { status_text_ = url.toStdString(); });
}

void WebBrowser::navigate(const std::string& address) {
    // The address goes to the browser as typed; an empty one is passed as empty.
    last_requested_ = address;
    load(address.empty() ? QUrl() : QUrl::fromUserInput(QString::fromStdString(address)));
}

void WebBrowser::go_back() { back(); }
void WebBrowser::go_forward() { forward(); }

QWebEngineView* WebBrowser::createWindow(QWebEnginePage::WebWindowType) {
    if (on_new_window) on_new_window();
    return nullptr;
}

}  // namespace qv::ui
