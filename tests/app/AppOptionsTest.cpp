#include "app/AppOptions.h"

#include <gtest/gtest.h>

using app::AppOptions;

TEST(AppOptionsTest, AHeadlessAcceptanceRunIsUnderstood)
{
    std::string error;
    auto o = AppOptions::parse({"--headless", "--seconds", "3", "--data-dir", "/tmp/x", "--screenshot", "out.png",
                                "--tap", "2.5:Canvas/SafeAreaPanel/StartButton", "--tap", "4:Scripts", "--print-tree"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(*o->seconds, 3.0);
    EXPECT_EQ(o->dataDir->string(), "/tmp/x");
    EXPECT_EQ(o->screenshot->string(), "out.png");
    ASSERT_EQ(o->taps.size(), 2u);
    EXPECT_EQ(o->taps[0].atSeconds, 2.5);
    EXPECT_EQ(o->taps[0].path, "Canvas/SafeAreaPanel/StartButton");
    EXPECT_TRUE(o->printTree);
    EXPECT_FALSE(AppOptions::parse({"--headless"}, error)->printTree);
}

TEST(AppOptionsTest, MistakesAreNamed)
{
    struct Case
    {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--seconds"}, "--seconds takes"},           {{"--seconds", "-1"}, "--seconds takes"},
        {{"--seconds", "inf"}, "--seconds takes"},    {{"--seconds", "-inf"}, "--seconds takes"},
        {{"--seconds", "nan"}, "--seconds takes"},    {{"--seconds", "1e999"}, "--seconds takes"},
        {{"--frames", "2.5"}, "--frames takes"},      {{"--tap", "Canvas"}, "--tap takes"},
        {{"--tap", "x:Canvas"}, "--tap takes"},       {{"--tap", "3:"}, "--tap takes"},
        {{"--window"}, "unknown argument: --window"},
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_FALSE(AppOptions::parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
