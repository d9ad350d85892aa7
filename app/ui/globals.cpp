#include "app/ui/globals.h"

#include "almanac/core/almanac_page_state.h"

namespace qv {

void init_globals() {
    init_almanac_page_state();
}

void release_globals() {
    release_almanac_page_state();
}

}  // namespace qv
