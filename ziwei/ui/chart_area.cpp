#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/text.h"
#include "platform/ui/drawing_board.h"
#include "platform/ui/layout.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/transparent_label.h"
#include "ziwei/core/chart_text.h"
#include "ziwei/ui/ziwei_page.h"

namespace qv {
namespace {

struct Geometry { int x, y, w, h; };

// Palace boxes by chart position 2..13 (子..亥), in the chart group.
constexpr Geometry kBoxes[] = {
    {320, 450, 161, 149}, {160, 450, 161, 149}, {0, 450, 161, 149}, {0, 302, 161, 149},
    {0, 154, 161, 149},   {0, 6, 161, 149},     {160, 6, 161, 149}, {320, 6, 161, 149},
    {480, 6, 161, 149},   {480, 154, 161, 149}, {480, 302, 161, 149}, {480, 450, 161, 149},
};
// Press targets over the boxes, labels 1..12 = 子..亥.
constexpr Geometry kLabels[] = {
    {323, 454, 154, 141}, {163, 454, 154, 141}, {4, 454, 154, 141}, {4, 305, 154, 141},
    {2, 158, 154, 141},   {4, 9, 154, 141},     {163, 10, 154, 141}, {323, 11, 154, 141},
    {484, 9, 154, 141},   {484, 158, 154, 141}, {484, 305, 154, 141}, {483, 455, 154, 141},
};

ui::RichTextBox* chart_box(QWidget* parent, const QString& name, int tag, const Geometry& g) {
    auto* b = new ui::RichTextBox(parent);
    b->setObjectName(name);
    b->setProperty("tag", QString::number(tag));
    b->setGeometry(g.x, g.y, g.w, g.h);
    // Shown, never typed into, so it keeps no history of edits either.
    b->setReadOnly(true);
    b->setUndoRedoEnabled(false);
    b->setTextInteractionFlags(Qt::NoTextInteraction);
    b->setFocusPolicy(Qt::NoFocus);
    b->setLineWrapMode(QTextEdit::NoWrap);
    b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    b->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    b->document()->setDocumentMargin(2);
    return b;
}

// A crowded palace shows more columns than ten; its font shrinks so that
// every column still fits the box.
double box_font_size(int columns) {
    constexpr double kNormal = 9.0;
    constexpr int kUnitsAtNormal = 26;  // what a 161-pixel box holds at 9 points
    const int units = std::max(kUnitsAtNormal, 2 * columns);
    double size = kNormal * kUnitsAtNormal / units;
    return std::max(5.0, std::floor(size * 2) / 2);
}

// A palace box holds six star rows and two label lines, and under them the
// two flow-star lines of its label: ten lines in all. At the natural line
// spacing of the CJK face (near 1.45 em) eight lines fill the box; a pitch
// of 1.2 em, what the classic Chinese screen faces have, leaves the room.
constexpr double kLinePitchEm = 1.2;

// The line format that gives a box's lines that pitch; the box takes it
// with its text, in the same edit.
QTextBlockFormat line_pitch(const ui::RichTextBox* box, double size_pt) {
    const double pixels = size_pt * box->logicalDpiY() / 72.0;
    QTextBlockFormat f;
    f.setLineHeight(std::round(pixels * kLinePitchEm), QTextBlockFormat::FixedHeight);
    return f;
}

}  // namespace

void ZiweiPage::place_label_lines(int position) {
    if (position < 2 || position > 13) return;
    ui::RichTextBox* box = boxes_[static_cast<std::size_t>(position - 1)];
    ui::TransparentLabel* label = labels_[static_cast<std::size_t>(position - 2)];
    // The baselines of the box's text lines, as its own layout put them.
    struct TextLine {
        double baseline;
        double left;
    };
    std::vector<TextLine> lines;
    QFont font = box->font();
    QTextDocument* doc = box->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.text().trimmed().isEmpty()) continue;
        QTextLayout* layout = b.layout();
        if (!layout) continue;
        const QRectF area = doc->documentLayout()->blockBoundingRect(b);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine l = layout->lineAt(i);
            lines.push_back({area.top() + l.y() + l.ascent(), area.left() + l.x()});
        }
        if (b.begin() != b.end()) font = b.begin().fragment().charFormat().font();
    }
    if (lines.size() < 2) {
        label->place_lines(font, {});
        return;
    }
    // The flow lines follow the box's last text line at the box's own pitch.
    const double pitch = lines.back().baseline - lines[lines.size() - 2].baseline;
    QWidget* common = box->parentWidget();
    const QPointF shift = QPointF(label->mapFrom(common, box->viewport()->mapTo(common, QPoint(0, 0)))) -
                          QPointF(box->horizontalScrollBar()->value(), box->verticalScrollBar()->value());
    // The lines start under the box's text, but never left of the label,
    // which may begin a pixel or two right of the box's text column.
    const double left = std::max(0.0, lines.back().left + shift.x());
    const double right = std::min(double(label->width()), box->viewport()->width() + shift.x());
    // A line wider than that keeps to it in a smaller size.
    const QStringList texts = label->text().split(QLatin1Char('\n'));
    double widest = 0;
    for (const QString& t : texts) widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(t));
    if (widest > right - left && right > left)
        font.setPointSizeF(std::max(5.0, font.pointSizeF() * (right - left) / widest));
    std::vector<QPointF> origins;
    for (int k = 1; k <= 2; ++k) origins.push_back(QPointF(left, lines.back().baseline + k * pitch + shift.y()));
    label->place_lines(font, std::move(origins));
}

