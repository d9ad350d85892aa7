// The flow stars that a palace's transparent label shows fall into the room
// the palace box leaves under its own lines: no glyph of a label lies on a
// glyph of its box, every label glyph lies on the box and inside the label,
// and each label draws exactly where it says it does.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <string>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/transparent_label.h"
#include "tests/support/app_window.h"
#include "tests/support/ziwei_page_host.h"
#include "tests/support/message_capture.h"
#include "tests/support/panel_input.h"
#include "ziwei/core/chart_text.h"
#include "ziwei/core/cast.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

using AppWindow = test::ZiweiPageHost;

struct Glyph {
    QChar ch;
    QRectF ink;  // in the chart group's coordinates
};

bool blank(QChar c) { return c.isSpace(); }

// The ink rectangle of one character drawn with its baseline origin at `at`.
QRectF ink_of(const QFont& f, QChar c, QPointF at) { return QFontMetricsF(f).tightBoundingRect(QString(c)).translated(at); }

// The box's glyphs where its own text layout puts them.
std::vector<Glyph> box_glyphs(ui::RichTextBox* box) {
    std::vector<Glyph> out;
    QWidget* group = box->parentWidget();
    const QPointF shift = QPointF(box->viewport()->mapTo(group, QPoint(0, 0))) -
                          QPointF(box->horizontalScrollBar()->value(), box->verticalScrollBar()->value());
    QTextDocument* doc = box->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextLayout* layout = b.layout();
        const QPointF top = doc->documentLayout()->blockBoundingRect(b).topLeft();
        const QString text = b.text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            for (int k = line.textStart(); k < line.textStart() + line.textLength(); ++k) {
                if (blank(text[k])) continue;
                QTextCursor c(doc);
                c.setPosition(b.position() + k + 1);
                const QPointF origin(line.cursorToX(k), line.y() + line.ascent());
                out.push_back({text[k], ink_of(c.charFormat().font(), text[k], top + origin + shift)});
            }
        }
    }
    return out;
}

// The label's glyphs where it draws its lines.
std::vector<Glyph> label_glyphs(ui::TransparentLabel* label) {
    std::vector<Glyph> out;
    const QFontMetricsF m(label->line_font());
    for (const auto& line : label->drawn_lines()) {
        for (int k = 0; k < line.text.size(); ++k) {
            if (blank(line.text[k])) continue;
            const QPointF origin = line.origin + QPointF(m.horizontalAdvance(line.text.left(k)), 0) + QPointF(label->pos());
            out.push_back({line.text[k], ink_of(label->line_font(), line.text[k], origin)});
        }
    }
    return out;
}

// Every pixel the label paints lies on one of the glyphs it reports.
void expect_paints_where_it_says(ui::TransparentLabel* label, const std::vector<Glyph>& glyphs, const std::string& where) {
    QImage img(label->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    label->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    int stray = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(img.pixel(x, y)) == 0) continue;
            const QPointF at = QPointF(x + 0.5, y + 0.5) + QPointF(label->pos());
            bool on_glyph = false;
            for (const Glyph& g : glyphs) on_glyph = on_glyph || g.ink.adjusted(-1, -1, 1, 1).contains(at);
            if (!on_glyph) ++stray;
        }
    EXPECT_EQ(stray, 0) << where << ": pixels painted outside the reported glyphs";
}

int non_blank_count(const QString& s) {
    int n = 0;
    for (QChar c : s) n += blank(c) ? 0 : 1;
    return n;
}

