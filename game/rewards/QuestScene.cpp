// The quest screen "QuestScene", loaded over a business scene from the HUD's "QuestButton": the
// window "QuestPanel" with the close button "TopBar/ExitButton" and "DailyQuests", which holds the
// eight quest boxes ("Scroll View/Viewport/Content/ContentBox01", the story quest, and
// "ContentBox02" to "ContentBox08", the daily quests of positions 1 to 7), the "BottomBar" (the
// seven-day track "RewardsPanel" with its slots "0" to "6", the reset countdown
// "DailyResetNumberText" and the day's bar "QuestStageProgressBar") and the hidden basher notice
// "BlockadeBasherCongrats", and the mystery gift's hidden panel "CongratulationsPanel" (its four tiles in
// "Grid", "CloseButton"). Every box fits on the screen, so the list does not scroll. The quest
// screen's controllers show what the quest managers on the business scene's "Scripts" hold.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ChildLookup.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/rewards/DailyQuestCongratulationsPanelController.h"
#include "game/rewards/DailyQuestPanelController.h"
#include "game/rewards/DailyQuestTaskManager.h"
#include "game/rewards/QuestPanelController.h"
#include "game/rewards/QuestTaskManager.h"
#include "game/rewards/StoryQuestPanelController.h"

namespace
{
using engine::UiFactory;
using engine::Vec2;

constexpr Vec2 kWindowSize{1000.f, 1820.f};
constexpr Vec2 kBoxSize{940.f, 145.f};
// Boxes are 145 high and 155 apart, which leaves gaps of 10. Box 1 sits at 542 and box 8 at 542 -
// 7 * 155 = -543; with half a box of 72.5 they span 614.5 to -615.5, inside the 1240-high scroll
// view (620 each way). A ninth box or a larger step would leave that range.
constexpr float kFirstBoxY = 542.f;
constexpr float kBoxStep = 155.f;
constexpr Vec2 kBarAt{-170.f, -35.f};
constexpr Vec2 kBarSize{560.f, 40.f};
const engine::Color kBoxColor{0.98f, 0.95f, 0.88f, 1.f};
const engine::Color kFinishedColor{0.55f, 0.8f, 0.55f, 1.f};
const engine::Color kBarBackColor{0.3f, 0.3f, 0.3f, 1.f};
const engine::Color kBarFrameColor{0.15f, 0.12f, 0.1f, 1.f};
const engine::Color kBarColor{0.12f, 0.45f, 0.16f, 1.f};

// Makes a horizontally filled bar that starts empty, with a child "Text" of the same size for its
// figure. This is only the coloured part: the caller creates the dark back at the same place and
// size first, so that it lies behind.
engine::Image& fillBar(engine::GameObject& parent, const char* name, Vec2 at, Vec2 size)
{
    engine::Image& bar = UiFactory::createImage(parent, name, at, size, nullptr, kBarColor);
    bar.setType(engine::Image::Type::Filled);
    bar.setFillMethod(engine::Image::FillMethod::Horizontal);
    bar.setFillAmount(0.f);
    // White reads on the bar and on the dark background of its empty part.
    UiFactory::createText(bar.gameObject(), "Text", "", {0.f, 0.f}, size, 28).setColor(engine::Color::white());
    return bar;
}

/// A box's running view: description, bar with its frame and background, reward and collect button.
void buildRunningQuest(engine::GameObject& box, bool story)
{
    // The whole running view hangs under "RunningQuest", so switching that one object hides
    // description, bar, reward and button together. It starts visible, while the collect button
    // and the box's "FinishedQuest" start hidden.
    engine::GameObject& running =
        UiFactory::createImage(box, "RunningQuest", {0.f, 0.f}, kBoxSize, nullptr, kBoxColor).gameObject();
    UiFactory::createText(running, "ContentBoxDescription", "", {-170.f, 30.f}, {560.f, 70.f}, 32,
                          engine::TextAnchor::MiddleLeft);
    // Frame, background and fill share kBarAt; the frame is 12 larger both ways, 572 by 52 around
    // 560 by 40, which shows as a border of 6.
    UiFactory::createImage(running, "BarFrame", kBarAt, kBarSize + Vec2{12.f, 12.f}, nullptr, kBarFrameColor);
    UiFactory::createImage(running, "BarBackground", kBarAt, kBarSize, nullptr, kBarBackColor);
    fillBar(running, "ProgressBar", kBarAt, kBarSize);
    UiFactory::createImage(running, "RewardImage", {200.f, 12.f}, {100.f, 100.f}).setPreserveAspect(true);
    // The story box gets no amount text and no tap on its view; story tasks are built with reward
    // kind and amount 0.
    if (!story)
    {
        UiFactory::createText(running, "RewardAmount", "", {200.f, -52.f}, {200.f, 40.f}, 28);
        running.addComponent<engine::Button>(); // a tap on a daily box goes where its task is done
    }
    engine::Button& collect =
        UiFactory::createButton(running, "CompleteButton", "Collect", {365.f, 0.f}, {160.f, 110.f});
    // The arrow is a child of the collect button, so it shows only while that button is active
    // too: both have to be switched on.
    if (story)
        UiFactory::createImage(collect.gameObject(), "TutorialArrow1", {0.f, 90.f}, {60.f, 60.f})
            .gameObject()
            .setActive(false);
    collect.gameObject().setActive(false);
}

void buildBox(engine::GameObject& content, int number)
{
    // The number decides name, place and kind of a box. Number 3, for example, becomes
    // "ContentBox03" at 542 - 2 * 155 = 232 and is a daily box. The fixed "0" in the name suits
    // single digits only.
    const bool story = number == 1;
    engine::RectTransform& rect = UiFactory::createUiObject(content, "ContentBox0" + std::to_string(number));
    UiFactory::place(rect, {0.f, kFirstBoxY - kBoxStep * static_cast<float>(number - 1)}, kBoxSize);
    buildRunningQuest(rect.gameObject(), story);
    engine::Image& finished =
        UiFactory::createImage(rect.gameObject(), "FinishedQuest", {0.f, 0.f}, kBoxSize, nullptr, kFinishedColor);
    UiFactory::createText(finished.gameObject(), "Text", story ? "Story finished" : "Done", {0.f, 0.f}, {900.f, 100.f},
                          44);
    finished.gameObject().setActive(false);
}

/// A track slot's state: "isActive" from the finished days up to the next one, "isCollected" for
/// the finished days.
std::shared_ptr<const engine::AnimatorController> slotAnimator()
{
    // Filled on the first call; all seven slots then share this one controller through a pointer
    // to const. It holds just the two parameters, with no state or clip.
    static const std::shared_ptr<const engine::AnimatorController> shared = []
    {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->addBool("isActive");
        controller->addBool("isCollected");
        return controller;
    }();
    return shared;
}

void buildBottomBar(engine::GameObject& dailyQuests)
{
    engine::RectTransform& rect = UiFactory::createUiObject(dailyQuests, "BottomBar");
    UiFactory::place(rect, {0.f, -690.f}, {960.f, 320.f});
    engine::GameObject& bar = rect.gameObject();
    // The bar's empty part shows the dark back its white figure reads on.
    UiFactory::createImage(bar, "QuestStageProgressBack", {0.f, 120.f}, {900.f, 44.f}, nullptr, kBarBackColor);
    fillBar(bar, "QuestStageProgressBar", {0.f, 120.f}, {900.f, 44.f});
    engine::RectTransform& slots = UiFactory::createUiObject(bar, "RewardsPanel");
    UiFactory::place(slots, {0.f, 0.f}, {940.f, 130.f});
    // The slots' x runs from -390 to -390 + 130 * 6 = 390, so seven slots of 120 lie centred with
    // gaps of 10. Each object's name is its bare slot number, and the last one is the gift.
    for (int slot = 0; slot < 7; ++slot)
    {
        engine::Button& button =
            UiFactory::createButton(slots.gameObject(), std::to_string(slot), slot == 6 ? "Gift" : "Basher",
                                    {-390.f + 130.f * static_cast<float>(slot), 0.f}, {120.f, 120.f});
        if (auto* label = engine::componentAt<engine::Text>(button.gameObject(), "Text"))
            label->setFontSize(30); // "Basher" within its 120-wide slot
        button.gameObject().addComponent<engine::Animator>().setController(slotAnimator());
        button.setInteractable(false);
        // The slot's own colour tells its state, whether it can be tapped or not.
        engine::ColorBlock colors = button.colors();
        colors.disabledColor = engine::Color::white();
        // The colour block is a local copy, so the new disabled colour reaches the button only
        // through this call.
        button.setColors(colors);
    }
    UiFactory::createText(bar, "DailyResetNumberText", "", {-60.f, -110.f}, {780.f, 60.f}, 40);
    UiFactory::createButton(bar, "InfoButton", "i", {420.f, -110.f}, {80.f, 80.f});
    // Centre 260 and half height 100 put the panel's lower edge at 160, the top edge of the
    // 320-high bar. Opened, it covers the last quest box and leaves the track in view.
    engine::Image& info = UiFactory::createImage(bar, "InfoPanel", {0.f, 260.f}, {900.f, 200.f}, nullptr,
                                                 engine::Color{0.12f, 0.12f, 0.12f, 0.9f});
    UiFactory::createText(info.gameObject(), "Text",
                          "Finish all seven quests of a day: each day in a row opens a slot of the track.", {0.f, 0.f},
                          {860.f, 180.f}, 36);
    info.gameObject().setActive(false);
}

void buildBasherCongrats(engine::GameObject& dailyQuests)
{
    engine::Image& panel = UiFactory::createImage(dailyQuests, "BlockadeBasherCongrats", {0.f, 0.f}, {760.f, 560.f},
                                                  nullptr, DialogLayout::kPanelColor);
    UiFactory::createText(panel.gameObject(), "Title", "Blockade bashers", {0.f, 190.f}, {700.f, 100.f}, 56);
    UiFactory::createText(panel.gameObject(), "Amount", "", {0.f, 30.f}, {700.f, 140.f}, 90);
    UiFactory::createButton(panel.gameObject(), "Button", "OK", {0.f, -190.f}, {320.f, 110.f});
    panel.gameObject().setActive(false);
}

// One constant names the template for its registration and for gift.tileTemplate, so the two
// cannot drift apart.
constexpr const char* kGiftTile = "Prefabs/Quests/GiftTile";

void buildGiftTile(engine::GameObject& root)
{
    // The RectTransform has to be added before the tile can be placed. The label's centre at -150
    // puts its top at -105, just under the 200-high tile, whose lower edge is at -100. Image and
    // text start empty.
    UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, 0.f}, {200.f, 200.f});
    root.addComponent<engine::Image>();
    UiFactory::createText(root, RewardTilesPanel::kRewardText, "", {0.f, -150.f}, {220.f, 90.f}, 30);
}

