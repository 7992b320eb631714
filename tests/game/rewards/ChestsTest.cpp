// Chests: the counters and the open-chests quest list of the chest manager, the HUD mark, the chest
// inventory in the real business scene (browsing, opening a chest into the drawn-cards dialog, the
// refusals) and what the screens show where their rectangles are.
#include "RewardsFixture.h"

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/IDailyQuestManager.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/rewards/ChestInventoryController.h"
#include "game/rewards/ChestManager.h"
#include "game/rewards/ChestPanelController.h"
#include "game/simulation/ICardManager.h"
#include "support/ui/DrawnTexts.h"
#include "support/ui/ScreenCheck.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

namespace
{
using Kind = IdleBaseTypes::IdleType;
using Rarity = Card::RarityType;
constexpr const char* kInventory = "ChestUICanvas/SafeAreaPanel/";
constexpr const char* kDialog = "ChestSceneCanvas/SafeAreaPanel/ChestPanel/";
constexpr const char* kGrid = "ChestSceneCanvas/SafeAreaPanel/ChestPanel/CardScrollView/Viewport/CardInventoryGrid/";

/// Twenty common cards: Floor card 2 three times (drawn first, fourth and ninth) and seventeen others
/// once each (Elevator and Base cards 0 to 7, Floor card 0).
class DrawDouble : public ICardManager
{
public:
    std::vector<Card> buyChest(int rarity, bool doLevelUp) override
    {
        draws.push_back({rarity, doLevelUp});
        std::vector<Card> others;
        for (Kind kind : {Kind::Elevator, Kind::Base})
            for (int id = 0; id < 8; ++id)
                others.emplace_back(id, kind, Rarity::Common);
        others.emplace_back(0, Kind::Floor, Rarity::Common);
        std::vector<Card> cards;
        size_t next = 0;
        for (int i = 0; i < 20; ++i)
            cards.push_back(i == 0 || i == 3 || i == 8 ? Card(2, Kind::Floor, Rarity::Common) : others[next++]);
        return cards;
    }
    std::vector<std::pair<int, bool>> draws;
};

class OpenChestsQuest : public IDailyQuestManager
{
public:
    std::vector<int> specialIndicatorsOfActiveTasks(int taskType) const override
    {
        return active && taskType == SPECIAL_OPEN_CHESTS ? std::vector<int>{0} : std::vector<int>{};
    }
    bool active = true;
};

class ChestsTest : public RewardsFixture
{
protected:
    ChestsTest() { openBusiness(); }
    ~ChestsTest() override { Service<IDailyQuestManager>::uninstall(quest); }
    ChestManager& chests() { return *ChestManager::find(); }
    std::vector<int32_t> questList() { return chests().getChestInfo().QuestCounterForOpeningDifferentChests; }
    void openInventory()
    {
        ASSERT_TRUE(tap("Game_UI/ChestInventory").clicked());
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(ChestInventoryController::kSceneName));
    }
    ChestInventoryController& inventory()
    {
        return *engine::GameObject::find("ChestUICanvas/SafeAreaPanel")->getComponent<ChestInventoryController>();
    }
    /// Taps the chest model and waits out its opening.
    void tapChestAndWait()
    {
        pastDebounce();
        tap(std::string(kInventory) + "ChestPrefab");
        gameSeconds(1.3);
        frames(engine::SceneManager::kPrepareFrames + 3);
    }
    std::unique_ptr<engine::test::PngPixels> screenshot(const std::string& name)
    {
        frames(1);
        return engine::test::shootScreen(*engine->module<engine::Renderer>(), dataDir.path() / name);
    }
    /// Whether the screenshot shows the sprite drawn over the object's rectangle at `offset` design
    /// units from its centre.
    static bool showsAt(const engine::test::PngPixels& shot, const std::string& path, engine::Vec2 offset,
                        const std::string& sprite)
    {
        const double share = engine::test::spriteShareAt(shot, path, sprite, offset);
        EXPECT_GT(share, 0.9) << path << " shows " << sprite;
        return share > 0.9;
    }

    OpenChestsQuest quest;
};

