#pragma once
// The one road every message box of the program takes. The widget layer
// installs a sink that shows a modal box; tests install one that records.
#include <functional>
#include <string>

namespace qv {

inline constexpr const char* kDefaultCaption = "信息：";

struct Message {
    std::string text;
    std::string caption;
};
using MessageSink = std::function<void(const Message&)>;

void message_box(const std::string& text, const std::string& caption = kDefaultCaption);
// Installs a sink and returns the one it replaces.
MessageSink set_message_sink(MessageSink sink);

}  // namespace qv
