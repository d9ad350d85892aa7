#include "platform/ui/program_look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <string>

namespace qv::ui {

void set_chinese_locale() {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China));
    // The embedded browser reads its language once, when it starts: its own
    // pages (a page that cannot be loaded, its menus) then speak Chinese.
    // A language the user gave the browser on purpose is kept.
    const char* given = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    std::string flags = given ? given : "";
    if (flags.find("--lang=") == std::string::npos) {
        flags += flags.empty() ? "--lang=zh-CN" : " --lang=zh-CN";
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.c_str(), 1);
    }
}

QFont program_font() {
    // The proportional face of the installed Noto CJK family; 9 points is
    // the size the layout's controls were drawn for.
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPointSize(9);
    return f;
}

bool install_program_look(QApplication& app) {
    app.setFont(program_font());
    // The application owns the translator and keeps it for as long as it runs.
    auto* qt_texts = new QTranslator(&app);
    const bool loaded =
        qt_texts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) app.installTranslator(qt_texts);
    else delete qt_texts;
    return loaded;
}

}  // namespace qv::ui
