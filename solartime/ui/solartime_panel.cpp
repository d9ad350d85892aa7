#include "solartime/ui/solartime_panel.h"

#include "platform/ui/birth_panel.h"
#include "platform/ui/guard.h"

#include "platform/core/calendar.h"
#include "platform/core/datetime.h"
#include "platform/core/message.h"
#include "platform/core/text.h"
#include "solartime/core/calibration.h"
#include "solartime/core/city_db.h"

namespace qv {
namespace {

constexpr const char* kCityKnown = "此城市可用";
constexpr const char* kCityUnknown = "注意：没有此城市数据";
constexpr const char* kDatabaseFailed = "数据库出错";
// The city has a row, but no coordinates a place can have.
constexpr const char* kCityDataInvalid = "此城市数据无效";
constexpr const char* kCalibrated = "时间已校准为真太阳时";
constexpr const char* kCalibrationFailed = "出生城市无数据或错误";
// The birth moment, not the city, stood in the way.
constexpr const char* kNotCalibrated = "时间未校准";
constexpr const char* kCalibrationFailedMessage =
    "您输入的城市未录入数据库或名称有误,请重新输入城市名或输入距离出生地较近的其他城市名称";
constexpr const char* kCalibrationFailedCaption = "出生地城市有误";
// The database itself failed: the city may well be in it.
constexpr const char* kDatabaseFailedMessage = "城市数据库打开失败，时间未校准";
constexpr const char* kNotCalibratedTail = "，时间未校准";
// The city box holds nothing but blanks.
constexpr const char* kNoCity = "未输入出生城市";

// What the status line says of the city in the box: nothing while no city
// is typed, as before the user typed one.
const char* city_status(const CityLookup& found) {
    switch (found.status) {
        case CityStatus::no_name: return "";
        case CityStatus::not_found: return kCityUnknown;
        case CityStatus::failed: return kDatabaseFailed;
        case CityStatus::found: break;
    }
    return found.longitude_valid && found.latitude_valid ? kCityKnown : kCityDataInvalid;
}

void check_city(BirthPanel& p, const CityDatabase& db) { p.setCityStatus(city_status(db.find(p.city()))); }

// What the status line and the message say of a calibration that corrected
// nothing; each cause in its own words, the city blamed only when it is
// missing.
struct Refusal {
    const char* status;
    std::string text;
    const char* caption = kDefaultCaption;
};

Refusal refusal_of(const Calibration& c) {
    const std::string range = "（公历" + calendar_range_text() + "）";
    auto not_calibrated = [](std::string why) { return Refusal{kNotCalibrated, why + kNotCalibratedTail}; };
    switch (c.status) {
        case CalibrationStatus::birth_refused: return not_calibrated(c.refusal);
        case CalibrationStatus::no_city: return {kNoCity, kNoCity + std::string(kNotCalibratedTail)};
        case CalibrationStatus::city_not_found:
            return {kCalibrationFailed, kCalibrationFailedMessage, kCalibrationFailedCaption};
        case CalibrationStatus::database_unusable: return {kDatabaseFailed, kDatabaseFailedMessage};
        case CalibrationStatus::moment_out_of_range:
            return not_calibrated("出生年份超出可校准的范围（公元" + to_text(kFirstDateYear) + "年至" +
                                  to_text(kLastDateYear) + "年）");
        case CalibrationStatus::longitude_out_of_range: return {kCityDataInvalid, "城市数据库中此城市的经度无效"};
        case CalibrationStatus::latitude_out_of_range: return {kCityDataInvalid, "城市数据库中此城市的纬度无效"};
        case CalibrationStatus::lunar_date_missing: return not_calibrated("农历日期超出历法的范围" + range);
        case CalibrationStatus::outside_calendar: return not_calibrated("校准后的日期超出历法的范围" + range);
        case CalibrationStatus::corrected: break;
    }
    return {kCalibrationFailed, kCalibrationFailedMessage, kCalibrationFailedCaption};
}

void calibrate(BirthPanel& p, const CityDatabase& db, const MessageSink& notify) {
    // Pressed again on its own answer, 校准 corrects what the user typed.
    const BirthTexts typed = p.typedBirth();
    const Calibration c = calibrate_panel(typed, p.city(), db.path());
    if (!c.corrected()) {
        const Refusal r = refusal_of(c);
        p.setCityStatus(r.status);
        notify({r.text, r.caption});
        return;
    }
    BirthTexts corrected = typed;
    corrected.year = to_text(c.moment.year);
    corrected.month = to_text(c.moment.month);
    corrected.day = to_text(c.moment.day);
    corrected.hour = to_text(c.moment.hour);
    corrected.minute = to_text(c.moment.minute);
    if (!typed.solar) corrected.leap = c.leap;
    p.showCalibrated(corrected, typed);
    p.setCityStatus(kCalibrated);
}

}  // namespace

CityCalibrations::CityCalibrations(CityDatabase database, MessageSink notify, QObject* parent)
    : QObject(parent), database_(std::move(database)), notify_(std::move(notify)) {}

void CityCalibrations::check_city(BirthPanel& panel) {
    // Typing a city says nothing: the status beside the box is enough.
    // A fault of the program shows as the panel's own failure status.
    ui::guarded([&] { qv::check_city(panel, database_); },
                [&](const std::string&) { panel.setCityStatus(kDatabaseFailed); });
}

void CityCalibrations::show_calibration(BirthPanel& panel) {
    if (panel.calibrated()) {
        panel.setCityStatus(kCalibrated);
        return;
    }
    check_city(panel);
}

void CityCalibrations::calibrate(BirthPanel& panel) {
    ui::guarded([&] { qv::calibrate(panel, database_, notify_); },
                [&](const std::string&) {
                    panel.setCityStatus(kCalibrationFailed);
                    notify_({kCalibrationFailedMessage, kCalibrationFailedCaption});
                });
}

}  // namespace qv
