/*
 * Holds a grid of cells in one row-major vector, indexed as row * cols_ + col, with a width for
 * each column and one shared row height. Format setters go through for_range(), which clips a
 * range, changes each cell in it and repaints. Geometry turns column widths and row height into
 * content coordinates, then shifts the cells that are not fixed by the values of the hidden scroll
 * bars. Painting reads those values each time, so scrolling is only a repaint. A mouse press moves
 * the cursor, and the release reports it in the order the header gives.
 */
#include "platform/ui/grid_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/rich_text_box.h"

namespace qv::ui {

// Negative counts become 0, and the fixed counts are clamped into 0..rows and 0..cols, so the cell
// vector always matches rows_ * cols_. Every column starts 64 pixels wide.
GridControl::GridControl(int rows, int cols, int fixed_rows, int fixed_cols, QWidget* parent)
    : QAbstractScrollArea(parent),
      rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      fixed_rows_(std::clamp(fixed_rows, 0, std::max(rows, 0))),
      fixed_cols_(std::clamp(fixed_cols, 0, std::max(cols, 0))),
      cells_(static_cast<std::size_t>(rows_ * cols_)),
      col_widths_(static_cast<std::size_t>(cols_), 64) {
    // The layouts size every grid to its cells; the bars stay hidden and only
    // carry the scroll position that keeps the cursor in view.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(false);
    update_scroll_bars();
}

void GridControl::set_default_row_height(int h) {
    // The height must be positive because row_top() multiplies by it, but a column width of 0 is
    // accepted.
    if (h <= 0) return;
    row_height_ = h;
    update_scroll_bars();
    viewport()->update();
}

void GridControl::set_default_column_width(int w) {
    if (w < 0) return;
    std::fill(col_widths_.begin(), col_widths_.end(), w);
    update_scroll_bars();
    viewport()->update();
}

void GridControl::set_default_back_colour(Colour c) { default_back_ = c; viewport()->update(); }
void GridControl::set_default_text_colour(Colour c) { default_text_ = c; viewport()->update(); }
void GridControl::set_grid_line_colour(Colour c) { line_colour_ = c; viewport()->update(); }
void GridControl::set_border(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }

bool GridControl::inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

template <class F>
void GridControl::for_range(const CellRange& r, F f) {
    // An example: in a 10-row grid, the range (2,1,99) covers rows 2 to 9 of column 1 only. A
    // start outside the grid or an end before the start returns before any repaint.
    if (!inside(r.row1, r.col1)) return;
    int row2 = std::min(r.row2.value_or(r.row1), rows_ - 1);
    int col2 = std::min(r.col2.value_or(r.col1), cols_ - 1);
    if (row2 < r.row1 || col2 < r.col1) return;
    for (int row = r.row1; row <= row2; ++row)
        for (int col = r.col1; col <= col2; ++col) f(at(row, col));
    viewport()->update();
}

void GridControl::set_cell(int row, int col, const std::string& text) {
    if (!inside(row, col)) return;
    at(row, col).text = text;
    viewport()->update();
}

// The number is stored as its decimal text, so cell() reads it back as a string.
void GridControl::set_cell(int row, int col, int value) { set_cell(row, col, std::to_string(value)); }

std::string GridControl::cell(int row, int col) const { return inside(row, col) ? at(row, col).text : std::string(); }

void GridControl::clear(const CellRange& r) {
    for_range(r, [](Cell& c) { c.text.clear(); });
}

void GridControl::set_font_name(const CellRange& r, const std::string& face) {
    for_range(r, [&](Cell& c) { c.font = face; });
}

void GridControl::set_font_size(const CellRange& r, int pixel_height) {
    if (pixel_height <= 0) return;
    for_range(r, [&](Cell& c) { c.font_size = pixel_height; });
}

void GridControl::set_font_style(const CellRange& r, int style) {
    // The style is a bitmask of the four Style bits, so 0 to 15 covers every mix; bold with
    // underline is 5.
    if (style < 0 || style > 15) return;
    for_range(r, [&](Cell& c) { c.style = style; });
}

void GridControl::set_text_colour(const CellRange& r, Colour colour) {
    for_range(r, [&](Cell& c) { c.text_colour = colour; });
}

void GridControl::set_back_colour(const CellRange& r, Colour colour) {
    for_range(r, [&](Cell& c) { c.back_colour = colour; });
}

void GridControl::set_alignment(const CellRange& r, int alignment) {
    // Any value other than centre or right is stored as align_left, including 0.
    int a = (alignment == align_centre || alignment == align_right) ? alignment : align_left;
    for_range(r, [&](Cell& c) { c.alignment = a; });
}

void GridControl::set_word_wrap(const CellRange& r, bool on) {
    for_range(r, [&](Cell& c) { c.word_wrap = on; });
}

void GridControl::set_margin(const CellRange& r, int margin) {
    if (margin < 0) return;
    for_range(r, [&](Cell& c) { c.margin = margin; });
}

void GridControl::set_column_width(int col, int width) {
    if (col < 0 || col >= cols_ || width < 0) return;
    col_widths_[static_cast<std::size_t>(col)] = width;
    update_scroll_bars();
    viewport()->update();
}

std::optional<Colour> GridControl::text_colour(int row, int col) const {
    if (!inside(row, col)) return std::nullopt;
    // A cell without its own colour follows the default at the time it is read, so changing the
    // default recolours it.
    return at(row, col).text_colour.value_or(default_text_);
}

std::optional<Colour> GridControl::back_colour(int row, int col) const {
    if (!inside(row, col)) return std::nullopt;
    return at(row, col).back_colour.value_or(default_back_);
}

std::string GridControl::font_name(int row, int col) const { return inside(row, col) ? at(row, col).font : std::string(); }
int GridControl::font_size(int row, int col) const { return inside(row, col) ? at(row, col).font_size : 0; }
int GridControl::font_style(int row, int col) const { return inside(row, col) ? at(row, col).style : 0; }
int GridControl::alignment(int row, int col) const { return inside(row, col) ? at(row, col).alignment : 0; }
bool GridControl::word_wrap(int row, int col) const { return inside(row, col) && at(row, col).word_wrap; }
int GridControl::margin(int row, int col) const { return inside(row, col) ? at(row, col).margin : 0; }
int GridControl::column_width(int col) const {
    return (col >= 0 && col < cols_) ? col_widths_[static_cast<std::size_t>(col)] : 0;
}

// Unlike a press, this accepts a fixed cell. It always scrolls and repaints, but emits only when
// the position moved.
void GridControl::set_cursor(int row, int col) {
    if (!inside(row, col)) return;
    bool changed = row != cursor_row_ || col != cursor_col_;
    cursor_row_ = row;
    cursor_col_ = col;
    scroll_into_view(row, col);
    viewport()->update();
    if (changed) emit cursor_changed();
}

void GridControl::set_focus_colour(Colour c) {
    focus_colour_ = c;
    viewport()->update();
}

// ---- geometry -------------------------------------------------------------

int GridControl::column_left(int col) const {
    // The widths are summed, so column_left(cols_) is the total content width.
    int x = 0;
    for (int c = 0; c < col; ++c) x += col_widths_[static_cast<std::size_t>(c)];
    return x;
}

int GridControl::row_top(int row) const { return row * row_height_; }

QRect GridControl::cell_rect(int row, int col) const {
    int x = column_left(col);
    // An example: with one fixed column, widths of 64 and a horizontal value of 30, column 2
    // starts at 128 - 30 = 98, while column 0 stays at 0.
    int y = row_top(row);
    // Fixed rows and columns stay put; the rest moves with the scroll bars.
    if (col >= fixed_cols_) x -= horizontalScrollBar()->value();
    if (row >= fixed_rows_) y -= verticalScrollBar()->value();
    return QRect(x, y, col_widths_[static_cast<std::size_t>(col)], row_height_);
}

bool GridControl::cell_at(QPoint p, int& row, int& col) const {
    // Fixed cells are on top of the scrolled ones, so look at them first.
    auto find = [&](bool fixed_row, bool fixed_col) {
        for (int r = fixed_row ? 0 : fixed_rows_; r < (fixed_row ? fixed_rows_ : rows_); ++r)
            for (int c = fixed_col ? 0 : fixed_cols_; c < (fixed_col ? fixed_cols_ : cols_); ++c)
                if (cell_rect(r, c).contains(p)) {
                    row = r;
                    col = c;
                    return true;
                }
        return false;
    };
    return find(true, true) || find(true, false) || find(false, true) || find(false, false);
}

void GridControl::update_scroll_bars() {
    // The scroll range is the content less the viewport. For example, 640 pixels of columns in a
    // 500-pixel view give 0..140, and content smaller than the view gives 0..0.
    int total_w = column_left(cols_);
    int total_h = row_top(rows_);
    QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, total_w - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, total_h - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void GridControl::scroll_into_view(int row, int col) {
    QSize view = viewport()->size();
    // A scrolled row that is hidden under the fixed rows is brought to just below them, and one
    // past the bottom is brought to end at the view's bottom. An example: with 20-pixel rows in a
    // 300-pixel view at value 0, row 30 (top 600) sets the value to 320.
    if (row >= fixed_rows_) {
        int fixed_h = row_top(fixed_rows_);
        int top = row_top(row) - verticalScrollBar()->value();
        if (top < fixed_h) verticalScrollBar()->setValue(row_top(row) - fixed_h);
        else if (top + row_height_ > view.height())
            verticalScrollBar()->setValue(row_top(row) + row_height_ - view.height());
    }
    if (col >= fixed_cols_) {
        int fixed_w = column_left(fixed_cols_);
        int left = column_left(col) - horizontalScrollBar()->value();
        int w = col_widths_[static_cast<std::size_t>(col)];
        if (left < fixed_w) horizontalScrollBar()->setValue(column_left(col) - fixed_w);
        else if (left + w > view.width()) horizontalScrollBar()->setValue(column_left(col) + w - view.width());
    }
}

void GridControl::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    update_scroll_bars();
}

// No pixels are moved here; cell_rect() applies the new scroll values on the next paint.
void GridControl::scrollContentsBy(int, int) { viewport()->update(); }

// ---- drawing --------------------------------------------------------------

void GridControl::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    auto draw = [&](int r, int c) {
        const Cell& cell = at(r, c);
        QRect rect = cell_rect(r, c);
        // Cells wholly outside the viewport are skipped, which keeps painting cheap for a large
        // grid.
        if (!rect.intersects(viewport()->rect())) return;
        bool fixed = r < fixed_rows_ || c < fixed_cols_;
        // Fixed cells without their own background take fixed_back_, while other cells take
        // default_back_.
        const Colour back = cell.back_colour.value_or(fixed ? fixed_back_ : default_back_);
        p.fillRect(rect, qcolor(back));
        p.setPen(qcolor(line_colour_));
        // Each cell draws only its right and bottom edges, so each line between neighbours is
        // drawn once.
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        bool is_cursor = r == cursor_row_ && c == cursor_col_;
        QFont f(font_family_for(cell.font));
        f.setPixelSize(cell.font_size);
        f.setWeight((cell.style & bold) ? QFont::Bold : QFont::Normal);
        f.setItalic(cell.style & italic);
        f.setUnderline(cell.style & underline);
        f.setStrikeOut(cell.style & strike_out);
        p.setFont(f);
        p.setPen(qcolor(is_cursor ? focus_colour_ : cell.text_colour.value_or(default_text_)));
        int flags = Qt::AlignVCenter;
        flags |= cell.alignment == align_centre ? Qt::AlignHCenter : cell.alignment == align_right ? Qt::AlignRight : Qt::AlignLeft;
        if (cell.word_wrap) flags |= Qt::TextWordWrap;
        // The margin is applied only at the left and right; the text stays vertically centred in
        // the full row height.
        QRect inner = rect.adjusted(cell.margin, 0, -cell.margin, 0);
        p.drawText(inner, flags, QString::fromStdString(cell.text));
        if (is_cursor) {
            // A frame two pixels wide inside the cell: the cursor shows
            // plainly, and the cell's own background (a highlight of the
            // page's filters) stays in view around the text.
            p.setPen(qcolor(focus_colour_));
            p.setBrush(Qt::NoBrush);
            // Two nested one-pixel rectangles make the two-pixel frame. With a one-pixel pen,
            // drawRect covers one pixel more than the rect's width and height, hence the extra -1
            // on the right and bottom.
            p.drawRect(rect.adjusted(1, 1, -2, -2));
            p.drawRect(rect.adjusted(2, 2, -3, -3));
        }
    };
    // Scrolled cells first, fixed ones over them.
    for (int r = fixed_rows_; r < rows_; ++r)
        for (int c = fixed_cols_; c < cols_; ++c) draw(r, c);
    // This pass visits every cell but draws only those in a fixed row or column, the corner cells
    // included.
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            if (r < fixed_rows_ || c < fixed_cols_) draw(r, c);
}

