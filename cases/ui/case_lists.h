#pragma once
// The case lists of the four-pillars and Zi Wei pages. Each list holds its
// list control and the cases it shows (with their identities in the file)
// beside the rows; saving the birth panel, loading a case into it, deleting
// a case and listing the file again are its own. The two lists share one
// case file, and what one saves or deletes the list in front shows.
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cases/core/case_file.h"
#include "platform/core/birth_texts.h"
#include "platform/core/message.h"

class QWidget;

namespace qv {
namespace ui {
class ListView;
}

// A birth panel as a case: the date and time as typed with the calendar
// boxes, the sex and the case name.
struct PanelCase {
    BirthTexts birth;
    Sex sex = Sex::male;
    std::string name;
};

// What a case list needs of the page it stands on.
struct CasePanel {
    // The panel as it stands, to be saved.
    std::function<PanelCase()> read;
    // Shows a case in the panel and casts it, as the page's own 排盘 does.
    std::function<void(const PanelCase&)> load;
};

// What a fault of the widget layer or the file in a case operation is said
// with: nothing passes as if the operation had worked.
inline constexpr const char* kCaseFault = "案例操作出错";

class CaseLists;

class CaseList : public QObject {
    Q_OBJECT
public:
    CaseList(ui::ListView* list, CasePanel panel, CaseLists& lists);

    // Saves the panel as a case, then the list in front lists the file again.
    void save();
    // Loads the selected case into the panel, which casts it; nothing
    // without a selected row.
    void load_selected();
    // Deletes the selected case when it is still the one listed, then the
    // list in front lists the file again.
    void delete_selected();
    // Shows these cases, one row each.
    void show_cases(std::vector<ListedCase> cases);

    ui::ListView* view() const { return list_; }
    // The cases shown, row by row.
    const std::vector<ListedCase>& listed() const { return listed_; }

signals:
    // A right click on the list: the window pops up its case menu.
    void menu_requested();

private:
    // The case of the selected row; none without one.
    const ListedCase* selected_case() const;

    ui::ListView* list_;
    CasePanel panel_;
    CaseLists& lists_;
    std::vector<ListedCase> listed_;
};

class CaseLists : public QObject {
    Q_OBJECT
public:
    // `page_in_front` names the page widget the user sees; a list stands on
    // the page that is its list control's parent. What the lists have to
    // tell the user goes to `notify`.
    CaseLists(CaseStore store, std::function<const QWidget*()> page_in_front, MessageSink notify,
              QObject* parent = nullptr);

    // A page's list, bound to its control: a double click or Enter loads,
    // a right click asks for the case menu.
    CaseList* add(ui::ListView* list, CasePanel panel);

    // The list on the page in front reads the file again; none on the
    // pages without a list.
    void refresh();
    // The same at the end of an operation that answered `operation`. When
    // that operation has said already that the file cannot be opened, the
    // list is emptied without saying it a second time.
    void refresh_after(CaseResult operation);
    // Deletes the case selected in the list in front (the case menu's 删除).
    void delete_selected();
    CaseList* in_front() const;
    const std::vector<CaseList*>& lists() const { return lists_; }

    const CaseStore& store() const { return store_; }
    // Another case file from here on (the lists keep what they show).
    void use_store(CaseStore store) { store_ = std::move(store); }

    // Tells the user something about the cases.
    void say(const std::string& text) const;
    const MessageSink& notify() const { return notify_; }

private:
    CaseStore store_;
    std::function<const QWidget*()> page_in_front_;
    MessageSink notify_;
    std::vector<CaseList*> lists_;
};

}  // namespace qv
