#pragma once
// The birth panel widget both birth pages use.
#include <QGroupBox>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/birth_texts.h"
#include "platform/core/sexagenary.h"
#include "platform/ui/layout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qv {


// What a birth panel holds, as typed: the date texts and calendar boxes, the
// sex its radios choose (none while both are off: each page reads that its
// own way), the case name and the option boxes of the page.
struct BirthInput {
    BirthTexts birth;
    std::optional<Sex> sex = Sex::male;
    std::string name;
    bool split_zi = false;              // 是否分早晚子时
    bool tianshang_by_yinyang = false;  // 天伤天使分阴阳, where the panel has it
};

// A panel as the layout describes it; the two pages' panels differ in
// names, places and a few controls.
struct BirthPanelLayout {
    LayoutPlace group;  // in the page's coordinates
    std::array<LayoutPlace, 5> date_captions;
    std::array<LayoutPlace, 5> dates;  // year, month, day, hour, minute
    LayoutPlace city_caption, city, calibrate, city_status, name, name_caption;
    // The controls from 是否分早晚子时 to the buttons, in the layout's order.
    LayoutPlace split_zi, male, female, solar, lunar, leap;
    // 天伤天使分阴阳, on the panel whose layout has it.
    std::optional<LayoutPlace> tianshang;
    LayoutPlace cast, save;
    // 男命 and 公历 checked as the layout leaves them.
    bool checked_at_design = false;
    // Builds the page's own controls into the group, between the options and
    // the buttons, where the layout has them.
    std::function<void(QGroupBox*)> page_controls;
};

// The birth panel as a widget: a group box with the date combos, city,
// case name, sex and calendar boxes, the page's options, 排盘 and 保存. It
// holds its controls and never looks one up by name.
class BirthPanel : public QGroupBox {
    Q_OBJECT
public:
    BirthPanel(QWidget* page, const BirthPanelLayout& layout);

    BirthInput input() const;
    // Shows `in`: date texts as they are, sex, name and options, and the
    // calendar boxes as a click on 公历 or 农历 leaves them (是否闰月 as `in`
    // has it for a lunar date).
    void setInput(const BirthInput& in);
    // The date and time texts alone, the rest as it was.
    void setDateTexts(const BirthTexts& texts);
    // The date and time texts `other` shows, as a change of page carries
    // them over, the rest as it was. Read here as they are read there (the
    // same 公历 or 农历, the same 是否闰月), they are the same moment: a
    // moment 校准 corrected there keeps the typed moment behind it, so 校准
    // here corrects what was typed, once. Read otherwise, they are a moment
    // the user typed.
    void takeDateTextsFrom(const BirthPanel& other);
    // The sex radios: the one of `sex` on, the other off.
    void setSex(Sex sex);
    // A saved case: its date texts and calendar, its sex and its name; the
    // options stay as they are.
    void setCase(const BirthTexts& birth, Sex sex, const std::string& name);

    // The calendar boxes as a click on 公历 leaves them: 公历 on, 农历 off,
    // 是否闰月 off and disabled; they set every state whatever the click did,
    // so a click on the checked box keeps it checked.
    void showSolar();
    // As a click on 农历 leaves them: 农历 on, 公历 off, 是否闰月 enabled and
    // left as it was.
    void showLunar();

    // The city box as typed, and the status line beside it.
    std::string city() const;
    void setCityStatus(const std::string& status);
    // 是否闰月 written on its own, the other boxes as they are.
    void setLeap(bool leap);

    // The moment the user typed. 校准 writes a corrected moment into the
    // boxes; while they still show exactly that, the moment it came from is
    // the typed one, so that 校准 again corrects what was typed, never its
    // own answer. Any other change of the date boxes, the calendar boxes or
    // 是否闰月 (typed, a loaded case, a copy from the other panel) makes what
    // the boxes show the typed moment again.
    BirthTexts typedBirth() const;
    // Whether the boxes show a moment 校准 corrected, with the typed moment
    // behind it.
    bool calibrated() const { return typed_behind_.has_value(); }
    // 校准's answer: the boxes show `corrected` (是否闰月 with it), which was
    // corrected from `typed`.
    void showCalibrated(const BirthTexts& corrected, const BirthTexts& typed);

signals:
    void castRequested();
    void saveRequested();
    void cityEdited();
    void calibrateRequested();
    // calibrated() changed: a moment corrected or carried over came into the
    // boxes, or a change of them made what they show the typed moment.
    void calibrationChanged();

private:
    void forgetCalibration();
    // Runs `write` on the boxes, then keeps `typed` as the moment behind
    // what they show (none: they show the typed moment).
    void rewrite(const std::function<void()>& write, std::optional<BirthTexts> typed);
    void writeDateTexts(const BirthTexts& texts);

    // The typed moment behind the corrected one the boxes show; forgotten at
    // any change of the boxes, so while it is kept they show the correction.
    std::optional<BirthTexts> typed_behind_;
    std::array<QComboBox*, 5> dates_{};
    QLineEdit* city_ = nullptr;
    QLabel* city_status_ = nullptr;
    QLineEdit* name_ = nullptr;
    QCheckBox* split_zi_ = nullptr;
    QRadioButton* male_ = nullptr;
    QRadioButton* female_ = nullptr;
    QCheckBox* solar_ = nullptr;
    QCheckBox* lunar_ = nullptr;
    QCheckBox* leap_ = nullptr;
    QCheckBox* tianshang_ = nullptr;
};

}  // namespace qv
