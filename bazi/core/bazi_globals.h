#pragma once
namespace qv {
void init_bazi_globals();
void release_bazi_globals();
}  // namespace qv
