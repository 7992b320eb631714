// Worker cards in the running business "Scene_A1": the active card's factor reaches the stage values
// and the idle cash at once, its colour tints the stage's workers, and the card manager is the one
// the simulation asks.
#include "CardFixture.h"

#include "engine/ui/Image.h"
#include "game/collection/CardsPropertyValues.h"
#include "game/rewards/ChestManager.h"
#include "game/simulation/Worker.h"
#include "tests/game/simulation/BusinessSceneFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using namespace cardtest;

class CardsInBusinessTest : public BusinessSceneFixture
{
protected:
    CardManager& cards() { return CardManager::getInstance(); }

    /// Three unlocked floors with a manager each, and managers on the elevator and the base.
    void threeManagedFloors()
    {
        for (size_t i = 0; i < 3; ++i)
            idle().HellIdles[i].unlocked = true;
        hireManagers();
        floor(2).hireManagerAndReturnIndex(IdleNumber(0.0));
        floor(3).hireManagerAndReturnIndex(IdleNumber(0.0));
    }
    double floors() { return idle().cash().getCurrentFloorCashProduction().getValue(); }
    double lift() { return idle().cash().getCurrentElevatorCashProduction().getValue(); }
    double transport() { return idle().cash().getCurrentBaseCashProduction().getValue(); }
};

// A Legendary Elevator card at level 15 (factor 500 on capacity and load speed, and on the
// elevator's production) lifts the elevator past the base: the base, untouched, then limits the
// building, and the idle cash is its production / 5 as soon as the card is active.
TEST_F(CardsInBusinessTest, AnActiveCardMovesTheBottleneckAtOnce)
{
    writeCardFile(dataDir.path(),
                  {{"savedCardList", nlohmann::json::array()}, {"savedCardsWithoutCopies", {entry(18, 2, 3, 15)}}});
    openBusiness();
    threeManagedFloors();
    idle().CalculateIdleCash();
    const double baseBefore = transport();
    ASSERT_LT(lift(), baseBefore) << "without the card the elevator is the slowest stage";
    ASSERT_LT(lift(), floors());

    cards().activate(Card(18, Kind::Elevator, Rarity::Legendary));
    const double cash = idle().CalculateIdleCash().getValue();
    EXPECT_GT(lift(), transport());
    EXPECT_GT(floors(), transport());
    EXPECT_EQ(transport(), baseBefore);
    EXPECT_DOUBLE_EQ(cash, transport() / IdleCash::dividendIdleCash);
}

// A floor card raises capacity and earn time by its factor (their ratio stays) and the floors' sum by
// it once more: 1.1 x 1.1 of the floors' production, at once and not only at the next level change.
TEST_F(CardsInBusinessTest, AFloorCardReachesTheCachedFloorFiguresAtOnce)
{
    writeCardFile(dataDir.path(), {{"savedCardList", {entry(3, 1, 0), entry(8, 2, 1, 0, true)}}});
    openBusiness();
    threeManagedFloors();
    idle().CalculateIdleCash();
    const double before = floors();
    ASSERT_GT(before, 0.0);
    cards().activate(Card(3, Kind::Floor, Rarity::Common));
    idle().CalculateIdleCash();
    constexpr double kFactor = 1.100000023841858; // 1.1 in single precision
    EXPECT_NEAR(floors() / before, kFactor * kFactor, 1e-9);
    EXPECT_EQ(cards().getActiveCard(Kind::Elevator)->cardId, 8) << "the elevator keeps its card";
    EXPECT_FALSE(cards().getActiveCard(Kind::Base).has_value());
}

