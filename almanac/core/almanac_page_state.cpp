#include "almanac/core/almanac_page_state.h"

#include <memory>

namespace qv {
namespace {
std::unique_ptr<AlmanacPageState>& state_ref() {
    static std::unique_ptr<AlmanacPageState> s;
    return s;
}
}  // namespace

AlmanacPageState& almanac_page_state() {
    // Used before start-up or after the end (tests building pieces alone):
    // a fresh, empty state rather than a null one.
    if (!state_ref()) init_almanac_page_state();
    return *state_ref();
}

void init_almanac_page_state() {
    auto s = std::make_unique<AlmanacPageState>();
    s->month_grid_dates.reset({6, 7});
    s->month_day_stars.reset({0});
    s->hour_stars.reset({12});
    state_ref() = std::move(s);
}

void release_almanac_page_state() { state_ref().reset(); }

}  // namespace qv
