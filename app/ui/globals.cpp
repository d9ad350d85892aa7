#include "app/ui/globals.h"

#include "almanac/core/almanac_page_state.h"
#include "bazi/core/bazi_globals.h"
#include "platform/core/name_tables.h"

namespace qv {

void init_globals() {
    create_name_tables();
    init_bazi_globals();
    init_almanac_page_state();
}

void release_globals() {
    release_name_tables();
    release_almanac_page_state();
    release_bazi_globals();  // the report's text builder goes last
}

}  // namespace qv
