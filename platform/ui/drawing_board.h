#pragma once
// The drawing board: text written at a point (one board line per line of
// the text), straight lines in the pen colour. It keeps everything drawn
// until cleared and repaints it whenever the window needs it.
#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

namespace qv::ui {

class DrawingBoard : public QWidget {
    Q_OBJECT
public:
    struct Line {
        QPoint from, to;
        std::uint32_t colour;  // 0x00BBGGRR
        friend bool operator==(const Line&, const Line&) = default;
    };
    struct Text {
        QPoint at;
        QString text;
    };

    explicit DrawingBoard(QWidget* parent = nullptr);
    void clear();
    void write_at(int x, int y, const std::string& text);
    void set_pen_colour(std::uint32_t bgr) { pen_ = bgr; }
    std::uint32_t pen_colour() const { return pen_; }
    void draw_line(int x1, int y1, int x2, int y2);

    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Text>& texts() const { return texts_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::uint32_t pen_ = 0;
    std::vector<Text> texts_;
    std::vector<Line> lines_;
};

}  // namespace qv::ui
