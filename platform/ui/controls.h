#pragma once
// What the handlers rely on of the window controls. Handlers find controls by
// their layout names (the Qt object names) under the main window, read and
// write their values here, and never keep widget pointers of their own.
#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class QAbstractButton;
class QMessageBox;

namespace qv::ui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// Colours arrive as 0x00BBGGRR.
QColor colour_from_bgr(std::uint32_t bgr);
std::uint32_t bgr_from_colour(const QColor& c);

// The top-level window whose children the lookups search.
void set_main_window(QWidget* w);
QWidget* main_window();

// The control of that layout name; throws std::logic_error when none exists
// (a missing control is a fault of the program, not of the user).
QWidget* find_control(const char* name);
template <class T>
T* control(const char* name) {
    T* w = qobject_cast<T*>(find_control(name));
    if (!w) throw std::logic_error(std::string("control of another kind: ") + name);
    return w;
}
// The first control whose "tag" property, read as a number, equals n.
QWidget* find_unit_by_tag(int n);

// Combo boxes (edit text or chosen item), edit boxes, labels, check boxes
// and radio buttons. Writes raise no click event.
std::string text_of(const char* name);
void set_text(const char* name, const std::string& text);
bool is_checked(const char* name);
void set_checked(const char* name, bool on);
void set_checked(QAbstractButton* b, bool on);
void set_enabled(const char* name, bool on);

// The box a message is shown in: the text, the caption, one OK button.
std::unique_ptr<QMessageBox> make_message_box(const std::string& text, const std::string& caption, QWidget* parent);
// Installs the modal box as the message sink (the program does; tests don't).
void install_message_box_dialog();

}  // namespace qv::ui
