// The hint arrow over the x2 boost button in "Scene_A1".
#include "game/simulation/BusinessSceneFixture.h"

#include "engine/ui/RectTransform.h"
#include "game/foundation/TutorialSettings.h"
#include "game/rewards/BouncingArrow4Boost.h"

namespace
{
class BoostHintArrowTest : public BusinessSceneFixture
{
protected:
    bool arrowShows() const { return engine::GameObject::find(BouncingArrow4Boost::kObjectName) != nullptr; }
};

TEST_F(BoostHintArrowTest, ShowsOverTheBoostButtonAfterSixMinutesWithoutX2OnceTheTutorialIsPastStep37)
{
    openBusiness();
    TutorialSettings::getInstance().SetInt("A1", 38);
    gameSeconds(300.0);
    EXPECT_FALSE(arrowShows()) << "not before 360 s";
    TutorialSettings::getInstance().SetInt("A1", 37);
    gameSeconds(61.0);
    EXPECT_FALSE(arrowShows()) << "held back while the tutorial is at step 37";
    TutorialSettings::getInstance().SetInt("A1", 38);
    frames(2);
    EXPECT_TRUE(arrowShows());
    engine::GameObject* arrow = engine::GameObject::find(BouncingArrow4Boost::kObjectName);
    ASSERT_NE(arrow, nullptr);
    const engine::Rect button = engine::GameObject::find("Game_UI/Bottom/BoostButton/Button")
                                    ->getComponent<engine::RectTransform>()
                                    ->worldQuad()
                                    .bounds();
    const engine::Rect shown = arrow->getComponent<engine::RectTransform>()->worldQuad().bounds();
    EXPECT_NEAR(shown.center().x, button.center().x, 1.f);
    EXPECT_GT(shown.center().y, button.y + button.height) << "above the button";

    idle().boosts().addBoost();
    frames(2);
    EXPECT_FALSE(arrowShows()) << "a running x2 boost hides it";
}
} // namespace
