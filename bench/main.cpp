// The benchmarks of the window run real widgets on Qt's offscreen platform,
// in the program's own locale and font, so the program needs an application
// object; the core benchmarks ignore it. Message boxes are swallowed: a
// benchmark never waits for a click.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/core/message.h"
#include "platform/ui/program_look.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qv::ui::set_chinese_locale();
    QApplication app(argc, argv);
    qv::ui::install_program_look(app);
    qv::set_message_sink([](const qv::Message&) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
