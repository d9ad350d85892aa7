// The Zi Wei chart from the panel as typed, and from any moment at all, with
// every level of detail, option and view the page can set: the cast either
// refuses or fills every box, and the texts of the boxes can be drawn.
#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/birth_texts.h"
#include "platform/core/birth_reading.h"
#include "tests/fuzz/fuzz_support.h"
#include "ziwei/core/cast.h"
#include "ziwei/core/chart_text.h"

using namespace qv;

namespace {

// A palace the page can set: none, or one of the twelve.
std::optional<Branch> palace(FuzzedDataProvider& in) {
    const int p = in.ConsumeIntegralInRange<int>(-1, 11);
    if (p < 0) return std::nullopt;
    return Branch::from_index(p);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::warm_up_calendar();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    zw::ChartInput chart;
    chart.sex = in.ConsumeBool() ? Sex::female : Sex::male;
    chart.detail = static_cast<zw::ChartDetail>(in.ConsumeIntegralInRange<int>(0, 3));
    chart.split_zi_hour = in.ConsumeBool();
    chart.tianshang_by_yinyang = in.ConsumeBool();
    zw::ViewState view;
    view.selected_palace = palace(in);
    view.flow_year_palace = palace(in);
    if (view.flow_year_palace) view.flow_year_stem = Stem::from_index(in.ConsumeIntegralInRange<int>(0, 9));
    view.flow_figure = in.ConsumeBool();
    const int decade = in.ConsumeIntegralInRange<int>(0, 13);
    if (decade != 0) view.flow_decade = decade;

    if (in.ConsumeBool()) {
        // Any moment, NaN and infinities included.
        chart.moment = DateTime(in.ConsumeBool() ? in.ConsumeFloatingPointInRange<double>(0.0, 55000.0)
                                                 : in.ConsumeFloatingPoint<double>());
    } else {
        const BirthReading reading = read_birth(fuzz::any_birth_texts(in));
        const auto* birth = std::get_if<TypedBirth>(&reading);
        if (!birth || !birth->moment) return 0;
        chart.moment = *birth->moment;
    }

    const std::optional<zw::Chart> state = zw::cast_chart(chart, view);
    if (!state) return 0;
    for (int p = 2; p <= 13; ++p) {
        const Branch b = Branch::from_index(p - 2);
        (void)zw::star_columns(*state, b);
        (void)zw::palace_label_text(*state, b);
    }
    fuzz::check(!zw::plain_chart_text(*state).empty(), "an empty chart text");
    return 0;
}
