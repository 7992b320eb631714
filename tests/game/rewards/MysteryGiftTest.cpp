// The mystery gift of the daily-quest track's slot "6" in the quest screen over "Scene_A1": what a
// gift holds, what each of its rewards grants and shows, and that a streak's gift is claimed once and
// kept by the files it writes at once.
#include "game/rewards/QuestFixture.h"

#include "game/foundation/IBoostManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IInstantCashManager.h"
#include "game/rewards/DailyQuestManager.h"

#include <algorithm>
#include <map>
#include <set>

namespace
{
using Rarity = DailyRewardMysteryBoost::Rarity;

class MysteryGiftTest : public QuestFixture
{
protected:
    MysteryGiftTest() { setA1(7); } // the quest button's gate

    static DailyQuestState& daily() { return DailyQuestManager::statics(); }
    static std::string slot(int n) { return kPanel + "/DailyQuests/BottomBar/RewardsPanel/" + std::to_string(n); }
    static std::string gift(const std::string& path) { return kPanel + "/CongratulationsPanel/" + path; }
    bool interactable(const std::string& path)
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->getComponent<engine::Button>()->interactable();
    }
    void openTrack()
    {
        openQuests();
        gameSeconds(0.7); // the screen works on a 0.3 s tick
    }
    /// Taps slot 6 with the four draws of the gift's rarities scripted.
    engine::TapResult claim(std::initializer_list<double> rarityDraws)
    {
        engine->random().script(rarityDraws);
        engine::TapResult result = tap(slot(6));
        engine->random().clearScript();
        return result;
    }
    std::vector<std::string> tileTexts()
    {
        std::vector<std::string> texts;
        engine::GameObject* grid = engine::GameObject::find(kPanel)->findChild("CongratulationsPanel/Grid");
        for (const auto& tile : grid->children())
            if (!tile->isDestroyed())
                texts.push_back(tile->findChild("RewardText")->getComponent<engine::Text>()->text());
        return texts;
    }
    const BoostInfo* ownedBoost(const std::string& name)
    {
        for (const BoostInfo& boost : Service<IBoostManager>::get().availableBoostsList())
            if (boost.name == name)
                return &boost;
        return nullptr;
    }
    int instantCash(const std::string& name)
    {
        for (const InstantCash& item : Service<IInstantCashManager>::get().availableItemsList())
            if (item.name == name)
                return item.amount;
        return 0;
    }
};

TEST_F(MysteryGiftTest, EveryGiftHoldsEachKindAndEachRarityOnce)
{
    DailyQuestManager& manager = *DailyQuestManager::find();
    const std::vector<RewardType> kinds{RewardType::Chest, RewardType::CardSet, RewardType::PowerUp,
                                        RewardType::InstantCash};
    std::map<std::pair<int, int>, int> seen; // (kind, rarity) -> gifts
    for (int n = 0; n < 1000; ++n)
    {
        const std::vector<DailyRewardMysteryBoost> drawn = manager.drawMysteryGift();
        ASSERT_EQ(drawn.size(), 4u);
        std::set<int> rarities;
        for (size_t i = 0; i < drawn.size(); ++i)
        {
            EXPECT_EQ(drawn[i].getRewardType(), kinds[i]);
            rarities.insert(static_cast<int>(drawn[i].getRarityType()));
            ++seen[{static_cast<int>(drawn[i].getRewardType()), static_cast<int>(drawn[i].getRarityType())}];
        }
        ASSERT_EQ(rarities, (std::set<int>{0, 1, 2, 3})) << "gift " << n;
    }
    // Each kind came in every rarity: the arrangement is drawn, not fixed.
    EXPECT_EQ(seen.size(), 16u);
    for (const auto& [pair, count] : seen)
        EXPECT_GT(count, 150) << pair.first << "/" << pair.second;
}

