#pragma once
#include <string>

namespace qv {

// A birth panel's date and time exactly as typed, with its calendar choice.
// They travel unconverted; read_birth (birth_reading.h) is the one reading
// of them.
struct BirthTexts {
    std::string year, month, day, hour, minute;
    bool solar = true;  // 公历 checked; otherwise the date is lunar
    bool leap = false;  // 是否闰月, for a lunar date
    friend bool operator==(const BirthTexts&, const BirthTexts&) = default;
};

}  // namespace qv
