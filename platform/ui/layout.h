#pragma once
// Building blocks for laying out controls at the pixel geometry of the
// window layout. Page children are placed in the tab control's coordinates;
// the page area starts below the tab bar, so page_y() converts.
#include <QString>
#include <QWidget>

namespace qv {

inline constexpr int kTabBarHeight = 24;
constexpr int page_y(int y) { return y - kTabBarHeight; }

// A control of the layout: its name (the object name it keeps), its place in
// its parent and, for a captioned control, its caption.
struct LayoutPlace {
    const char* name = "";
    int x = 0, y = 0, w = 0, h = 0;
    const char* text = "";
};

template <class W>
W* make(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* c = new W(parent);
    c->setObjectName(QString::fromUtf8(name));
    c->setGeometry(x, y, w, h);
    return c;
}

template <class W>
W* make(QWidget* parent, const LayoutPlace& p) {
    return make<W>(parent, p.name, p.x, p.y, p.w, p.h);
}

// A control that shows its caption (a label, a button, a check box).
template <class W>
W* make_captioned(QWidget* parent, const LayoutPlace& p) {
    auto* w = make<W>(parent, p);
    w->setText(QString::fromUtf8(p.text));
    return w;
}

}  // namespace qv
