#pragma once
namespace qv {
// The chart's program-wide state: created with its dimensions at start,
// released at the end.
void init_ziwei_globals();
void release_ziwei_globals();
}  // namespace qv
