#pragma once
#include "bazi/core/text_builder.h"

namespace qv {

// Program-wide state of the four-pillars report: created at start, released
// at the end of the process.
struct BaziGlobals {
    TextBuilder pillar_text_builder;  // the eight pillar characters of the last cast
};

void init_bazi_globals();
void release_bazi_globals();
// Null before init_bazi_globals and after release_bazi_globals.
BaziGlobals* bazi_globals();

}  // namespace qv
