/*
 * Checks that the start-up scene makes and installs the event holder without reading the event
 * file, and that the holder sits in the scene kept across loads. The file is written before the
 * scene loads and enables W1, so an empty holder proves that it was left unread, not that it was
 * absent.
 */
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IEventInfos.h"
#include "game/foundation/Service.h"
#include "game/foundation/StartScene.h"
#include "game/interface/EventInfoContainer.h"
#include "game/simulation/ScopedTutorialsOff.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
// Registered during static initialisation, so the name is known before a test loads it.
engine::SceneRegistration regStart("Test_EventStartUp", &StartScene::buildPresentation);

class EventStartUpTest : public testsupport::EngineFixture
{
protected:
    /// The business scenes are played as a player whose tutorial is over finds them.
    ScopedTutorialsOff tutorialsOff;
};

TEST_F(EventStartUpTest, TheStartUpMakesTheHolderWithoutReadingTheFile)
{
    engine::AudioModule::installSilent(*engine);
    GameManager::statics().activeSceneId.clear();
    std::ofstream(dataDir.path() / EventInfos::kFileName)
        << R"({"_enabledEventNames": ["W1"], "eventInfos4SceneKeys": ["W1"], "eventInfos4SceneVals": [{"enabled": true}]})";
    EXPECT_FALSE(Service<IEventInfos>::isInstalled());
    engine->scenes().loadScene("Test_EventStartUp");
    frames(2);
    engine::GameObject* kept = engine::GameObject::find(EventInfoContainer::kObjectName);
    ASSERT_NE(kept, nullptr) << "made by the start-up";
    EXPECT_TRUE(Service<IEventInfos>::isInstalled());
    EXPECT_FALSE(Service<IEventInfos>::get().isEventScene("W1")) << "a normal start keeps the holder empty";
    // Asking for a reading holder does not fill one that already exists.
    EXPECT_FALSE(EventInfos::getInstance(true).isEventScene("W1")) << "later reading calls find it made";
    EXPECT_EQ(kept->scene(), &engine->scenes().keptScene()) << "kept across scene loads";
}

} // namespace
