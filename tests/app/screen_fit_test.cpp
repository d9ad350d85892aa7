// What the window shows fits where it is shown, in the font the program
// really draws with: every fixed-size caption (labels, check boxes, radio
// buttons, push buttons, group titles, combo items, the case lists' headers
// and cells) shows whole, and the window holds its whole layout.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "cases/core/case_date.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/transparent_label.h"
#include "tests/support/app_window.h"
#include "tests/support/message_capture.h"

namespace qv {
namespace {

using test::AppWindow;

struct Cut {
    std::string control;
    std::string text;
    double need_w, room_w, need_h, room_h;
};

std::ostream& operator<<(std::ostream& o, const Cut& c) {
    return o << c.control << " \"" << c.text << "\": needs " << c.need_w << " x " << c.need_h << ", has " << c.room_w
             << " x " << c.room_h;
}

std::string name_of(const QWidget* w) {
    const QString n = w->objectName();
    if (!n.isEmpty()) return ui::ss(n);
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty()) return "(part of " + ui::ss(p->objectName()) + ")";
    return "(unnamed)";
}

// What one line of text needs: its advance, and the height of its ink.
QSizeF need_of(const QFont& f, const QString& text) {
    const QFontMetricsF m(f);
    return {m.horizontalAdvance(text), m.tightBoundingRect(text).height()};
}

void check_room(std::vector<Cut>& cuts, const QWidget* w, const QString& text, const QRectF& room) {
    // A trailing blank (the detail radios end in one) is nothing to see.
    const QString shown = text.trimmed();
    if (shown.isEmpty()) return;
    const QSizeF need = need_of(w->font(), shown);
    if (need.width() > room.width() + 0.01 || need.height() > room.height() + 0.01)
        cuts.push_back({name_of(w), ui::ss(shown), need.width(), room.width(), need.height(), room.height()});
}

void check_label(std::vector<Cut>& cuts, QLabel* l) {
    if (qobject_cast<ui::TransparentLabel*>(l) || l->text().isEmpty() || !l->pixmap().isNull()) return;
    if (l->wordWrap()) {
        const int need = l->heightForWidth(l->width());
        if (need > l->height())
            cuts.push_back({name_of(l), ui::ss(l->text()), double(l->width()), double(l->width()), double(need),
                            double(l->height())});
        return;
    }
    const QRectF room = QRectF(l->contentsRect()).adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    check_room(cuts, l, l->text(), room);
}

void check_button(std::vector<Cut>& cuts, QAbstractButton* b) {
    if (b->text().isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(b)) element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(b)) element = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton*>(b)) return;
    check_room(cuts, b, b->text(), b->style()->subElementRect(element, &opt, b));
}

void check_group(std::vector<Cut>& cuts, QGroupBox* g) {
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opt.lineWidth = 1;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // The title may take the whole width of the box, less its frame.
    check_room(cuts, g, g->title(), QRectF(0, 0, g->width() - 2 * 6, label.height()));
}

void check_combo(std::vector<Cut>& cuts, QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    for (int i = 0; i < c->count(); ++i) check_room(cuts, c, c->itemText(i), field.adjusted(2, 0, -2, 0));
}

// A column narrower than this is there to be read, not seen: the record
// number column of both lists.
constexpr int kHiddenColumn = 10;

void check_list(std::vector<Cut>& cuts, ui::ListView* l) {
    QHeaderView* h = l->header();
    for (int col = 0; col < l->columnCount(); ++col) {
        const int width = l->columnWidth(col);
        if (width <= kHiddenColumn) continue;
        const std::string where = name_of(l) + " column " + std::to_string(col);
        // The title's room is what the style leaves of the section for its label.
        QStyleOptionHeader head;
        head.initFrom(h);
        head.rect = QRect(0, 0, width, h->height());
        head.text = l->headerItem()->text(col);
        const QRect title = h->style()->subElementRect(QStyle::SE_HeaderLabel, &head, h);
        const double title_need = QFontMetricsF(h->font()).horizontalAdvance(head.text);
        if (title_need > title.width())
            cuts.push_back({where + " title", ui::ss(head.text), title_need, double(title.width()), 0, 0});
        // A cell's room is the text rectangle of the view item the style lays out.
        for (int row = 0; row < l->row_count(); ++row) {
            QStyleOptionViewItem item;
            item.initFrom(l->viewport());
            item.rect = l->visualRect(l->model()->index(row, col));
            item.font = l->font();
            item.text = l->topLevelItem(row)->text(col);
            item.features = QStyleOptionViewItem::HasDisplay;
            const QRect text = l->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, l);
            const double need = QFontMetricsF(l->font()).horizontalAdvance(item.text);
            if (need > text.width()) cuts.push_back({where, ui::ss(item.text), need, double(text.width()), 0, 0});
        }
    }
}

