#pragma once
// What the pages ask of an embedded browser. The browser itself lives apart
// (platform/web), so that a program can load the browser engine, a very
// large library, once its window is on the screen.
#include <functional>
#include <string>

#include "platform/core/message.h"

class QWidget;

namespace qv::ui {

// What a fault of the web page or its browser is said with ("网页出错：…").
inline constexpr const char* kWebFault = "网页出错";

class Browser {
public:
    virtual ~Browser() = default;
    // The browser's own widget.
    virtual QWidget* widget() = 0;
    virtual void navigate(const std::string& address) = 0;
    virtual void go_back() = 0;
    virtual void go_forward() = 0;
    // The link under the pointer.
    virtual std::string status_text() const = 0;
    // What the last navigation asked for, as it was handed over.
    virtual std::string last_requested_address() const = 0;
    // Whether the browser engine behind the view has been started.
    virtual bool engine_started() const = 0;
    // Set the address, which navigates to it.
    void set_address(const std::string& address) { navigate(address); }
    // Called for a new-window request; answering false opens no window.
    std::function<bool()> on_new_window;
    // Called with the address of the page shown whenever it changes: a page
    // asked for, back, forward, a link followed, a page moving on by itself.
    std::function<void(const std::string& address)> on_address_changed;
    // Where the browser's own handlers (its right-click menu's actions) say
    // a fault; nothing is said without one.
    MessageSink notify;
};

// Makes a browser on `parent`; none (nullptr) when it cannot be had.
using BrowserMaker = std::function<Browser*(QWidget* parent)>;

}  // namespace qv::ui
