#include "bazi/ui/bazi_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <exception>

#include "bazi/core/pillar_report.h"
#include "platform/core/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/rich_text_box.h"

namespace qv {

BaziPage::BaziPage(ui::RichTextBox* box, MessageSink notify) : QObject(box), notify_(std::move(notify)), box_(box) {}

void BaziPage::take_panel(const BaziPanel& panel) {
    panel_ = panel;
    connect(panel.cast, &QAbstractButton::clicked, this, &BaziPage::cast);
    connect(panel.solar, &QAbstractButton::clicked, this, &BaziPage::show_solar);
    connect(panel.lunar, &QAbstractButton::clicked, this, &BaziPage::show_lunar);
    connect(panel.save, &QAbstractButton::clicked, this, &BaziPage::saveRequested);
}

BirthTexts BaziPage::birth_texts() const {
    BirthTexts t;
    std::string* parts[5] = {&t.year, &t.month, &t.day, &t.hour, &t.minute};
    for (std::size_t i = 0; i < 5; ++i) *parts[i] = ui::ss(panel_.date[i]->currentText());
    t.solar = panel_.solar->isChecked();
    t.leap = panel_.leap->isChecked();
    return t;
}

bool BaziPage::male() const { return panel_.male->isChecked(); }

std::string BaziPage::case_name() const { return ui::ss(panel_.name->text()); }

void BaziPage::cast() {
    try {
        BaziBirthInput in;
        static_cast<BirthTexts&>(in) = birth_texts();
        in.split_zi = panel_.split_zi->isChecked();
        in.sex = male() ? Sex::male : Sex::female;

        const BaziReport report =
            build_pillar_report(in, service_calendar(), ReportNotice{messaging_contact(), site_address()});

        if (report.set_female) {
            ui::set_checked(panel_.male, false);
            ui::set_checked(panel_.female, true);
        }
        box_->replace_all("");
        box_->append_runs(report.runs);
        // The report is read from its first lines, the pillars; the caret
        // that followed the appends would leave it scrolled to the end.
        box_->moveCursor(QTextCursor::Start);
        box_->verticalScrollBar()->setValue(0);
    } catch (const std::exception& e) {
        notify_(Message{std::string("排盘失败：") + e.what(), kDefaultCaption});
    }
}

void BaziPage::show_solar() {
    ui::set_checked(panel_.solar, true);
    ui::set_checked(panel_.lunar, false);
    ui::set_checked(panel_.leap, false);
    panel_.leap->setEnabled(false);
}

void BaziPage::show_lunar() {
    ui::set_checked(panel_.lunar, true);
    ui::set_checked(panel_.solar, false);
    panel_.leap->setEnabled(true);
}

void BaziPage::cast_case(const BirthTexts& birth, bool male, const std::string& name) {
    const std::string* parts[5] = {&birth.year, &birth.month, &birth.day, &birth.hour, &birth.minute};
    for (std::size_t i = 0; i < 5; ++i) panel_.date[i]->setEditText(ui::qs(*parts[i]));
    panel_.name->setText(ui::qs(name));
    ui::set_checked(panel_.male, male);
    ui::set_checked(panel_.female, !male);
    if (birth.solar) {
        show_solar();
    } else {
        show_lunar();
        ui::set_checked(panel_.leap, birth.leap);
    }
    cast();
}

}  // namespace qv
