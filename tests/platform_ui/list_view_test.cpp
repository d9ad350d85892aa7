// Filling a list view in one batch: the rows replace what was listed, in
// order, each with its texts, its key and the flags of a row added alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/list_view.h"

namespace qv::ui {
namespace {

std::vector<ListView::Row> numbered_rows(int count) {
    std::vector<ListView::Row> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({{"案例" + std::to_string(i), "1990年5月" + std::to_string(i % 28 + 1) + "日", "男", "公历", "",
                         std::to_string(i + 1)},
                        1000 + 7 * i});
    return rows;
}

TEST(ListViewRows, ABatchReplacesTheRowsInOrderWithTextsKeysAndFlags) {
    ListView list;
    list.set_columns({{"姓名", 60}, {"出生日期", 90}, {"性别", 40}, {"公农历", 40}, {"闰月", 40}, {"记录号", 10}});
    const int single = list.insert_item("先前的");
    ASSERT_EQ(single, 0);
    const Qt::ItemFlags single_flags = list.topLevelItem(0)->flags();

    for (int count : {0, 3, 2500}) {
        const std::vector<ListView::Row> rows = numbered_rows(count);
        list.set_rows(rows);
        ASSERT_EQ(list.row_count(), count);
        for (int r = 0; r < count; r += (count > 10 ? 499 : 1)) {
            for (int c = 0; c < 6; ++c)
                EXPECT_EQ(list.item_text(r, c), rows[static_cast<size_t>(r)].texts[static_cast<size_t>(c)]) << r << "," << c;
            EXPECT_EQ(list.row_key(r), rows[static_cast<size_t>(r)].key);
            EXPECT_EQ(list.topLevelItem(r)->flags(), single_flags);
        }
        EXPECT_EQ(list.selected_row(), std::nullopt);
    }
    // A row added alone after a batch goes to the end and says so.
    list.set_rows(numbered_rows(4));
    EXPECT_EQ(list.insert_item("之后的"), 4);
    EXPECT_EQ(list.item_text(4, 0), "之后的");
}

}  // namespace
}  // namespace qv::ui

namespace qv::ui {
namespace {

// The case lists are narrower than a birth date: what the list cuts at its
// edge is still readable where the pointer rests.
TEST(ListViewRows, EveryCellShowsItsWholeTextWhereThePointerRests) {
    ListView list;
    list.setFixedWidth(120);
    list.set_columns({{"姓名", 60}, {"出生日期", 146}});
    list.set_rows({{{"示例", "1984年6月15日0时30分"}, 1}});
    list.insert_item("后加的");
    list.set_item_text(1, 1, "2001年12月31日23时59分");
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(list.topLevelItem(r)->toolTip(c).toStdString(), list.item_text(r, c)) << r << "," << c;
            // What the view asks for when the pointer rests on the cell.
            const QModelIndex at = list.model()->index(r, c);
            EXPECT_EQ(list.model()->data(at, Qt::ToolTipRole).toString().toStdString(), list.item_text(r, c));
        }
}

}  // namespace
}  // namespace qv::ui
