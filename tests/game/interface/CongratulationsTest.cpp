// The reward screen "Congratulations" opened over the real business "Scene_A1" the way granting
// features open it, with recording fly-ins on the HUD counters and a poster owner of the test's own.
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IPosterOwner.h"
#include "game/foundation/IRewardCounter.h"
#include "game/foundation/ScriptTexts.h"
#include "game/interface/CongratulationPanelController.h"
#include "game/progression/ProgressionFixture.h"
#include "game/rewards/AnimateRewardsScript.h"
#include "tests/game/interface/ScreenshotChecks.h"

#include <gtest/gtest.h>

namespace
{
// Root of the screen's parts; `panelPart` builds the paths below it.
constexpr const char* kPanel = "CongratulationsCanvas/CongratulationPanel";

/// No icon was queued, launched or received by the counter.
bool nothingFlown(const AnimateRewardsScript& counter)
{
    return counter.prefabsLeftToSpawn() == 0 && counter.cashLeftToSpawn() == 0.0 && counter.receivedCash() == 0.0;
}

std::string panelPart(const std::string& below)
{
    return std::string(kPanel) + "/" + below;
}

// Answers the screen's poster questions from three plain fields that a test fills in. A field left
// unset stays `nullopt`, which stands for having nothing to show.
class TestPosterOwner : public IPosterOwner
{
public:
    std::optional<PosterElementSummary> lastOwnedPosterElement() const override { return newest; }
    std::optional<PosterElementSummary> lastUpgradedPosterElement() const override { return upgraded; }
    std::optional<PosterUpgradeItemSummary> lastPosterUpgradeItem() const override { return item; }
    std::optional<PosterElementSummary> newest;
    std::optional<PosterElementSummary> upgraded;
    std::optional<PosterUpgradeItemSummary> item;
};

// Opens the reward screen over the running business and reads it back by object path. The helpers
// wait for scene changes to settle, so a test can check right after `open` or `close`.
class CongratulationsTest : public ProgressionFixture
{
protected:
    void SetUp() override
    {
        openBusiness();
        cashCounter = engine::GameObject::find(IRewardCounter::kCashCounter)->getComponent<AnimateRewardsScript>();
        bossCounter = engine::GameObject::find(IRewardCounter::kPremiumCounter)->getComponent<AnimateRewardsScript>();
        ASSERT_TRUE(cashCounter && bossCounter) << "the HUD counters' fly-ins";
    }
    ~CongratulationsTest() override
    {
        // `posters` is destroyed right after this body, so it is withdrawn from the service first.
        // This also runs for tests that never installed it.
        if (engine)
            Service<IPosterOwner>::uninstall(posters);
    }
    void open(const std::string& name, double amount)
    {
        SceneChangeManager::find()->LoadCongratulationScene(CongratulationsInfo(name, IdleNumber(amount)));
        settleScenes();
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without the screen.
        ASSERT_TRUE(sceneLoaded("Congratulations"));
    }
    void close()
    {
        // Asserts only that the tap was a click. A test that needs the screen to be gone has to
        // check that itself.
        ASSERT_TRUE(tap(panelPart("ExitButton")).clicked());
        gameSeconds(1.0);
        settleScenes();
    }
    std::string sprite(const std::string& path) const
    {
        // A missing object, a missing Image and an unset sprite all give the same placeholder
        // text, so a wrong path shows up as a readable mismatch instead of a null dereference.
        engine::GameObject* object = engine::GameObject::find(path);
        engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : std::string("<no picture>");
    }
    bool shown(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        // False for a missing object as well as for one hidden by itself or by an inactive parent,
        // so a false answer does not tell these apart.
        return object && object->activeInHierarchy();
    }

