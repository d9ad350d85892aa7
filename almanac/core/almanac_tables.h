#pragma once
namespace qv {
// Day-god tables, day lists and the day table they build, plus the almanac
// page's own arrays: created empty at start, released at the end.
void init_almanac_globals();
void release_almanac_globals();
void fill_god_tables();
void build_day_almanac();
}  // namespace qv
