#include "bazi/ui/bazi_page.h"

#include <QScrollBar>
#include <QTextCursor>
#include <exception>
#include <string>

#include "bazi/core/pillar_report.h"
#include "platform/core/message.h"
#include "platform/core/settings.h"
#include "platform/ui/birth_panel.h"
#include "platform/ui/controls.h"
#include "platform/ui/rich_text_box.h"

namespace qv {

void cast_four_pillars() {
    try {
        BaziBirthInput in;
        const BirthPanelControls& p = kBaziPanelControls;
        static_cast<BirthTexts&>(in) = read_birth_texts(p);
        in.split_zi = ui::is_checked("选择框9");
        in.sex = ui::is_checked(p.male) ? Sex::male : Sex::female;

        const BaziReport report =
            build_pillar_report(in, service_calendar(), ReportNotice{messaging_contact(), site_address()});

        if (report.set_female) {
            ui::set_checked("单选框男", false);
            ui::set_checked("单选框女", true);
        }
        auto* box = ui::control<ui::RichTextBox>("超级编辑框");
        box->replace_all("");
        box->append_runs(report.runs);
        // The report is read from its first lines, the pillars; the caret
        // that followed the appends would leave it scrolled to the end.
        box->moveCursor(QTextCursor::Start);
        box->verticalScrollBar()->setValue(0);
    } catch (const std::exception& e) {
        message_box(std::string("排盘失败：") + e.what());
    }
}

// Both handlers run after the box has toggled itself and set every state
// whatever the click did, so a click on the checked box keeps it checked.
void on_bazi_solar_checked() { show_solar_calendar(kBaziPanelControls); }
void on_bazi_lunar_checked() { show_lunar_calendar(kBaziPanelControls); }

}  // namespace qv
