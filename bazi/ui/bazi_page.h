#pragma once
// The four-pillars page: its report box and its birth panel. The page holds
// its controls; nothing of it is looked up by name. It is set up in order:
// construct it with the report box the layout built, then take the birth
// panel. Messages go to the sink it was given.
#include <QObject>
#include <string>

#include "platform/core/birth_texts.h"
#include "platform/core/message.h"
#include "platform/core/sexagenary.h"

namespace qv {
namespace ui {
class RichTextBox;
}
class BirthPanel;

class BaziPage : public QObject {
    Q_OBJECT
public:
    // `box` is the report box 超级编辑框, which the page writes; `notify`
    // shows a message to the user.
    BaziPage(ui::RichTextBox* box, MessageSink notify);

    // Takes the birth panel over: its 排盘 casts, its 保存 asks the case
    // list to save.
    void take_panel(BirthPanel* panel);
    BirthPanel* panel() const { return panel_; }

    // 排盘: the report of the panel's birth, read from its first lines. A
    // fault of the program is reported with "排盘失败：…".
    void cast();
    // The calendar boxes as a click on 公历 / 农历 leaves them; they set every
    // state whatever the click did, so a click on the checked box keeps it
    // checked.
    void show_solar();
    void show_lunar();

    // A case loaded from the case list: the panel shows its date and time,
    // calendar (是否闰月 as the case has it), sex and name, and the report is
    // cast as 排盘 casts it.
    void cast_case(const BirthTexts& birth, Sex sex, const std::string& name);

    ui::RichTextBox* report_box() const { return box_; }

signals:
    // 保存: the case list saves the panel.
    void save_requested();

private:
    MessageSink notify_;
    ui::RichTextBox* box_;
    BirthPanel* panel_ = nullptr;
};

}  // namespace qv
