#include "app/ui/program.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/ui/main_window.h"
#include "platform/core/program_dir.h"
#include "platform/ui/controls.h"
#include "platform/ui/program_look.h"

namespace qv {
void enter_program_directory() {
    std::error_code ec;
    std::filesystem::current_path(program_directory(), ec);
}

void prepare_program_environment() {
    // The browser's helper process refuses to start sandboxed under root.
    if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    // No shared GL contexts are asked of the application: it would make one
    // and load the GL driver before the window shows. The browser's is made
    // as its module loads, once the window is on the screen.
    ui::set_chinese_locale();
}

int program_main(int argc, char** argv) {
    prepare_program_environment();
    QApplication app(argc, argv);
    enter_program_directory();
    ui::install_program_look(app);

    // Every message of the program is a modal box over its window.
    QPointer<QWidget> over;
    WindowOptions options;
    options.notify = [&over](const Message& m) { ui::make_message_box(m.text, m.caption, over)->exec(); };
    MainWindow* window = create_main_window(options);
    over = window;
    window->start();
    window->show();
    window->activateWindow();
    int rc = app.exec();
    delete window;
    return rc == 0 ? 0 : rc;
}

}  // namespace qv
