// The scene "DailyRewards": a dimmed full screen with the calendar window: the title with
// "Close_Button", the day counter "Day", the 28 day tiles "Tiles/Day1" ... "Tiles/Day28" (each with
// its value "AmountText" and the mark "Completed") in the vertical scroll view "Scroll View", whose
// "Viewport" shows a little under four of their seven rows, the claim button "ClaimButton" with its
// text "ButtonTime", and the result panels of the kinds of reward, hidden until a claim opens one.
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/interface/OverviewLayout.h"
#include "game/rewards/DailyReward.h"

namespace
{
using engine::UiFactory;

constexpr engine::Vec2 kWindowSize{980.f, 1560.f};
constexpr engine::Vec2 kTileSize{214.f, 240.f};
constexpr int kColumns = 4;
constexpr engine::Vec2 kResultSize{760.f, 620.f};
const engine::Color kTileColor{0.85f, 0.8f, 0.7f, 1.f};
const engine::Color kCompletedColor{0.2f, 0.65f, 0.25f, 0.85f};

void buildTiles(engine::GameObject& window)
{
    engine::GameObject& tiles = OverviewLayout::cardGrid(window, {0.f, 20.f}, {940.f, 980.f}, kTileSize, "Tiles");
    auto& grid = *tiles.getComponent<engine::GridLayoutGroup>();
    grid.spacing = {12.f, 20.f};
    grid.constraintCount = kColumns;
    // A clear face over the whole view, so that a drag between two tiles scrolls them too.
    tiles.parent()->addComponent<engine::Image>().setColor(engine::Color{0.f, 0.f, 0.f, 0.f});
    for (int day = 1; day <= DailyReward::kDays; ++day)
    {
        engine::Image& tile =
            UiFactory::createImage(tiles, "Day" + std::to_string(day), {0.f, 0.f}, kTileSize, nullptr, kTileColor);
        UiFactory::createText(tile.gameObject(), "DayText", std::to_string(day), {0.f, 70.f}, {200.f, 70.f}, 44);
        UiFactory::createText(tile.gameObject(), "AmountText", "", {0.f, -40.f}, {200.f, 80.f}, 40);
        UiFactory::createImage(tile.gameObject(), "Completed", {0.f, 0.f}, kTileSize, nullptr, kCompletedColor)
            .gameObject()
            .setActive(false);
    }
}

/// A hidden result panel with its title and its "CloseButton".
engine::GameObject& resultPanel(engine::GameObject& window, const char* name, const char* title)
{
    engine::Image& panel =
        UiFactory::createImage(window, name, {0.f, 0.f}, kResultSize, nullptr, DialogLayout::kPanelColor);
    UiFactory::createText(panel.gameObject(), "Title", title, {0.f, 230.f}, {700.f, 100.f}, 56);
    UiFactory::createButton(panel.gameObject(), "CloseButton", "OK", {0.f, -230.f}, {320.f, 110.f});
    panel.gameObject().setActive(false);
    return panel.gameObject();
}

void buildResultPanels(engine::GameObject& window)
{
    engine::GameObject& bossMoney = resultPanel(window, "BossMoneyPanel", "Boss money");
    UiFactory::createText(bossMoney, "BossMoneyReceived", "", {0.f, 90.f}, {700.f, 100.f}, 64);
    UiFactory::createText(bossMoney, "BonusText", "", {0.f, -40.f}, {700.f, 80.f}, 44);
    engine::GameObject& boosts = resultPanel(window, "BoostsPanel", "Boost");
    UiFactory::createImage(boosts, "BoostIcon", {0.f, 60.f}, {200.f, 200.f});
    UiFactory::createText(boosts, "DurationText", "", {0.f, -110.f}, {700.f, 80.f}, 44);
    engine::GameObject& ticket = resultPanel(window, "TicketPanel", "Revolver ticket");
    UiFactory::createText(ticket, "BonusText", "", {0.f, 40.f}, {700.f, 100.f}, 64);
    engine::GameObject& chest = resultPanel(window, "ChestPanel", "Chest");
    UiFactory::createImage(chest, "ChestIcon", {0.f, 60.f}, {200.f, 200.f});
    UiFactory::createText(chest, "ChestText", "", {0.f, -110.f}, {700.f, 80.f}, 44);
    engine::GameObject& card = resultPanel(window, "CardPanel", "Card set");
    UiFactory::createImage(card, "CardIcon", {0.f, 60.f}, {200.f, 200.f});
    UiFactory::createText(card, "CardText", "", {0.f, -110.f}, {700.f, 80.f}, 44);
}

void buildDailyRewardsScene(engine::Scene& scene)
{
    engine::GameObject& window = DialogLayout::panel(scene, "DailyRewardsCanvas", "DailyRewardsPanel", kWindowSize);
    engine::Image& title = UiFactory::createImage(window, "TitlePanel", {0.f, 710.f}, {980.f, 140.f});
    UiFactory::createText(title.gameObject(), "Title", "Daily rewards", {0.f, 0.f}, {700.f, 120.f}, 64);
    UiFactory::createButton(window, "Close_Button", "X", {420.f, 710.f}, {120.f, 120.f});
    UiFactory::createText(window, "Day", "", {0.f, 570.f}, {800.f, 90.f}, 56);
    buildTiles(window);
    engine::Button& claim = UiFactory::createButton(window, "ClaimButton", "", {0.f, -560.f}, {520.f, 160.f});
    UiFactory::createText(claim.gameObject(), "ButtonTime", "", {0.f, 0.f}, {500.f, 140.f}, 52);
    buildResultPanels(window);
    engine::GameObject& sound = UiFactory::createUiObject(window, "winnning").gameObject();
    auto& source = sound.addComponent<engine::AudioSource>();
    source.setPlayOnAwake(false);
    source.setClip(engine::AudioClip::load("Sounds/winnning"));
    window.addComponent<DailyReward>();
}

engine::SceneRegistration g_scene(DailyReward::kSceneName, &buildDailyRewardsScene);
} // namespace
