#pragma once
// A label with no background of its own, laid over another control: it
// shows its caption and reports left-button presses.
//
// Its lines can be placed to fall where the control beneath leaves room:
// given a font and the baseline origins of its lines, the caption's lines
// (from the first one that is not blank) are drawn there, one per origin,
// instead of where a plain label would put them.
#include <QFont>
#include <QLabel>
#include <QPointF>
#include <vector>

namespace qv::ui {

class TransparentLabel : public QLabel {
    Q_OBJECT
public:
    explicit TransparentLabel(QWidget* parent = nullptr);

    // Origins in the label's coordinates (left end of each baseline). An
    // empty list gives the plain label's own layout back.
    void place_lines(const QFont& font, std::vector<QPointF> origins);

    struct DrawnLine {
        QPointF origin;  // left end of the baseline, label coordinates
        QString text;
    };
    // The lines as they are drawn, in the font line_font() (empty while the
    // plain layout is in force).
    std::vector<DrawnLine> drawn_lines() const;
    QFont line_font() const { return line_font_; }

signals:
    // Position in the label and key state (1 Ctrl, 2 Shift, 4 Alt).
    void left_button_down(int x, int y, int keys);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QFont line_font_;
    std::vector<QPointF> origins_;
};

}  // namespace qv::ui
