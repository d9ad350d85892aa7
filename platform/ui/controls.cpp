#include "platform/ui/controls.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace qv::ui {

QColor colour_from_bgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

std::uint32_t bgr_from_colour(const QColor& c) {
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

void set_checked(QAbstractButton* b, bool on) {
    // Radio partners are independent here: writing one leaves the other as it was.
    bool exclusive = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(exclusive);
}

std::unique_ptr<QMessageBox> make_message_box(const std::string& text, const std::string& caption, QWidget* parent) {
    return std::make_unique<QMessageBox>(QMessageBox::NoIcon, qs(caption), qs(text), QMessageBox::Ok, parent);
}

}  // namespace qv::ui
