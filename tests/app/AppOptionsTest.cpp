/*
 * Feeds argument lists straight to AppOptions::parse and checks both answers it can give: a filled
 * options value, or an empty one with an explanation in the error string passed in. The first two
 * tests read the fields after a full command line and after a minimal one, where an option that
 * was not given stays empty or false. The last runs a table of faulty command lines and looks for
 * the option's name in the message.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <utility>

using app::AppOptions;

TEST(AppOptionsTest, AHeadlessAcceptanceRunIsUnderstood)
{
    std::string error;
    auto o = AppOptions::parse({"--headless", "--seconds", "3", "--data-dir", "/tmp/x", "--screenshot", "out.png",
                                "--tap", "2.5:Canvas/SafeAreaPanel/StartButton", "--tap", "4:Scripts", "--print-tree",
                                "--link", "https://ravelwick.app.link/invite?requestor_userid=77"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(*o->seconds, 3.0);
    EXPECT_EQ(o->dataDir->string(), "/tmp/x");
    EXPECT_EQ(o->screenshot->string(), "out.png");
    // Each --tap adds an entry, so the size is asserted before the index below reads element 0.
    ASSERT_EQ(o->taps.size(), 2u);
    EXPECT_EQ(o->taps[0].atSeconds, 2.5);
    EXPECT_EQ(o->taps[0].path, "Canvas/SafeAreaPanel/StartButton");
    EXPECT_TRUE(o->printTree);
    EXPECT_FALSE(o->logLevel) << "the terminal's level is left as it is";
    EXPECT_EQ(*o->link, "https://ravelwick.app.link/invite?requestor_userid=77");
    // With only --headless given, an absent --print-tree reads as false and an absent --link as
    // empty, so the earlier arguments leave nothing behind between two parses.
    EXPECT_FALSE(AppOptions::parse({"--headless"}, error)->printTree);
    EXPECT_FALSE(AppOptions::parse({"--headless"}, error)->link);
}

TEST(AppOptionsTest, KeysAndTheTerminalsLevelAreUnderstood)
{
    std::string error;
    auto o = AppOptions::parse({"--key", "3:Escape", "--key", "4.5:Return", "--log-level", "info"}, error);
    ASSERT_TRUE(o) << error;
    ASSERT_EQ(o->keys.size(), 2u);
    EXPECT_EQ(o->keys[0].atSeconds, 3.0);
    EXPECT_EQ(o->keys[0].key, engine::Key::Escape);
    EXPECT_EQ(o->keys[1].atSeconds, 4.5);
    EXPECT_EQ(o->keys[1].key, engine::Key::Return);
    EXPECT_EQ(o->logLevel, engine::LogLevel::Info);
    for (auto [name, level] :
         {std::pair{"debug", engine::LogLevel::Debug}, std::pair{"warning", engine::LogLevel::Warning},
          std::pair{"error", engine::LogLevel::Error}})
        EXPECT_EQ(AppOptions::parse({"--log-level", name}, error)->logLevel, level) << name;
}

TEST(AppOptionsTest, MistakesAreNamed)
{
    struct Case
    {
        std::vector<std::string> args;
        std::string error;
    };
    // The refused numbers include some that a plain conversion may accept: -1, inf and nan. 1e999
    // is past the range of a double, and 2.5 is no whole count of frames. Names are matched
    // exactly, so Info fails where info passes.
    const Case cases[] = {
        {{"--seconds"}, "--seconds takes"},
        {{"--seconds", "-1"}, "--seconds takes"},
        {{"--seconds", "inf"}, "--seconds takes"},
        {{"--seconds", "-inf"}, "--seconds takes"},
        {{"--seconds", "nan"}, "--seconds takes"},
        {{"--seconds", "1e999"}, "--seconds takes"},
        {{"--frames", "2.5"}, "--frames takes"},
        {{"--tap", "Canvas"}, "--tap takes"},
        {{"--tap", "x:Canvas"}, "--tap takes"},
        {{"--tap", "3:"}, "--tap takes"},
        {{"--key", "Escape"}, "--key takes"},
        {{"--key", "3:Back"}, "--key takes"},
        {{"--key", "x:Escape"}, "--key takes"},
        {{"--log-level"}, "--log-level takes"},
        {{"--log-level", "Info"}, "--log-level takes"},
        {{"--link"}, "--link takes"},
        {{"--window"}, "unknown argument: --window"},
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_FALSE(AppOptions::parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
