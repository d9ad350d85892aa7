#include "app/ui/browser_module.h"

#include <QLibrary>
#include <QString>

#include "platform/core/program_dir.h"
#include "platform/ui/shared_gl_context.h"

namespace qv {
namespace {

using MakeBrowser = ui::Browser* (*)(QWidget*);

MakeBrowser load_module() {
    // The engine checks for the shared GL context as its library loads.
    ui::make_shared_gl_context();
    // Loaded once and kept: the browsers it makes run its code.
    auto* module = new QLibrary(QString::fromStdString(program_file("qorvel_browser.so")));
    auto make = reinterpret_cast<MakeBrowser>(module->resolve("qorvel_make_browser"));
    if (!make) qWarning("the browser cannot be loaded: %s", qPrintable(module->errorString()));
    return make;
}

}  // namespace

ui::Browser* make_browser_from_module(QWidget* parent) {
    static const MakeBrowser make = load_module();
    return make ? make(parent) : nullptr;
}

}  // namespace qv
