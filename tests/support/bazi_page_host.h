#pragma once
// The four-pillars page alone, on a page widget of its own, as the window
// lays it out; its messages go to a log instead of a message box. The page
// widget stands in for the window whose controls the tests reach by their
// layout names.
#include <QWidget>
#include <memory>

#include "app/ui/main_window.h"
#include "bazi/ui/bazi_page.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "tests/support/message_capture.h"

namespace qv::test {

class BaziPageHost {
public:
    BaziPageHost() : widget(std::make_unique<QWidget>()), page(*build_bazi_page_controls(widget.get(), log.sink())) {
        widget->resize(904, 688);
        ui::set_lookup_root(widget.get());
        // As the window leaves the panel at start.
        page.show_solar();
        ui::set_checked("单选框男", true);
    }
    ~BaziPageHost() { ui::set_lookup_root(nullptr); }
    BaziPageHost(const BaziPageHost&) = delete;
    BaziPageHost& operator=(const BaziPageHost&) = delete;

    MessageLog log;
    std::unique_ptr<QWidget> widget;
    BaziPage& page;
};

}  // namespace qv::test