// The widest rows the lists can show: the longest date text a birth can
// have, and every sex, calendar and leap text.
void fill_widest_rows(ui::ListView* l) {
    l->delete_all();
    const BirthMoment widest{2000, 12, 28, 23, 59, 0};
    const char* rows[][4] = {{"男", "公历", ""}, {"女", "农历", "闰月"}};
    for (const auto& r : rows) {
        const int row = l->insert_item("张三");
        l->set_item_text(row, 1, listed_moment_text(widest));
        l->set_item_text(row, 2, r[0]);
        l->set_item_text(row, 3, r[1]);
        l->set_item_text(row, 4, r[2]);
        l->set_item_text(row, 5, "9999");
    }
}

std::vector<Cut> cut_captions(QWidget* window) {
    std::vector<Cut> cuts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w)) check_label(cuts, l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) check_button(cuts, b);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) check_group(cuts, g);
        else if (auto* c = qobject_cast<QComboBox*>(w)) check_combo(cuts, c);
        else if (auto* lv = qobject_cast<ui::ListView*>(w)) check_list(cuts, lv);
    }
    return cuts;
}

// Captions are measured after each step of a table of user actions, so the
// texts that handlers write (city status, report, chart) are measured too.
TEST(TextFit, EveryCaptionAndColumnShowsWhole) {
    AppWindow app;
    test::MessageCapture capture;
    app.window->show();
    auto* tabs = ui::control<QTabWidget>("高级选择夹1");
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    auto type_city = [](const char* box, const char* city) {
        return [box, city] { ui::control<QLineEdit>(box)->setText(QString::fromUtf8(city)); };
    };
    auto click = [](const char* name) { return [name] { ui::control<QAbstractButton>(name)->click(); }; };
    const Step steps[] = {
        {"each page in front once", [tabs] {
             for (int page = 0; page < tabs->count(); ++page) {
                 tabs->setCurrentIndex(page);
                 AppWindow::drain_events();
             }
         }},
        {"the widest case rows", [] {
             for (const char* list : {"超级列表框1", "超级列表框2"}) fill_widest_rows(ui::control<ui::ListView>(list));
         }},
        {"a known city", [&] { type_city("编辑框3", "北京")(); type_city("编辑框2", "北京")(); }},
        {"an unknown city", [&] { type_city("编辑框3", "某城")(); type_city("编辑框2", "某城")(); }},
        {"calibrated", [&] { type_city("编辑框3", "北京")(); type_city("编辑框2", "北京")(); click("按钮6")(); click("按钮2")(); }},
        {"calibration refused", [&] { type_city("编辑框3", "某城")(); type_city("编辑框2", "某城")(); click("按钮6")(); click("按钮2")(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        for (const Cut& c : cut_captions(app.window)) ADD_FAILURE() << c;
    }
}

// The window is as large as its layout and stays so: every control of every
// page lies wholly inside it, the tab control covers all of it (no grey
// void), and it cannot be resized.
TEST(WindowSize, TheWindowHoldsTheWholeLayoutAndNothingMore) {
    AppWindow app;
    app.window->show();
    AppWindow::drain_events();
    QWidget* w = app.window;
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->size(), w->minimumSize());
    auto* tabs = ui::control<QTabWidget>("高级选择夹1");
    EXPECT_TRUE(tabs->geometry().contains(w->rect())) << "the tab control leaves part of the window empty";
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        AppWindow::drain_events();
        for (QWidget* c : tabs->widget(page)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect on_window(c->mapTo(w, QPoint(0, 0)), c->size());
            EXPECT_LE(on_window.bottom(), w->height() - 1) << name_of(c) << " is cut at the bottom";
            EXPECT_LE(on_window.right(), w->width() - 1) << name_of(c) << " is cut at the right";
        }
    }
    // Asking for another size changes nothing.
    w->resize(1200, 900);
    AppWindow::drain_events();
    EXPECT_EQ(w->size(), w->minimumSize());
    w->resize(600, 400);
    AppWindow::drain_events();
    EXPECT_EQ(w->size(), w->minimumSize());
}

}  // namespace
}  // namespace qv
