#include "almanac/core/almanac_tables.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "almanac/core/day_activity_texts.h"
#include "almanac/core/god_tables.h"

namespace qv {
namespace {

constexpr std::size_t kCharBytes = 3;  // every CJK character used here is three UTF-8 bytes

// The values named by one month entry ("辰申" names 辰 and 申; "—" names none).
template <class Value>
std::vector<Value> entry_values(std::string_view entry) {
    std::vector<Value> out;
    if (entry == "—") return out;
    if (entry.empty() || entry.size() % kCharBytes != 0) throw std::logic_error("god table: bad entry");
    for (std::size_t i = 0; i < entry.size(); i += kCharBytes) {
        const std::optional<Value> v = Value::from_name(entry.substr(i, kCharBytes));
        if (!v) throw std::logic_error("god table: bad entry");
        out.push_back(*v);
    }
    return out;
}

// Appends every row's god, month by month, to the cells its entries name.
template <class Value, std::size_t N>
void fill_from_rows(std::array<std::array<std::string, N>, Branch::count>& table, std::span<const GodRow> rows) {
    for (const GodRow& row : rows) {
        std::string_view months = row.months;
        std::size_t month = 0;
        std::size_t pos = 0;
        while (pos < months.size()) {
            std::size_t end = months.find(' ', pos);
            if (end == std::string_view::npos) end = months.size();
            if (month >= Branch::count) throw std::logic_error("god table: more than twelve months");
            for (Value v : entry_values<Value>(months.substr(pos, end - pos)))
                table[month][static_cast<std::size_t>(v.index())] += row.god;
            ++month;
            pos = end + 1;
        }
        if (month != Branch::count) throw std::logic_error("god table: fewer than twelve months");
    }
}

GodTables make_god_tables() {
    GodTables t;
    fill_from_rows<Branch>(t.good_by_branch, good_god_rows_by_branch());
    fill_from_rows<Stem>(t.good_by_stem, good_god_rows_by_stem());
    fill_from_rows<Branch>(t.evil_by_branch, evil_god_rows_by_branch());
    return t;
}

constexpr std::array<Branch, Branch::count> every_month() {
    std::array<Branch, Branch::count> out{};
    for (int i = 0; i < Branch::count; ++i) out[static_cast<std::size_t>(i)] = Branch::from_index(i);
    return out;
}
constexpr std::array<GanZhi, GanZhi::count> every_day() {
    std::array<GanZhi, GanZhi::count> out{};
    for (int i = 0; i < GanZhi::count; ++i) out[static_cast<std::size_t>(i)] = GanZhi::from_index(i);
    return out;
}

}  // namespace

const std::string& DayTexts::operator[](AlmanacColumn c) const {
    switch (c) {
    case AlmanacColumn::suitable: return suitable;
    case AlmanacColumn::unsuitable: return unsuitable;
    case AlmanacColumn::good_gods: return good_gods;
    case AlmanacColumn::evil_gods: break;
    }
    return evil_gods;
}

std::string& DayTexts::operator[](AlmanacColumn c) {
    return const_cast<std::string&>(std::as_const(*this)[c]);
}

const GodTables& god_tables() {
    static const GodTables tables = make_god_tables();
    return tables;
}

DayAlmanac make_day_almanac() {
    const GodTables& gods = god_tables();
    DayAlmanac table;
    for (Branch m : every_month()) {
        for (GanZhi d : every_day()) {
            DayTexts& day = table.at(m, d);
            day.good_gods = gods.good(m, d.stem()) + gods.good(m, d.branch());
            day.evil_gods = gods.evil(m, d.branch());
        }
    }
    // The fixed-day gods close the good-gods cell, in this order.
    for (Branch m : every_month()) {
        const std::size_t i = static_cast<std::size_t>(m.index());
        table.at(m, kHeavenWishDay[i]).good_gods += "天愿、";
        table.at(m, kHeavenPardonDay[i]).good_gods += "天赦、";
        for (GanZhi d : kHeavenGraceDays) table.at(m, d).good_gods += "天恩、";
        for (GanZhi d : kFiveUnionDays) table.at(m, d).good_gods += "五合、";
        for (GanZhi d : kCryBarkDays) table.at(m, d).good_gods += "鸣吠、";
        for (GanZhi d : kCryBarkPairDays) table.at(m, d).good_gods += "鸣吠对、";
    }
    for (Branch m : every_month()) {
        for (GanZhi d : every_day()) {
            DayTexts& day = table.at(m, d);
            day.suitable = std::string(day_activity_text(m.number(), d.number(), 1));
            day.unsuitable = std::string(day_activity_text(m.number(), d.number(), 2));
        }
    }
    return table;
}

const DayAlmanac& day_almanac() {
    static const DayAlmanac table = make_day_almanac();
    return table;
}

std::vector<IncompleteDay> days_without_activities(const DayAlmanac& table) {
    std::vector<IncompleteDay> out;
    for (Branch m : every_month()) {
        for (GanZhi d : every_day()) {
            const DayTexts& day = table.at(m, d);
            if (day.suitable == " " && day.unsuitable == " ") out.push_back({m, d});
        }
    }
    return out;
}

}  // namespace qv
