#include "platform/ui/birth_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

#include "platform/ui/controls.h"

namespace qv {

namespace {

// The items and design text of the five date combos (year, month, day, hour,
// minute), one description for both birth panels so that they offer the same.
struct DateComboItems {
    int first, last;
    const char* text;
};
constexpr std::array<DateComboItems, 5> kDateComboItems{{
    {1901, 2050, "2000"}, {1, 12, "1"}, {1, 31, "1"}, {0, 23, "0"}, {0, 59, "0"},
}};

// Combo boxes are editable drop-downs: the edit text is the value and the
// items only help to pick. Their layout height includes the open list.
QComboBox* date_combo(QWidget* parent, const LayoutPlace& p, const DateComboItems& items) {
    auto* c = make<QComboBox>(parent, p);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);  // what is typed stays as typed, never completed to an item
    c->setMaxVisibleItems(12);
    for (int i = items.first; i <= items.last; ++i) c->addItem(QString::number(i));
    c->setEditText(QString::fromUtf8(items.text));
    return c;
}

}  // namespace

BirthPanel::BirthPanel(QWidget* page, const BirthPanelLayout& l) : QGroupBox(page) {
    setObjectName(QString::fromUtf8(l.group.name));
    setGeometry(l.group.x, l.group.y, l.group.w, l.group.h);
    for (std::size_t i = 0; i < 5; ++i) {
        make_captioned<QLabel>(this, l.date_captions[i]);
        dates_[i] = date_combo(this, l.dates[i], kDateComboItems[i]);
    }
    make_captioned<QLabel>(this, l.city_caption);
    city_ = make<QLineEdit>(this, l.city);
    auto* calibrate = make_captioned<QPushButton>(this, l.calibrate);
    city_status_ = make_captioned<QLabel>(this, l.city_status);
    name_ = make<QLineEdit>(this, l.name);
    // A saved case comes back with its whole name, however long the case
    // file holds it: the box's own limit would cut the name off, and a save
    // of the panel would then store the cut name.
    name_->setMaxLength(std::numeric_limits<int>::max());
    make_captioned<QLabel>(this, l.name_caption);
    // The layouts differ in where 是否分早晚子时 stands among the sex and
    // calendar boxes; each is built in its own layout's order.
    const bool split_first = l.split_zi.y < l.male.y;
    if (split_first) split_zi_ = make_captioned<QCheckBox>(this, l.split_zi);
    male_ = make_captioned<QRadioButton>(this, l.male);
    female_ = make_captioned<QRadioButton>(this, l.female);
    // The two sexes are one choice of their own. Qt's auto-exclusivity would
    // join them with every radio button inside the panel, the Zi Wei detail
    // levels among them: a click on the chosen sex would then clear it and
    // leave neither chosen.
    auto* sexes = new QButtonGroup(this);
    sexes->addButton(male_);
    sexes->addButton(female_);
    solar_ = make_captioned<QCheckBox>(this, l.solar);
    lunar_ = make_captioned<QCheckBox>(this, l.lunar);
    leap_ = make_captioned<QCheckBox>(this, l.leap);
    if (!split_first) split_zi_ = make_captioned<QCheckBox>(this, l.split_zi);
    if (l.tianshang) tianshang_ = make_captioned<QCheckBox>(this, *l.tianshang);
    if (l.page_controls) l.page_controls(this);
    auto* cast = make_captioned<QPushButton>(this, l.cast);
    auto* save = make_captioned<QPushButton>(this, l.save);
    if (l.checked_at_design) {
        male_->setChecked(true);
        solar_->setChecked(true);
    }

    connect(cast, &QAbstractButton::clicked, this, &BirthPanel::castRequested);
    connect(save, &QAbstractButton::clicked, this, &BirthPanel::saveRequested);
    connect(calibrate, &QAbstractButton::clicked, this, &BirthPanel::calibrateRequested);
    connect(city_, &QLineEdit::textChanged, this, &BirthPanel::cityEdited);
    connect(solar_, &QAbstractButton::clicked, this, &BirthPanel::showSolar);
    connect(lunar_, &QAbstractButton::clicked, this, &BirthPanel::showLunar);
    for (QComboBox* c : dates_) connect(c, &QComboBox::editTextChanged, this, &BirthPanel::forgetCalibration);
    for (QCheckBox* b : {solar_, leap_}) connect(b, &QAbstractButton::toggled, this, &BirthPanel::forgetCalibration);
}

