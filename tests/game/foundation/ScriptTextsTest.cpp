/*
 * Checks the localised script texts, the language drop-down that switches them and the playing of
 * sounds by name, then compares the text tables with the game's sources. The current language
 * lives in the shared engine::Localization instance, so a switch made through the drop-down shows
 * at once in ScriptTexts::Localize. The table checks at the end name their language explicitly and
 * do not depend on the current one. They read the source files from disk, so the game folder must
 * lie beside the assets folder.
 */
#include "FoundationFixture.h"

#include "engine/core/Localization.h"
#include "engine/core/Resources.h"
#include "game/foundation/Languages.h"
#include "game/foundation/ScriptTextKeys.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/TanteEmma.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace
{
class ScriptTextsTest : public FoundationFixture
{
};

TEST_F(ScriptTextsTest, LocalizesKnownKeysAndFallsBackForUnknownOnes)
{
    EXPECT_EQ(ScriptTexts::Localize("NotEnoughMoney"), "Not enough cash!");
    EXPECT_EQ(ScriptTexts::Localize("NoSuchKey"), "(english: NoSuchKey)");
    EXPECT_TRUE(ScriptTexts::HasKey("NotEnoughMoney"));
    EXPECT_FALSE(ScriptTexts::HasKey("NoSuchKey"));
    // Localize hides a missing key behind a placeholder text; getText is the way to tell that the
    // key is missing.
    EXPECT_FALSE(ScriptTexts::getInstance()->getText("NoSuchKey").has_value());
}

TEST_F(ScriptTextsTest, TheLanguageDropDownSwitchesTheTexts)
{
    Languages& dropDown = engine::GameObject::find(GameManager::kScriptsObject)->addComponent<Languages>();
    std::vector<std::string> heard;
    engine::Localization::instance().addChangedListener([&](const std::string& l) { heard.push_back(l); });
    dropDown.OnLanguageChanged(1);
    EXPECT_EQ(ScriptTexts::Localize("NotEnoughMoney"), "Nicht genug Geld!");
    // The lookup falls back in two steps: from German to the English table, and for a key missing
    // there as well to the placeholder checked next.
    EXPECT_EQ(ScriptTexts::Localize("BOOST"), "BOOST") << "untranslated keys show the English text";
    EXPECT_EQ(ScriptTexts::Localize("NoSuchKey"), "(english: NoSuchKey)");
    // Index 7 is still accepted below, so 8 and -1 lie just outside the range at either end.
    dropDown.OnLanguageChanged(8);
    dropDown.OnLanguageChanged(-1);
    EXPECT_EQ(engine::Localization::instance().currentLanguage(), "German") << "other indexes change nothing";
    dropDown.OnLanguageChanged(7);
    EXPECT_EQ(ScriptTexts::Localize("Level"), "Уровень");
    dropDown.OnLanguageChanged(0);
    EXPECT_EQ(ScriptTexts::Localize("NotEnoughMoney"), "Not enough cash!");
    // Five calls but three notices: a rejected index must not notify the listeners either.
    EXPECT_EQ(heard, (std::vector<std::string>{"German", "Russian", "English"}));
}

TEST_F(ScriptTextsTest, TheInstanceIsMadeOnceAndSurvivesSceneLoads)
{
    ScriptTexts* first = ScriptTexts::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "ScriptTexts");
    loadScene();
    EXPECT_EQ(ScriptTexts::getInstance(), first);
    // Counts the objects instead of finding one, so a second instance left in the kept scene would
    // be noticed.
    int objects = 0;
    for (engine::GameObject* root : eng().scenes().keptScene().rootObjects())
        objects += root->name() == "ScriptTexts" ? 1 : 0;
    EXPECT_EQ(objects, 1);
}

// Stands in for a sound source by answering the play message. The handler is set in the
// constructor, so the component counts from the moment it is added.
class CountingSource : public engine::Component
{
public:
    CountingSource()
    {
        answer(TanteEmma::kPlayMessage, [this] { ++plays; });
    }
    int plays = 0;
};

