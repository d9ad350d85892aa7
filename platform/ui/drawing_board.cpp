/*
 * Keeps two lists, texts and lines, that only grow until clear() empties them; each call to
 * write_at() or draw_line() appends and asks for a repaint. paintEvent() then redraws the whole
 * list every time, texts first and lines over them.
 */
#include "platform/ui/drawing_board.h"

#include <QPainter>

#include "platform/ui/controls.h"
#include "platform/ui/rich_text_box.h"

namespace qv::ui {

DrawingBoard::DrawingBoard(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, qcolor(palette::white));
    setPalette(p);
    // The board's font is fixed here, and paintEvent() measures text with it, so any later change
    // of font changes the spacing of every text already written.
    QFont f(font_family_for("宋体"));
    f.setPointSize(9);
    setFont(f);
}

void DrawingBoard::clear() {
    texts_.clear();
    lines_.clear();
    update();
}

void DrawingBoard::write_at(int x, int y, const std::string& text) {
    // Line ends arrive as CR LF; a lone CR or LF ends a line as well.
    QString t = qs(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texts_.push_back(Text{QPoint(x, y), t});
    update();
}

void DrawingBoard::draw_line(int x1, int y1, int x2, int y2) {
    // The pen colour is copied into the line now, so a later set_pen_colour() changes only lines
    // drawn after it.
    lines_.push_back(Line{QPoint(x1, y1), QPoint(x2, y2), pen_});
    update();
}

void DrawingBoard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(qcolor(palette::black));
    const QFontMetrics fm(font());
    for (const Text& t : texts_) {
        // The text's point is its top-left corner, so the first baseline lies one ascent below it.
        // For example, at y=10 with ascent 12 and height 15, the baselines fall at 22, 37 and so
        // on.
        int y = t.at.y() + fm.ascent();
        for (const QString& line : t.text.split(QLatin1Char('\n'))) {
            p.drawText(t.at.x(), y, line);
            y += fm.height();
        }
    }
    for (const Line& l : lines_) {
        p.setPen(QPen(qcolor(l.colour), 1));
        p.drawLine(l.from, l.to);
    }
}

}  // namespace qv::ui
