#include "bazi/core/bazi_globals.h"
namespace qv {
void init_bazi_globals() {}
void release_bazi_globals() {}
}  // namespace qv
