/*
 * Checks how texts are looked up by language, how unusable language tables are refused and how
 * listeners hear of a change. Each test gets a temporary folder with small JSON tables, one per
 * language, and builds its own Localization over it through make(). The last test instead uses the
 * instance reached while an Engine exists. Log output to the terminal is switched off during a
 * test and must be switched on again afterwards.
 */
#include "engine/core/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
class LocalizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The seed and the test's name go into the path, so tests that run side by side in
        // separate processes do not share or delete each other's tables.
        _folder = std::filesystem::temp_directory_path() /
                  ("ravelwick-localization-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
        write("English", R"({"Hello": "Hello", "OnlyEnglish": "Only in English"})");
        write("German", R"({"Hello": "Hallo"})");
        // Three different ways to be unusable: JSON that ends too early, a value that is a number
        // instead of a text, and a top level that is a list instead of an object.
        write("Broken", R"({"Hello": )");
        write("NotTexts", R"({"Hello": 3})");
        write("List", R"(["Hello"])");
        engine::Log::setStderrEnabled(false);
    }
    void TearDown() override
    {
        // The switch is static and would otherwise stay off for later tests in the same process.
        engine::Log::setStderrEnabled(true);
        std::filesystem::remove_all(_folder);
    }
    void write(const std::string& language, const std::string& json)
    {
        // The stream is a temporary, closed at the end of this statement, so the table is
        // completely on disk before anything reads it.
        std::ofstream(_folder / (language + ".json")) << json;
    }
    engine::Localization make() { return engine::Localization(_folder); }

private:
    std::filesystem::path _folder;
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageThenEnglish)
{
    engine::Localization texts = make();
    EXPECT_EQ(texts.currentLanguage(), "English");
    EXPECT_EQ(texts.lookup("Hello").text, "Hello");
    ASSERT_TRUE(texts.setCurrentLanguage("German").ok());
    EXPECT_EQ(texts.lookup("Hello").text, "Hallo");
    auto fallback = texts.lookup("OnlyEnglish");
    EXPECT_TRUE(fallback.found);
    EXPECT_EQ(fallback.text, "Only in English");
    // The result names the language the text came from, which here differs from the current one,
    // German.
    EXPECT_EQ(fallback.language, "English");
    EXPECT_FALSE(texts.lookup("Missing").found);
    // lookupIn asks one language only and does not fall back to English.
    EXPECT_FALSE(texts.lookupIn("German", "OnlyEnglish").found);
}

TEST_F(LocalizationTest, RefusesLanguagesWithoutAUsableTableAndKeepsTheCurrentOne)
{
    struct Case
    {
        const char* language;
        engine::Localization::Status status;
    };
    engine::Localization texts = make();
    // German rather than the initial English, so that a refusal which wrongly fell back to the
    // default would show.
    ASSERT_TRUE(texts.setCurrentLanguage("German").ok());
    for (Case c : {Case{"Klingon", engine::Localization::Status::UnknownLanguage},
                   Case{"", engine::Localization::Status::UnknownLanguage},
                   Case{"Broken", engine::Localization::Status::MalformedTable},
                   Case{"NotTexts", engine::Localization::Status::MalformedTable},
                   Case{"List", engine::Localization::Status::MalformedTable}})
    {
        engine::Localization::Result result = texts.setCurrentLanguage(c.language);
        EXPECT_EQ(result.status, c.status) << c.language;
        EXPECT_FALSE(result.reason.empty()) << c.language;
        EXPECT_EQ(texts.currentLanguage(), "German") << c.language;
    }
}

// Five requests are followed: German is a change, German again is none, Klingon is refused,
// English is a change, and the last German comes after the listener was removed. Only two may be
// heard.
TEST_F(LocalizationTest, TellsListenersOnlyOfRealChanges)
{
    engine::Localization texts = make();
    std::vector<std::string> heard;
    int id = texts.addChangedListener([&](const std::string& language) { heard.push_back(language); });
    texts.setCurrentLanguage("German");
    texts.setCurrentLanguage("German");
    texts.setCurrentLanguage("Klingon");
    texts.setCurrentLanguage("English");
    EXPECT_EQ(heard, (std::vector<std::string>{"German", "English"}));
    texts.removeChangedListener(id);
    texts.setCurrentLanguage("German");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LocalizationTest, AListenerRemovedDuringANotificationIsNotCalled)
{
    engine::Localization texts = make();
    int second = 0;
    int calls = 0;
    // Captures second by reference because its id exists only after the next line. The count can
    // stay 0 only if listeners run in the order they were added and a removal takes effect within
    // the running notification.
    texts.addChangedListener([&](const std::string&) { texts.removeChangedListener(second); });
    second = texts.addChangedListener([&](const std::string&) { ++calls; });
    texts.setCurrentLanguage("German");
    EXPECT_EQ(calls, 0);
}

TEST_F(LocalizationTest, TheEngineKeepsOneInstance)
{
    engine::Engine running;
    engine::Localization& first = engine::Localization::instance();
    // Compares addresses, so two equal but separate objects would fail.
    EXPECT_EQ(&first, &engine::Localization::instance());
    EXPECT_EQ(first.currentLanguage(), engine::Localization::kFallbackLanguage);
}
} // namespace
