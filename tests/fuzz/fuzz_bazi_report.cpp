// The four-pillars panel as typed: any five texts, either calendar, any
// options, through the whole report (or its refusal), as 排盘 builds it.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "bazi/core/pillar_report.h"
#include "platform/core/settings.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    BaziBirthInput birth;
    birth.split_zi = in.ConsumeBool();
    birth.sex = in.ConsumeBool() ? Sex::male : Sex::female;
    static_cast<BirthTexts&>(birth) = fuzz::any_birth_texts(in);

    const ReportNotice notice{messaging_contact(), site_address()};
    const BaziReport report = build_pillar_report(birth, service_calendar(), notice);
    // Either the texts are refused with a reason and nothing is written, or
    // there is a report.
    fuzz::check(report.refused() == report.runs.empty(), "neither a refusal nor a report", report.refusal);
    // The same panel gives the same report.
    const BaziReport second = build_pillar_report(birth, service_calendar(), notice);
    fuzz::check(second.refusal == report.refusal, "a second reading differs", report.refusal);
    fuzz::check(second.runs.size() == report.runs.size(), "a second build differs");
    for (size_t i = 0; i < report.runs.size(); ++i)
        fuzz::check(second.runs[i].text == report.runs[i].text, "a second build differs", report.runs[i].text);
    return 0;
}
