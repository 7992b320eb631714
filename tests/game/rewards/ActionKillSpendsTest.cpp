// More of the player's paying actions under the kill test of ActionKillTest.cpp: crafting and
// forging posters, the city unlock, the skill tree's upgrade and paid reset, using a boost or
// instant cash from the inventory, and a real-money purchase that the store delivers again after
// a kill until the game confirms it.
#include "game/rewards/ActionKillFixture.h"

#include "game/collection/CraftCardSceneManager.h"
#include "game/collection/ForgePanelController.h"
#include "game/collection/PosterController.h"
#include "game/collection/PosterElementCraftingManager.h"
#include "game/foundation/TutorialSettings.h"
#include "game/rewards/BoostInventoryPanelController.h"
#include "game/rewards/BoostInventoryScene.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/InstantCashInventoryPanelController.h"
#include "game/rewards/InstantCashManager.h"
#include "game/rewards/InstantCashPage.h"
#include "game/shop/ShopScene.h"
#include "game/simulation/BusinessScene.h"
#include "platform/sdk/PurchaseStore.h"

#include <gtest/gtest.h>

namespace
{
using namespace killtest;
using T = ActionKillTest;
using Colors = SkilltreeInfo::SkillColors;

const std::string kCraft = "CraftCanvas/SafeAreaPanel/UIPanel/";
const std::string kCraftList = "CraftCanvas/SafeAreaPanel/AvailableCardsPanel/";
const std::string kForge = "ForgeCanvas/SafeAreaPanel/ForgeContent/";
const std::string kForgeCards = "ForgeCanvas/SafeAreaPanel/AvailableCardsPanel/";
const std::string kTree = "SkilltreeCanvas/SafeAreaPanel/SkilltreeScreen/";
const std::string kTreeReset = kTree + "ResetPanel/Scroll View/Viewport/Content/";
const std::string kBoostWindow = BoostInventoryScene::kWindowPath;
const std::string kShop = ShopScene::kWindowPath;

void ownPosterCards(const std::vector<std::pair<CARDTYPE, int>>& cards)
{
    PosterController& posters = *PosterController::find();
    for (const auto& [type, value] : cards)
        posters.addNewPosterCard(
            PosterCard(type, PosterBonus{PosterCard::boostTypeOfType(type), value}, PosterCard::rarityOfType(type)));
    posters.save();
}

/// Opens a screen as the game's own buttons do (additively, through the scene's SceneChangeManager).
void openAdditive(T& t, const std::string& scene)
{
    SceneChangeManager::find()->LoadSceneAdditive(scene);
    t.frames(engine::SceneManager::kPrepareFrames + 3);
    ASSERT_TRUE(t.sceneLoaded(scene)) << scene;
    t.gameSeconds(0.6);
}

/// The first card the crafting screen's open list shows.
std::string firstListedCard()
{
    for (const char* view : {"OutfitScrollView", "LuckScrollView", "ToolsScrollView", "WealthScrollView"})
    {
        engine::GameObject* grid = engine::GameObject::find(kCraftList + view + "/Viewport/AvailableCardsGrid");
        if (!grid || !grid->activeInHierarchy())
            continue;
        for (size_t i = 0; i < grid->childCount(); ++i)
            if (grid->child(i)->activeSelf())
                return grid->child(i)->path();
    }
    return "<no listed card>";
}

/// The skill tree, unlocked, opened from the map's bottom bar.
void openSkillTree(T& t)
{
    SkillTreeManager::Instance()->setLocked(false);
    t.openScreen("Game_UI/Bottom/MapSymbol", "MapScene");
    t.openScreen("Background Bottom/Bottom/SkilltreeButton", "Skilltree");
}

/// The tree's cards raised as the player raises them, with the points they cost.
void raiseTreeCards(const std::vector<std::pair<std::string, int>>& levels, int points)
{
    SkillTreeManager& tree = *SkillTreeManager::Instance();
    tree.setSkillpoints(Colors::Red, points);
    for (const auto& [card, level] : levels)
        for (int i = 0; i < level; ++i)
            EXPECT_TRUE(tree.upgradeSkill(card).done()) << card;
}

std::string treeState(T& t)
{
    SkillTreeManager& tree = *SkillTreeManager::Instance();
    return t.wallet() + ", red points " + std::to_string(tree.getSkillpoints(Colors::Red)) + ", levels " +
           std::to_string(tree.getSkillInfo("01Card01")->level) + "/" +
           std::to_string(tree.getSkillInfo("01Card02")->level) + ", tree file " + t.fileDigest("Skilltree.dat");
}

void openInventoryTab(T& t, const char* tab)
{
    t.openScreen(std::string("Game_UI/Bottom/") + BusinessScene::kBoostSymbol,
                 BoostInventoryPanelController::kSceneName);
    if (tab)
        t.tapAndWait(kBoostWindow + "/TabBar/" + tab);
}

/// The game restarted: the store has started and delivered what it still holds unconfirmed.
std::string purchaseState(T& t)
{
    t.engine->runRealSeconds(platform::PurchaseStore::kInitializeSeconds + 0.2);
    return t.wallet() + ", cash " + std::to_string(t.cash()) + ", packages bought " +
           std::to_string(TutorialSettings::getInstance().GetInt("NumberOfBoughtPackages")) + ", welcome pack " +
           std::to_string(ShopItemsManager::state().welcomePackage) + ", store " + t.storeFile();
}

std::vector<KillFlow> flows()
{
    std::vector<KillFlow> list{
        // The tenement (Home01) from one card of each of its kinds, shown first in the crafting screen.
        {"CraftingTheTenement",
         [](T&) {
             ownPosterCards(
                 {{CARDTYPE::Fedora, 2}, {CARDTYPE::Dice, 3}, {CARDTYPE::BrassKnuckle, 4}, {CARDTYPE::Coins, 5}});
         },
         [](T& t)
         {
             openAdditive(t, CraftCardSceneManager::kSceneName);
             for (const char* slot : PosterElementCraftingManager::kSlotNames)
             {
                 t.tapAndWait(kCraft + slot);
                 t.tapAndWait(firstListedCard());
             }
             t.gameSeconds(0.7); // the craft button follows the slots
         },
         [](T& t)
         {
             t.tapAndWait(kCraft + "CraftButton", 0.1);
             t.frames(engine::SceneManager::kPrepareFrames + 3);
         },
         [](T& t) { return t.wallet() + ", posters " + t.fileDigest("PosterCards.dat"); }},
        // Ten Dice cards and 25 boss money forge a luck item.
        {"ForgingTenLuckCards",
         [](T&)
         {
             ownPosterCards(std::vector<std::pair<CARDTYPE, int>>(10, {CARDTYPE::Dice, 2}));
             T::setBossMoney(25);
             engine::PlayerPrefs::SetInt(ForgePanelController::kForgeTutorialPref, 1);
         },
         [](T& t)
         {
             openAdditive(t, ForgePanelController::kSceneName);
             t.tapAndWait(kForgeCards + "LuckBox");
             t.tapAndWait(kForgeCards + "LuckScrollView/Viewport/Content/Card 0");
             t.tapAndWait(kForge + "Stage1/ForgeButton");
         },
         [](T& t)
         {
             t.tapAndWait(kForge + "ConfirmPanel/ForgeConfirmButton", 0.1);
             t.frames(engine::SceneManager::kPrepareFrames + 3);
         },
         [](T& t) { return t.wallet() + ", posters " + t.fileDigest("PosterCards.dat"); }},
        // New York complete: Chicago's lock takes 7.37e36 of New York's cash and opens A2.
        {"UnlockingChicago",
         [](T& t)
         {
             for (const char* id : {"B1", "D1", "E1", "F1"})
                 t.game().getSceneInfo(id, true);
             t.game().setCashMoney(GameManager::Location::Location1, IdleNumber(8e36));
         },
         [](T& t)
         {
             t.openScreen("Game_UI/Bottom/MapSymbol", "MapScene");
             t.tapAndWait("Canvas/Top/Image/ButtonChicago");
         },
         [](T& t)
         {
             t.tapAndWait("Canvas/MapController/Location2/LocationLock/UnlockButton", 0.1);
             t.frames(engine::SceneManager::kPrepareFrames + 3);
         },
         [](T& t)
         {
             return t.wallet() + ", New York cash " +
                    std::to_string(t.game().getCashMoney(GameManager::Location::Location1).getValue()) +
                    ", businesses " + t.businesses();
         }},
        {"RaisingASkillCard",
         [](T& t)
         {
             openSkillTree(t);
             SkillTreeManager::Instance()->setSkillpoints(Colors::Red, 12);
         },
         [](T& t) { openSkillTree(t); }, [](T& t) { t.tapAndWait(kTree + "Bottom/ButtonCost", 0.1); }, treeState},
        // A lane reset pays 100 boss money and gives the 24 points back step by step.
        {"ResettingNewYorksLane",
         [](T& t)
         {
             T::setBossMoney(150);
             openSkillTree(t);
             raiseTreeCards({{"01Card01", 3}, {"01Card02", 2}}, 24);
         },
         [](T& t)
         {
             openSkillTree(t);
             t.tapAndWait(kTree + "Top/Reset");
         },
         [](T& t) { t.tapAndWait(kTreeReset + "NewYorkPanel/BuyButton", 1.5); }, treeState},
        {"UsingABoost", [](T&) { BoostManager::getInstance().addBoostToList(BoostInfo("1h10x", 2, 10, 3600.f)); },
         [](T& t) { openInventoryTab(t, nullptr); },
         [](T& t) {
             t.tapAndWait(kBoostWindow + "/" + BoostInventoryScene::kBoostsPagePath +
                          "/AvailableBoostsGrid/Row1/Button");
         },
         [](T& t)
         {
             std::string running;
             for (const BoostInfo& boost : BoostManager::getInstance().getRunnableBoostsList())
                 running += " " + boost.name + (boost.isRunning() ? " running" : " waiting");
             return t.wallet() + ", runnable" + running;
         }},
        {"UsingInstantCash",
         [](T& t)
         {
             t.hireManagers();
             InstantCashManager::getInstance().addItemToList({"4h Instant Cash", 2, 14400.f});
         },
         [](T& t) { openInventoryTab(t, InstantCashPage::kTab); },
         [](T& t)
         {
             t.tapAndWait(kBoostWindow + "/" + InstantCashPage::kPagePath + "/" +
                              InstantCashInventoryPanelController::kGridObject + "/Row0/Button",
                          0.1);
             t.frames(engine::SceneManager::kPrepareFrames + 3);
         },
         [](T& t) { return t.wallet() + ", cash " + std::to_string(t.cash()); }},
        // The welcome pack writes the game save, the shop state and the tutorial settings; the
        // store keeps the payment until the game confirms it.
        {"BuyingTheWelcomePack", [](T&) {},
         [](T& t)
         {
             t.engine->runRealSeconds(platform::PurchaseStore::kInitializeSeconds + 0.2);
             t.openScreen("Game_UI/Bottom/ShopSymbol", "ShopScene");
             t.scrollShopTo("Packages");
             t.tapAndWait(kShopList + "Packages/WelcomePackButton/OpenWelcomePackPanel");
         },
         [](T& t)
         {
             t.tapAndWait(kShop + "/WelcomePackPanel/BuyWelcomePack");
             t.engine->runRealSeconds(platform::PurchaseStore::kSheetSeconds + 0.2);
         },
         purchaseState}};
    return list;
}

INSTANTIATE_TEST_SUITE_P(Spends, ActionKillTest, ::testing::ValuesIn(flows()),
                         [](const ::testing::TestParamInfo<KillFlow>& param) { return param.param.name; });

} // namespace
