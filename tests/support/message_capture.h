#pragma once
// Records every message box shown while it lives.
#include <string>
#include <vector>

#include "platform/core/message.h"

namespace qv::test {

class MessageCapture {
public:
    MessageCapture() {
        previous_ = set_message_sink([this](const Message& m) { messages.push_back(m); });
    }
    ~MessageCapture() { set_message_sink(previous_); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& m : messages) t.push_back(m.text);
        return t;
    }
    std::vector<Message> messages;

private:
    MessageSink previous_;
};

}  // namespace qv::test