TEST_F(ChestsTest, OpeningsCountForAnActiveOpenChestsQuest)
{
    Service<IDailyQuestManager>::install(quest);
    for (int i = 0; i < 3; ++i)
        chests().addCommonChest();
    EXPECT_TRUE(questList().empty());
    chests().removeCommonChest();
    EXPECT_EQ(questList(), (std::vector<int32_t>{1, 0, 0, 0}));
    chests().removeCommonChest();
    EXPECT_EQ(questList(), (std::vector<int32_t>{2, 0, 0, 0}));
    quest.active = false;
    chests().removeCommonChest();
    EXPECT_EQ(questList(), (std::vector<int32_t>{2, 0, 0, 0})) << "no quest, no count";
    EXPECT_EQ(chests().chestsOf(ChestInfo::Common), 0);
    chests().resetOpenedChestsForQuest();
    EXPECT_EQ(questList(), (std::vector<int32_t>{0, 0, 0, 0}));
    chests().initFromChestInfo(ChestInfo{});
    chests().resetOpenedChestsForQuest();
    EXPECT_TRUE(questList().empty()) << "the reset leaves an empty list empty";
}

TEST_F(ChestsTest, WithoutAQuestTheListStaysEmpty)
{
    quest.active = false; // the game's own daily quests always include one
    Service<IDailyQuestManager>::install(quest);
    chests().addRareChest();
    chests().removeRareChest();
    EXPECT_TRUE(questList().empty());
    EXPECT_EQ(chests().getListOfCountersForOpeningChestsAtIndex(0), 0);
}

TEST_F(ChestsTest, TheMarkShowsWhileAChestOrACardSetIsOwned)
{
    engine::GameObject* mark = engine::GameObject::find("Game_UI/ChestInventory")->findChild("ExclamationMark");
    ASSERT_NE(mark, nullptr);
    frames(1);
    EXPECT_FALSE(mark->activeSelf());
    Service<IPosterCardSets>::get().addCardSet(IPosterCardSets::EPIC);
    frames(1);
    EXPECT_TRUE(mark->activeSelf()) << "one card set and no chest";
    IPosterCardSets none;
    Service<IPosterCardSets>::install(none);
    chests().addEpicChest();
    frames(1);
    EXPECT_TRUE(mark->activeSelf());
    chests().removeEpicChest();
    frames(1);
    EXPECT_FALSE(mark->activeSelf());
    Service<IPosterCardSets>::uninstall(none);
}

TEST_F(ChestsTest, BrowsingWrapsBothWaysAndEachModeKeepsItsRarity)
{
    openInventory();
    const std::string name = std::string(kInventory) + "ChestNameText";
    EXPECT_EQ(text(name), "Common Chest");
    struct Step
    {
        const char* button;
        const char* shows;
    };
    const Step steps[] = {
        {"LeftButton", "Legendary Chest"}, {"RightButton", "Common Chest"},      {"RightButton", "Rare Chest"},
        {"CardSetTab", "Common Card Set"}, {"LeftButton", "Legendary Card Set"}, {"RightButton", "Common Card Set"},
        {"RightButton", "Rare Card Set"},  {"ChestTab", "Rare Chest"},           {"CardSetTab", "Rare Card Set"}};
    for (const Step& step : steps)
    {
        ASSERT_TRUE(tap(std::string(kInventory) + step.button).clicked()) << step.button;
        EXPECT_EQ(text(name), step.shows) << step.button;
    }
    EXPECT_EQ(inventory().activeSection, "CardPack");
    EXPECT_FALSE(engine::GameObject::find(std::string(kInventory) + "ChestPrefab")) << "one model at a time";
}

class ChestOpeningTest : public ChestsTest
{
protected:
    ChestOpeningTest() { Service<ICardManager>::install(draws); }
    ~ChestOpeningTest() override { Service<ICardManager>::uninstall(draws); }
    DrawDouble draws;
};

