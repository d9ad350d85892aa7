// One case list on a page of its own, on a case file of the test's own, with
// a stand-in panel: what it saves, lists, loads and deletes, and that it
// works from the cases it listed, never from what the rows show.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "cases/core/case_file.h"
#include "cases/ui/case_lists.h"
#include "platform/ui/list_view.h"
#include "tests/cases/case_file_fixture.h"
#include "tests/support/message_capture.h"

namespace qv {
namespace {

class CaseListAlone : public ::testing::Test {
protected:
    CaseListAlone() {
        lists = std::make_unique<CaseLists>(CaseStore(path), [this]() -> const QWidget* { return in_front; },
                                            messages.sink());
        view = new ui::ListView(&page);
        view->set_columns({{"姓名", 60}, {"出生日期", 90}, {"性别", 40}, {"公农历", 40}, {"闰月", 40}, {"记录号", 10}});
        list = lists->add(view, CasePanel{[this] { return panel; }, [this](const PanelCase& c) { loaded.push_back(c); }});
    }

    void select(int row) { view->setCurrentItem(view->topLevelItem(row)); }

    std::vector<ListedCase> stored() const {
        std::vector<ListedCase> out;
        EXPECT_EQ(read_cases(path, out), CaseResult::ok);
        return out;
    }

    test::TempFolder folder;
    std::string path = folder.file("save.qrb");
    bool created = create_case_file(path);
    test::MessageLog messages;            // what the lists were given to say things with
    test::MessageCapture program_road;    // the program's own message road
    QWidget page;
    const QWidget* in_front = &page;
    std::unique_ptr<CaseLists> lists;
    ui::ListView* view = nullptr;
    CaseList* list = nullptr;
    PanelCase panel;                 // what the stand-in panel shows
    std::vector<PanelCase> loaded;  // what it was asked to show and cast
};

// A saved case comes back to the panel as it was saved, whatever the row
// shows of it.
TEST_F(CaseListAlone, ASavedCaseLoadsBackIntoThePanelAsSaved) {
    ASSERT_TRUE(created);
    const std::vector<PanelCase> cases = {
        {{"1990", "5", "10", "12", "30", true, false}, Sex::male, "张三"},
        {{"1990", "5", "10", "12", "30", false, true}, Sex::female, "闰月 的'案例\""},
        {{"2000", "12", "28", "23", "59", false, false}, Sex::female, ""},
    };
    for (const PanelCase& c : cases) {
        panel = c;
        list->save();
    }
    EXPECT_TRUE(messages.texts().empty());
    const std::vector<ListedCase> file = stored();
    ASSERT_EQ(list->listed().size(), cases.size());
    ASSERT_EQ(view->row_count(), static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(list->listed()[i].key, file[i].key);
        EXPECT_EQ(list->listed()[i].record, file[i].record);
        // The screen may show anything: loading reads the listed case.
        view->set_item_text(static_cast<int>(i), 0, "改过");
        view->set_item_text(static_cast<int>(i), 1, "乱码");
        select(static_cast<int>(i));
        list->load_selected();
        ASSERT_EQ(loaded.size(), i + 1);
        const PanelCase& back = loaded.back();
        const PanelCase& want = cases[i];
        EXPECT_EQ(back.birth.year, want.birth.year) << i;
        EXPECT_EQ(back.birth.month, want.birth.month) << i;
        EXPECT_EQ(back.birth.day, want.birth.day) << i;
        EXPECT_EQ(back.birth.hour, want.birth.hour) << i;
        EXPECT_EQ(back.birth.minute, want.birth.minute) << i;
        EXPECT_EQ(back.birth.solar, want.birth.solar) << i;
        EXPECT_EQ(back.birth.leap, want.birth.leap) << i;
        EXPECT_EQ(back.sex, want.sex) << i;
        EXPECT_EQ(back.name, want.name) << i;
    }
}

// The case deleted is the listed one, found by its identity, even when the
// row's texts were changed on the screen; a case changed in the file since
// it was listed is kept.
TEST_F(CaseListAlone, DeletingWorksFromTheListedCaseNotFromTheRow) {
    for (const char* n : {"一", "二"}) {
        panel = {{"1990", "5", "10", "12", "30", true, false}, Sex::male, n};
        list->save();
    }
    view->set_item_text(0, 0, "二");
    view->set_item_text(0, 2, "女");
    select(0);
    list->delete_selected();
    EXPECT_TRUE(messages.texts().empty());
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].record.name, "二");

    ASSERT_TRUE(test::run_sql(path, "UPDATE cases SET sex = '女'"));
    select(0);
    list->delete_selected();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"该案例已被删除或更改，未删除任何案例"});
    EXPECT_TRUE(program_road.texts().empty());
    EXPECT_EQ(stored().size(), 1u);
    ASSERT_EQ(list->listed().size(), 1u);
    EXPECT_EQ(list->listed()[0].record.sex, "女");
}

// Only the list on the page in front is filled; its records go with it.
TEST_F(CaseListAlone, OnlyTheListInFrontIsFilled) {
    panel = {{"1990", "5", "10", "12", "30", true, false}, Sex::male, "一"};
    list->save();
    ASSERT_EQ(view->row_count(), 1);
    QWidget other;
    in_front = &other;
    list->save();
    EXPECT_EQ(view->row_count(), 1);
    EXPECT_EQ(list->listed().size(), 1u);
    EXPECT_EQ(lists->in_front(), nullptr);
    lists->delete_selected();  // no list in front: nothing asked, nothing done
    EXPECT_TRUE(messages.texts().empty());
    in_front = &page;
    lists->refresh();
    EXPECT_EQ(view->row_count(), 2);
    EXPECT_EQ(list->listed().size(), 2u);
}

}  // namespace
}  // namespace qv
