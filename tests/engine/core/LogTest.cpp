// What the log prints on the terminal: one line per message at or above the terminal's level, with
// the rich-text tags that texts on screen use left out; the sinks receive the message as given.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine
{
namespace
{
TEST(LogTest, TerminalLinesLeaveOutRichTextTagsAndSinksGetTheMessageAsGiven)
{
    struct Case
    {
        const char* message;
        const char* printed;
    };
    const Case cases[] = {
        {"<color=#ff0000>(Error): </color>cash <b>10</b>", "(Error): cash 10"},
        {"<size=40><i>big</i></size> <color=blue>note</color>", "big note"},
        {"<material=2>x</material><quad size=4>", "x"},
        {"a < b and c > d", "a < b and c > d"},
        {"<unknown> and <color", "<unknown> and <color"},
    };
    std::vector<std::string> received;
    const int sink = Log::addSink([&](LogLevel, std::string_view text) { received.emplace_back(text); });
    for (const Case& c : cases)
    {
        ::testing::internal::CaptureStderr();
        Log::warning(c.message);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string("[warning] ") + c.printed + "\n");
        ASSERT_FALSE(received.empty());
        EXPECT_EQ(received.back(), c.message) << "the sink gets the message with its tags";
    }
    Log::removeSink(sink);
}
} // namespace
} // namespace engine
