#include "platform/ui/transparent_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace qv::ui {

TransparentLabel::TransparentLabel(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

void TransparentLabel::place_lines(const QFont& font, std::vector<QPointF> origins) {
    line_font_ = font;
    origins_ = std::move(origins);
    update();
}

std::vector<TransparentLabel::DrawnLine> TransparentLabel::drawn_lines() const {
    std::vector<DrawnLine> out;
    if (origins_.empty()) return out;
    const QStringList lines = text().split(QLatin1Char('\n'));
    qsizetype first = 0;
    // The blank lines that push a plain label's text down have no place here.
    while (first < lines.size() && lines[first].trimmed().isEmpty()) ++first;
    for (qsizetype i = first; i < lines.size() && out.size() < origins_.size(); ++i)
        out.push_back({origins_[out.size()], lines[i]});
    return out;
}

void TransparentLabel::paintEvent(QPaintEvent* e) {
    if (origins_.empty()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setFont(line_font_);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (const DrawnLine& l : drawn_lines()) p.drawText(l.origin, l.text);
}

void TransparentLabel::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    int keys = 0;
    if (e->modifiers() & Qt::ControlModifier) keys |= 1;
    if (e->modifiers() & Qt::ShiftModifier) keys |= 2;
    if (e->modifiers() & Qt::AltModifier) keys |= 4;
    const QPoint at = e->position().toPoint();
    emit left_button_down(at.x(), at.y(), keys);
}

}  // namespace qv::ui
