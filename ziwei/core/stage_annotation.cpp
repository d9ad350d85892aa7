// The annotation stage: the twelve life stages round the palaces, then the
// brightness of the principal and auxiliary stars and the four
// transformations of each stem in view.
#include "ziwei/core/cast.h"
#include "ziwei/core/palace_rules.h"

namespace qv::zw {
namespace {

void mark_transformations(Chart& c, Layer layer, Stem stem) {
    const std::array<StarId, 4>& stars = transformed_stars(stem);
    for (std::size_t i = 0; i < stars.size(); ++i)
        c.star(stars[i]).transformations[static_cast<std::size_t>(layer)] = kAllTransformations[i];
}

}  // namespace

void annotate_stars(const ViewState& v, Chart& c) {
    const ChartMode mode = c.input.mode;
    const Stem year_stem = c.year().stem();
    if (mode >= ChartMode::life_stages) {
        // 阳男阴女顺行，阴男阳女逆行, from the bureau's 长生.
        const Branch first = changsheng_branch(c.bureau);
        const bool forward = luck_runs_forward(c.input.sex, year_stem);
        for (int i = 0; i < 12; ++i) c.palace(first.next(forward ? i : -i)).life_stage = static_cast<LifeStage>(i);
    }
    for (StarId s : kAllStars) {
        // The fourteen principal stars from the second mode on, the twelve
        // auxiliary ones only with the third.
        const bool shown = index_of(s) < 14 ? mode >= ChartMode::principal_brightness : mode >= ChartMode::all_brightness;
        StarPlace& star = c.star(s);
        if (shown && star.branch) star.brightness = brightness_in(s, *star.branch);
    }

    mark_transformations(c, Layer::birth_year, year_stem);
    if (v.selected_palace) mark_transformations(c, Layer::pressed_palace, c.palace(*v.selected_palace).stem);
    if (v.flow_year_stem) mark_transformations(c, Layer::flow_year, *v.flow_year_stem);
    if (c.decade_palace) mark_transformations(c, Layer::decade, c.palace(*c.decade_palace).stem);
}

}  // namespace qv::zw
