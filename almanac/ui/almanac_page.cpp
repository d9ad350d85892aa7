#include "almanac/ui/almanac_page.h"

#include <QObject>

#include "platform/ui/controls.h"
#include "platform/ui/lunar_date_box.h"

namespace qv {
void build_almanac_page(QWidget* page) {
    auto* box = new ui::LunarDateBox(page);
    box->setObjectName(QStringLiteral("农历日期框1"));
    box->setGeometry(8, 8, 250, 24);
    QObject::connect(box, &ui::LunarDateBox::dateChanged, box, [] { on_almanac_date_changed(); });
}
void setup_almanac_tab() {}
void on_almanac_date_changed() {}
}  // namespace qv
