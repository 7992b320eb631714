#pragma once
// The revolver over the real business scene "Scene_A1" (RewardsFixture): the first New York story quest is done (so
// the HUD's "Roulette" opens "RevolverScene"), spin records are recorded, and the draws of the shots
// come from the test. openRevolver taps the HUD button and runs past the screen's start and the
// click debounce (the first visit's intro is marked as seen); the shot and reload helpers wait the game seconds of the
// screen's animations.
#include "game/rewards/RewardsFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/ISavedStatics.h"
#include "game/rewards/RevolverGUIController.h"
#include "game/rewards/SpinController.h"

#include <deque>
#include <string>
#include <vector>

class FirstQuestDone : public IQuestManager
{
public:
    std::optional<StoryQuestStep> activeStoryQuestNewYork() const override { return StoryQuestStep{1, EARN_CASH}; }
};

class RecordingSpins : public IEventTrackingBase
{
public:
    void startRevolverSpinEventRequest(const RouletteDataForm& record) override { records.push_back(record); }
    std::vector<RouletteDataForm> records;
};

class RevolverFixture : public RewardsFixture
{
protected:
    static constexpr const char* kWindow = "RevolverCanvas/SafeAreaPanel/RevolverPanel";
    /// After a tap on "ShootButton": closing the cylinder (0.3 s), the firing (0.8 s) and the
    /// target's hit (0.5 s).
    static constexpr double kShotSeconds = 1.8;
    /// After "NextButton": opening (0.3 s), shell (0.4 s), death bullet (0.4 s) and the upgrade (0.5 s).
    static constexpr double kReloadSeconds = 1.8;

    RevolverFixture() { startBusiness(); }
    ~RevolverFixture() override { uninstall(); }

    void startBusiness()
    {
        openBusiness();
        Service<IQuestManager>::install(quest);
        Service<IEventTrackingBase>::install(tracking);
        // Past the first visit's intro, unless a test removes the mark.
        engine::PlayerPrefs::SetString(RevolverGUIController::kFirstVisitKey, "true");
    }
    void uninstall()
    {
        Service<IQuestManager>::uninstall(quest);
        Service<IEventTrackingBase>::uninstall(tracking);
    }
    /// Kills the app (no quit, no save on the way out) and opens the business again.
    void killAndRestart()
    {
        uninstall();
        restartEngine(false);
        prepareEngine();
        startBusiness();
    }

    static std::string at(const std::string& path) { return std::string(kWindow) + "/" + path; }
    bool shown(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(at(path));
        return object && object->activeInHierarchy();
    }
    std::string screenText(const std::string& path) const { return text(at(path)); }
    bool revolverOpen() const { return sceneLoaded(RevolverGUIController::kSceneName); }

    void openRevolver()
    {
        ASSERT_TRUE(tap("Game_UI/Roulette").clicked());
        for (int i = 0; i < 100 && !revolverOpen(); ++i)
            frames(1);
        ASSERT_TRUE(revolverOpen());
        frames(2);
        gameSeconds(0.6); // past the click debounce
        spins().setDrawSource(
            [this]
            {
                if (draws.empty())
                {
                    ADD_FAILURE() << "a shot without a scripted draw";
                    return 0;
                }
                const int next = draws.front();
                draws.pop_front();
                return next;
            });
    }
    /// Waits, frame by frame, until the screen's scene is gone.
    void waitUntilClosed()
    {
        for (int i = 0; i < 200 && revolverOpen(); ++i)
            frames(1);
    }
    /// Taps a debounced button of the screen, then waits past the debounce.
    void tapScreen(const std::string& path)
    {
        EXPECT_TRUE(tap(at(path)).clicked()) << path;
        gameSeconds(0.6);
    }
    /// Buys a spin at the price's button and its confirm.
    void buy(const char* button = "BuyButton1x", const char* panel = "ConfirmPanel")
    {
        tapScreen(button);
        tapScreen(std::string(panel) + "/ConfirmButton");
    }
    /// Shoots with the draw and waits until the reward panel shows.
    void shoot(int draw)
    {
        draws.push_back(draw);
        EXPECT_TRUE(tap(at("ShootButton")).clicked());
        gameSeconds(kShotSeconds);
    }
    void next()
    {
        EXPECT_TRUE(tap(at("RewardPanel/NextButtonTransform/NextButton")).clicked());
        gameSeconds(kReloadSeconds);
    }
    /// Shoots the draw, takes the reward and reloads, ready for the next round.
    void playRound(int draw)
    {
        shoot(draw);
        next();
        EXPECT_TRUE(tap(at("SpinAgainButton")).clicked());
        frames(2);
    }

    SpinController& spins() { return *SpinController::find(); }
    static int spinsAvailable() { return Service<ISavedStatics>::get().availableSpins(); }
    static void setBossMoney(int amount) { GameManager::statics().newBossMoney = amount; }

    FirstQuestDone quest;
    RecordingSpins tracking;
    std::deque<int> draws;
};
