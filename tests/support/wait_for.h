#pragma once
// Waiting on the event loop for what the browser engine does in its own time.
#include <QApplication>
#include <QElapsedTimer>
#include <functional>

namespace qv::test {

// Runs the event loop until `done` holds; false when it still does not after
// `ms` milliseconds.
inline bool wait_for(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

}  // namespace qv::test
