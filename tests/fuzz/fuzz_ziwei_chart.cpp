// The Zi Wei chart from the panel as typed, and from any moment at all, with
// every level of detail, option and view the page can set: the cast either
// refuses or fills every box, and the texts of the boxes can be drawn.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "platform/core/birth_texts.h"
#include "ziwei/core/birth_reading.h"
#include "ziwei/core/chart_text.h"
#include "ziwei/core/stages.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qv;

namespace {

// A palace position the page can set: none, or one of the twelve boxes.
int palace(FuzzedDataProvider& in) {
    const int p = in.ConsumeIntegralInRange<int>(1, 13);
    return p == 1 ? 0 : p;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::warm_up_calendar();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    zw::ChartInput chart;
    chart.is_female = in.ConsumeBool() ? 1 : 0;
    chart.detail = in.ConsumeIntegralInRange<int>(zw::kDetailMinimal, zw::kDetailFull);
    chart.split_zi_hour = in.ConsumeBool();
    chart.tianshang_by_yinyang = in.ConsumeBool();
    zw::ViewState view;
    view.selected_palace = palace(in);
    view.flow_year_palace = palace(in);
    view.flow_year_stem = view.flow_year_palace ? in.ConsumeIntegralInRange<int>(1, 10) : 0;
    view.flow_decade = in.ConsumeIntegralInRange<int>(0, 13);

    if (in.ConsumeBool()) {
        // Any moment, NaN and infinities included.
        chart.moment = DateTime(in.ConsumeBool() ? in.ConsumeFloatingPointInRange<double>(0.0, 55000.0)
                                                 : in.ConsumeFloatingPoint<double>());
    } else {
        LunarDate refused;
        if (!zw::chart_moment_of(fuzz::any_birth_texts(in), chart.moment, refused)) return 0;
    }

    zw::ChartState state;
    const zw::ViewState before = view;
    if (!zw::compute_chart(chart, view, state)) {
        fuzz::check(view == before, "a refused cast changed the view");
        return 0;
    }
    zw::pad_star_cells(state);
    std::vector<std::string> boxes;
    for (int p = 1; p <= 13; ++p) {
        std::string text;
        for (const TextRun& r : zw::palace_box_runs(state, p)) text += r.text;
        (void)zw::star_columns(state, p);
        boxes.push_back(text);
    }
    const std::string centre = zw::centre_text(state, chart.split_zi_hour);
    fuzz::check(!zw::plain_chart_text(boxes, centre).empty(), "an empty chart text");
    return 0;
}
