#include "bazi/ui/bazi_page.h"

#include <QScrollBar>
#include <QTextCursor>

#include "bazi/core/pillar_report.h"
#include "platform/core/settings.h"
#include "platform/ui/birth_panel.h"
#include "platform/ui/guard.h"
#include "platform/ui/rich_text_box.h"

namespace qv {

BaziPage::BaziPage(ui::RichTextBox* box, MessageSink notify) : QObject(box), notify_(std::move(notify)), box_(box) {}

void BaziPage::take_panel(BirthPanel* panel) {
    panel_ = panel;
    connect(panel, &BirthPanel::castRequested, this, &BaziPage::cast);
    connect(panel, &BirthPanel::saveRequested, this, &BaziPage::save_requested);
}

void BaziPage::cast() {
    ui::guarded(notify_, "排盘失败", [this] {
        const BirthInput typed = panel_->input();
        BaziBirthInput in;
        static_cast<BirthTexts&>(in) = typed.birth;
        in.split_zi = typed.split_zi;
        // Without a sex chosen the four-pillars chart is read as a woman's (坤造).
        in.sex = typed.sex.value_or(Sex::female);

        const BaziReport report =
            build_pillar_report(in, service_calendar(), ReportNotice{messaging_contact(), site_address()});

        if (report.refused()) {
            // The report of the last birth stays, and the texts as typed.
            notify_(Message{report.refusal, kDefaultCaption});
            return;
        }
        if (report.set_female) panel_->setSex(Sex::female);
        box_->replace_all("");
        box_->append_runs(report.runs);
        // The report is read from its first lines, the pillars; the caret
        // that followed the appends would leave it scrolled to the end.
        box_->moveCursor(QTextCursor::Start);
        box_->verticalScrollBar()->setValue(0);
    });
}

void BaziPage::show_solar() { panel_->showSolar(); }

void BaziPage::show_lunar() { panel_->showLunar(); }

void BaziPage::cast_case(const BirthTexts& birth, Sex sex, const std::string& name) {
    panel_->setCase(birth, sex, name);
    cast();
}

}  // namespace qv