BirthInput BirthPanel::input() const {
    BirthInput in;
    std::string* parts[5] = {&in.birth.year, &in.birth.month, &in.birth.day, &in.birth.hour, &in.birth.minute};
    for (std::size_t i = 0; i < 5; ++i) *parts[i] = ui::ss(dates_[i]->currentText());
    in.birth.solar = solar_->isChecked();
    in.birth.leap = leap_->isChecked();
    in.sex = male_->isChecked()     ? std::optional<Sex>(Sex::male)
             : female_->isChecked() ? std::optional<Sex>(Sex::female)
                                    : std::nullopt;
    in.name = ui::ss(name_->text());
    in.split_zi = split_zi_->isChecked();
    in.tianshang_by_yinyang = tianshang_ && tianshang_->isChecked();
    return in;
}

void BirthPanel::writeDateTexts(const BirthTexts& t) {
    const std::string* parts[5] = {&t.year, &t.month, &t.day, &t.hour, &t.minute};
    for (std::size_t i = 0; i < 5; ++i) dates_[i]->setEditText(ui::qs(*parts[i]));
}

void BirthPanel::rewrite(const std::function<void()>& write, std::optional<BirthTexts> typed) {
    const bool was = calibrated();
    // Held aside while the boxes change: their own signals find nothing to
    // forget, and calibrationChanged is said once, for the outcome.
    typed_behind_.reset();
    write();
    typed_behind_ = std::move(typed);
    if (calibrated() != was) emit calibrationChanged();
}

void BirthPanel::forgetCalibration() {
    if (!typed_behind_) return;
    typed_behind_.reset();
    emit calibrationChanged();
}

void BirthPanel::setDateTexts(const BirthTexts& t) {
    // Written anew, even with the texts the boxes held: what they show now
    // is what the user has.
    rewrite([&] { writeDateTexts(t); }, std::nullopt);
}

void BirthPanel::takeDateTextsFrom(const BirthPanel& other) {
    const BirthTexts shown = other.input().birth;
    const BirthTexts here = input().birth;
    const bool read_alike = here.solar == shown.solar && here.leap == shown.leap;
    rewrite([&] { writeDateTexts(shown); }, read_alike ? other.typed_behind_ : std::nullopt);
}

BirthTexts BirthPanel::typedBirth() const { return typed_behind_ ? *typed_behind_ : input().birth; }

void BirthPanel::showCalibrated(const BirthTexts& corrected, const BirthTexts& typed) {
    rewrite(
        [&] {
            writeDateTexts(corrected);
            if (!corrected.solar) setLeap(corrected.leap);
        },
        typed);
}

void BirthPanel::setSex(Sex sex) {
    ui::set_checked(male_, sex == Sex::male);
    ui::set_checked(female_, sex == Sex::female);
}

void BirthPanel::setCase(const BirthTexts& birth, Sex sex, const std::string& name) {
    BirthInput in = input();
    in.birth = birth;
    in.sex = sex;
    in.name = name;
    setInput(in);
}

void BirthPanel::setInput(const BirthInput& in) {
    setDateTexts(in.birth);
    name_->setText(ui::qs(in.name));
    ui::set_checked(male_, in.sex == Sex::male);
    ui::set_checked(female_, in.sex == Sex::female);
    if (in.birth.solar) {
        showSolar();
    } else {
        showLunar();
        ui::set_checked(leap_, in.birth.leap);
    }
    split_zi_->setChecked(in.split_zi);
    if (tianshang_) tianshang_->setChecked(in.tianshang_by_yinyang);
}

std::string BirthPanel::city() const { return ui::ss(city_->text()); }

void BirthPanel::setCityStatus(const std::string& status) { city_status_->setText(ui::qs(status)); }

void BirthPanel::setLeap(bool leap) { ui::set_checked(leap_, leap); }

void BirthPanel::showSolar() {
    ui::set_checked(solar_, true);
    ui::set_checked(lunar_, false);
    ui::set_checked(leap_, false);
    leap_->setEnabled(false);
}

void BirthPanel::showLunar() {
    ui::set_checked(lunar_, true);
    ui::set_checked(solar_, false);
    leap_->setEnabled(true);
}

}  // namespace qv
