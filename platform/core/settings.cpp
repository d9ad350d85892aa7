#include "platform/core/settings.h"

namespace qv {
// Neutral placeholders: an installation replaces them with its own.
std::string site_address() { return "http://www.example.com/"; }
std::string messaging_contact() { return "即时通讯：000000000"; }
}  // namespace qv