TEST_F(ScriptTextsTest, TanteEmmaPlaysKnownSoundsOnlyWhileSoundIsOn)
{
    TanteEmma* player = TanteEmma::getInstance();
    ASSERT_NE(player, nullptr);
    engine::GameObject* winning = player->gameObject().findChild("Audio/Winning");
    ASSERT_NE(winning, nullptr);
    EXPECT_FALSE(player->PlayAudio("Winning")) << "no sound source on the child yet";
    CountingSource& source = winning->addComponent<CountingSource>();
    EXPECT_TRUE(player->PlayAudio("Winning"));
    EXPECT_FALSE(player->PlayAudio("NoSuchSound"));
    GameManager::statics().soundOn = false;
    EXPECT_FALSE(player->PlayAudio("Winning"));
    // Of the calls made since the source was added, just the one with a known name and sound on
    // reached it.
    EXPECT_EQ(source.plays, 1);
}

// Invariants over the text tables.

std::filesystem::path sourceRoot()
{
    return std::filesystem::path(engine::Resources::assetsDir()).parent_path();
}

// The literal keys in calls such as ScriptTexts::Localize("Key") anywhere in the game's sources.
void collectLiteralKeys(const std::string& content, std::set<std::string>& keys)
{
    // The match is case-sensitive, hence both HasKey and hasKey. Class prefixes do not matter, as
    // the call name may start anywhere in the text.
    for (const char* call : {"Localize(\"", "HasKey(\"", "hasKey(\"", "getString(\"", "getText(\""})
        for (size_t at = content.find(call); at != std::string::npos; at = content.find(call, at + 1))
        {
            size_t begin = at + std::string_view(call).size();
            size_t end = content.find('"', begin);
            // Takes a key only if its closing quote is directly followed by a bracket.
            // Localize("Level") gives begin 10 and end 15, so "Level" is kept, while HasKey("A" +
            // b) has a space after the quote and is skipped, since "A" is just part of a key.
            if (end != std::string::npos && content.compare(end, 2, "\")") == 0)
                keys.insert(content.substr(begin, end - begin));
        }
}

std::set<std::string> keysAskedForInGameCode()
{
    std::set<std::string> keys;
    // Reads regular files of any extension. A missing folder makes the iterator throw, so the scan
    // cannot pass by finding nothing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot() / "game"))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        collectLiteralKeys(text.str(), keys);
    }
    return keys;
}

TEST(ScriptTextKeyScan, FindsLiteralKeysOfLocalizeCalls)
{
    std::set<std::string> keys;
    collectLiteralKeys(R"(a = ScriptTexts::Localize("Level") + x.getString("Floor"); Localize(name); HasKey("A" + b))",
                       keys);
    EXPECT_EQ(keys, (std::set<std::string>{"Level", "Floor"}));
}

TEST_F(ScriptTextsTest, EveryKeyTheGameUsesHasAnEnglishText)
{
    engine::Localization& texts = engine::Localization::instance();
    // Keys put together at run time escape the scan for literals, so they are checked only if this
    // list holds them.
    std::set<std::string> used(kScriptTextKeys.begin(), kScriptTextKeys.end());
    std::set<std::string> inCode = keysAskedForInGameCode();
    used.insert(inCode.begin(), inCode.end());
    for (const std::string& key : used)
    {
        auto english = texts.lookupIn("English", key);
        EXPECT_TRUE(english.found) << "no English text for \"" << key << "\"";
        EXPECT_FALSE(english.text.empty()) << key;
    }
}

TEST_F(ScriptTextsTest, EveryDropDownLanguageHasATableOfEnglishKeys)
{
    engine::Localization& texts = engine::Localization::instance();
    std::vector<std::string> english = texts.keys("English");
    std::set<std::string> englishKeys(english.begin(), english.end());
    for (std::string_view language : Languages::kLanguages)
    {
        std::string name(language);
        EXPECT_TRUE(texts.load(name).ok()) << name;
        // Checked in one direction only: a language may lack an English key, as German does with
        // BOOST, because the English text takes its place. An extra key, such as a misspelt one,
        // is reported.
        for (const std::string& key : texts.keys(name))
            EXPECT_TRUE(englishKeys.count(key)) << name << " has \"" << key << "\" that English lacks";
    }
}
} // namespace
