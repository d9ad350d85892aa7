#pragma once
// The four-pillars report as the report box shows it: the facts of a cast
// (pillar_facts.h) turned into formatted text runs, in order.
#include <string>
#include <vector>

#include "bazi/core/pillar_facts.h"
#include "platform/core/char_format.h"

namespace qv {

// The school's own texts the report opens with.
struct ReportNotice {
    std::string contact;       // instant-messaging label and number
    std::string site_address;
};

// Texts of the line that replaces everything past the notice when the
// calendar cannot serve the birth moment.
std::string out_of_range_line();
std::string invalid_lunar_line();

// The one place the report's texts, blanks, line ends and colours are made.
std::vector<TextRun> format_pillar_report(const BaziInput& in, const PillarFacts& facts, const ReportNotice& notice);

struct BaziReport {
    // Not empty when the panel's texts are no birth moment: what is wrong,
    // to be said to the user. Nothing else is then set, and the report on
    // screen stays as it was.
    std::string refusal;
    bool refused() const { return !refusal.empty(); }
    std::vector<TextRun> runs;
    // The chart was read as female without 女命 being checked: the panel
    // then shows 女命 checked and 男命 unchecked.
    bool set_female = false;
    PillarFacts facts;
};

// From the panel's texts to the runs: read, compute, format; or the refusal
// of the texts.
BaziReport build_pillar_report(const BaziBirthInput& in, const ReportCalendar& calendar, const ReportNotice& notice);

}  // namespace qv
