// The HUD buttons of the business scenes as the player taps them: the screens they open (stood in
// for), the gates of the quest screen, the revolver and the card crafting with their hints, the
// city packs, and the lock of every HUD button while a floor unlock plays.
#include "game/foundation/GameManager.h"
#include "game/interface/ExternGUIButtonController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/simulation/IExternGUIButtonController.h"
#include "platform/json/JsonRecord.h"
#include "tests/game/interface/HudFixture.h"

#include <set>

namespace
{
using interfacetest::HudFixture;
using Step = IQuestManager::StoryQuestStep;

constexpr const char* kReachFloor = "Unlock seven floors of your first business to reach the quests!";
constexpr const char* kFinishFirstQuest = "Finish your first quest to open this!";

// A screen counts as opened when `built`, which counts the scenes built under each name, goes up.
// The counts keep growing within a test, so tests that open a screen repeatedly compare them with
// a running total.
class HudButtonsTest : public HudFixture
{
protected:
    void openScreen() { frames(engine::SceneManager::kPrepareFrames + 3); }
    /// Taps and lets the screen load; then waits out the hint's life and the click debounce.
    void tapAndSettle(const std::string& path)
    {
        // The tap itself must succeed even where a gate keeps the screen shut: a gated button
        // takes the tap and answers with a hint.
        ASSERT_TRUE(tap(path).clicked()) << path;
        openScreen();
    }
    // Just past the hint's 3 s, so the hint of one case is gone before the next case looks for its
    // own.
    void settle() { gameSeconds(3.1); }
    /// The buttons under "Game_UI" that show and take a tap, by their path below it.
    std::set<std::string> tappableHudButtons() const { return shownHudButtons(true); }
    /// The buttons under "Game_UI" that show (only those that take a tap), by their path below it.
    std::set<std::string> shownHudButtons(bool tappableOnly = false) const
    {
        std::set<std::string> found;
        // Walks the tree with its own stack, starting from the HUD's root, which is not listed
        // itself.
        std::vector<std::pair<engine::GameObject*, std::string>> open{{engine::GameObject::find("Game_UI"), ""}};
        while (!open.empty())
        {
            // The entry is copied out before it is popped. A reference into the vector would
            // dangle after pop_back, and again when emplace_back below reallocates.
            auto [object, path] = open.back();
            open.pop_back();
            for (size_t i = 0; i < object->childCount(); ++i)
            {
                engine::GameObject* child = object->child(i);
                // Skipping a hidden object skips everything below it too, since nothing under it
                // can show.
                if (!child->activeInHierarchy())
                    continue;
                // Objects directly under the HUD get no leading slash: "QuestButton", but
                // "Bottom/MapSymbol" one level deeper.
                const std::string childPath = path.empty() ? child->name() : path + "/" + child->name();
                if (auto* b = child->getComponent<engine::Button>(); b && (b->interactable() || !tappableOnly))
                    found.insert(childPath);
                // The children of a button are searched as well, so a button nested in another one
                // is found.
                open.emplace_back(child, childPath);
            }
        }
        return found;
    }
};

TEST_F(HudButtonsTest, TheQuestButtonOpensTheQuestsPastSixFloorsOrWithAPrestigeElseShowsTheFloorHintForThreeSeconds)
{
    openBusiness();
    struct Case
    {
        int floors, prestige;
        bool opens;
    };
    // Six floors without a prestige is the last state that stays shut. The seventh floor opens the
    // quests, and so does a single prestige at six floors, so either condition is enough.
    const Case cases[] = {{6, 0, false}, {7, 0, true}, {6, 1, true}};
    int opened = 0;
    for (const Case& c : cases)
    {
        SceneInfo& a1 = *game().getSceneInfo("A1", true);
        a1.NumUnlockedFloors = c.floors;
        a1.PrestigeCounter = c.prestige;
        tapAndSettle("Game_UI/QuestButton");
        // The expected count rises only in the cases that open, which also catches a screen built
        // by a case that should show the hint.
        opened += c.opens ? 1 : 0;
        EXPECT_EQ(built["QuestScene"], opened) << c.floors << " floors, prestige " << c.prestige;
        if (c.opens)
            closeScreen();
        // The hint is an object created by the tap, hence "(Clone)". Where the screen opens there
        // must be no such object, and the text helper then returns its "no text" marker.
        EXPECT_EQ(text("Game_UI/ReachFloor(Clone)/Text"),
                  c.opens ? "<no text at Game_UI/ReachFloor(Clone)/Text>" : kReachFloor);
        // The two waits bracket the hint's life: it must still show after 2.8 s and be gone at 2.8
        // + 0.3 = 3.1 s.
        gameSeconds(2.8);
        EXPECT_TRUE(c.opens || shown("Game_UI/ReachFloor(Clone)")) << "the hint stays its 3 s";
        gameSeconds(0.3);
        EXPECT_FALSE(shown("Game_UI/ReachFloor(Clone)"));
    }
}

TEST_F(HudButtonsTest, TheRevolverAndTheCardCraftingWaitForTheFirstNewYorkStoryQuest)
{
    openBusiness();
    struct Case
    {
        std::optional<Step> quest;
        bool opens;
    };
    // No step at all keeps both screens shut. With 0 as the first number, the tasks EARN_CASH and
    // UNLOCK_FLOOR keep them shut and task 5 opens them. With 1, EARN_CASH opens them too, so the
    // task matters only while the first number is 0.
    const Case cases[] = {{std::nullopt, false},
                          {Step{0, IQuestManager::EARN_CASH}, false},
                          {Step{0, IQuestManager::UNLOCK_FLOOR}, false},
                          {Step{0, 5}, true},
                          {Step{1, IQuestManager::EARN_CASH}, true}};
    for (const auto& [button, scene] : {std::pair{"Roulette", "RevolverScene"}, {"CardCraftButton", "CardCraftScene"}})
    {
        // Starts again for each button, because `built` counts each scene separately.
        int opened = 0;
        for (const Case& c : cases)
        {
            quest.step = c.quest;
            tapAndSettle(std::string("Game_UI/") + button);
            opened += c.opens ? 1 : 0;
            EXPECT_EQ(built[scene], opened) << button << " task " << (c.quest ? c.quest->taskType : -1);
            if (c.opens)
                closeScreen();
            EXPECT_EQ(shown("Game_UI/ReachQuest(Clone)"), !c.opens);
            if (!c.opens)
            {
                EXPECT_EQ(text("Game_UI/ReachQuest(Clone)/Text"), kFinishFirstQuest);
            }
            settle();
        }
    }
}

TEST_F(HudButtonsTest, EveryOtherButtonOpensItsScreenOncePerDebounce)
{
    openBusiness();
    const std::pair<const char*, const char*> buttons[] = {
        {"ChestInventory", "ChestInventory"}, {"DailyRewardButton", "DailyRewards"},
        {"Settings Button", "SettingsScene"}, {"CardSceneButton", "ChestScene"},
        {"SocialButton", "PlayerProfile"},    {"TutorialExplanation", "TutorialExplanation"}};
    for (const auto& [name, scene] : buttons)
    {
        const std::string path = std::string("Game_UI/") + name;
        ASSERT_TRUE(tap(path).clicked()) << path;
        // Both taps reach the button and report a click; the debounce acts behind it, so the proof
        // is the single scene built.
        ASSERT_TRUE(tap(path).clicked()) << "a second tap within the debounce";
        openScreen();
        EXPECT_EQ(built[scene], 1) << name;
        // Lets the debounce run out, so that the next button's first tap is not swallowed.
        gameSeconds(0.6);
    }
    EXPECT_EQ(startedWith, IdleBaseTypes::IdleType::Floor) << "the worker-card panel starts on the floors";
}

TEST_F(HudButtonsTest, TheSocialButtonTakesTheInviteHintAwayAndTheTutorialButtonServesOnlyTheFirstBusiness)
{
    openScene("A2");
    // The button shows and takes the tap in this scene as well, so only the missing screen tells
    // that nothing is bound to it.
    tapAndSettle("Game_UI/TutorialExplanation");
    EXPECT_EQ(built["TutorialExplanation"], 0) << "not bound outside Scene_A1";

    openBusiness();
    engine::GameObject* arrow = engine::GameObject::find("Game_UI/SocialButton")->findChild("TutorialArrow");
    // The arrow is switched on by hand to test its removal alone; the purchase that normally shows
    // it has its own test below.
    arrow->setActive(true);
    tapAndSettle("Game_UI/SocialButton");
    EXPECT_EQ(built["PlayerProfile"], 1);
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(HudButtonsTest, BuyingTheSixthFloorOfTheFirstBusinessShowsTheInviteHint)
{
    openBusiness();
    ShopItemsManager::state().blockadeRemover = true; // floor 6 without its blockade
    engine::GameObject* arrow = engine::GameObject::find("Game_UI/SocialButton")->findChild("TutorialArrow");
    // Floor 1 is open from the start. The arrow is checked before every purchase, so one that
    // appears after the fifth floor or earlier fails with the floor's number.
    for (int floor = 2; floor <= 6; ++floor)
    {
        EXPECT_FALSE(arrow->activeSelf()) << "before floor " << floor;
        buyFloor(floor);
        // Waits out the unlock animation, during which the buttons are locked, before the next
        // floor is bought.
        gameSeconds(2.0);
    }
    EXPECT_TRUE(arrow->activeSelf());
}

TEST_F(HudButtonsTest, AChicagoBusinessShowsItsPackUntilBoughtAndATapHidesItAndOpensTheShopOnThePack)
{
    openScene("A2");
    ASSERT_EQ(TutorialSettings::getInstance().GetInt("ChicagoBought"), 0) << "a new game has not bought it";
    EXPECT_FALSE(shown("Game_UI/Hollywood Pack"));
    ASSERT_TRUE(shown("Game_UI/ChicagoPack"));
    ASSERT_TRUE(tap("Game_UI/ChicagoPack").clicked());
    openScreen();
    EXPECT_FALSE(shown("Game_UI/ChicagoPack"));
    // The tap passes the panel to the shop through PlayerPrefs, so the name must match what is
    // expected here letter for letter.
    EXPECT_EQ(engine::PlayerPrefs::GetString("PanelToOpen"), "chicagopack");
    EXPECT_EQ(built["ShopScene"], 1);

    // The scene is opened anew after the flag is set, so the check covers how the pack starts out
    // for a player who has bought it.
    TutorialSettings::getInstance().SetInt("ChicagoBought", 1);
    openScene("A2");
    EXPECT_FALSE(shown("Game_UI/ChicagoPack")) << "bought: the pack keeps the scene's hidden state";
}

TEST_F(HudButtonsTest, ANewYorkBusinessLooksUpNoPack)
{
    openBusiness();
    ASSERT_EQ(TutorialSettings::getInstance().GetInt("ChicagoBought"), 0) << "a new game has not bought it";
    EXPECT_FALSE(shown("Game_UI/ChicagoPack"));
    EXPECT_FALSE(shown("Game_UI/Hollywood Pack"));
    auto& hud = *engine::GameObject::find("Game_UI")->getComponent<ExternGUIButtonController>();
    // The pack buttons exist in the scene but must not be in the list that handleButtons works on.
    // That is why the lock below passes them by and they stay interactable although they are
    // hidden.
    for (const engine::Ref<engine::Button>& listed : hud.buttonList)
        EXPECT_EQ(listed->gameObject().name().find("Pack"), std::string::npos) << listed->gameObject().path();
    hud.handleButtons(false);
    for (const char* pack : {"ChicagoPack", "Hollywood Pack"})
        EXPECT_TRUE(
            engine::GameObject::find("Game_UI")->findChild(pack)->getComponent<engine::Button>()->interactable())
            << pack << " is not locked either";
}

TEST_F(HudButtonsTest, DuringAFloorUnlockEveryHudButtonRestsAndTheBoostButtonsTurnTransparentRed)
{
    openBusiness();
    // Written out: every button the HUD of the first business shows (a new game, no club
    // membership): those that rest while a floor unlock plays (all of them, the tutorial's
    // explanation too), and the cash figure, a button that never takes a tap.
    const std::set<std::string> resting{"Bottom/BaseBoostSymbol",
                                        "Bottom/BoostButton/Button",
                                        "Bottom/FastForwardBoostButton/Button",
                                        "Bottom/IdleOverviewButton",
                                        "Bottom/MapSymbol",
                                        "Bottom/ShopSymbol",
                                        "CardCraftButton",
                                        "CardSceneButton",
                                        "ChestInventory",
                                        "DailyRewardButton",
                                        "QuestButton",
                                        "Roulette",
                                        "Settings Button",
                                        "SocialButton",
                                        "Top/SUPERCASH BACKGROUND",
                                        "TutorialExplanation"};
    // Empty, because no button of this HUD stays live during an unlock. A path added here would be
    // expected to take taps during the unlock and also after it, through `all`.
    const std::set<std::string> working;
    const std::string cashFigure = "Top/CASH";
    std::set<std::string> all = resting;
    all.insert(working.begin(), working.end());

    // The checks down to the refused tap run while this purchase's animation is still playing, so
    // no game time may be added between them.
    buyFloor(2);
    // Taking the tappable buttons away from the shown ones leaves those that rest, plus the cash
    // figure.
    std::set<std::string> restingNow = shownHudButtons();
    for (const std::string& path : tappableHudButtons())
        restingNow.erase(path);
    EXPECT_EQ(tappableHudButtons(), working);
    // Erasing returns 1 only if the figure was in the set, which proves that it shows and takes no
    // tap. What remains must match the written list exactly, so a button added to the HUD fails
    // here until it is listed.
    EXPECT_EQ(restingNow.erase(cashFigure), 1u);
    EXPECT_EQ(restingNow, resting);
    for (const std::string& path : resting)
    {
        const engine::Color disabled = button("Game_UI/" + path).colors().disabledColor;
        // The boost buttons: (173, 53, 38) / 255 at alpha 0; the others opaque white.
        const engine::Color expected = path.ends_with("/Button")
                                           ? engine::Color{0.6784314f, 0.2078432f, 0.1490196f, 0.f}
                                           : engine::Color{1.f, 1.f, 1.f, 1.f};
        EXPECT_EQ(disabled, expected) << path;
    }
    EXPECT_FALSE(tap("Game_UI/DailyRewardButton").clicked());

    gameSeconds(2.0); // the unlock animation has ended
    // The cash figure is not in `all`, so this also shows that the end of the lock does not make
    // it tappable.
    EXPECT_EQ(tappableHudButtons(), all);
    tapAndSettle("Game_UI/DailyRewardButton");
    EXPECT_EQ(built["DailyRewards"], 1);
}

TEST_F(HudButtonsTest, DuringAFloorUnlockEveryButtonAnySubsystemPutOnTheHudRests)
{
    ShopItemsData member; // a club member: the club's button shows
    member.corvasoClubActive = true;
    // The shop data must be on disk before the business opens, so that the HUD is built for a club
    // member.
    dataDir.write("ShopItems.json", platform::JsonRecord::write(member));
    openBusiness();
    engine::GameObject& hud = *engine::GameObject::find("Game_UI");
    ASSERT_TRUE(shown("Game_UI/ClubButton")) << "the club's button is built onto the HUD by its own part";
    buyFloor(2);
    EXPECT_EQ(tap("Game_UI/ClubButton").status, engine::TapStatus::Refused);
    // The search takes in hidden buttons too, unlike shownHudButtons. That is why the two packs
    // are excepted by name: hidden in this business, they are left out of the lock and stay
    // interactable.
    for (engine::Button* b : hud.getComponentsInChildren<engine::Button>(true))
    {
        const std::string& name = b->gameObject().name();
        if (name != "ChicagoPack" && name != "Hollywood Pack") // the packs of other cities
        {
            EXPECT_FALSE(b->interactable()) << b->gameObject().path();
        }
    }
    gameSeconds(2.0);
    // The lock has to be lifted from this button as well, not only from those the HUD lists
    // itself.
    EXPECT_TRUE(tap("Game_UI/ClubButton").clicked());
}

TEST_F(HudButtonsTest, TheBlockadeAndTheQuestScreenShowTheirNoticesOnTheHud)
{
    openBusiness();
    // Called through the service, as code outside the HUD reaches it. The text passed in must
    // appear unchanged, and the notice goes away by itself after its 3 s.
    Service<IExternGUIButtonController>::get().activateBlockadeBasherInformationPanel("No bashers left");
    frames(1);
    EXPECT_EQ(text("Game_UI/CompleteDailyQuests(Clone)/Text"), "No bashers left");
    gameSeconds(3.1);
    EXPECT_FALSE(shown("Game_UI/CompleteDailyQuests(Clone)"));

    // The flag set to 1 is back at 0 once the panel has been shown, so one finished quest is
    // announced once.
    engine::PlayerPrefs::SetInt("FirstQuestFinished", 1);
    Service<IExternGUIButtonController>::get().activateQuestFinishedInfoPanel();
    frames(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstQuestFinished"), 0);
    ASSERT_TRUE(shown("Game_UI/UnlockInformation(Clone)"));
    // This panel is closed by its own button, and the frames run after the tap give it time to go.
    tapAndSettle("Game_UI/UnlockInformation(Clone)/OkButton");
    EXPECT_FALSE(shown("Game_UI/UnlockInformation(Clone)"));
}
} // namespace
