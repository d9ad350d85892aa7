#pragma once
// What makes the program look and speak Chinese on any machine: the locale
// its widgets format and translate with, Qt's own Chinese texts (OK becomes
// 确定), and the CJK font that the set-up installs.
class QApplication;
class QFont;

namespace qv::ui {

// Before the application object exists: the default locale, which widgets
// created later take over, and the embedded browser's language.
void set_chinese_locale();

// Loads Qt's Chinese translations from the installed Qt (its widgets' and
// its browser engine's) and sets the program's font. False when Qt's own
// could not be loaded (the program then runs on with Qt's English texts).
bool install_program_look(QApplication& app);

// The font of every control that sets none of its own.
QFont program_font();

}  // namespace qv::ui
