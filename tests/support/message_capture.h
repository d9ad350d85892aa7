#pragma once
// Records message boxes: MessageLog is a sink to give a page, MessageCapture
// takes every message box shown while it lives.
#include <string>
#include <vector>

#include "platform/core/message.h"

namespace qv::test {

class MessageLog {
public:
    MessageSink sink() {
        return [this](const Message& m) { messages.push_back(m); };
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& m : messages) t.push_back(m.text);
        return t;
    }
    std::vector<Message> messages;
};

class MessageCapture : public MessageLog {
public:
    MessageCapture() { previous_ = set_message_sink(sink()); }
    ~MessageCapture() { set_message_sink(previous_); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

private:
    MessageSink previous_;
};

}  // namespace qv::test
