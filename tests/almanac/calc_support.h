#pragma once
#include <gtest/gtest.h>

#include "platform/core/calendar.h"
#include "platform/core/datetime.h"

namespace qv::test {

// Moments in tests: date and time to the second.
inline DateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return join(y, m, d, h, mi, s); }
inline DateTime second_before(DateTime t) { return add_to_date(t, DateUnit::second, -1); }

}  // namespace qv::test
