#pragma once
// The one owner of the cyclic values every subsystem counts with: the ten
// stems, the twelve branches, their sixty pairs, the five elements and the
// two polarities, with the facts that follow from them (sound element, ten
// god, hidden stems, void branches, direction of luck).
//
// Inside, every value is a 0-based index kept in range by a floored modulo,
// so stepping backward past 甲 or 子 wraps instead of going negative. The
// 1-based numbers of the traditional tables (1 = 甲, 1 = 子, 1 = 甲子) are
// available where a table or the screen shows them, and only there.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace qv {

// Remainder in 0..n-1 for any sign of a.
constexpr int wrap_index(int a, int n) {
    const int r = a % n;
    return r < 0 ? r + n : r;
}

// ------------------------------------------------------------ elements

// In the order of 相生: each gives birth to the next.
enum class Element : std::uint8_t { wood, fire, earth, metal, water };

// 木生火，火生土，土生金，金生水，水生木.
constexpr Element element_born_of(Element e) { return static_cast<Element>((static_cast<int>(e) + 1) % 5); }
// 木克土，土克水，水克火，火克金，金克木.
constexpr Element element_overcome_by(Element e) { return static_cast<Element>((static_cast<int>(e) + 2) % 5); }
// 木 火 土 金 水.
std::string_view element_name(Element e);

enum class Polarity : std::uint8_t { yang, yin };
enum class Sex : std::uint8_t { male, female };

// ---------------------------------------------------------- stems, branches

namespace cycle_names {
inline constexpr std::array<std::string_view, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                               "午", "未", "申", "酉", "戌", "亥"};
template <std::size_t N>
constexpr std::optional<int> index_of(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return std::nullopt;
}
}  // namespace cycle_names

template <int N>
class CycleValue {
public:
    static constexpr int count = N;
    constexpr int index() const { return index_; }    // 0-based
    constexpr int number() const { return index_ + 1; }  // 1-based, as tables count
    constexpr Polarity polarity() const { return index_ % 2 == 0 ? Polarity::yang : Polarity::yin; }

protected:
    constexpr CycleValue() = default;
    constexpr explicit CycleValue(int any) : index_(static_cast<std::uint8_t>(wrap_index(any, N))) {}
    std::uint8_t index_ = 0;
};

class Stem : public CycleValue<10> {
public:
    constexpr Stem() = default;  // 甲
    // Any integer, wrapped: -1 is 癸.
    static constexpr Stem from_index(int i) { return Stem(i); }
    // 1..10 only: numbers out of a table or a typed field.
    static constexpr std::optional<Stem> from_number(int n) {
        if (n < 1 || n > count) return std::nullopt;
        return Stem(n - 1);
    }
    static constexpr std::optional<Stem> from_name(std::string_view name) {
        const std::optional<int> i = cycle_names::index_of(cycle_names::kStems, name);
        if (!i) return std::nullopt;
        return Stem(*i);
    }
    constexpr Stem next(int steps = 1) const { return Stem(index_ + steps); }
    // Steps forward from this stem to `to`, 0..9.
    constexpr int steps_to(Stem to) const { return wrap_index(to.index_ - index_, count); }
    // 甲乙木，丙丁火，戊己土，庚辛金，壬癸水.
    constexpr Element element() const { return static_cast<Element>(index_ / 2); }
    constexpr std::string_view name() const { return cycle_names::kStems[index_]; }
    friend constexpr bool operator==(Stem a, Stem b) { return a.index() == b.index(); }

private:
    constexpr explicit Stem(int i) : CycleValue(i) {}
};

class Branch : public CycleValue<12> {
public:
    constexpr Branch() = default;  // 子
    static constexpr Branch from_index(int i) { return Branch(i); }
    static constexpr std::optional<Branch> from_number(int n) {
        if (n < 1 || n > count) return std::nullopt;
        return Branch(n - 1);
    }
    static constexpr std::optional<Branch> from_name(std::string_view name) {
        const std::optional<int> i = cycle_names::index_of(cycle_names::kBranches, name);
        if (!i) return std::nullopt;
        return Branch(*i);
    }
    constexpr Branch next(int steps = 1) const { return Branch(index_ + steps); }
    constexpr int steps_to(Branch to) const { return wrap_index(to.index_ - index_, count); }
    // 亥子水，寅卯木，巳午火，申酉金，辰戌丑未土.
    constexpr Element element() const {
        constexpr std::array<Element, 12> kElements = {Element::water, Element::earth, Element::wood,  Element::wood,
                                                       Element::earth, Element::fire,  Element::fire,  Element::earth,
                                                       Element::metal, Element::metal, Element::earth, Element::water};
        return kElements[index_];
    }
    // 子午相冲: the branch six places on.
    constexpr Branch opposite() const { return next(6); }
    constexpr std::string_view name() const { return cycle_names::kBranches[index_]; }
    friend constexpr bool operator==(Branch a, Branch b) { return a.index() == b.index(); }

private:
    constexpr explicit Branch(int i) : CycleValue(i) {}
};

