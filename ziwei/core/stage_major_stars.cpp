// Second stage of a cast: the 紫微 and 天府 series and the twelve auxiliary
// stars, placed at every level.
#include "ziwei/core/cast.h"
#include "ziwei/core/major_star_rules.h"

namespace qv::zw {

void place_major_stars(Chart& c) {
    using enum StarId;
    auto place = [&c](StarId s, Branch b) { c.star(s).branch = b; };
    const GanZhi year = c.year();

    // 紫微 heads the northern series, 天府 the southern one.
    const Branch north = ziwei_branch(c.bureau_number(), c.day());
    place(ziwei, north);
    for (const SeriesStep& step : kZiweiSeries) place(step.star, north.next(step.steps));
    const Branch south = tianfu_branch(north);
    place(tianfu, south);
    for (const SeriesStep& step : kTianfuSeries) place(step.star, south.next(step.steps));

    place(zuofu, zuofu_branch(c.month()));
    place(youbi, youbi_branch(c.month()));
    place(wenchang, wenchang_branch(c.hour()));
    place(wenqu, wenqu_branch(c.hour()));
    place(huoxing, huoxing_branch(year.branch(), c.hour()));
    place(lingxing, lingxing_branch(year.branch(), c.hour()));
    place(tiankui, tiankui_branch(year.stem()));
    place(tianyue, tianyue_branch(year.stem()));
    place(tianma, tianma_branch(c.month()));
    const Branch lu = lucun_branch(year.stem());
    place(lucun, lu);
    place(qingyang, qingyang_branch(lu));
    place(tuoluo, tuoluo_branch(lu));
}

}  // namespace qv::zw