engine::TemplateRegistration g_giftTile(kGiftTile, &buildGiftTile);

std::array<engine::SpriteRef, 4> raritySprites(const std::string& name)
{
    std::array<engine::SpriteRef, 4> list;
    // The rarity is both the list index and the last digit of the path: "Chest" gives
    // "Rewards/GiftChest0" to "Rewards/GiftChest3".
    for (size_t rarity = 0; rarity < list.size(); ++rarity)
        list[rarity] = engine::spriteFromPath("Rewards/Gift" + name + std::to_string(rarity));
    return list;
}

void buildGiftPanel(engine::GameObject& window)
{
    engine::Image& panel = UiFactory::createImage(window, DailyQuestPanelController::kGiftPanelPath, {0.f, 0.f},
                                                  {980.f, 760.f}, nullptr, DialogLayout::kPanelColor);
    engine::GameObject& object = panel.gameObject();
    UiFactory::createText(object, "Title", "Mystery gift", {0.f, 300.f}, {900.f, 100.f}, 56);
    engine::RectTransform& gridRect = UiFactory::createUiObject(object, "Grid");
    UiFactory::place(gridRect, {0.f, 40.f}, {920.f, 340.f});
    auto& grid = gridRect.gameObject().addComponent<engine::GridLayoutGroup>();
    grid.cellSize = {200.f, 200.f};
    // Four cells of 200 and three gaps of 30 take 890 of the grid's 920. The height of 340 also
    // holds the labels, which end 195 below a tile's centre and so 295 below the grid's top.
    grid.spacing = {30.f, 0.f};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    engine::Button& close = UiFactory::createButton(object, "CloseButton", "OK", {0.f, -290.f}, {320.f, 110.f});
    auto& gift = object.addComponent<DailyQuestCongratulationsPanelController>();
    gift.congratulationsPanel = &object;
    gift.congratulationsPanelGrid = &gridRect.gameObject();
    gift.tileTemplate = kGiftTile;
    gift.chestSprites = raritySprites("Chest");
    gift.cardSetSprites = raritySprites("CardSet");
    gift.powerUpSprites = raritySprites("PowerUp");
    gift.instantCashSprite = engine::spriteFromPath("Rewards/GiftInstantCash");
    // The listener keeps an engine::Ref instead of the raw address and asks it at each click, so a
    // click without a live controller does nothing.
    close.onClick.addListener(
        [owner = engine::Ref<DailyQuestCongratulationsPanelController>(&gift)]
        {
            if (DailyQuestCongratulationsPanelController* g = owner.get())
                g->closeCongratulationsPanel();
        });
    object.setActive(false);
}

