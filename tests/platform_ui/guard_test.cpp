#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/guard.h"

namespace qv {
namespace {

// A handler's fault never leaves it and never passes unsaid: the one guard
// every page runs its handlers in.
TEST(Guard, AFaultIsSaidOnceAndNothingEscapes) {
    std::vector<Message> said;
    const MessageSink notify = [&](const Message& m) { said.push_back(m); };

    EXPECT_TRUE(ui::guarded(notify, "排盘出错", [] {}));
    EXPECT_TRUE(ui::guarded(notify, "排盘出错", [] { return true; }));
    EXPECT_FALSE(ui::guarded(notify, "排盘出错", [] { return false; }));
    EXPECT_TRUE(said.empty());

    EXPECT_FALSE(ui::guarded(notify, "排盘出错", []() -> bool { throw std::runtime_error("表格越界"); }));
    EXPECT_FALSE(ui::guarded(notify, "案例操作出错", [] { throw 42; }));
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].text, "排盘出错：表格越界");
    EXPECT_EQ(said[1].text, "案例操作出错");
    EXPECT_EQ(said[0].caption, kDefaultCaption);

    // An answer that fails in turn is swallowed too: the event loop is never reached.
    const MessageSink broken = [](const Message&) { throw std::logic_error("no box"); };
    EXPECT_FALSE(ui::guarded(broken, "择日页面出错", [] { throw std::runtime_error("x"); }));
    std::string words;
    EXPECT_FALSE(ui::guarded([] { throw std::runtime_error("数据库"); }, [&](const std::string& w) { words = w; }));
    EXPECT_EQ(words, "数据库");
}

}  // namespace
}  // namespace qv
