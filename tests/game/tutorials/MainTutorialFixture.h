#pragma once
// The first business with its main tutorial, as a new player meets it: the real "Scene_A1" on a
// fresh data folder. Tutorial records are recorded by a stand-in sender (the walk against a
// loopback gateway has a test of its own). restartAt quits with a crafted step (and what else a
// case sets up in the running game) and opens the business again, as the app started anew.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/simulation/BusinessSceneFixture.h"
#include "game/tutorials/Tutorial.h"

#include <functional>
#include <string>
#include <vector>

/// The paths of the building's parts, from the root canvas.
inline const std::string kGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid/";
inline const std::string kSky = "Canvas/ScrollView/ScrollContents/House/Sky/";
inline const std::string kLift = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/Elevator/Lift";

class RecordingTutorialTracking : public IEventTrackingBase
{
public:
    void startTutorialEventRequest(TutorialStep step, const std::string& sceneId) override
    {
        steps.push_back(step);
        scenes.push_back(sceneId);
    }
    std::vector<TutorialStep> steps;
    std::vector<std::string> scenes;
};

class MainTutorialFixture : public BusinessSceneFixture
{
protected:
    static constexpr const char* kPanel = "TutorialCanvas/TutorialPanel";

    MainTutorialFixture() : BusinessSceneFixture(true) { Service<IEventTrackingBase>::install(tracking); }
    ~MainTutorialFixture() override { Service<IEventTrackingBase>::uninstall(tracking); }

    static int step() { return TutorialSettings::getInstance().GetInt("A1"); }
    static bool shown(const std::string& path) { return engine::GameObject::find(path) != nullptr; }
    Tutorial& tutorial() { return *engine::GameObject::find("Scripts")->getComponent<Tutorial>(); }
    /// Runs game time up to `seconds` since the engine started.
    void until(double seconds) { gameSeconds(seconds - engine::Time::time()); }

    /// Stores `stored` (after `setUp` changed the running game), quits, starts again and opens the
    /// business; the records of the first run are forgotten.
    void restartAt(int stored, const std::function<void()>& setUp = {})
    {
        if (setUp)
            setUp();
        TutorialSettings::getInstance().SetInt("A1", stored);
        engine->quit();
        clock->advance(1.0);
        restartEngine(false);
        prepareEngine();
        tracking.steps.clear();
        tracking.scenes.clear();
        Service<IEventTrackingBase>::install(tracking);
        openBusiness();
    }

    RecordingTutorialTracking tracking;
};
