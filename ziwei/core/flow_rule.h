#pragma once
// The flow entry under the birth data: a number from the birth year on is a
// flow year, a smaller one an age (the birth year being age 1). The rule
// that turns the number into the flow view, or says why it is refused.
#include <optional>
#include <string>
#include <variant>

#include "ziwei/core/chart.h"

namespace qv::zw {

struct FlowYear {
    Stem stem;    // of the flow year
    Branch branch;
    int age = 0;  // 0 for a number just under 1, which is no age
    // The number of the decade that holds the age, from the first decade's
    // first age on (13 past the twelfth); none below it, where no decade is
    // in force yet.
    std::optional<int> decade;
};

struct FlowRefusal {
    enum class Kind : std::uint8_t { year, age };
    Kind kind;
    int low, high;  // the years or ages the entry may name
    friend bool operator==(const FlowRefusal&, const FlowRefusal&) = default;
};

// `typed` is the entry's number as typed (not truncated: 35.5 is age 35,
// and the age range allows for the tolerance of fractional numbers);
// `birth_year` the Gregorian year of the birth date.
std::variant<FlowYear, FlowRefusal> flow_year_of_entry(double typed, int birth_year, const Chart& c);

// The view of the chart that shows a flow year: its figure from age 1 on.
ViewState flow_view(const FlowYear& f);

// "请输入流年在1990到2111之间" / "请输入年龄在1到121之间".
std::string flow_refusal_message(const FlowRefusal& r);

}  // namespace qv::zw
