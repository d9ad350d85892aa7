#pragma once
// Building blocks for laying out controls at the pixel geometry of the
// window layout. Page children are placed in the tab control's coordinates;
// the page area starts below the tab bar, so page_y() converts.
#include <QString>
#include <QWidget>

namespace qv {

inline constexpr int kTabBarHeight = 24;
inline int page_y(int y) { return y - kTabBarHeight; }

template <class W>
W* make(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* c = new W(parent);
    c->setObjectName(QString::fromUtf8(name));
    c->setGeometry(x, y, w, h);
    return c;
}

}  // namespace qv
