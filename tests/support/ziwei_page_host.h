#pragma once
// The Zi Wei page alone, on a page widget of its own, as the window lays it
// out; its messages go to a log instead of a message box. The page widget
// stands in for the window whose controls the tests reach by their layout
// names.
#include <QWidget>
#include <memory>

#include "app/ui/main_window.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "tests/support/message_capture.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv::test {

class ZiweiPageHost {
public:
    ZiweiPageHost() : widget(std::make_unique<QWidget>()), page(*build_ziwei_page_controls(widget.get(), log.sink())) {
        widget->resize(904, 688);
        ui::set_lookup_root(widget.get());
        page.show_solar();  // as the window leaves the panel at start
    }
    ~ZiweiPageHost() { ui::set_lookup_root(nullptr); }
    ZiweiPageHost(const ZiweiPageHost&) = delete;
    ZiweiPageHost& operator=(const ZiweiPageHost&) = delete;

    // The log with what was shown before this call left out.
    MessageLog& messages_from_here() {
        log.messages.clear();
        return log;
    }

    MessageLog log;
    std::unique_ptr<QWidget> widget;
    ZiweiPage& page;
};

}  // namespace qv::test
