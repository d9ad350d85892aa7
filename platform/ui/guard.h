#pragma once
// Every handler of the window runs straight from Qt's event loop, which an
// exception must never reach, and no fault of the program may pass as if the
// handler had done its work. A handler's work therefore runs guarded: a fault
// is caught and answered, and the answer itself cannot throw either.
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/message.h"

namespace qv::ui {

// Runs `work`; a fault in it is handed to `on_fault` with its own words
// (empty when it has none). Answers what the work answers (true for work
// that answers nothing), false after a fault.
template <class Work, class OnFault>
bool guarded(Work&& work, OnFault&& on_fault) {
    std::string words;
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
            work();
            return true;
        } else {
            return static_cast<bool>(work());
        }
    } catch (const std::exception& e) {
        words = e.what();
    } catch (...) {
    }
    try {
        on_fault(words);
    } catch (...) {
        // Nothing is left to say a fault of the saying with.
    }
    return false;
}

// The usual answer: `what` is said through `notify`, followed by "：" and
// the fault's own words when it has any ("排盘出错：…").
template <class Work>
bool guarded(const MessageSink& notify, const char* what, Work&& work) {
    return guarded(std::forward<Work>(work), [&](const std::string& words) {
        notify(Message{words.empty() ? std::string(what) : std::string(what) + "：" + words, kDefaultCaption});
    });
}

}  // namespace qv::ui
