#pragma once
#include <string>

namespace qv {

// A birth panel's date and time exactly as typed, with its calendar choice.
// Each page converts the texts by its own rules, so they travel unconverted.
struct BirthTexts {
    std::string year, month, day, hour, minute;
    bool solar = true;  // 公历 checked; otherwise the date is lunar
    bool leap = false;  // 是否闰月, for a lunar date
};

}  // namespace qv