TEST_F(CardsInBusinessTest, TheActiveCardsColourTintsItsStagesWorkers)
{
    writeCardFile(dataDir.path(), {{"savedCardList", {entry(3, 1, 0)}}});
    openBusiness();
    log.clear();
    cards().activate(Card(3, Kind::Floor, Rarity::Common));
    gameSeconds(0.6);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << "the overlay follows the worker's frames";
    const std::vector<Worker*> workers = floor(1).gameObject().getComponentsInChildren<Worker>();
    ASSERT_FALSE(workers.empty());
    const engine::Color expected = engine::Color::rgba8(0x9B, 0x4D, 0x4D); // FWC_CommonCard4
    for (Worker* worker : workers)
    {
        engine::GameObject* coloring = worker->gameObject().findChild("Coloring");
        ASSERT_NE(coloring, nullptr);
        EXPECT_TRUE(coloring->activeSelf());
        EXPECT_EQ(coloring->getComponent<engine::Image>()->color(), expected);
    }
    const CardsPropertyValues* values = CardsPropertyValues::GetInstance();
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->colorCount(), 60u);
    EXPECT_EQ(engine::GameObject::find(CardsPropertyValues::kObjectName), &values->gameObject());
}

// An Epic chest opened in the chest inventory draws its 100 cards into the owned cards and the card
// file (saved once, at the opening) and shows them in "ChestScene".
TEST_F(CardsInBusinessTest, AChestOpenedInTheInventoryDrawsRealCards)
{
    openBusiness();
    ChestManager::find()->addEpicChest();
    ASSERT_TRUE(tap("Game_UI/ChestInventory").clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    ASSERT_TRUE(sceneLoaded("ChestInventory"));
    ASSERT_TRUE(tap("ChestUICanvas/SafeAreaPanel/RightButton").clicked());
    ASSERT_TRUE(tap("ChestUICanvas/SafeAreaPanel/RightButton").clicked());
    gameSeconds(0.6);
    ASSERT_TRUE(tap("ChestUICanvas/SafeAreaPanel/ChestPrefab").clicked());
    gameSeconds(1.3);
    frames(engine::SceneManager::kPrepareFrames + 3);
    ASSERT_TRUE(sceneLoaded("ChestScene"));
    EXPECT_EQ(ChestManager::find()->chestsOf(ChestInfo::Epic), 0);
    int drawn = 0;
    for (const char* rarity : {"CommonText", "RareText", "EpicText", "LegendaryText"})
        drawn += std::stoi(text(std::string("ChestSceneCanvas/SafeAreaPanel/ChestPanel/RarityCounts/") + rarity));
    EXPECT_EQ(drawn, 100);
    EXPECT_GE(std::stoi(text("ChestSceneCanvas/SafeAreaPanel/ChestPanel/RarityCounts/RareText")), 5);
    const nlohmann::json file = cardFile(dataDir.path());
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file["savedCardList"].size() + file["savedCardsWithoutCopies"].size(),
              cards().getCardList().size() + cards().getCardsWithoutCopies().size());
    EXPECT_TRUE(cards().ownsAnyCard());
}

// Every catalogue card has its colour field, and its outfit name and cool text in English.
TEST_F(CardsInBusinessTest, EveryCardHasItsColourAndItsTexts)
{
    openBusiness();
    const CardsPropertyValues& values = *CardsPropertyValues::GetInstance();
    std::set<std::string> outfits;
    for (Kind kind : {Kind::Floor, Kind::Elevator, Kind::Base})
        for (const Card& card : cards().getBasicCards4IdleType(kind))
        {
            SCOPED_TRACE(card.ToString());
            EXPECT_NE(values.getColor(kind, card.rarity, card.cardId), engine::Color::white());
            EXPECT_EQ(card.OutfitName().find("(english:"), std::string::npos) << card.OutfitName();
            EXPECT_EQ(card.CoolText().find("(english:"), std::string::npos) << card.CoolText();
            outfits.insert(card.OutfitName());
        }
    EXPECT_EQ(outfits.size(), 60u) << "every outfit has a name of its own";
    EXPECT_EQ(CardsPropertyValues::getAttributeString(Kind::Elevator, Rarity::Rare, 6), "EWC_RareCard6");
    EXPECT_EQ(CardsPropertyValues::getCardNumberUsingRarityTypeAndCardId(Rarity::Legendary, 19), 2);
    EXPECT_EQ(CardsPropertyValues::getOutfitName(Kind::Floor, Rarity::Common, 0), "Grey Overalls");
}
} // namespace
