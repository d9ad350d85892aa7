#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bazi/core/pillar_report.h"
#include "fake_calendar.h"
#include "platform/core/settings.h"

namespace qv::test {

// The notice the window passes: the installation's own contact and site.
inline ReportNotice installed_notice() { return ReportNotice{messaging_contact(), site_address()}; }

// Reports on a calendar whose facts each test fixes.
class ReportTest : public ::testing::Test {
protected:
    BaziReport build(const BaziBirthInput& in) { return build_pillar_report(in, cal, installed_notice()); }

    FakeCalendar cal;
};

inline BaziBirthInput gregorian(const char* y, const char* m, const char* d, const char* h, const char* mi,
                                Sex sex = Sex::male) {
    BaziBirthInput in;
    in.year = y, in.month = m, in.day = d, in.hour = h, in.minute = mi;
    in.solar = true;
    in.sex = sex;
    return in;
}

// The four pillars' names, year to hour.
inline std::array<std::string, 4> names_of(const FourPillars& p) {
    return {p.year.name(), p.month.name(), p.day.name(), p.hour.name()};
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
