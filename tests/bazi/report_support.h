#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bazi/core/pillar_report.h"
#include "fake_calendar.h"
#include "platform/core/name_tables.h"

namespace qv::test {

// The shared tables as the window assigns them.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        create_name_tables();
        assign_name_tables();
    }
    void TearDown() override { release_name_tables(); }

    BaziReport build(const BaziBirthInput& in) { return build_pillar_report(in, name_tables(), cal, builder); }

    FakeCalendar cal;
    TextBuilder builder;
};

inline BaziBirthInput gregorian(const char* y, const char* m, const char* d, const char* h, const char* mi,
                                bool male = true) {
    BaziBirthInput in;
    in.year = y, in.month = m, in.day = d, in.hour = h, in.minute = mi;
    in.solar = true;
    in.male = male;
    return in;
}

inline std::string joined(const std::vector<TextRun>& runs) {
    std::string s;
    for (const TextRun& r : runs) s += r.text;
    return s;
}

// Index of the first run whose text equals t, or -1.
inline int run_index(const std::vector<TextRun>& runs, const std::string& t, int from = 0) {
    for (size_t i = static_cast<size_t>(from); i < runs.size(); ++i)
        if (runs[i].text == t) return static_cast<int>(i);
    return -1;
}

}  // namespace qv::test
