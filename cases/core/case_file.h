#pragma once
// The case file save.qrb: an SQLite database beside the program with one
// table of cases in the order they were saved. Every operation opens the file
// read-write (never creating it) and closes it before it returns. Before it
// uses the file, an operation checks that the file is a case file as this
// program makes it and that its pages are sound; nothing stored in the file
// (a trigger, a view) runs as code.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cases/core/case_date.h"
#include "platform/core/sexagenary.h"

namespace qv {

inline constexpr const char* kMale = "男";
inline constexpr const char* kFemale = "女";
inline constexpr const char* kSolarCalendar = "公历";
inline constexpr const char* kLunarCalendar = "农历";
inline constexpr const char* kLeapMonth = "闰月";

// A record as the file holds it. The program writes sex, calendar and leap
// month as the words below, but a file may hold any text there: the record
// keeps the file's own words, so that the lists show them and a record reads
// and writes back exactly; what they mean is read by the functions below.
struct CaseRecord {
    std::string name;
    std::string sex;           // 男 / 女
    BirthMoment birth_moment;  // for a lunar case the lunar year, month and day as entered
    std::string calendar;      // 公历 / 农历
    std::string leap_month;    // 闰月 or empty
    friend bool operator==(const CaseRecord&, const CaseRecord&) = default;
};

// The calendar word of a record: 公历, 农历, or any other text.
enum class CaseCalendar { solar, lunar, other };

// A new record in the file's words.
CaseRecord make_case_record(std::string name, Sex sex, const BirthMoment& birth_moment, bool lunar, bool leap_month);

// What a record's words say: none for a sex word other than 男 and 女.
std::optional<Sex> sex_of(const CaseRecord& r);
CaseCalendar calendar_of(const std::string& calendar_word);
inline CaseCalendar calendar_of(const CaseRecord& r) { return calendar_of(r.calendar); }
bool is_leap_month(const CaseRecord& r);

// The rule a date is read by: only 农历 cases hold lunar dates.
DateRule date_rule_of(CaseCalendar calendar);

struct ListedCase {
    std::int64_t key = 0;  // the record's identity in the file; never reused
    int number = 0;        // its position, 1..n in saving order
    CaseRecord record;
};

enum class CaseResult {
    ok,
    open_failed,   // missing, unreadable, read-only, damaged, not a case file
    busy,          // another program held the file past a short wait; nothing done
    write_failed,  // the change was rolled back; the file is as it was
    stale,         // the record is gone or no longer the one listed
    no_free_key,   // no identity is left past the file's largest: nothing appended
};

// The case file the program works on, named once where the program starts;
// its methods are the operations below, on that file.
class CaseStore {
public:
    explicit CaseStore(std::string path) : path_(std::move(path)) {}
    // save.qrb in the program's folder.
    static CaseStore beside_program();
    const std::string& path() const { return path_; }
    CaseResult read(std::vector<ListedCase>& out) const;
    CaseResult append(const CaseRecord& record) const;
    CaseResult remove(std::int64_t key, const CaseRecord& listed) const;

private:
    std::string path_;
};

// Creates an empty case file; false (and nothing touched) when a file of that
// name exists already or it cannot be made. The program never calls this:
// the build puts the empty file beside the program.
bool create_case_file(const std::string& path);

CaseResult read_cases(const std::string& path, std::vector<ListedCase>& out);
// Appends the record after the last one. A new record takes an identity
// past every one the file holds or has handed out, so that the cases stay
// in saving order; a file whose identities are used up to the largest
// 64-bit integer takes no more (no_free_key).
CaseResult append_case(const std::string& path, const CaseRecord& record);
// Deletes the record of that key only when it still holds what was listed.
CaseResult delete_case(const std::string& path, std::int64_t key, const CaseRecord& listed);

}  // namespace qv
