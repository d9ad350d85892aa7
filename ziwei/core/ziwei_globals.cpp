#include "ziwei/core/ziwei_globals.h"
namespace qv {
void init_ziwei_globals() {}
void release_ziwei_globals() {}
}  // namespace qv
