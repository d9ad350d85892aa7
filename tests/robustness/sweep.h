#pragma once
// Random sweeps over the handlers of the real main window. Each step picks an
// action by weight, runs it, lets the event loop run what it posted, and
// checks that nothing escaped, that every message box said something, and
// whatever the action itself promises. The generator has a fixed seed, so a
// failing step comes back the same on every run; the last steps are printed
// with the failure.
#include <gtest/gtest.h>

#include <QApplication>

#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cases/core/case_file.h"
#include "platform/driver/named_controls.h"
#include "platform/ui/controls.h"
#include "solartime/core/city_db.h"
#include "tests/cases/case_file_fixture.h"
#include "tests/support/app_window.h"
#include "tests/support/message_capture.h"

namespace qv::test {

// Typed texts: plausible numbers and everything else a keyboard or a paste
// can put into a box.
class TextMaker {
public:
    explicit TextMaker(std::mt19937& rng) : rng_(rng) {}

    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[static_cast<size_t>(between(0, static_cast<int>(v.size()) - 1))]; }

    // A number in [lo, hi] most of the time, anything else otherwise.
    std::string field(int lo, int hi) { return chance(0.6) ? std::to_string(between(lo, hi)) : odd(); }

    std::string odd() {
        static const std::vector<std::string> kFixed = {
            "", " ", "   ", "\t", "　", "abc", "x", "1e309", "-1e309", "1e308", "-1e308", "nan", "NaN", "-nan",
            "inf", "-inf", "Infinity", "-0", "+0", "0", "-0.0", "２０２４", "１２", "－５", "１．５", "３１", "二〇二四",
            "十二", "甲子", "闰", "12月", "2000年", "年", "1.5", "0.999", "-0.5", "0.5", "23.999999999", "12.99999999",
            "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296", "9223372036854775807",
            "9223372036854775808", "18446744073709551616", "99999999999999999999", "1e9", "-1e9", "1e-9", "1e10",
            ".", "-", "+", "1e", "e5", "0x1F", "1,000", "1 2", "٢٠٢٤", "1990-5-10", "5/10", "12:30", "'", "\"",
            "'; DROP TABLE cases;--", "%", "_", "\\", "😀", "\n", "1\n2", "\xe4\xb8", "\xff\xfe",
        };
        switch (between(0, 6)) {
            case 0:
            case 1: return pick(kFixed);
            case 2: return (chance(0.3) ? "-" : "") + digits(between(10, 400));
            case 3: return std::to_string(between(-100, 3000)) + "." + digits(between(1, 20));
            case 4: return full_width(std::to_string(between(-50, 2100)));
            case 5: return pick(std::vector<std::string>{"农历", "正月", "初一", "子时", "二十"}) + std::to_string(between(0, 99));
            default: return std::to_string(between(-1000000, 1000000)) + pick(std::vector<std::string>{"", "年", "x", " ", "日"});
        }
    }

    static std::string full_width(const std::string& ascii) {
        std::string out;
        for (char c : ascii) {
            const char32_t cp = c == '-' ? U'－' : c == '.' ? U'．' : c == '+' ? U'＋' : static_cast<char32_t>(U'０' + (c - '0'));
            out += to_utf8(cp);
        }
        return out;
    }

private:
    std::string digits(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>('0' + between(0, 9));
        return s;
    }
    static std::string to_utf8(char32_t cp) {
        std::string s;
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
        return s;
    }

    std::mt19937& rng_;
};

// The pages report an exception their guard caught with these words: the
// user is told, but the program has a fault.
inline bool is_fault_report(const std::string& text) {
    for (const char* p : {"排盘出错：", "排盘失败：", "择日页面出错：", "案例操作出错", "切换页面出错", "网页出错"})
        if (text.rfind(p, 0) == 0) return true;
    return false;
}

struct Action {
    std::string name;
    int weight;
    std::function<void()> run;
};

// The window on a case file of its own (a valid empty one) and the shipped
// city database; both may be swapped for missing or corrupt files by a sweep.
class Sweep : public ::testing::Test {
protected:
    // `clock`: the almanac page's; empty, the current time.
    explicit Sweep(unsigned seed, std::function<DateTime()> clock = {}) : rng_(seed), text(rng_) {
        // As the modal box does, the sink runs the event loop while it shows.
        set_message_sink([this](const Message& m) {
            capture.messages.push_back(m);
            QApplication::processEvents();
        });
        case_file = folder.file("save.qrb");
        create_case_file(case_file);
        app = std::make_unique<AppWindow>(true, case_file, std::move(clock));
        AppWindow::drain_events();
    }
    ~Sweep() override { app.reset(); }

    // Runs `steps` random actions; stops at the first step that failed.
    void run(const std::vector<Action>& actions, int steps) {
        int total = 0;
        for (const Action& a : actions) total += a.weight;
        for (int step = 0; step < steps; ++step) {
            int r = text.between(0, total - 1);
            size_t k = 0;
            while (r >= actions[k].weight) r -= actions[k++].weight;
            const Action& a = actions[k];
            note(std::to_string(step) + ": " + a.name);
            messages_before = capture.messages.size();
            EXPECT_NO_THROW(a.run()) << a.name;
            EXPECT_NO_THROW(AppWindow::drain_events()) << "after " << a.name;
            for (size_t i = messages_before; i < capture.messages.size(); ++i) {
                EXPECT_FALSE(capture.messages[i].text.empty()) << "an empty message box after " << a.name;
                EXPECT_FALSE(is_fault_report(capture.messages[i].text)) << capture.messages[i].text << " after " << a.name;
            }
            if (HasFailure()) {
                ADD_FAILURE() << "the last steps:\n" << history();
                return;
            }
        }
    }

    // Records a typed text or a choice, shown with a failure.
    void note(const std::string& what) {
        history_.push_back(what);
        if (history_.size() > 40) history_.pop_front();
    }
    std::string history() const {
        std::ostringstream s;
        for (const std::string& h : history_) s << "  " << h << "\n";
        return s.str();
    }

    void type(const char* control, const std::string& t) {
        ui::set_text(control, t);
        note(std::string("  ") + control + " = \"" + t + "\"");
    }
    void tick(const char* control, bool on) {
        ui::set_checked(control, on);
        note(std::string("  ") + control + (on ? " on" : " off"));
    }
    bool messaged() const { return capture.messages.size() > messages_before; }
    std::string last_message() const { return capture.messages.empty() ? "" : capture.messages.back().text; }

    std::mt19937 rng_;
    TextMaker text;
    TempFolder folder;
    std::string case_file;
    MessageCapture capture;
    std::unique_ptr<AppWindow> app;
    size_t messages_before = 0;

private:
    std::deque<std::string> history_;
};

}  // namespace qv::test
