#include "app/ui/globals.h"

#include "almanac/core/almanac_page_state.h"
#include "almanac/core/almanac_tables.h"
#include "platform/core/name_tables.h"
#include "ziwei/core/ziwei_globals.h"

namespace qv {

void init_globals() {
    create_name_tables();
    init_ziwei_globals();
    init_almanac_globals();
    init_almanac_page_state();
}

void release_globals() {
    release_name_tables();
    release_ziwei_globals();
    release_almanac_globals();
    release_almanac_page_state();
}

}  // namespace qv
