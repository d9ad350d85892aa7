#include "platform/web/web_browser.h"

#include <QQuickWindow>
#include <QUrl>
#include <QWebEngineProfile>

#include "platform/ui/shared_gl_context.h"

namespace qv::ui {

void prepare_browser_engine() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    put_shared_gl_context_in_place();
}

Browser* make_web_browser(QWidget* parent) {
    prepare_browser_engine();
    return new WebBrowser(parent);
}

WebBrowser::WebBrowser(QWidget* parent) : QWebEngineView(parent) {}

QWebEnginePage* WebBrowser::ready_page() {
    if (!page_ready_) {
        page_ready_ = true;
        // The engine starts with the view's page and reads the shared
        // context then.
        make_shared_gl_context();
        QWebEnginePage* p = page();
        // Sites that speak several languages answer in Chinese.
        p->profile()->setHttpAcceptLanguage(QStringLiteral("zh-CN,zh"));
        connect(p, &QWebEnginePage::linkHovered, this, [this](const QString& url) { status_text_ = url.toStdString(); });
    }
    return page();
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
