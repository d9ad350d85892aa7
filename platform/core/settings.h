#pragma once
// The two values the program quotes that belong to whoever runs it: the
// school's site address and its instant-messaging contact (a label and a
// number, quoted whole in the four-pillars notice). Placeholders
// until an installation sets its own.
#include <string>

namespace qv {
std::string site_address();
std::string messaging_contact();
}  // namespace qv
