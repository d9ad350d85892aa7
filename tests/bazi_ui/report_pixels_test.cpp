// The report is laid out without the font's shaping engine: for its Han
// characters, full-width signs and ASCII in the monospaced face that engine
// changes nothing, and whole reports must paint the same pixels either way.
#include <gtest/gtest.h>

#include "bazi/ui/bazi_page.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/rich_text_box.h"
#include "tests/support/app_window.h"
#include "tests/support/document_check.h"
#include "tests/support/message_capture.h"
#include "tests/support/panel_input.h"

namespace qv {
namespace {

TEST(ReportPixels, TheReportPaintsTheSameWithTheShapingEngine) {
    test::AppWindow app;
    test::MessageCapture messages;
    struct Birth {
        const char *y, *m, *d, *h, *mi;
    };
    for (const Birth& b : {Birth{"1984", "6", "15", "0", "30"}, Birth{"1949", "10", "1", "15", "0"}}) {
        test::type_birth_date(kBaziPanelControls, b.y, b.m, b.d, b.h, b.mi);
        app.window->bazi()->cast();
        ASSERT_TRUE(messages.texts().empty());
        auto* box = ui::control<ui::RichTextBox>("超级编辑框");
        ASSERT_FALSE(box->plain_text().empty());
        const QImage fast = test::painted(*box->document(), box->width(), false);
        const QImage shaped = test::painted(*box->document(), box->width(), true);
        EXPECT_TRUE(fast == shaped) << b.y << "-" << b.m << "-" << b.d;
        QImage blank(fast.size(), fast.format());
        blank.fill(Qt::white);
        EXPECT_FALSE(fast == blank);
    }
}

}  // namespace
}  // namespace qv