void ZiweiPage::build_chart_area(QWidget* chart_group) {
    auto* centre_box = chart_box(page_, QStringLiteral("超级编辑框1"), 1, {197, page_y(175), 321, 297});
    // It shows only blanks: the board with the centre text stays above it.
    centre_box->stackUnder(chart_group);
    boxes_[0] = centre_box;
    for (int p = 2; p <= 13; ++p)
        boxes_[static_cast<std::size_t>(p - 1)] =
            chart_box(chart_group, QStringLiteral("超级编辑框%1").arg(p), p, kBoxes[p - 2]);
    board_ = new ui::DrawingBoard(chart_group);
    board_->setObjectName(QStringLiteral("画板1"));
    board_->setGeometry(161, 155, 319, 295);
    for (int i = 1; i <= 12; ++i) {
        auto* l = new ui::TransparentLabel(chart_group);
        l->setObjectName(QStringLiteral("透明标签%1").arg(i));
        l->setProperty("tag", QString::number(20 + i));
        const Geometry& g = kLabels[i - 1];
        l->setGeometry(g.x, g.y, g.w, g.h);
        l->setFont(QFont(ui::font_family_for("宋体"), 9));
        l->raise();
        const int position = i + 1;
        QObject::connect(l, &ui::TransparentLabel::left_button_down, this,
                         [this, position](int, int, int) { press_palace(position); });
        labels_[static_cast<std::size_t>(i - 1)] = l;
    }
}

void ZiweiPage::render() {
    const zw::Chart& c = chart_;
    for (int p = 1; p <= 13; ++p) {
        ui::RichTextBox* box = boxes_[static_cast<std::size_t>(p - 1)];
        std::vector<TextRun> runs = p == 1 ? zw::centre_box_runs() : zw::palace_box_runs(c, branch_at(p));
        const double size = box_font_size(p == 1 ? 10 : zw::star_columns(c, branch_at(p)));
        for (TextRun& r : runs) r.format.size_pt = size;
        box->set_runs(runs, line_pitch(box, size));
        // The caret ends after the last line; the box shows its top lines.
        box->moveCursor(QTextCursor::Start);
        box->ensureCursorVisible();
    }
    board_->clear();
    board_->write_at(20, 0, zw::centre_text(c));
    if (view_.flow_figure && view_.flow_year_palace) draw_aspect_lines(*view_.flow_year_palace);
}

}  // namespace qv
