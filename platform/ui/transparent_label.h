#pragma once
// A label with no background of its own, laid over another control: it
// shows its caption and reports left-button presses.
#include <QLabel>

namespace qv::ui {

class TransparentLabel : public QLabel {
    Q_OBJECT
public:
    explicit TransparentLabel(QWidget* parent = nullptr);

signals:
    // Position in the label and key state (1 Ctrl, 2 Shift, 4 Alt).
    void leftButtonDown(int x, int y, int keys);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace qv::ui
