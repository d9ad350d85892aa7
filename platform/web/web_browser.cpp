#include "platform/web/web_browser.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QUrl>
#include <QWebEngineProfile>

QT_BEGIN_NAMESPACE
// Qt's own hooks for the context every GL context of the process shares
// with; the browser engine reads the same one.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace qv::ui {

namespace {
// Set before the application exists, made on first use. The engine's own
// start-up routine, run while the application object is built, finds a
// context in place and makes none itself.
QOpenGLContext* shared_context = nullptr;
}  // namespace

void prepare_browser_engine() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (!qt_gl_global_share_context()) {
        shared_context = new QOpenGLContext;
        qt_gl_set_global_share_context(shared_context);
    }
}

namespace {
// Gone with the application, as the engine's own context would be.
void delete_shared_context() {
    if (qt_gl_global_share_context() == shared_context) qt_gl_set_global_share_context(nullptr);
    delete shared_context;
    shared_context = nullptr;
}

void make_shared_context() {
    if (!shared_context || shared_context->isValid() || qt_gl_global_share_context() != shared_context) return;
    // Made before the application, the context knows no screen yet.
    shared_context->setScreen(QGuiApplication::primaryScreen());
    shared_context->create();
    qAddPostRoutine(delete_shared_context);
}
}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : QWebEngineView(parent) {}

QWebEnginePage* WebBrowser::ready_page() {
    if (!page_ready_) {
        page_ready_ = true;
        // The engine starts with the view's page and reads the shared
        // context then.
        make_shared_context();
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
