// Writes the calendar's generated table (solar term moments and new moon
// days) from the astronomy: make_calendar_source <file>.
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/calendar_source.h"

namespace {

void write_array(std::ofstream& out, const char* name, const std::vector<std::int64_t>& values) {
    out << "constexpr std::int64_t " << name << "[] = {\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i % 8 == 0 ? "    " : " ") << values[i] << ",";
        if (i % 8 == 7 || i + 1 == values.size()) out << "\n";
    }
    out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    const qv::CalendarSource s = qv::computed_calendar_source();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Generated from the astronomy by make_calendar_source (build target\n"
           "// calendar_source); a test recomputes every number. Do not edit.\n"
           "//\n"
           "// Solar terms 1880..2079, 24 a year (1 = 立春 .. 24 = 大寒): seconds since\n"
           "// 1899-12-30 00:00 China standard time.\n";
    write_array(out, "kTermSeconds", s.term_seconds);
    out << "// New moons from autumn 1900 to spring 2051: days since 1899-12-30, China\n"
           "// standard time.\n";
    write_array(out, "kNewMoonDays", s.new_moon_days);
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