// ---- mouse ----------------------------------------------------------------

void GridControl::press_at(QPoint pos) {
    int row = -1, col = -1;
    if (!cell_at(pos, row, col)) return;
    // The cursor never lies in a fixed row or column.
    row = std::max(row, fixed_rows_);
    col = std::max(col, fixed_cols_);
    if (!inside(row, col)) return;
    // The move is only recorded here, so cursor_changed waits for the release and for the
    // handler's answer.
    if (row != cursor_row_ || col != cursor_col_) moved_by_press_ = true;
    cursor_row_ = row;
    cursor_col_ = col;
    scroll_into_view(row, col);
    viewport()->update();
}

void GridControl::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = true;
    double_click_ = false;
    press_at(e->position().toPoint());
}

void GridControl::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = true;
    // Qt sends a press, a release, a double click and then a release; this flag marks that last
    // release so it emits no clicked.
    double_click_ = true;
    press_at(e->position().toPoint());
}

void GridControl::mouseReleaseEvent(QMouseEvent* e) {
    // A release with no press seen in this grid is ignored.
    if (e->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    QPoint pt = e->position().toPoint();
    int keys = 0;
    // The keys bitmask works as Ctrl 1, Shift 2, Alt 4, so Ctrl+Shift gives 3.
    if (e->modifiers() & Qt::ControlModifier) keys |= 1;
    if (e->modifiers() & Qt::ShiftModifier) keys |= 2;
    if (e->modifiers() & Qt::AltModifier) keys |= 4;
    bool moved = moved_by_press_;
    moved_by_press_ = false;
    bool ends_double_click = double_click_;
    double_click_ = false;
    // Both flags are already cleared, so a release the handler swallows leaves nothing pending for
    // the next one.
    if (mouse_up_ && !mouse_up_(pt.x(), pt.y(), keys)) return;
    if (moved) emit cursor_changed();
    if (!ends_double_click) emit clicked(pt.x(), pt.y());
}

}  // namespace qv::ui
