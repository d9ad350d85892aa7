#include "platform/ui/list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

#include "platform/ui/controls.h"

namespace qv::ui {

ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    // Columns keep the width they are given, however narrow (a column of a
    // few pixels is there to be read, not seen).
    header()->setMinimumSectionSize(0);
}

void ListView::set_columns(const std::vector<std::pair<std::string, int>>& cols) {
    setColumnCount(static_cast<int>(cols.size()));
    QStringList titles;
    for (const auto& c : cols) titles << qs(c.first);
    setHeaderLabels(titles);
    for (int i = 0; i < static_cast<int>(cols.size()); ++i) setColumnWidth(i, cols[static_cast<size_t>(i)].second);
}

void ListView::fit_column(int column, const std::vector<std::string>& samples) {
    // The room the style leaves for text: a header label keeps its margin on
    // each side, a cell its focus-frame margin and one pixel more.
    const int header_margin = header()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    const int cell_margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    int need = header()->fontMetrics().horizontalAdvance(headerItem()->text(column)) + 2 * header_margin;
    for (const std::string& t : samples) need = std::max(need, fontMetrics().horizontalAdvance(qs(t)) + 2 * cell_margin);
    if (need > columnWidth(column)) setColumnWidth(column, need);
}

void ListView::delete_all() { clear(); }

namespace {
constexpr Qt::ItemFlags kRowFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

// A list narrower than its columns cuts what lies past its right edge; the
// pointer resting on a cell shows that cell's whole text. The tip is the
// text itself, asked for when shown: kept apart for every cell, it took a
// sixth of filling a long list.
class TextTipItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    QVariant data(int column, int role) const override {
        return QTreeWidgetItem::data(column, role == Qt::ToolTipRole ? Qt::DisplayRole : role);
    }
};

void set_cell(QTreeWidgetItem* item, int column, const std::string& text) { item->setText(column, qs(text)); }
}  // namespace

int ListView::insert_item(const std::string& text) {
    auto* item = new TextTipItem(this);
    set_cell(item, 0, text);
    item->setFlags(kRowFlags);
    return topLevelItemCount() - 1;
}

void ListView::set_rows(const std::vector<Row>& rows) {
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const Row& r : rows) {
        // Made apart from the view, so that filling one tells the view nothing.
        auto* item = new TextTipItem;
        for (std::size_t col = 0; col < r.texts.size(); ++col) set_cell(item, static_cast<int>(col), r.texts[col]);
        item->setFlags(kRowFlags);
        item->setData(0, Qt::UserRole, r.key);
        items.append(item);
    }
    addTopLevelItems(items);
}

void ListView::set_item_text(int row, int column, const std::string& text) {
    if (QTreeWidgetItem* it = topLevelItem(row)) set_cell(it, column, text);
}

std::string ListView::item_text(int row, int column) const {
    QTreeWidgetItem* it = topLevelItem(row);
    return it ? ss(it->text(column)) : std::string();
}

std::optional<int> ListView::selected_row() const {
    const auto sel = selectedItems();
    if (sel.isEmpty()) return std::nullopt;
    return indexOfTopLevelItem(sel.front());
}

int ListView::row_count() const { return topLevelItemCount(); }

qlonglong ListView::row_key(int row) const {
    QTreeWidgetItem* it = topLevelItem(row);
    return it ? it->data(0, Qt::UserRole).toLongLong() : -1;
}

void ListView::mousePressEvent(QMouseEvent* e) {
    QTreeWidget::mousePressEvent(e);
    if (e->button() == Qt::RightButton) emit right_clicked();
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e) {
    QTreeWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) emit activated();
}

void ListView::keyPressEvent(QKeyEvent* e) {
    QTreeWidget::keyPressEvent(e);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) emit activated();
}

}  // namespace qv::ui
