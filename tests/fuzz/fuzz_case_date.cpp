// The case parser on any text, with both date rules: whatever it accepts is
// a moment in range, and the texts the list shows and the file stores read
// back to the same moment, so a saved case always loads as it was saved.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "cases/core/case_date.h"
#include "platform/core/datetime.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qv;

namespace {

void round_trip(const BirthMoment& m, DateRule rule) {
    for (const std::string& text : {listed_moment_text(m), stored_moment_text(m)}) {
        BirthMoment back;
        fuzz::check(parse_birth_moment(text, rule, back), "a text the program wrote does not read back", text);
        fuzz::check(back == m, "a text the program wrote reads back as another moment", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const bool leap = in.ConsumeBool();
    const std::string text = in.ConsumeRemainingBytesAsString();

    for (DateRule rule : {DateRule::gregorian, DateRule::lunar}) {
        BirthMoment m;
        if (parse_birth_moment(text, rule, m)) {
            fuzz::check(m.year >= 100 && m.year <= 9999 && m.month >= 1 && m.month <= 12 && m.day >= 1 &&
                            m.day <= 31 && m.hour >= 0 && m.hour <= 23 && m.minute >= 0 && m.minute <= 59 &&
                            m.second >= 0 && m.second <= 59,
                        "accepted a moment out of range", text);
            if (rule == DateRule::gregorian)
                fuzz::check(m.day <= days_in_month(m.year, m.month), "accepted a day the month lacks", text);
            round_trip(m, rule);
            (void)lunar_birth_date_exists(m, leap);
            fuzz::check(to_birth_moment(text, rule) == m, "to_birth_moment differs from the parser", text);
        } else {
            fuzz::check(to_birth_moment(text, rule) == BirthMoment{}, "a refused text is not 100-01-01", text);
        }
    }
    DateTime d;
    if (parse_date_time(text, d)) {
        DateTime back;
        fuzz::check(parse_date_time(stored_moment_text(d), back) && back == d, "a stored moment reads back wrong", text);
    }
    (void)to_date_time(text);
    return 0;
}