// A stem or branch written as its character, read at compile time, so that
// a rule reads `branch("寅").next(month - 1)`; a character that is not one
// stops the build.
consteval Stem stem(std::string_view ch) {
    const std::optional<Stem> s = Stem::from_name(ch);
    if (!s) throw std::logic_error("not a stem character");
    return *s;
}
consteval Branch branch(std::string_view ch) {
    const std::optional<Branch> b = Branch::from_name(ch);
    if (!b) throw std::logic_error("not a branch character");
    return *b;
}

// The stems hidden in a branch, in the order the report shows them; `main`
// is the branch's own principal stem (本气), which decides its ten god.
struct HiddenStems {
    Stem main;
    std::array<Stem, 3> shown;
    int count = 1;
};
HiddenStems hidden_stems(Branch b);

// ---------------------------------------------------------------- pairs

class GanZhi : public CycleValue<60> {
public:
    constexpr GanZhi() = default;  // 甲子
    static constexpr GanZhi from_index(int i) { return GanZhi(i); }
    // 1..60 (1 = 甲子) only.
    static constexpr std::optional<GanZhi> from_number(int n) {
        if (n < 1 || n > count) return std::nullopt;
        return GanZhi(n - 1);
    }
    // Only pairs of like polarity exist: 甲丑 does not.
    static constexpr std::optional<GanZhi> from(Stem s, Branch b) {
        if (s.polarity() != b.polarity()) return std::nullopt;
        // The index i with i ≡ s (mod 10) and i ≡ b (mod 12).
        return GanZhi(s.index() + 10 * wrap_index((b.index() - s.index()) / 2 * 5, 6));
    }
    static std::optional<GanZhi> from_name(std::string_view name);
    constexpr Stem stem() const { return Stem::from_index(index_); }
    constexpr Branch branch() const { return Branch::from_index(index_); }
    constexpr GanZhi next(int steps = 1) const { return GanZhi(index_ + steps); }
    // 甲子旬中戌亥空: the first of the two branches its decade of pairs leaves out.
    constexpr Branch first_void_branch() const { return Branch::from_index(index_ - stem().index() + 10); }
    std::string name() const;
    // 六十甲子纳音: one sound element for each two pairs.
    std::string_view nayin() const;
    // The element a sound element names, its last character: 海中金 is metal.
    Element nayin_element() const;
    friend constexpr bool operator==(GanZhi a, GanZhi b) { return a.index() == b.index(); }

private:
    constexpr explicit GanZhi(int i) : CycleValue(i) {}
};

// The pair of a civil year without regard to 立春: 1984 is 甲子.
constexpr GanZhi civil_year_pillar(int year) { return GanZhi::from_index(year - 1984); }

// ---------------------------------------------------------- ten gods

// The ten gods of another stem seen from the day stem, by element relation
// and by whether the polarities agree.
enum class TenGod : std::uint8_t {
    companion,      // 比: same element, same polarity
    rob_wealth,     // 劫: same element, other polarity
    eating_god,     // 食: the day stem gives birth to it, same polarity
    hurting_officer,  // 伤: ... other polarity
    wealth_same,    // 财: the day stem overcomes it, same polarity
    wealth_other,   // 才: ... other polarity
    killing,        // 杀: it overcomes the day stem, same polarity
    officer,        // 官: ... other polarity
    owl,            // 枭: it gives birth to the day stem, same polarity
    seal,           // 印: ... other polarity
};
constexpr TenGod ten_god(Stem day, Stem other) {
    const int distance = wrap_index(static_cast<int>(other.element()) - static_cast<int>(day.element()), 5);
    // Element steps: 0 same, 1 born of the day stem, 2 overcome by it,
    // 3 overcoming it, 4 giving birth to it.
    constexpr std::array<int, 5> kFirst = {0, 2, 4, 6, 8};
    return static_cast<TenGod>(kFirst[static_cast<std::size_t>(distance)] + (day.polarity() == other.polarity() ? 0 : 1));
}
// A branch counts by its principal hidden stem.
inline TenGod ten_god(Stem day, Branch other) { return ten_god(day, hidden_stems(other).main); }
// The one-character name the report prints: 比 劫 食 伤 财 才 杀 官 枭 印.
std::string_view ten_god_name(TenGod g);

// ---------------------------------------------------------- luck

// 阳男阴女顺行，阴男阳女逆行: the luck pillars run forward from the month
// pillar for a man born in a yang year and a woman born in a yin year.
constexpr bool luck_runs_forward(Sex sex, Stem year_stem) {
    return (sex == Sex::male) == (year_stem.polarity() == Polarity::yang);
}

// ---------------------------------------------------------- solar terms

// 1 立春 .. 22 冬至, 23 小寒, 24 大寒; "" for any other number.
std::string_view solar_term_name(int number);

}  // namespace qv
