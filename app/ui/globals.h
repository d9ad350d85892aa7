#pragma once
namespace qv {
// Every program-wide variable with its creation dimensions and zero
// elements; each subsystem owns its own part.
void init_globals();
// Releases them in creation order; the registered exit routine.
void release_globals();
}  // namespace qv