// Checks every palace of the chart on screen; the number of label glyphs seen.
int check_palaces(const std::string& what) {
    int seen = 0;
    for (int b = 1; b <= 12; ++b) {
        const std::string where = what + ", palace of branch " + std::to_string(b);
        auto* box = qobject_cast<ui::RichTextBox*>(ui::find_unit_by_tag(b + 1));
        auto* label = qobject_cast<ui::TransparentLabel*>(ui::find_unit_by_tag(b + 20));
        if (!box || !label) {
            ADD_FAILURE() << where << ": no box or label";
            continue;
        }
        const std::vector<Glyph> in_box = box_glyphs(box);
        const std::vector<Glyph> in_label = label_glyphs(label);
        // Every flow star character of the label is drawn.
        EXPECT_EQ(static_cast<int>(in_label.size()), non_blank_count(label->text())) << where;
        const QRectF box_area = QRectF(QRectF(box->viewport()->rect()).translated(box->viewport()->mapTo(box->parentWidget(), QPoint(0, 0))));
        const QRectF label_area = QRectF(label->geometry());
        for (const Glyph& l : in_label) {
            EXPECT_TRUE(box_area.contains(l.ink)) << where << ": " << ui::ss(QString(l.ch)) << " off the box";
            EXPECT_TRUE(label_area.contains(l.ink)) << where << ": " << ui::ss(QString(l.ch)) << " cut by the label";
            for (const Glyph& g : in_box)
                if (l.ink.intersects(g.ink))
                    ADD_FAILURE() << where << ": label " << ui::ss(QString(l.ch)) << " lies on box " << ui::ss(QString(g.ch));
        }
        expect_paints_where_it_says(label, in_label, where);
        seen += static_cast<int>(in_label.size());
    }
    return seen;
}

const char* const kLevels[] = {"单选框3", "单选框4", "单选框5", "单选框6"};

class FlowLabels : public ::testing::Test {
protected:
    void SetUp() override {
        app_.widget->show();
        test::AppWindow::drain_events();
    }
    void cast(const DateParts& birth, int level) {
        test::type_birth_date(kZiweiPanelControls, std::to_string(birth.year), std::to_string(birth.month),
                              std::to_string(birth.day), std::to_string(birth.hour), std::to_string(birth.minute));
        for (int i = 0; i < 4; ++i) ui::set_checked(kLevels[i], i == level);
        app_.page.cast();
    }
    void enter_flow(int year) {
        ui::set_text("编辑框1", std::to_string(year));
        app_.page.flow_key(Qt::Key_Return);
    }
    AppWindow app_;
    test::MessageLog& capture_ = app_.log;
};

// 1984-06-15 00:30, a man: every flow year of the chart at the full level,
// then the flow year 2024 at the three lower levels.
TEST_F(FlowLabels, EveryFlowYearAtEveryLevelLeavesTheBoxReadable) {
    const DateParts birth{1984, 6, 15, 0, 30, 0};
    cast(birth, 0);
    EXPECT_EQ(check_palaces("after 排盘"), 0);  // no flow view: nothing in the labels
    int seen = 0;
    for (int year = 1984; year <= 1984 + 120; ++year) {
        enter_flow(year);
        seen += check_palaces("flow year " + std::to_string(year));
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(seen, 0);
    // The lower levels place no flow stars; their boxes are checked all the same.
    for (int level = 1; level < 4; ++level) {
        cast(birth, level);
        enter_flow(2024);
        check_palaces(std::string(kLevels[level]) + ", flow year 2024");
    }
    EXPECT_TRUE(capture_.texts().empty());
}

// A crowded palace draws its columns in a smaller font; its flow stars keep
// to the box's font and pitch and still leave the box readable.
TEST_F(FlowLabels, CrowdedPalacesLeaveTheBoxReadable) {
    // The first births of 1990 whose fullest palace shows twelve columns or more.
    std::vector<DateParts> crowded;
    for (int day = 0; day < 366 && crowded.size() < 3; ++day)
        for (int hour = 0; hour < 24 && crowded.size() < 3; hour += 2) {
            zw::ChartInput in;
            in.moment = add_to_date(join(1990, 1, 1, hour, 0, 0), DateUnit::day, day);
            const std::optional<zw::Chart> s = zw::cast_chart(in, zw::ViewState{});
            if (!s) continue;
            for (int p = 0; p < 12; ++p)
                if (zw::star_columns(*s, Branch::from_index(p)) >= 12) {
                    crowded.push_back(split(in.moment));
                    break;
                }
        }
    ASSERT_EQ(crowded.size(), 3u);
    for (const DateParts& birth : crowded) {
        cast(birth, 0);
        for (int year = birth.year; year < birth.year + 60; year += 7) {
            enter_flow(year);
            check_palaces(std::to_string(birth.year) + "-" + std::to_string(birth.month) + "-" +
                          std::to_string(birth.day) + " " + std::to_string(birth.hour) + "h, flow year " +
                          std::to_string(year));
        }
    }
    EXPECT_TRUE(capture_.texts().empty());
}

}  // namespace
}  // namespace qv
