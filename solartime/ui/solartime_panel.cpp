#include "solartime/ui/solartime_panel.h"

#include <QWidget>

#include "platform/ui/birth_panel.h"

#include "platform/core/message.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "solartime/core/calibration.h"
#include "solartime/core/city_db.h"

namespace qv {
namespace {

using CityPanel = BirthPanelControls;

constexpr const char* kCityKnown = "此城市可用";
constexpr const char* kCityUnknown = "注意：没有此城市数据";
constexpr const char* kDatabaseFailed = "数据库出错";
constexpr const char* kCalibrated = "时间已校准为真太阳时";
constexpr const char* kCalibrationFailed = "出生城市无数据或错误";
constexpr const char* kCalibrationFailedMessage =
    "您输入的城市未录入数据库或名称有误,请重新输入城市名或输入距离出生地较近的其他城市名称";
constexpr const char* kCalibrationFailedCaption = "出生地城市有误";
// The database itself failed: the city may well be in it.
constexpr const char* kDatabaseFailedMessage = "城市数据库打开失败，时间未校准";

void check_city(const CityPanel& p, const CityDatabase& db) {
    const CityLookup found = db.find(ui::text_of(p.city));
    const char* status = found.status == CityStatus::found       ? kCityKnown
                         : found.status == CityStatus::not_found ? kCityUnknown
                                                                 : kDatabaseFailed;
    ui::set_text(p.city_status, status);
}

void report_failure(const CityPanel& p) {
    ui::set_text(p.city_status, kCalibrationFailed);
    message_box(kCalibrationFailedMessage, kCalibrationFailedCaption);
}

void calibrate(const CityPanel& p, const CityDatabase& db) {
    const PanelMoment moment = read_birth_texts(p);

    const Calibration c = calibrate_panel(moment, ui::text_of(p.city), db.path());
    switch (c.status) {
    case CalibrationStatus::corrected:
        break;
    case CalibrationStatus::database_unusable:
        ui::set_text(p.city_status, kDatabaseFailed);
        message_box(kDatabaseFailedMessage);
        return;
    default:
        report_failure(p);
        return;
    }
    ui::set_text(p.date[0], to_text(c.moment.year));
    ui::set_text(p.date[1], to_text(c.moment.month));
    ui::set_text(p.date[2], to_text(c.moment.day));
    ui::set_text(p.date[3], to_text(c.moment.hour));
    ui::set_text(p.date[4], to_text(c.moment.minute));
    if (!moment.solar) ui::set_checked(p.leap, c.leap);
    ui::set_text(p.city_status, kCalibrated);
}

// Handlers run straight from the event loop: nothing may escape them. A
// failure the user sees is the panel's own failure text.
template <class F>
void guarded(F&& f, const CityPanel& p, const char* fallback_status, bool show_message) {
    try {
        f();
    } catch (...) {
        try {
            ui::set_text(p.city_status, fallback_status);
            if (show_message) message_box(kCalibrationFailedMessage, kCalibrationFailedCaption);
        } catch (...) {
        }
    }
}

}  // namespace

CityCalibrations::CityCalibrations(CityDatabase database, QObject* parent)
    : QObject(parent), database_(std::move(database)) {}

void CityCalibrations::check_city(const BirthPanelControls& panel) {
    guarded([&] { qv::check_city(panel, database_); }, panel, kDatabaseFailed, false);
}

void CityCalibrations::calibrate(const BirthPanelControls& panel) {
    guarded([&] { qv::calibrate(panel, database_); }, panel, kCalibrationFailed, true);
}

namespace {
void on_bazi_panel(void (CityCalibrations::*request)(const BirthPanelControls&)) {
    QWidget* window = ui::main_window();
    if (!window) return;
    if (auto* c = window->findChild<CityCalibrations*>()) (c->*request)(kBaziPanelControls);
}
}  // namespace

void on_bazi_city_changed() { on_bazi_panel(&CityCalibrations::check_city); }
void on_bazi_calibrate_clicked() { on_bazi_panel(&CityCalibrations::calibrate); }

}  // namespace qv
