#pragma once
// The drawing board: text written at a point (one board line per line of
// the text), straight lines in the pen colour. It keeps everything drawn
// until cleared and repaints it whenever the window needs it.
#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/core/colour.h"

namespace qv::ui {

class DrawingBoard : public QWidget {
    Q_OBJECT
public:
    struct Line {
        QPoint from, to;
        Colour colour;
        friend bool operator==(const Line&, const Line&) = default;
    };
    struct Text {
        QPoint at;
        QString text;
    };

    explicit DrawingBoard(QWidget* parent = nullptr);
    void clear();
    void write_at(int x, int y, const std::string& text);
    void set_pen_colour(Colour c) { pen_ = c; }
    Colour pen_colour() const { return pen_; }
    void draw_line(int x1, int y1, int x2, int y2);

    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Text>& texts() const { return texts_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Colour pen_ = palette::black;
    std::vector<Text> texts_;
    std::vector<Line> lines_;
};

}  // namespace qv::ui
