#pragma once
// True solar time on the birth panels: the city status while the city box
// is typed in, and 校准, which turns the panel's moment into true solar time
// at the city's longitude. Both panels are served from one city database,
// given where the window makes this object.
#include <QObject>

#include "platform/core/message.h"
#include "solartime/core/city_db.h"

namespace qv {
class BirthPanel;

class CityCalibrations : public QObject {
    Q_OBJECT
public:
    // A failed calibration is said through `notify`.
    CityCalibrations(CityDatabase database, MessageSink notify, QObject* parent);

    // The status of the city in a panel's box (nothing while the box holds
    // no city).
    void check_city(BirthPanel& panel);
    // The status line after the panel's boxes came to show a corrected
    // moment or ceased to: 时间已校准为真太阳时 while they show one, the
    // status of the city in the box otherwise.
    void show_calibration(BirthPanel& panel);
    // 校准 on a panel: its date and time replaced by the true solar time,
    // or the failure said in its status and a message.
    void calibrate(BirthPanel& panel);

    // Serves the panels from another database from now on.
    void use_database(CityDatabase database) { database_ = std::move(database); }
    const CityDatabase& database() const { return database_; }

private:
    CityDatabase database_;
    MessageSink notify_;
};

}  // namespace qv
