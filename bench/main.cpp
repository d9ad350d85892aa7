// The benchmarks of the window run real widgets on Qt's offscreen platform,
// so the program needs an application object; the core benchmarks ignore it.
// Message boxes are swallowed: a benchmark never waits for a click.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>

#include "platform/core/message.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    qv::set_message_sink([](const qv::Message&) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
