#pragma once
// Small helpers the pages share over Qt's controls: text conversion,
// colours as the layout gives them, quiet check-box writes, the message box.
#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/core/colour.h"

class QAbstractButton;
class QMessageBox;

namespace qv::ui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// The program's colours meet Qt's here and nowhere else.
QColor qcolor(Colour c);
Colour colour_of(const QColor& c);
// A widget's text and background colours (its palette's WindowText and Window).
void set_colours(QWidget* w, Colour text, Colour back);

// Writes a check box or radio button without raising a click event.
void set_checked(QAbstractButton* b, bool on);

// The box a message is shown in: the text, the caption, one OK button.
std::unique_ptr<QMessageBox> make_message_box(const std::string& text, const std::string& caption, QWidget* parent);

}  // namespace qv::ui
