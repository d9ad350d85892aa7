#pragma once
// Small helpers the pages share over Qt's controls: text conversion,
// colours as the layout gives them, quiet check-box writes, the message box.
#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

class QAbstractButton;
class QMessageBox;

namespace qv::ui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// Colours arrive as 0x00BBGGRR.
QColor colour_from_bgr(std::uint32_t bgr);
std::uint32_t bgr_from_colour(const QColor& c);

// Writes a check box or radio button without raising a click event.
void set_checked(QAbstractButton* b, bool on);

// The box a message is shown in: the text, the caption, one OK button.
std::unique_ptr<QMessageBox> make_message_box(const std::string& text, const std::string& caption, QWidget* parent);

}  // namespace qv::ui
