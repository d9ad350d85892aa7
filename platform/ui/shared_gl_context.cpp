#include "platform/ui/shared_gl_context.h"

#include <QGuiApplication>
#include <QOpenGLContext>

QT_BEGIN_NAMESPACE
// Qt's own hooks for the shared context; the browser engine reads the same.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace qv::ui {
namespace {

QOpenGLContext* shared_context = nullptr;

// Gone with the application, as the engine's own context would be.
void delete_shared_context() {
    if (qt_gl_global_share_context() == shared_context) qt_gl_set_global_share_context(nullptr);
    delete shared_context;
    shared_context = nullptr;
}

}  // namespace

void put_shared_gl_context_in_place() {
    if (qt_gl_global_share_context()) return;
    shared_context = new QOpenGLContext;
    qt_gl_set_global_share_context(shared_context);
}

void make_shared_gl_context() {
    if (!QGuiApplication::instance()) return;
    put_shared_gl_context_in_place();
    if (!shared_context || shared_context->isValid() || qt_gl_global_share_context() != shared_context) return;
    // Put in place before the application, the context knows no screen yet.
    shared_context->setScreen(QGuiApplication::primaryScreen());
    shared_context->create();
    qAddPostRoutine(delete_shared_context);
}

}  // namespace qv::ui