TEST_F(ChestOpeningTest, TappingTheChestShowsTheDrawnCardsOnceEachWithTheirCopies)
{
    chests().addCommonChest();
    ASSERT_EQ(gameSave()["chestInfo"]["CommonChests"], 1) << "a grant is saved at once";
    openInventory();
    EXPECT_EQ(text(std::string(kInventory) + "ChestCounter"), "x1");
    tapChestAndWait();
    ASSERT_EQ(draws.draws, (std::vector<std::pair<int, bool>>{{0, true}}));
    ASSERT_TRUE(sceneLoaded(ChestInventoryController::kChestSceneName));
    EXPECT_EQ(gameSave()["chestInfo"]["CommonChests"], 0) << "the opening is saved at once";
    EXPECT_EQ(text(std::string(kInventory) + "ChestCounter"), "x0");

    int total = 0;
    for (const char* rarity : {"CommonText", "RareText", "EpicText", "LegendaryText"})
        total += std::stoi(text(std::string(kDialog) + "RarityCounts/" + rarity));
    EXPECT_EQ(total, 20);
    EXPECT_EQ(text(std::string(kDialog) + "RarityCounts/CommonText"), "20");
    // 20 cards, one of them three times: 18 slots, the triple first (drawn first).
    EXPECT_EQ(text(std::string(kGrid) + "Card 0/NumCards/Text"), "3");
    EXPECT_EQ(text(std::string(kGrid) + "Card 0/IdleType"), "Floor");
    int floorTwos = 0;
    for (int i = 0; i < 18; ++i)
    {
        const std::string slot = std::string(kGrid) + "Card " + std::to_string(i);
        ASSERT_NE(engine::GameObject::find(slot), nullptr) << i;
        EXPECT_EQ(text(slot + "/RarityLevel"), "Common");
        floorTwos +=
            text(slot + "/IdleType") == "Floor" && text(slot + "/NameOutfit") == "Shirtsleeves"; // FWON_CommonCard3
        if (i > 0)
        {
            EXPECT_EQ(text(slot + "/NumCards/Text"), "1") << i;
        }
    }
    EXPECT_EQ(floorTwos, 1) << "the triple has one slot";
    EXPECT_EQ(engine::GameObject::find(std::string(kGrid) + "Card 18"), nullptr);
    EXPECT_FALSE(engine::GameObject::find("ChestSceneCanvas/SafeAreaPanel/CardPanel"));

    auto shot = screenshot("chest-scene.png");
    ASSERT_TRUE(shot && shot->loaded());
    // The frame's cream left of the worker, and the worker himself over his rectangle.
    EXPECT_TRUE(
        showsAt(*shot, std::string(kGrid) + "Card 0", {-76.f, 30.f}, ChestPanelController::backgroundSprite(0)));
    const std::string worker = std::string(kGrid) + "Card 0/CardImageForeground";
    EXPECT_GT(engine::test::spriteShare(*shot, engine::test::screenRect(worker),
                                        "SceneElements_A1/ChestScene/Worker/card_worker_floor_color",
                                        engine::Color::white(), {}),
              0.7);
}

// The drawn cards' stage, outfit and rarity lie on the card's light face, inside its frame, and read
// there: the long outfit names too ("Night Porter Coat").
TEST_F(ChestOpeningTest, EachDrawnCardsTextsReadOnItsFaceInsideItsFrame)
{
    chests().addCommonChest();
    openInventory();
    tapChestAndWait();
    ASSERT_TRUE(sceneLoaded(ChestInventoryController::kChestSceneName));
    frames(1);
    engine::Renderer& renderer = *engine->module<engine::Renderer>();
    const std::vector<engine::test::DrawnText> drawn = engine::test::drawnTexts(
        {static_cast<float>(renderer.screenWidth()), static_cast<float>(renderer.screenHeight())});
    constexpr int kTwoFullRows = 8;
    for (int i = 0; i < kTwoFullRows; ++i)
    {
        const std::string slot = std::string(kGrid) + "Card " + std::to_string(i);
        const engine::Rect card = engine::test::screenRect(slot);
        // The frame takes an eighth of the card's width and a twelfth of its height on each side.
        const engine::Rect face{card.x + card.width / 8.f, card.y + card.height / 12.f, card.width * 0.75f,
                                card.height * (10.f / 12.f)};
        for (const char* part : {"IdleType", "NameOutfit", "RarityLevel"})
        {
            const std::string label = text(slot + "/" + part);
            const engine::test::DrawnText* found = nullptr;
            for (const engine::test::DrawnText& t : drawn)
                if (t.text == label && card.contains(t.ink.center()))
                    found = &t;
            ASSERT_NE(found, nullptr) << slot << "/" << part << " \"" << label << "\" is not drawn";
            EXPECT_GE(found->contrast, 4.5) << slot << "/" << part << " \"" << label << "\"";
            EXPECT_FALSE(found->coveredInPart) << slot << "/" << part;
            EXPECT_TRUE(face.contains(found->ink.min()) && face.contains(found->ink.max()))
                << slot << "/" << part << " \"" << label << "\" leaves the card's face";
        }
    }
}

