#include "platform/ui/transparent_label.h"

#include <QMouseEvent>

namespace qv::ui {

TransparentLabel::TransparentLabel(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

void TransparentLabel::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    int keys = 0;
    if (e->modifiers() & Qt::ControlModifier) keys |= 1;
    if (e->modifiers() & Qt::ShiftModifier) keys |= 2;
    if (e->modifiers() & Qt::AltModifier) keys |= 4;
    const QPoint at = e->position().toPoint();
    emit leftButtonDown(at.x(), at.y(), keys);
}

}  // namespace qv::ui
