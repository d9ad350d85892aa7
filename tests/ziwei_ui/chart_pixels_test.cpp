// The chart's boxes are laid out without the font's shaping engine: for the
// Han characters and ASCII of a chart in the monospaced face that engine
// changes nothing, and every box of full charts must paint the same pixels
// either way.
#include <gtest/gtest.h>

#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/rich_text_box.h"
#include "tests/support/ziwei_page_host.h"
#include "tests/support/document_check.h"
#include "tests/support/message_capture.h"
#include "tests/support/panel_input.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

TEST(ChartPixels, EveryBoxPaintsTheSameWithTheShapingEngine) {
    test::ZiweiPageHost app;
    auto& messages = app.messages_from_here();
    struct Birth {
        const char *y, *m, *d, *h, *mi;
    };
    for (const Birth& b : {Birth{"1984", "6", "15", "0", "30"}, Birth{"1990", "11", "3", "14", "10"},
                           Birth{"2003", "2", "28", "23", "45"}}) {
        test::type_birth_date(kZiweiPanelControls, b.y, b.m, b.d, b.h, b.mi);
        app.page.cast();
        ASSERT_TRUE(messages.texts().empty());
        for (int p = 1; p <= 13; ++p) {
            auto* box = qobject_cast<ui::RichTextBox*>(ui::find_unit_by_tag(p));
            ASSERT_NE(box, nullptr);
            const QImage fast = test::painted(*box->document(), box->width(), false);
            const QImage shaped = test::painted(*box->document(), box->width(), true);
            EXPECT_TRUE(fast == shaped) << b.y << "-" << b.m << "-" << b.d << " box " << p;
            if (p >= 2) {
                QImage blank(fast.size(), fast.format());
                blank.fill(Qt::white);
                EXPECT_FALSE(fast == blank) << "box " << p << " painted nothing";
            }
        }
    }
}

}  // namespace
}  // namespace qv