void buildQuestScene(engine::Scene& scene)
{
    engine::GameObject& window = DialogLayout::panel(scene, "QuestCanvas", "QuestPanel", kWindowSize);
    engine::Image& top = UiFactory::createImage(window, "TopBar", {0.f, 840.f}, {1000.f, 140.f});
    UiFactory::createText(top.gameObject(), "Title", "Quests", {0.f, 0.f}, {700.f, 120.f}, 64);
    UiFactory::createButton(top.gameObject(), "ExitButton", "X", {430.f, 0.f}, {120.f, 120.f});

    engine::GameObject& dailyQuests = UiFactory::createStretched(window, "DailyQuests").gameObject();
    engine::RectTransform& view = UiFactory::createUiObject(dailyQuests, "Scroll View");
    // The view spans 130 + 620 = 750 down to 130 - 620 = -490. That leaves 20 to the top bar,
    // which ends at 770, and 40 to the bottom bar, which begins at -530.
    UiFactory::place(view, {0.f, 130.f}, {960.f, 1240.f});
    engine::GameObject& viewport = UiFactory::createStretched(view.gameObject(), "Viewport").gameObject();
    engine::GameObject& content = UiFactory::createStretched(viewport, "Content").gameObject();
    for (int number = 1; number <= 8; ++number)
        buildBox(content, number);
    buildBottomBar(dailyQuests);
    buildBasherCongrats(dailyQuests);
    buildGiftPanel(window);

    // The components come after the children because they depend on them: QuestPanelController
    // looks up "TopBar/ExitButton" relative to this window, and the info panel's wiring below
    // follows paths into the finished "BottomBar".
    QuestTaskManager& tasks = window.addComponent<QuestTaskManager>();
    // The push order is the index order that cardSetSprites promises in its header: card sets by
    // rising rarity at 0 to 3, cash at 4.
    for (const char* icon : {"Rewards/CardSetCommon", "Rewards/CardSetRare", "Rewards/CardSetEpic",
                             "Rewards/CardSetLegendary", "Rewards/CashReward"})
        tasks.cardSetSprites.push_back(engine::spriteFromPath(icon));
    DailyQuestTaskManager& daily = window.addComponent<DailyQuestTaskManager>();
    for (const char* icon :
         {"Rewards/NoReward", "Rewards/CashReward", "Rewards/BossMoneyReward", "Rewards/BoostReward"})
        daily.rewardIcons.push_back(engine::spriteFromPath(icon));
    // The lookups from here on are used without a null check because buildBottomBar has just made
    // "BottomBar", "InfoPanel" and "InfoButton". Renaming one there means renaming it here.
    engine::GameObject& bottom = *dailyQuests.findChild("BottomBar");
    daily.infoPanel = bottom.findChild("InfoPanel");
    bottom.findChild("InfoButton")
        ->getComponent<engine::Button>()
        ->onClick.addListener(
            [owner = engine::Ref<DailyQuestTaskManager>(&daily)]
            {
                if (DailyQuestTaskManager* panel = owner.get())
                    panel->openInfoPanel();
            });
    window.addComponent<QuestPanelController>();
    window.addComponent<DailyQuestPanelController>();
    window.addComponent<StoryQuestPanelController>();
}

// Defining this object ties the scene name to its builder. Everything in this file has internal
// linkage, so the code is reached through this registration and the gift tile's.
engine::SceneRegistration g_scene(QuestPanelController::kSceneName, &buildQuestScene);
} // namespace
