#pragma once
// What the four-pillars box shows of its report: it must open at its top,
// with the chart line (乾造 / 坤造) in view, however long the report is.
#include <QApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <string>

#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/rich_text_box.h"

namespace qv::test {

inline void expect_report_from_top(const std::string& what) {
    auto* box = ui::control<ui::RichTextBox>("超级编辑框");
    ASSERT_TRUE(box->isVisible()) << what << ": show the window first";
    // What the user sees once the pending layout and paint have run.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0) << what << ": the report fits without scrolling";
    EXPECT_EQ(box->verticalScrollBar()->value(), 0) << what;
    // The first line and the chart line are in view.
    const QString text = box->toPlainText();
    for (const QString& wanted : {text.left(1), QStringLiteral("造")}) {
        QTextCursor c(box->document());
        c.setPosition(text.indexOf(wanted));
        EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect(c))) << what << ": " << ui::ss(wanted) << " out of view";
    }
}

}  // namespace qv::test