    // Looked up once in `SetUp` and kept, so a test can still read a counter after renaming its
    // object.
    AnimateRewardsScript* cashCounter = nullptr;
    AnimateRewardsScript* bossCounter = nullptr;
    TestPosterOwner posters;
};

struct RewardCase
{
    // The name handed to the screen, the expected sprite name and the whole expected text.
    // Pictures may repeat: "ReferralReward3" and "Cash" both show "Reward3", so there only the
    // text tells the rows apart.
    const char* name;
    const char* picture;
    const char* text;
};

// "You receive" + the row's separator + the key's English text (assets/localization/English.json).
const RewardCase kRewards[] = {
    {"BossMoney", "Reward0", "You receive The Don gives you boss money!"},
    {"4xBoost", "Reward1", "You receive The Don gives you a 4x boost!"},
    {"50xBoost", "Reward2", "You receive The Don gives you a 50x boost!"},
    {"ReferralReward3", "Reward3", "You receive 24h of instant cash!"},
    {"CommonChest", "Reward4", "You receive The Don gives you a chest!"},
    {"ElevatorBoost", "Reward5", "You receive The Don speeds up your elevator!"},
    {"BaseBoost", "Reward6", "You receive The Don speeds up your get-away car!"},
    {"FloorBoost", "Reward7", "You receive The Don speeds up your floors!"},
    {"RareChest", "Reward8", "You receive Rare Chest"},
    {"ReferralReward1", "Reward9", "You receive a 10x boost for 1 hour!"},
    {"10xBoost", "Reward9", "You receive a 10x boost from the Don!"},
    {"100xBoost", "Reward10", "You receive a 100x boost from the Don!"},
    {"ReferralReward20", "Reward11", "You receive a 1000x boost for 10 minutes!"},
    {"ReferralReward50", "Reward12", "You receive a 2000x boost for 10 minutes!"},
    {"ReferralReward5", "Reward13", "You receive Epic Card Set"},
    {"ReferralReward30", "Reward14", "You receive Legendary Card Set"},
    {"ReferralReward10", "Reward15", "You receive Epic Chest"},
    {"ReferralReward40", "Reward16", "You receive Legendary Chest"},
    // 1500 shows as "1.5K".
    {"Cash", "Reward3", "You receive 1.5K instant cash!"},
};

TEST_F(CongratulationsTest, EveryRewardShowsItsPictureAndText)
{
    for (const RewardCase& reward : kRewards)
    {
        SCOPED_TRACE(reward.name);
        // The same 1500 goes to each row, but only the "Cash" text contains it.
        open(reward.name, 1500.0);
        EXPECT_EQ(sprite(panelPart("RewardImage")), reward.picture);
        EXPECT_EQ(text(panelPart("RewardText")), reward.text);
        close();
        // The rows share one running engine. A screen left open would answer the lookups of the
        // next row, so the test stops here.
        ASSERT_FALSE(sceneLoaded("Congratulations")) << "ExitButton closes the screen";
    }
    EXPECT_EQ(activeScene(), "Scene_A1");
}

TEST_F(CongratulationsTest, CashAndBossMoneyFlyFixedAmountsWhateverTheirAmount)
{
    // The icons have all arrived after a few seconds; the counters add up what they carried.
    open("Cash", 1500.0);
    gameSeconds(5.0);
    // The flight does not follow the amount: 1500 of cash flies as 500, and below, 25 of boss
    // money flies as 10.
    EXPECT_EQ(cashCounter->receivedCash(), 500.0);
    EXPECT_EQ(bossCounter->receivedCash(), 0.0);
    close();
    open("BossMoney", 25.0);
    EXPECT_EQ(text(panelPart("RewardText")), "You receive The Don gives you boss money!") << "no number";
    gameSeconds(5.0);
    EXPECT_EQ(bossCounter->receivedCash(), 10.0);
    // Still 500 after the second reward: boss money flies to its own counter and adds nothing to
    // the cash one.
    EXPECT_EQ(cashCounter->receivedCash(), 500.0);
}

TEST_F(CongratulationsTest, AnUnknownNameChangesNothing)
{
    // "Diamonds" is no known name, and "cash" shows that upper and lower case matter. The two
    // poster names are known, but no owner is installed to supply their card.
    for (const char* name : {"Diamonds", "cash", "PosterElement", "PosterUpgradeItem"})
    {
        SCOPED_TRACE(name);
        open(name, 1500.0); // the poster rows without a poster owner: no card
        EXPECT_EQ(sprite(panelPart("RewardImage")), "Reward3") << "the scene's picture stays";
        EXPECT_EQ(text(panelPart("RewardText")), "");
        EXPECT_TRUE(shown(panelPart("RewardImage")));
        close();
    }
    // The counters add up over the whole test, so one check after the loop covers all four names.
    EXPECT_TRUE(nothingFlown(*cashCounter));
    EXPECT_TRUE(nothingFlown(*bossCounter));
    EXPECT_TRUE(log.contains("no element to show"));
    EXPECT_TRUE(log.contains("no upgrade item to show"));
}

TEST_F(CongratulationsTest, WithoutTheCountersNoFlightIsStartedAndThatIsLogged)
{
    // The screen finds the counter by name, so renaming it hides it from the screen while the
    // component lives on. `cashCounter` still points to it and can prove that nothing flew. The
    // text must appear all the same.
    engine::GameObject::find(IRewardCounter::kCashCounter)->setName("CASH (renamed)");
    open("Cash", 1500.0);
    EXPECT_EQ(text(panelPart("RewardText")), "You receive 1.5K instant cash!");
    EXPECT_TRUE(nothingFlown(*cashCounter));
    EXPECT_TRUE(log.contains("no reward fly-in on CASH"));
}

struct UpgradeItemCase
{
    // The boost type given to the card, the number expected at the end of its three sprite names,
    // and whether the fallback must be logged.
    int boostType;
    int index;
    bool logged;
};

TEST_F(CongratulationsTest, AnUpgradeItemCardTakesThePicturesOfItsBoostType)
{
    Service<IPosterOwner>::install(posters);
    // LUCK 1 -> 0, TOOLS 4 -> 1, OUTFIT 2 -> 2, WEALTH 3 -> 3, Random 5 -> 0, 7 -> 0 with a log line.
    const UpgradeItemCase cases[] = {{1, 0, false}, {4, 1, false}, {2, 2, false},
                                     {3, 3, false}, {5, 0, false}, {7, 0, true}};
    for (const UpgradeItemCase& c : cases)
    {
        SCOPED_TRACE(c.boostType);
        posters.item = PosterUpgradeItemSummary{c.boostType, 12};
        // Cleared for each case, so a message can only come from the boost type being tried.
        log.clear();
        open("PosterUpgradeItem", 1.0);
        const std::string card = panelPart("CongratulationsUpgradeItem(Clone)/");
        // Boost type 4 has index 1, so its card must show "UpgradeItem1", "Banner1" and
        // "StatIcon1".
        const std::string i = std::to_string(c.index);
        EXPECT_EQ(sprite(card + "TypeImage"), "UpgradeItem" + i);
        EXPECT_EQ(sprite(card + "Banner"), "Banner" + i);
        EXPECT_EQ(sprite(card + "StatBox/StatIcon"), "StatIcon" + i);
        EXPECT_EQ(text(card + "StatBox/Stat"), "12");
        // The card replaces the ordinary picture and text, which must both be hidden.
        EXPECT_FALSE(shown(panelPart("RewardImage")));
        EXPECT_FALSE(shown(panelPart("RewardText")));
        // Types 5 and 7 both end at index 0, but only 7 is reported as unknown.
        EXPECT_EQ(log.contains("No PosterCardBoostType available"), c.logged);
        close();
    }
}

TEST_F(CongratulationsTest, AnUpgradedElementIsShownOnceThenTheNewestAgain)
{
    Service<IPosterOwner>::install(posters);
    // The names given here differ from what the card shows: it takes its title from the id, so id
    // 3 gives "PosterCar04" and not "Golden Gun".
    posters.newest = PosterElementSummary{3, "Golden Gun", {2.0, 1.5}};
    posters.upgraded = PosterElementSummary{1, "Old Hat", {4.0}};
    // While this key is set, the screen shows the upgraded element instead of the newest one.
    engine::PlayerPrefs::SetInt("ItemUpgraded", 1);
    // The collection's element card: the record of the id (1 Car02, 3 Car04) and the values.
    const std::string card = panelPart("PosterElementCard(Clone)/");
    open("PosterElement", 1.0);
    EXPECT_EQ(text(card + "NameText"), ScriptTexts::Localize("PosterCar02"));
    EXPECT_EQ(text(card + "Statbox/Stat01/Text"), "+ 4");
    // Showing the card removes the key, and that is why the second opening falls back to the
    // newest element.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ItemUpgraded"));
    close();
    open("PosterElement", 1.0);
    EXPECT_EQ(text(card + "NameText"), ScriptTexts::Localize("PosterCar04"));
    EXPECT_EQ(text(card + "Statbox/Stat01/Text"), "+ 2");
    EXPECT_EQ(text(card + "Statbox/Stat02/Text"), "+ 2") << "1.5 rounds to 2";
    EXPECT_FALSE(shown(panelPart("RewardImage")));
}

TEST_F(CongratulationsTest, TheFanfarePlaysOnlyWithMusicOn)
{
    for (bool music : {true, false})
    {
        SCOPED_TRACE(music);
        GameManager::statics().musicOn = music;
        // Sound stays on in both rounds, so only the music setting can make the difference.
        GameManager::statics().soundOn = true;
        SceneChangeManager::find()->LoadCongratulationScene(CongratulationsInfo("4xBoost", IdleNumber(1.0)));
        settleScenes();
        // The fanfare is sampled half a second in, when it must have started and not yet ended.
        gameSeconds(0.5);
        auto* fanfare = engine::GameObject::find(panelPart("Fanfare"))->getComponent<engine::AudioSource>();
        EXPECT_EQ(fanfare->isPlaying(), music);
        // Closing between the rounds gives the second one a newly opened screen, not a fanfare
        // still playing from the first.
        close();
    }
}

TEST_F(CongratulationsTest, TheDrawnScreenShowsThePictureTheTextAndTheButtonInTheirRectangles)
{
    open("Cash", 1500.0);
    gameSeconds(5.0); // past the pop-in and the cash icons' flight
    // The checks below read the rendered picture, not the objects, so they also catch a part that
    // exists but is covered or drawn elsewhere.
    const interfacetest::Screenshot screen =
        interfacetest::takeScreenshot(*engine, dataDir.path(), "congratulations.png");
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_GT(screen.fill(panelPart("RewardImage")), 0.8) << "the instant cash's picture";
    EXPECT_EQ(screen.textIn(panelPart("RewardText")), "You receive 1.5K instant cash!");
    EXPECT_GT(screen.fill(panelPart("ExitButton")), 0.9);
    EXPECT_EQ(screen.textIn(panelPart("ExitButton")), "OK");
}
} // namespace
