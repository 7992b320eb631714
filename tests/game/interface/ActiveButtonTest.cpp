// The three-way stage selector on a test layout over "Scene_A1", bound as a panel with stage tabs
// binds it: the chosen stage's button opaque, the other two half transparent, and the shop tab
// opening the shop on every tap.
#include "game/interface/ActiveButton.h"
#include "engine/ui/UiFactory.h"
#include "tests/game/interface/HudFixture.h"

namespace
{
using interfacetest::HudFixture;

class ActiveButtonTest : public HudFixture
{
protected:
    /// Tabs "Tabs/Floor", "Tabs/Elevator", "Tabs/Base" and "Tabs/Shop" under the HUD.
    void buildTabs()
    {
        engine::GameObject& tabs =
            engine::UiFactory::createUiObject(*engine::GameObject::find("Game_UI"), "Tabs").gameObject();
        auto& selector = tabs.addComponent<ActiveButton>();
        auto tab = [&](const char* name, float x, void (ActiveButton::*operation)())
        {
            engine::Button& b = engine::UiFactory::createButton(tabs, name, name, {x, 0.f}, {200.f, 100.f});
            b.onClick.addListener([&selector, operation] { (selector.*operation)(); });
            return &b;
        };
        selector.FloorButton = tab("Floor", -330.f, &ActiveButton::showFloor);
        selector.ElevatorButton = tab("Elevator", -110.f, &ActiveButton::showElevator);
        selector.BaseButton = tab("Base", 110.f, &ActiveButton::showBase);
        tab("Shop", 330.f, &ActiveButton::callShop);
        frames(1);
    }
    float alpha(const char* stage)
    {
        return engine::GameObject::find(std::string("Game_UI/Tabs/") + stage)->getComponent<engine::Image>()->color().a;
    }
};

struct Choice
{
    const char* tapped;
    float floor, elevator, base;
};

TEST_F(ActiveButtonTest, TheChosenStageIsOpaqueAndTheOtherTwoHalfTransparent)
{
    openBusiness();
    buildTabs();
    const Choice choices[] = {{"Elevator", 0.5f, 1.f, 0.5f}, {"Base", 0.5f, 0.5f, 1.f}, {"Floor", 1.f, 0.5f, 0.5f}};
    for (const Choice& c : choices)
    {
        ASSERT_TRUE(tap(std::string("Game_UI/Tabs/") + c.tapped).clicked()) << c.tapped;
        EXPECT_EQ(alpha("Floor"), c.floor) << c.tapped;
        EXPECT_EQ(alpha("Elevator"), c.elevator) << c.tapped;
        EXPECT_EQ(alpha("Base"), c.base) << c.tapped;
    }
}

TEST_F(ActiveButtonTest, TheShopTabOpensTheShopOnEveryTapUndebounced)
{
    openBusiness();
    buildTabs();
    ASSERT_TRUE(tap("Game_UI/Tabs/Shop").clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_EQ(built["ShopScene"], 1);
    closeScreen();
    ASSERT_TRUE(tap("Game_UI/Tabs/Shop").clicked()); // within the click debounce of the first tap
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_EQ(built["ShopScene"], 2);
}
} // namespace
