// Runs written in one edit come out as the same document as runs written one
// by one through the caret: texts, formats, line ends and the formats of
// empty lines alike.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <string>
#include <vector>

#include "platform/ui/rich_text_box.h"
#include "tests/support/document_check.h"

namespace qv::ui {
namespace {

// Builds a character format for the cases: 9 pt, no effects and the first font unless told
// otherwise; a colour of nullopt leaves the format with no colour of its own.
CharFormat in(std::optional<Colour> colour, double size = 9, int effects = 0, const char* font = "宋体") {
    CharFormat f;
    f.font = font;
    f.size_pt = size;
    f.colour = colour;
    f.effects = effects;
    return f;
}

// The reference: every run through set_selection_format and insert_text.
void write_one_by_one(RichTextBox& box, const std::vector<TextRun>& runs) {
    // The format is set before each text, so even a run with empty text changes the format left
    // current, which the tests compare.
    for (const TextRun& r : runs) {
        box.set_selection_format(r.format);
        box.insert_text(r.text);
    }
}

// The label is streamed after each failed expectation, so a failure names its case.
struct RunsCase {
    const char* what;
    std::vector<TextRun> runs;
};

// kPlain differs from the rest in font, size and having no colour; kSmall differs only in colour
// and in size (6.5 pt).
const CharFormat kRed = in(palette::red), kBlue = in(palette::blue), kBlack = in(palette::black),
                 kBold = in(palette::black, 9, CharFormat::bold), kSmall = in(palette::green, 6.5),
                 kPlain = in(std::nullopt, 10, 0, "黑体");  // in the box's own colour

// The cases split CR and LF across runs, repeat one format, put empty texts between formats, and
// give no runs at all.
const std::vector<RunsCase> kRunsCases = {
    {"a chart row: columns of alternating colours, then a line end in the last colour",
     {{kRed, "紫"}, {kRed, "微"}, {kBlack, "  "}, {kBlue, "禄"}, {kBlue, "\r\n"}, {kBlack, "天"}, {kRed, "府"}}},
    {"line ends alone and doubled, empty lines in their own format",
     {{kBlack, "甲\r\n"}, {kBold, "\r\n"}, {kSmall, ""}, {kBlue, "\r\n\r\n"}, {kRed, "乙"}}},
    {"a CR ending one run and an LF opening the next of the same format",
     {{kBlack, "子\r"}, {kBlack, "\n丑"}, {kBlack, "\r"}, {kRed, "\n寅"}}},
    {"runs of one format that follow each other",
     {{kPlain, "one "}, {kPlain, "two "}, {kPlain, "three\r\n"}, {kPlain, "four"}}},
    {"empty texts between formats", {{kRed, ""}, {kBlue, ""}, {kBlack, "x"}, {kSmall, ""}, {kBold, ""}}},
    {"lone LFs and CRs", {{kBlack, "a\nb\rc"}, {kRed, "\n"}, {kBlue, "\r"}, {kBlack, "d"}}},
    {"nothing", {}},
};

TEST(RichTextBoxRuns, AppendingInOneEditGivesTheDocumentOfRunByRunWriting) {
    for (const RunsCase& c : kRunsCases) {
        // Each case is appended both to an empty box and after two existing lines, so joining onto
        // an existing last line is checked too.
        for (const char* before : {"", "已有文字\r\n第二行"}) {
            RichTextBox reference, fast;
            reference.replace_all(before);
            fast.replace_all(before);
            write_one_by_one(reference, c.runs);
            fast.append_runs(c.runs);
            EXPECT_EQ(fast.plain_text(), reference.plain_text()) << c.what;
            EXPECT_TRUE(test::lines_of(*fast.document()) == test::lines_of(*reference.document())) << c.what;
            // The caret position and the current format decide where and how later typing goes, so
            // the fast path must leave both as the reference does.
            EXPECT_EQ(fast.textCursor().position(), reference.textCursor().position()) << c.what;
            EXPECT_EQ(fast.currentCharFormat(), reference.currentCharFormat()) << c.what;
        }
    }
}

TEST(RichTextBoxRuns, SettingRunsGivesTheDocumentOfEmptyingAppendingAndFormattingTheLines) {
    QTextBlockFormat pitch;
    pitch.setLineHeight(14, QTextBlockFormat::FixedHeight);
    // Both boxes are built and filled the same way, so any difference can come only from set_runs.
    auto check = [](const RunsCase& c, const QTextBlockFormat& lines) {
        RichTextBox reference, fast;
        // Both boxes show an earlier text in other formats, its first line empty.
        for (RichTextBox* b : {&reference, &fast}) {
            b->replace_all("");
            // The old first line is empty and in bold, so a format left behind by the old text
            // would show up in the line comparison.
            b->append_runs({{kBold, "\r\n旧的"}, {kSmall, "内容\r\n"}});
        }
        reference.replace_all("");
        write_one_by_one(reference, c.runs);
        // Selecting the whole document and merging applies the block format to every line, empty
        // ones included; set_runs must match that.
        QTextCursor all(reference.document());
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(lines);
        fast.set_runs(c.runs, lines);
        // A box redrawn on every cast keeps no history of what it showed.
        EXPECT_FALSE(fast.document()->isUndoAvailable()) << c.what;
        EXPECT_EQ(fast.plain_text(), reference.plain_text()) << c.what;
        EXPECT_TRUE(test::lines_of(*fast.document()) == test::lines_of(*reference.document())) << c.what;
        EXPECT_EQ(fast.textCursor().position(), reference.textCursor().position()) << c.what;
        EXPECT_EQ(fast.currentCharFormat(), reference.currentCharFormat()) << c.what;
    };
    for (const RunsCase& c : kRunsCases) {
        // Each case runs with a default block format and with a fixed 14-pixel line height.
        check(c, QTextBlockFormat());
        check(c, pitch);
    }
}

}  // namespace
}  // namespace qv::ui
