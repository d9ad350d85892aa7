#include "solartime/ui/solartime_panel.h"

#include "platform/ui/birth_panel.h"

#include "platform/core/message.h"
#include "platform/core/text.h"
#include "solartime/core/calibration.h"
#include "solartime/core/city_db.h"

namespace qv {
namespace {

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

void check_city(BirthPanel& p, const CityDatabase& db) {
    const CityLookup found = db.find(p.city());
    const char* status = found.status == CityStatus::found       ? kCityKnown
                         : found.status == CityStatus::not_found ? kCityUnknown
                                                                 : kDatabaseFailed;
    p.setCityStatus(status);
}

void report_failure(BirthPanel& p, const MessageSink& notify) {
    p.setCityStatus(kCalibrationFailed);
    notify({kCalibrationFailedMessage, kCalibrationFailedCaption});
}

void calibrate(BirthPanel& p, const CityDatabase& db, const MessageSink& notify) {
    const PanelMoment moment = p.input().birth;

    const Calibration c = calibrate_panel(moment, p.city(), db.path());
    switch (c.status) {
    case CalibrationStatus::corrected:
        break;
    case CalibrationStatus::database_unusable:
        p.setCityStatus(kDatabaseFailed);
        notify({kDatabaseFailedMessage, kDefaultCaption});
        return;
    default:
        report_failure(p, notify);
        return;
    }
    BirthTexts corrected = moment;
    corrected.year = to_text(c.moment.year);
    corrected.month = to_text(c.moment.month);
    corrected.day = to_text(c.moment.day);
    corrected.hour = to_text(c.moment.hour);
    corrected.minute = to_text(c.moment.minute);
    p.setDateTexts(corrected);
    if (!moment.solar) p.setLeap(c.leap);
    p.setCityStatus(kCalibrated);
}

// Handlers run straight from the event loop: nothing may escape them. A
// failure the user sees is the panel's own failure text.
template <class F>
void guarded(F&& f, BirthPanel& p, const char* fallback_status, const MessageSink* notify) {
    try {
        f();
    } catch (...) {
        try {
            p.setCityStatus(fallback_status);
            if (notify) (*notify)({kCalibrationFailedMessage, kCalibrationFailedCaption});
        } catch (...) {
        }
    }
}

}  // namespace

CityCalibrations::CityCalibrations(CityDatabase database, MessageSink notify, QObject* parent)
    : QObject(parent), database_(std::move(database)), notify_(std::move(notify)) {}

void CityCalibrations::check_city(BirthPanel& panel) {
    // Typing a city says nothing: the status beside the box is enough.
    guarded([&] { qv::check_city(panel, database_); }, panel, kDatabaseFailed, nullptr);
}

void CityCalibrations::calibrate(BirthPanel& panel) {
    guarded([&] { qv::calibrate(panel, database_, notify_); }, panel, kCalibrationFailed, &notify_);
}

}  // namespace qv
