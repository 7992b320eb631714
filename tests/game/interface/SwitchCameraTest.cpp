// The glide buttons of the business scene: shown once the main tutorial is past step 22; "ScrollDown"
// glides the building until the deepest unlocked floor stands at the top of the view's part below
// the HUD's top bar, "ScrollUp" back to the transfer station; a touch in the first 0.4 s of a glide
// does not stop it, a later one does.
#include "game/interface/SwitchCamera.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ZylLogger.h"
#include "support/LogCapture.h"
#include "tests/game/interface/HudFixture.h"

namespace
{
using interfacetest::HudFixture;

const std::string kContent = "Canvas/ScrollView/ScrollContents";

class SwitchCameraTest : public HudFixture
{
protected:
    void SetUp() override
    {
        openBusiness();
        TutorialSettings::getInstance().SetInt("A1", 23);
        frames(1);
    }
    engine::RectTransform& content() { return rect(kContent); }
    engine::RectTransform& rect(const std::string& path)
    {
        return *engine::GameObject::find(path)->getComponent<engine::RectTransform>();
    }
    SwitchCamera& camera() { return *engine::GameObject::find("Game_UI")->getComponent<SwitchCamera>(); }
    /// The height of the point at (u, v) of the object's rectangle in the scroll view's own space.
    float inView(const std::string& path, float u, float v)
    {
        const engine::Vec2 point = rect(path).worldQuad().at(u, v);
        return rect("Canvas/ScrollView").worldToLocal(engine::Vec3{point.x, point.y, 0.f}).y;
    }
    /// The top edge of the object below the visible top of the view: the HUD's top bar's lower edge.
    float belowVisibleTop(const std::string& path)
    {
        return inView("Game_UI/Top", 0.5f, 0.f) - inView(path, 0.5f, 1.f);
    }
    void touch(engine::InputEvent::Type type)
    {
        input->inject(engine::InputEvent::pointer(type, {540.f, 1200.f}, 1));
        frames(1);
    }
};

TEST_F(SwitchCameraTest, TheGlideButtonsShowPastTutorialStepTwentyTwo)
{
    EXPECT_TRUE(shown("Game_UI/ScrollUp"));
    EXPECT_TRUE(shown("Game_UI/ScrollDown"));
    TutorialSettings::getInstance().SetInt("A1", 22);
    frames(1);
    EXPECT_FALSE(engine::GameObject::find("Game_UI")->findChild("ScrollUp")->activeSelf());
    EXPECT_FALSE(engine::GameObject::find("Game_UI")->findChild("ScrollDown")->activeSelf());
}

TEST_F(SwitchCameraTest, ScrollDownEndsExactlyAtItsGoalWithTheDeepestUnlockedFloorAtTheTopAndScrollUpReturns)
{
    const std::string floor = kContent + "/House/Hell/HellContent/HellFloorgrid/Floor -1";
    ASSERT_GT(belowVisibleTop(floor), 100.f) << "the first floor starts below the top of the view";
    ASSERT_TRUE(tap("Game_UI/ScrollDown").clicked());
    EXPECT_TRUE(camera().camMoveActive);
    gameSeconds(5.5);
    EXPECT_FALSE(camera().camMoveActive);
    EXPECT_EQ(content().anchoredPosition(), camera().goal());
    EXPECT_EQ(content().anchoredPosition().x, 0.f);
    EXPECT_NEAR(belowVisibleTop(floor), 0.f, 0.5f) << "just below the HUD's top bar";

    gameSeconds(0.6);
    ASSERT_TRUE(tap("Game_UI/ScrollUp").clicked());
    gameSeconds(5.5);
    EXPECT_FALSE(camera().camMoveActive);
    EXPECT_EQ(content().anchoredPosition(), camera().goal());
    EXPECT_NEAR(belowVisibleTop(kContent + "/House/Sky/TransferStation"), 0.f, 0.5f);
}

TEST_F(SwitchCameraTest, ScrollDownEndsWithTheDeepestFloorAndItsBlockadeBetweenTheHudsBars)
{
    for (int n = 2; n <= 5; ++n) // floor 5 is blocked
    {
        buyFloor(n);
        gameSeconds(3.0);
    }
    ASSERT_TRUE(tap("MissOutButton").clicked()) << "the fifth floor's cash offer is turned down";
    gameSeconds(1.0);
    const std::string deepest = kContent + "/House/Hell/HellContent/HellFloorgrid/Floor -5";
    ASSERT_TRUE(tap("Game_UI/ScrollDown").clicked());
    gameSeconds(5.5);
    EXPECT_LE(inView(deepest, 0.5f, 1.f), inView("Game_UI/Top", 0.5f, 0.f) + 0.5f) << "its top below the top bar";
    EXPECT_GE(inView(deepest, 0.5f, 0.f), inView("Game_UI/Bottom", 0.5f, 1.f) - 0.5f)
        << "its bottom above the bottom bar";
}

TEST_F(SwitchCameraTest, ATouchBeforeFourTenthsOfASecondDoesNotStopTheGlideALaterOneDoes)
{
    testsupport::LogCapture lines;
    ZylLogger::LogLevel = ZylLogger::LInfo;
    const engine::Vec2 start = content().anchoredPosition();
    ASSERT_TRUE(tap("Game_UI/ScrollDown").clicked());
    gameSeconds(0.2);
    touch(engine::InputEvent::Type::PointerDown);
    touch(engine::InputEvent::Type::PointerUp);
    EXPECT_TRUE(camera().camMoveActive);
    EXPECT_FALSE(lines.contains("Touch detected!"));

    gameSeconds(0.3);
    touch(engine::InputEvent::Type::PointerDown);
    touch(engine::InputEvent::Type::PointerUp);
    EXPECT_FALSE(camera().camMoveActive);
    EXPECT_TRUE(lines.contains("Touch detected!"));
    const engine::Vec2 stopped = content().anchoredPosition();
    EXPECT_NE(stopped, start) << "it was moving";
    gameSeconds(2.0);
    EXPECT_EQ(content().anchoredPosition(), stopped) << "stopped short of its goal";
    EXPECT_NE(stopped, camera().goal());
    ZylLogger::LogLevel = ZylLogger::LError;
}
} // namespace
