/*
 * Holds one ZiweiGlobals in a function-local static: init makes a fresh one and drops any earlier
 * one, release destroys it, and access throws outside that span.
 */
#include "ziwei/ui/ziwei_globals.h"

#include <memory>
#include <stdexcept>

namespace qv {
namespace {
std::unique_ptr<ZiweiGlobals>& holder() {
    static std::unique_ptr<ZiweiGlobals> g;
    return g;
}
}  // namespace

void init_ziwei_globals() { holder() = std::make_unique<ZiweiGlobals>(); }
void release_ziwei_globals() { holder().reset(); }

ZiweiGlobals& ziwei_globals() {
    auto& g = holder();
    if (!g) throw std::logic_error("Zi Wei globals used outside init..release");
    return *g;
}

bool ziwei_globals_ready() { return holder() != nullptr; }

}  // namespace qv