TEST_F(MysteryGiftTest, ACommonPowerUpJoinsTheOwnedStackAndTheGiftIsClaimedOncePerStreak)
{
    Service<IBoostManager>::get().addBoostToList(BoostInfo("10x15m", 1, 10, 900.f));
    const ChestInfo chests = Service<IChestManager>::get().getChestInfo();
    const int epicSets = cardSets(CardSetRarity::EPIC);
    daily().daysWithAllQuestsFinished = 7;
    openTrack();
    ASSERT_TRUE(interactable(slot(6)));

    // Positions 1, 1, 0, 0 of the rarities left: the chest rare, the card set epic, the power-up
    // common, the instant cash legendary.
    ASSERT_TRUE(claim({1, 1, 0, 0}).clicked());
    input->tap(slot(6)); // a second tap at once
    frames(2);
    EXPECT_TRUE(shown(kPanel + "/CongratulationsPanel"));
    EXPECT_EQ(tileTexts(),
              (std::vector<std::string>{"Rare Chest", "Epic Card Set", "10x income for 15m", "7d instant cash!"}));
    const BoostInfo* boost = ownedBoost("10x15m");
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->amount, 2);
    EXPECT_EQ(boost->factor, 10);
    EXPECT_FLOAT_EQ(boost->durationInSeconds, 900.f);
    EXPECT_EQ(Service<IChestManager>::get().getChestInfo().RareChests, chests.RareChests + 1);
    EXPECT_EQ(cardSets(CardSetRarity::EPIC), epicSets + 1);
    EXPECT_EQ(instantCash("7d Instant Cash"), 1);
    EXPECT_EQ(daily().daysCollected, (std::vector<int32_t>{6}));
    EXPECT_FALSE(interactable(slot(6)));

    gameSeconds(0.6);
    tap(slot(6)); // past the debounce: the slot stays off
    EXPECT_EQ(ownedBoost("10x15m")->amount, 2);
    ASSERT_TRUE(tap(gift("CloseButton")).clicked());
    EXPECT_FALSE(shown(kPanel + "/CongratulationsPanel"));
    EXPECT_TRUE(tileTexts().empty());

    // Killed at once: the quest file and the game save hold the claim and the gift.
    restartEngine(false);
    prepareEngine();
    openBusiness();
    EXPECT_EQ(daily().daysCollected, (std::vector<int32_t>{6}));
    EXPECT_EQ(ownedBoost("10x15m")->amount, 2);
    EXPECT_EQ(instantCash("7d Instant Cash"), 1);
    EXPECT_EQ(Service<IChestManager>::get().getChestInfo().RareChests, chests.RareChests + 1);
    setA1(7);
    openTrack();
    EXPECT_FALSE(interactable(slot(6)));
}

TEST_F(MysteryGiftTest, ALegendaryCardSetComesWithoutALegendaryChestAndOnlyAfterSevenDays)
{
    daily().daysWithAllQuestsFinished = 6;
    openTrack();
    EXPECT_FALSE(interactable(slot(6)));
    const ChestInfo chests = Service<IChestManager>::get().getChestInfo();
    const int legendarySets = cardSets(CardSetRarity::LEGENDARY);
    closeQuests();

    daily().daysWithAllQuestsFinished = 7;
    openTrack();
    // Positions 0, 2, 0, 0: the chest common, the card set legendary, the power-up rare, the instant
    // cash epic.
    ASSERT_TRUE(claim({0, 2, 0, 0}).clicked());
    EXPECT_EQ(tileTexts(), (std::vector<std::string>{"Common Chest", "Legendary Card Set", "20x income for 10m",
                                                     "3d instant cash!"}));
    EXPECT_EQ(cardSets(CardSetRarity::LEGENDARY), legendarySets + 1);
    const ChestInfo after = Service<IChestManager>::get().getChestInfo();
    EXPECT_EQ(after.CommonChests, chests.CommonChests + 1);
    EXPECT_EQ(after.LegendaryChests, chests.LegendaryChests);
    EXPECT_NE(ownedBoost("20x10m"), nullptr);
    EXPECT_EQ(instantCash("3d Instant Cash"), 1);
}
} // namespace