TEST_F(ChestOpeningTest, WithNoneOwnedNoPathOpens)
{
    chests().addRareChest();
    openInventory();
    tapChestAndWait();
    pastDebounce();
    inventory().onChestButtonClicked(0);
    pastDebounce();
    inventory().OnChestButtonClick();
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_TRUE(draws.draws.empty());
    EXPECT_FALSE(sceneLoaded(ChestInventoryController::kChestSceneName));
    EXPECT_EQ(chests().chestsOf(ChestInfo::Common), 0);
    EXPECT_EQ(chests().chestsOf(ChestInfo::Rare), 1);
    pastDebounce();
    inventory().onChestButtonClicked(1);
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_EQ(draws.draws.size(), 1u) << "a rare chest opens";
    EXPECT_EQ(chests().chestsOf(ChestInfo::Rare), 0);
}

TEST_F(ChestsTest, WithoutCardsToDrawTheChestStays)
{
    ICardManager drawsNothing;
    Service<ICardManager>::install(drawsNothing);
    chests().addCommonChest();
    openInventory();
    auto shot = screenshot("chest-inventory.png");
    ASSERT_TRUE(shot && shot->loaded());
    // The chest's art fills the middle of its square; every flat part of it shows.
    const std::string common = std::string(kInventory) + "ChestPrefab/Rarity0";
    EXPECT_GT(engine::test::spriteShare(*shot, engine::test::screenRect(common), "ChestInventory/chest_common",
                                        engine::Color::white(), {}),
              0.9);
    tapChestAndWait();
    EXPECT_EQ(chests().chestsOf(ChestInfo::Common), 1);
    EXPECT_FALSE(sceneLoaded(ChestInventoryController::kChestSceneName));
    EXPECT_EQ(text(std::string(kInventory) + "ChestCounter"), "x1");
    Service<ICardManager>::uninstall(drawsNothing);
}

TEST_F(ChestsTest, ACardSetThatDrawsNothingStaysOwned)
{
    IPosterCardSets drawsNothing; // counts its grants, opens none
    Service<IPosterCardSets>::install(drawsNothing);
    Service<IPosterCardSets>::get().addCardSet(IPosterCardSets::RARE);
    openInventory();
    ASSERT_TRUE(tap(std::string(kInventory) + "CardSetTab").clicked());
    ASSERT_TRUE(tap(std::string(kInventory) + "RightButton").clicked());
    EXPECT_EQ(text(std::string(kInventory) + "ChestNameText"), "Rare Card Set");
    EXPECT_EQ(text(std::string(kInventory) + "ChestCounter"), "x1");
    pastDebounce();
    ASSERT_TRUE(tap(std::string(kInventory) + "CardPackPrefab").clicked());
    EXPECT_FALSE(engine::GameObject::find(std::string(kInventory) + "LeftButton")) << "hidden while it opens";
    gameSeconds(1.3);
    EXPECT_EQ(Service<IPosterCardSets>::get().getAllCardsetsForPosterType(IPosterCardSets::RARE), 1);
    EXPECT_EQ(text(std::string(kInventory) + "ChestCounter"), "x1");
    EXPECT_NE(engine::GameObject::find(std::string(kInventory) + "LeftButton"), nullptr);
    Service<IPosterCardSets>::uninstall(drawsNothing);
}

} // namespace
