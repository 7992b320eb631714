// The shop's navigation as an opener asks for it: "PanelToOpen" written by the scene manager before
// the shop loads scrolls the list to its section (or, at the tutorial's step 26, to the boosts), and
// is empty once the shop has opened.
#include "tests/game/shop/ShopFixture.h"

#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
struct NavigationCase
{
    const char* name;
    const char* panelToOpen;
    int mainTutorialStep;
    /// The section whose top lies at the view's top; empty: the list stays where it opens.
    const char* section;
    /// A panel the value opens besides, or empty.
    const char* panel;
};

void PrintTo(const NavigationCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name,
                           {{"PanelToOpen", std::string(c.panelToOpen)}, {"A1", std::to_string(c.mainTutorialStep)}});
}

const NavigationCase kCases[] = {
    {"Crates", "Crates", 0, "Crates", ""},
    {"CratesAtStep26", "Crates", 26, "Crates", ""},
    {"SpecialDeals", "SpecialDeals", 0, "SpecialDeals", ""},
    {"CardPack", "CardPack", 0, "CardPack", ""},
    {"InstantCash", "InstantCash", 0, "instantCash", ""},
    {"RemoveAds", "removeads", 0, "", "RemoveAdsPanel"},
    {"RemoveAdsAtStep26", "removeads", 26, "Boosts", "RemoveAdsPanel"},
    {"EmptyAtStep26", "", 26, "Boosts", ""},
    {"UnknownValue", "NoSuchSection", 0, "", ""},
    {"WrongCase", "crates", 0, "", ""},
};

class ShopNavigationTest : public ShopFixture, public ::testing::WithParamInterface<NavigationCase>
{
protected:
    /// The world height of the top edge of the list's object at `path` below the window.
    static float topOf(const std::string& path)
    {
        auto* rect = engine::GameObject::find(at(path))->getComponent<engine::RectTransform>();
        return rect->localToWorld({0.f, rect->rect().yMax()}).y;
    }
    static float listPosition()
    {
        return engine::GameObject::find(at(ShopScene::kContentPath))
            ->getComponent<engine::RectTransform>()
            ->anchoredPosition()
            .y;
    }
};

TEST_P(ShopNavigationTest, TheShopOpensAtTheSectionItsOpenerNamedAndEmptiesThePreference)
{
    const NavigationCase& c = GetParam();
    openBusiness();
    TutorialSettings::getInstance().SetInt("A1", c.mainTutorialStep);
    SceneChangeManager::find()->LoadShopWithPanel(c.panelToOpen);
    settleScenes();
    gameSeconds(0.5); // the list's own movement would have undone a position out of its limits
    ASSERT_TRUE(sceneLoaded(ShopScene::kSceneName));

    EXPECT_EQ(engine::PlayerPrefs::GetString(ShopManager::kPanelToOpenPref, "unset"), "");
    const std::string section = c.section;
    if (section.empty())
    {
        EXPECT_FLOAT_EQ(listPosition(), 0.f) << "the list stays where it opens";
    }
    else
    {
        EXPECT_NEAR(topOf(std::string(ShopScene::kContentPath) + "/" + section), topOf("Scroll View/Viewport"), 0.5f);
    }
    if (*c.panel)
    {
        EXPECT_TRUE(shownInShop(c.panel));
    }
}

INSTANTIATE_TEST_SUITE_P(NavigationTable, ShopNavigationTest, ::testing::ValuesIn(kCases),
                         [](const auto& c) { return std::string(c.param.name); });

struct StoryCase
{
    const char* name;
    /// The active New York story quest; none: a fresh game's real quests.
    std::optional<int> questId;
    bool realQuests;
    bool cardSetsShown;
};

void PrintTo(const StoryCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"questId", c.questId ? std::to_string(*c.questId) : "none"}});
}

class ShopCardSetsTest : public ShopFixture, public ::testing::WithParamInterface<StoryCase>
{
};

TEST_P(ShopCardSetsTest, TheCardSetsAndTheCardDeckButtonShowOnlyPastNewYorksFirstQuest)
{
    const StoryCase& c = GetParam();
    storyUnderway = !c.realQuests;
    story.questId = c.questId;
    openBusiness();
    openShop();
    EXPECT_EQ(shownInShop(std::string(ShopScene::kContentPath) + "/CardPack"), c.cardSetsShown);
    EXPECT_EQ(shownInShop(std::string(ShopScene::kContentPath) + "/CardPack/CardDeckButton"), c.cardSetsShown);
    EXPECT_TRUE(shownInShop(std::string(ShopScene::kContentPath) + "/Crates")) << "the other sections stay";
}

INSTANTIATE_TEST_SUITE_P(Story, ShopCardSetsTest,
                         ::testing::Values(StoryCase{"AFreshGame", std::nullopt, true, false},
                                           StoryCase{"NoStoryQuest", std::nullopt, false, false},
                                           StoryCase{"QuestZero", 0, false, false},
                                           StoryCase{"QuestOne", 1, false, true}),
                         [](const auto& c) { return std::string(c.param.name); });
} // namespace
