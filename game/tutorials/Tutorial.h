#pragma once
// The main tutorial of the first business, on "Scripts" of "Scene_A1". Its whole progress is the
// tutorial-store entry under ActiveScene ("A1"): 0 not started, 1-40 the step (for a step that
// moves on when shown, the next one to show), 41 finished. Each step hides every hint object and
// managed control, then shows its own (TutorialStepTable); taps on the control a step points at
// move it on only while that step shows. Steps 15, 18, 22 and 35 wait for the simulation (polled
// every 0.3 s, and "NFUL"); sixteen steps send a tutorial record; step 25 gives the free boost.
//
// Lifecycle: awake makes the tick timer, subscribes to "NFUL" and installs Service<ITutorial>;
// start binds the fields and the tap listeners; the first update once the scene's saves are loaded
// resumes at the stored step, and every update then polls;
// onDestroy removes the listeners, the subscription and the service. Delayed messages are routines
// of this component: they act when their wait ends, whatever the step is by then.
#include "engine/core/Bus.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/TickTimer.h"
#include "game/foundation/TutorialStep.h"
#include "game/simulation/ITutorial.h"
#include "game/tutorials/TutorialObjects.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class Button;
}

class FloorController;
class IdleManager;
struct TutorialDelay;

class Tutorial : public engine::Component, public ITutorial
{
public:
    enum class TutorialState
    {
        TutorialStart = 1,
        TutorialIntro2 = 2,
        TutorialBoost = 20,
        TutorialShop = 23,
        TutorialFinished = 41
    };
    static constexpr const char* kCashEarnedPref = "CashEarned";
    static constexpr const char* kActiveTutorialKey = "ActiveTutorial";
    static constexpr const char* kFreeBoostName = "1h2x";
    static constexpr int kFreeBoostStep = 25;
    static constexpr int kFreeBoostSeconds = 3600;
    static constexpr float kExplainArrowSeconds = 20.f;

    std::string ActiveScene = "A1";
    int isIntroActive = 1;
    std::array<int, 11> animationTime{2, 6, 7, 5, 1, 5, 1, 10, 2, 10, 2};

    void progressTutorial() override { progressTutorialMain(true); }
    void progressTutorialMain(bool withUpdate);
    int currentTutorialLevel() const;
    /// The step on screen: what the last progressTutorialMain showed (the stored step at a wait).
    int shownStep() const { return _shownStep; }
    void OnNewFloorUnlocked(int thisIdle);
    void setCashEarned();
    void sendTutorialStepFinishedEvent(TutorialStep tutorialStep);

    const TutorialObjects& objects() const { return _objects; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void resume();
    void UpdateTutorialStatus();
    void hideAllTutorials();
    void hideAllObjects();
    bool isSecondFloorUnlocked() const;
    void initializeNewFloors();
    void handleUpgradeFirstFloorTutorialArrow();
    bool hasEnoughMoneyToUpgradeFloor() const;
    void handleHireManagerTutorialArrows();
    bool hasEnoughMoneyToHireManager() const;
    void handleUnlock2ndFloorTutorialObjects();
    void giveFreeBoost();
    void bindTaps();
    void onControlTapped(const char* field);
    void pollEveryFrame();
    void pollOnTick(int step);
    void pollManagers();
    void showQuestArrow();
    void startDelay(const TutorialDelay& delay);
    engine::Routine delayed(double wait, bool advances, std::vector<const char*> shows);
    int firstFloorLevel() const;

    TickTimer tickTimer{0.3f};
    float timer = 0.f;
    int _shownStep = 0;
    bool _resumed = false;
    TutorialObjects _objects;
    engine::Ref<IdleManager> ThisIdleManager;
    engine::Ref<FloorController> _floorGrid;
    engine::Bus::SubscriptionId _floorSubscription = 0;
    std::vector<std::pair<engine::Ref<engine::Button>, int>> _tapListeners;
};
