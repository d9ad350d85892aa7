#include "platform/ui/controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMessageBox>

namespace qv::ui {

QColor qcolor(Colour c) { return QColor(c.red(), c.green(), c.blue()); }

Colour colour_of(const QColor& c) {
    return Colour::from_rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                            static_cast<std::uint8_t>(c.blue()));
}

void set_colours(QWidget* w, Colour text, Colour back) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, qcolor(text));
    p.setColor(QPalette::Window, qcolor(back));
    w->setPalette(p);
}

void set_checked(QAbstractButton* b, bool on) {
    // Radio partners are independent here: writing one leaves the other as
    // it was, whether they are partners by Qt's auto-exclusivity or in a
    // button group.
    QButtonGroup* group = b->group();
    const bool group_exclusive = group && group->exclusive();
    if (group) group->setExclusive(false);
    const bool exclusive = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(exclusive);
    if (group) group->setExclusive(group_exclusive);
}

std::unique_ptr<QMessageBox> make_message_box(const std::string& text, const std::string& caption, QWidget* parent) {
    return std::make_unique<QMessageBox>(QMessageBox::NoIcon, qs(caption), qs(text), QMessageBox::Ok, parent);
}

}  // namespace qv::ui
