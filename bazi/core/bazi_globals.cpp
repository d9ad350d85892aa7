#include "bazi/core/bazi_globals.h"

#include <memory>

namespace qv {
namespace {
std::unique_ptr<BaziGlobals>& holder() {
    static std::unique_ptr<BaziGlobals> g;
    return g;
}
}  // namespace

void init_bazi_globals() { holder() = std::make_unique<BaziGlobals>(); }
void release_bazi_globals() { holder().reset(); }
BaziGlobals* bazi_globals() { return holder().get(); }

}  // namespace qv
