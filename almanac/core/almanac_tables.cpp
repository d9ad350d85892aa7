#include "almanac/core/almanac_tables.h"
namespace qv {
void init_almanac_globals() {}
void release_almanac_globals() {}
void fill_god_tables() {}
void build_day_almanac() {}
}  // namespace qv
