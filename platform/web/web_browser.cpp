#include "platform/web/web_browser.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QUrl>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>

#include "platform/ui/guard.h"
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

WebBrowser::~WebBrowser() {
    // The page outlives this part of the view (the engine's view deletes it
    // later): nothing it still says may reach callbacks already gone.
    if (page_ready_) disconnect(page(), nullptr, this, nullptr);
}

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
        connect(p, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
            if (on_address_changed) on_address_changed(url.toString().toStdString());
        });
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

// The engine learns what lies under a right click from the mouse press it
// is given, and answers with its request for a menu, which arrives as
// contextMenuEvent. The context-menu event Qt makes of a user's right click
// (or menu key) comes to the engine's widget, which already passed the press
// (or key) on: it has nothing more to do. A context-menu event a program
// sends itself (a tool, a test), to the view or to the engine's widget, has
// no press behind it: the engine is given that right click where the event
// points, and answers as it does to the user's.

bool WebBrowser::event(QEvent* e) {
    if (e->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(e)->child()->isWidgetType()) {
        // The engine's widget comes with the page (and anew with a new
        // page): its context-menu events are seen before it passes them up.
        static_cast<QChildEvent*>(e)->child()->installEventFilter(this);
    } else if (e->type() == QEvent::ContextMenu && !e->spontaneous() && contextMenuPolicy() == Qt::DefaultContextMenu) {
        hand_right_click(static_cast<QContextMenuEvent*>(e)->pos());
        e->accept();
        return true;
    }
    return QWebEngineView::event(e);
}

bool WebBrowser::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::ContextMenu && watched == focusProxy() && contextMenuPolicy() == Qt::DefaultContextMenu) {
        // Stopped here either way: passed up, the user's would reach the
        // view as one a program sent.
        if (!e->spontaneous()) hand_right_click(focusProxy()->mapTo(this, static_cast<QContextMenuEvent*>(e)->pos()));
        e->accept();
        return true;
    }
    return QWebEngineView::eventFilter(watched, e);
}

void WebBrowser::hand_right_click(QPoint at) {
    QWidget* content = focusProxy();  // the engine's own widget, there once a page is
    if (!page_ready_ || !content) return;
    const QPoint here = content->mapFrom(this, at);
    const QPoint global = content->mapToGlobal(here);
    QMouseEvent press(QEvent::MouseButtonPress, here, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(content, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, here, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(content, &release);
}

void WebBrowser::contextMenuEvent(QContextMenuEvent* e) {
    make_context_menu()->popup(e->globalPos());
}

QMenu* WebBrowser::make_context_menu() {
    using Request = QWebEngineContextMenuRequest;
    auto* menu = new QMenu(this);
    // Closed by a choice or by a click elsewhere: gone either way, after the
    // chosen action has run.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    QWebEnginePage* p = page();
    auto add = [this, menu, p](QWebEnginePage::WebAction action, const char* text, bool enabled) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, p, [this, p, action] {
            ui::guarded(notify, kWebFault, [p, action] { p->triggerAction(action); });
        });
    };
    auto separate = [menu] {
        if (!menu->isEmpty()) menu->addSeparator();
    };

    // What the engine found under the pointer; none when no right click
    // reached it yet.
    const Request* r = lastContextMenuRequest();
    const Request::EditFlags can = r ? r->editFlags() : Request::EditFlags();
    const bool on_link = r && !r->linkUrl().isEmpty();
    const bool on_media = r && r->mediaUrl().isValid();
    if (r && r->isContentEditable() && !on_link && !on_media) {
        add(QWebEnginePage::Undo, "撤销", can.testFlag(Request::CanUndo));
        add(QWebEnginePage::Redo, "重做", can.testFlag(Request::CanRedo));
        separate();
        add(QWebEnginePage::Cut, "剪切", can.testFlag(Request::CanCut));
        add(QWebEnginePage::Copy, "复制", can.testFlag(Request::CanCopy));
        add(QWebEnginePage::Paste, "粘贴", can.testFlag(Request::CanPaste));
        add(QWebEnginePage::SelectAll, "全选", can.testFlag(Request::CanSelectAll));
    } else if (r && !r->selectedText().isEmpty() && !on_link && !on_media) {
        add(QWebEnginePage::Copy, "复制", true);
    } else {
        add(QWebEnginePage::Back, "后退", history()->canGoBack());
        add(QWebEnginePage::Forward, "前进", history()->canGoForward());
        add(QWebEnginePage::Reload, "重新加载", true);
    }
    if (on_link) {
        // A link opens here: this browser has no other window or tab.
        separate();
        add(QWebEnginePage::OpenLinkInThisWindow, "打开链接", true);
        add(QWebEnginePage::CopyLinkToClipboard, "复制链接地址", true);
    }
    if (on_media) {
        switch (r->mediaType()) {
        case Request::MediaTypeImage:
            separate();
            add(QWebEnginePage::CopyImageToClipboard, "复制图片", true);
            add(QWebEnginePage::CopyImageUrlToClipboard, "复制图片地址", true);
            break;
        case Request::MediaTypeAudio:
        case Request::MediaTypeVideo:
            separate();
            add(QWebEnginePage::CopyMediaUrlToClipboard, "复制媒体链接", true);
            break;
        default:
            break;
        }
    }
    return menu;
}

}  // namespace qv::ui
