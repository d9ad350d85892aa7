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

namespace {

// One of Qt's translation catalogues for the default locale, installed for
// as long as the application runs; false when it could not be loaded.
bool install_translation(QApplication& app, const char* catalogue) {
    auto* texts = new QTranslator(&app);
    const bool loaded = texts->load(QLocale(), QString::fromLatin1(catalogue), QStringLiteral("_"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) app.installTranslator(texts);
    else delete texts;
    return loaded;
}

}  // namespace

bool install_program_look(QApplication& app) {
    app.setFont(program_font());
    // The browser engine's texts (its dialogs, the names of its page
    // actions) are a catalogue of their own.
    install_translation(app, "qtwebengine");
    return install_translation(app, "qtbase");
}

}  // namespace qv::ui
