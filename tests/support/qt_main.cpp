// Widget tests run real widgets on the offscreen platform, in the program's
// own locale, translations and font; message boxes are recorded, never shown.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "platform/core/message.h"
#include "platform/ui/program_look.h"
#ifdef QORVEL_TEST_BROWSER
#include "platform/web/web_browser.h"
#endif

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // As the program does: root may only start the browser without its sandbox.
    if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
#ifdef QORVEL_TEST_BROWSER
    // The browser's tests run it as the program does.
    qv::ui::prepare_browser_engine();
#endif
    qv::ui::set_chinese_locale();
    QApplication app(argc, argv);
    qv::ui::install_program_look(app);
    qv::set_message_sink([](const qv::Message&) {});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
