// The four-pillars panel as typed: any five texts, either calendar, any
// options, through the whole report, as 排盘 builds it.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "bazi/core/pillar_report.h"
#include "platform/core/name_tables.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qv;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    create_name_tables();
    assign_name_tables();
    // The ten-god tables in the shape the page gives them at its first cast.
    NameTables& tables = name_tables();
    tables.stem_ten_gods.redim({10, 10});
    tables.branch_ten_gods.redim({10, 12});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    BaziBirthInput birth;
    birth.split_zi = in.ConsumeBool();
    birth.male = in.ConsumeBool();
    static_cast<BirthTexts&>(birth) = fuzz::any_birth_texts(in);

    TextBuilder builder;
    const BaziReport report = build_pillar_report(birth, name_tables(), service_calendar(), builder);
    fuzz::check(!report.runs.empty(), "an empty report");
    // The same panel gives the same report.
    TextBuilder again;
    const BaziReport second = build_pillar_report(birth, name_tables(), service_calendar(), again);
    fuzz::check(second.runs.size() == report.runs.size(), "a second build differs");
    for (size_t i = 0; i < report.runs.size(); ++i)
        fuzz::check(second.runs[i].text == report.runs[i].text, "a second build differs", report.runs[i].text);
    return 0;
}
