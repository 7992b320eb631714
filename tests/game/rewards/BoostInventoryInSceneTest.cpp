// The boost inventory as the player reaches it in "Scene_A1": the power-up symbol opens it, a "Use"
// button starts a boost, the overlay above the entrance shows it, the game save keeps both lists.
#include "game/simulation/BusinessSceneFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/TutorialSettings.h"
#include "game/rewards/BoostInventoryPanelController.h"
#include "game/rewards/BoostInventoryScene.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/BouncingArrow4Boost.h"
#include "support/ui/UiTestBed.h"

#include <nlohmann/json.hpp>

namespace
{
const std::string kPage = std::string(BoostInventoryScene::kWindowPath) + "/" + BoostInventoryScene::kBoostsPagePath;
const std::string kStack1 = kPage + "/AvailableBoostsGrid/Row1";
const std::string kRunning1 = kPage + "/ActiveBoostsGrid/Row0";

class RecordingTracking : public IEventTrackingBase
{
public:
    void startTutorialEventRequest(TutorialStep step, const std::string& sceneId) override
    {
        steps.emplace_back(static_cast<int>(step), sceneId);
    }
    std::vector<std::pair<int, std::string>> steps;
};

class BoostInventoryInSceneTest : public BusinessSceneFixture
{
protected:
    BoostInventoryInSceneTest()
    {
        Service<IEventTrackingBase>::install(tracking);
        openBusiness();
    }
    ~BoostInventoryInSceneTest() override { Service<IEventTrackingBase>::uninstall(tracking); }

    RecordingTracking tracking;

    void openInventory()
    {
        ASSERT_TRUE(tap("Game_UI/Bottom/BaseBoostSymbol").clicked());
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(BoostInventoryPanelController::kSceneName));
        gameSeconds(0.6); // past the click debounce
    }
    void use(const std::string& row)
    {
        ASSERT_TRUE(tap(row + "/Button").clicked());
        gameSeconds(0.6);
    }
    bool shown(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    int overlayIcons() const
    {
        engine::GameObject* overlay = engine::GameObject::find("BoostsInfoPanel");
        engine::GameObject* icons = overlay ? overlay->findChild("Boosts") : nullptr;
        int shownIcons = 0;
        for (size_t i = 0; icons && i < icons->childCount(); ++i)
            shownIcons += icons->child(i)->activeSelf() ? 1 : 0;
        return shownIcons;
    }
    /// The share of the upper part of the object's rectangle (clear of its label) that shows the sprite.
    double pictureShare(const std::string& path, const std::string& sprite)
    {
        std::unique_ptr<engine::test::PngPixels> shot = screenPixels();
        if (!shot)
            return 0.0;
        const engine::Rect area = screenBounds(path);
        const engine::Rect upper{area.x, area.y + area.height * 0.7f, area.width, area.height * 0.3f};
        return engine::test::spriteShare(*shot, area, sprite, engine::Color::white(), {}, upper);
    }
};

TEST_F(BoostInventoryInSceneTest, TwoOwnedBoostsAreUsedOneAfterTheOtherFromTheInventory)
{
    BoostManager::getInstance().addBoostToList(BoostInfo("1h10x", 1, 10, 3600.f));
    BoostManager::getInstance().addBoostToList(BoostInfo("1h10x", 1, 10, 3600.f));
    openInventory();
    EXPECT_EQ(text(kStack1 + "/Left"), "2 left");
    EXPECT_EQ(text(kStack1 + "/Duration"), "1h");
    EXPECT_EQ(text(kStack1 + "/Button/Use"), "Use");
    EXPECT_TRUE(shown(kPage + "/NoActiveBoosts"));
    EXPECT_FALSE(shown(kPage + "/AvailableBoostsGrid/Row0")) << "the template row never shows a stack";

    use(kStack1);
    EXPECT_EQ(text(kStack1 + "/Left"), "1 left");
    EXPECT_FALSE(shown(kPage + "/NoActiveBoosts"));
    EXPECT_EQ(text(kRunning1 + "/TimeLeftPanel/TimeLeft"), "1h");
    ASSERT_EQ(BoostManager::getInstance().getRunnableBoostsList().size(), 1u);
    EXPECT_TRUE(BoostManager::getInstance().getRunnableBoostsList()[0].isRunning()) << "the next pass started it";
    EXPECT_EQ(text(kPage + "/TotalFactor/TotalText"), "x10");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialFreeBoost"), 1);
    EXPECT_EQ(tracking.steps, (std::vector<std::pair<int, std::string>>{{11, "A1"}})) << "the first use ever";

    // The game save holds both lists.
    Service<ISaveLoadManager>::get().Save(true, false);
    nlohmann::json save = gameSave();
    ASSERT_TRUE(save.is_object());
    ASSERT_EQ(save["savedAvailableBoostsList"].size(), 1u);
    EXPECT_EQ(save["savedAvailableBoostsList"][0]["amount"], 1);
    ASSERT_EQ(save["savedRunnableeBoostsList"].size(), 1u);
    EXPECT_NE(save["savedRunnableeBoostsList"][0]["startTimeTicksOfFirstBoost"], 0);

    // A screenshot shows the stack's and the running boost's pictures where their rectangles are.
    EXPECT_GT(pictureShare(kStack1 + "/BoostImage", "Sprites/Boosts/x10Boost"), 0.5);
    EXPECT_GT(pictureShare(kRunning1 + "/BoostImage", "Sprites/Boosts/x10Boost"), 0.5);

    // The overlay above the entrance: one icon for the running boost and the total factor.
    gameSeconds(1.0);
    engine::GameObject* overlay = engine::GameObject::find("BoostsInfoPanel");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parent()->name(), "Entrance");
    EXPECT_EQ(overlay->findChild("TotalText")->getComponent<engine::Text>()->text(), "x10");
    EXPECT_EQ(overlayIcons(), 1);

    // Half a minute later the second unit joins as a waiting boost: 3,570 s left + 3,600 s.
    clock->advance(30.0);
    use(kStack1);
    EXPECT_FALSE(shown(kStack1)) << "the emptied stack's row goes at once";
    EXPECT_EQ(text(kRunning1 + "/TimeLeftPanel/TimeLeft"), "1h:59m");
    EXPECT_FALSE(shown(kPage + "/ActiveBoostsGrid/Row1")) << "one row per factor";
    EXPECT_EQ(tracking.steps.size(), 1u) << "later uses send no tutorial step";
    gameSeconds(1.0);
    EXPECT_EQ(overlayIcons(), 1) << "a waiting boost has no icon";

    Service<ISaveLoadManager>::get().Save(true, false);
    save = gameSave();
    EXPECT_TRUE(save["savedAvailableBoostsList"].empty());
    ASSERT_EQ(save["savedRunnableeBoostsList"].size(), 2u);
    EXPECT_EQ(save["savedRunnableeBoostsList"][1]["name"], "1h10x");
    EXPECT_EQ(save["savedRunnableeBoostsList"][1]["startTimeTicksOfFirstBoost"], 0) << "the second still waits";
    EXPECT_FALSE(log.contains("BIsC", engine::LogLevel::Error)) << "every broadcast had a listener";

    ASSERT_TRUE(tap(std::string(BoostInventoryScene::kWindowPath) + "/TitlePanel/ExitButton").clicked());
    for (int i = 0; i < 60 && sceneLoaded(BoostInventoryPanelController::kSceneName); ++i)
        frames(1);
    EXPECT_FALSE(sceneLoaded(BoostInventoryPanelController::kSceneName));
}
} // namespace
