// The flow entry's rule without a window: a number from the birth year on is
// a year, a smaller one an age; the decade the age falls in; the ranges the
// refusals name.
#include <gtest/gtest.h>

#include <limits>
#include <variant>
#include <vector>

#include "tests/ziwei/chart_fixture.h"
#include "ziwei/core/flow_rule.h"

namespace qv::zw {
namespace {

// A chart of the given bureau; the rule reads nothing else of it.
Chart chart_of(Element bureau) {
    Chart c;
    c.bureau = bureau;
    return c;
}

struct EntryCase {
    const char* name;
    double typed;
    Element bureau;
    const char* year;  // the flow year's stem and branch
    int age;
    std::optional<int> decade;  // none: no decade in force
    bool figure;                // the flow year's figure is shown
};

// Birth 1990: with 水二局 the decades cover ages 2..121, with 火六局 6..125.
TEST(FlowRule, YearsAndAgesGiveTheFlowYearAndItsDecade) {
    const std::vector<EntryCase> cases = {
        {"the year 2024", 2024, Element::water, "甲辰", 35, 4, true},
        {"the age 35", 35, Element::water, "甲辰", 35, 4, true},
        {"a fraction of a year is the year", 2024.7, Element::water, "甲辰", 35, 4, true},
        {"a fraction of an age is the age", 35.5, Element::water, "甲辰", 35, 4, true},
        {"the birth year is age 1, before the first decade", 1990, Element::water, "庚午", 1, std::nullopt, true},
        {"age 1 before the first decade", 1, Element::fire, "庚午", 1, std::nullopt, true},
        {"age 5 before the first decade", 5, Element::fire, "甲戌", 5, std::nullopt, true},
        {"age 6 opens the first decade", 6, Element::fire, "乙亥", 6, 1, true},
        {"age 16 opens the second", 16, Element::fire, "乙酉", 16, 2, true},
        {"the last age", 121, Element::water, "庚午", 121, 12, true},
        // Past the twelfth decade: a number no palace has.
        {"the year after the last age", 2111, Element::water, "辛未", 122, 13, true},
        {"just under 1 is no age and no decade", 0.99999999, Element::water, "己巳", 0, std::nullopt, false},
    };
    for (const EntryCase& c : cases) {
        const auto entry = flow_year_of_entry(c.typed, 1990, chart_of(c.bureau));
        const auto* f = std::get_if<FlowYear>(&entry);
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_EQ(GanZhi::from(f->stem, f->branch)->name(), c.year) << c.name;
        EXPECT_EQ(f->age, c.age) << c.name;
        EXPECT_EQ(f->decade, c.decade) << c.name;
        const ViewState v = flow_view(*f);
        EXPECT_EQ(v.flow_year_palace, f->branch) << c.name;
        EXPECT_EQ(v.flow_year_stem, f->stem) << c.name;
        EXPECT_EQ(v.flow_decade, c.decade) << c.name;
        EXPECT_EQ(v.flow_figure, c.figure) << c.name;
        EXPECT_FALSE(v.selected_palace.has_value()) << c.name;
    }
}

struct RefusalCase {
    const char* name;
    double typed;
    const char* message;
};

TEST(FlowRule, EntriesOutsideTheChartNameTheirRanges) {
    const std::vector<RefusalCase> cases = {
        {"past the last year", 2112, "请输入流年在1990到2111之间"},
        {"past the last age", 122, "请输入年龄在1到121之间"},
        {"a year before the birth is an age", 1989, "请输入年龄在1到121之间"},
        {"no number", 0, "请输入年龄在1到121之间"},
        {"negative", -5, "请输入年龄在1到121之间"},
        {"just under 1 beyond the tolerance", 0.9999998, "请输入年龄在1到121之间"},
        {"huge", 1e26, "请输入流年在1990到2111之间"},
        {"hugely negative", -1e26, "请输入年龄在1到121之间"},
        {"infinite", std::numeric_limits<double>::infinity(), "请输入流年在1990到2111之间"},
    };
    for (const RefusalCase& c : cases) {
        const auto entry = flow_year_of_entry(c.typed, 1990, chart_of(Element::water));
        const auto* r = std::get_if<FlowRefusal>(&entry);
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(flow_refusal_message(*r), c.message) << c.name;
    }
}

}  // namespace
}  // namespace qv::zw
