#pragma once
// A business other than the first with its tutorial, as the player meets it: the real "Scene_" +
// id on a fresh data folder, Tutorial records taken by a stand-in sender. reloadAt stores a step
// (after the case changed the running game) and loads the business again through the scene
// navigation, which saves it first, as a return to the business does.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/TutorialSettings.h"
#include "tests/game/tutorials/ControlPaths.h"
#include "tests/game/tutorials/MainTutorialFixture.h"

#include <initializer_list>
#include <string>

class BusinessTutorialFixture : public BusinessSceneFixture
{
protected:
    BusinessTutorialFixture() : BusinessSceneFixture(true) { Service<IEventTrackingBase>::install(tracking); }
    ~BusinessTutorialFixture() override { Service<IEventTrackingBase>::uninstall(tracking); }

    static int stored(const std::string& key) { return TutorialSettings::getInstance().GetInt(key); }
    static void store(const std::string& key, int value) { TutorialSettings::getInstance().SetInt(key, value); }
    bool shown(const std::string& path) const { return tutorialtest::shown(*engine, path); }
    engine::TapResult tap(const std::string& path)
    {
        return BusinessSceneFixture::tap(tutorialtest::tapPath(*engine, path));
    }
    /// The hint canvas's object (its panel, a page, a Don), shown or not.
    bool hint(const std::string& name) const { return shown(std::string("TutorialCanvas/") + name); }
    void until(double seconds) { gameSeconds(seconds - engine::Time::time()); }

    void open(const std::string& sceneId)
    {
        id = sceneId;
        businessScene = "Scene_" + sceneId;
        openBusiness();
    }
    void reloadAt(int step)
    {
        store(id, step);
        const engine::GameObject* before = engine::GameObject::find("Scripts");
        SceneChangeManager::find()->LoadScene(businessScene);
        for (int i = 0; i < 200 && engine::GameObject::find("Scripts") == before; ++i)
            frames(1);
        ASSERT_NE(engine::GameObject::find("Scripts"), before) << "the business loads anew";
    }
    /// The names of the listed objects that are shown, joined by blanks.
    std::string shownOf(std::initializer_list<const char*> paths) const
    {
        std::string joined;
        for (const char* path : paths)
            if (shown(path))
                joined += (joined.empty() ? "" : " ") + std::string(path);
        return joined;
    }

    std::string id;
    RecordingTutorialTracking tracking;
};
