#include "platform/core/message.h"

#include <cstdio>
#include <utility>

namespace qv {
namespace {
MessageSink& sink() {
    static MessageSink s = [](const Message& m) {
        std::fprintf(stderr, "%s: %s\n", m.caption.c_str(), m.text.c_str());
    };
    return s;
}
}  // namespace

void message_box(const std::string& text, const std::string& caption) {
    MessageSink s = sink();  // a sink may replace itself while it runs
    if (s) s(Message{text, caption});
}

MessageSink set_message_sink(MessageSink s) { return std::exchange(sink(), std::move(s)); }

}  // namespace qv
