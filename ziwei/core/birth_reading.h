#pragma once
// The Zi Wei panel's typed date and time as the chart's birth moment.
#include "platform/core/birth_texts.h"
#include "platform/core/calendar.h"
#include "platform/core/datetime.h"

namespace qv::zw {

// Each text is read as a number (range-checked before it becomes an int, so
// a long digit string or an infinity cannot overflow) and truncated. A
// Gregorian date is clamped into a real moment (4月31日 is April 30); a lunar
// date goes to the Gregorian calendar first. False when the lunar date has
// no Gregorian day: `lunar` then holds the date that was asked for.
bool chart_moment_of(const BirthTexts& texts, DateTime& moment, LunarDate& lunar);

}  // namespace qv::zw
