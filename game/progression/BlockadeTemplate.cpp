// The template "Prefabs/Blockade": the overlay laid over a blocked floor (the floor's size), with
// the city line, the payment stage and the countdown stage with its bar and three ways to end it.
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiFactory.h"
#include "game/progression/BlockadeController.h"
#include "game/simulation/FloorBuilder.h"

namespace
{
using engine::GameObject;
using engine::UiFactory;

void buildStage1(GameObject& root)
{
    GameObject& stage = UiFactory::createStretched(root, "Stage1").gameObject();
    UiFactory::createButton(stage, "UnblockButton", "", {230.f, -30.f}, {300.f, 170.f});
    UiFactory::createText(stage, "BlockadeTime", "", {-200.f, 10.f}, {420.f, 70.f}, 44);
    // The cash text lies at the button's own position and is created after it, so as a raycast
    // target it would take the taps meant for UnblockButton.
    UiFactory::createText(stage, "CashText", "", {230.f, -30.f}, {280.f, 80.f}, 48).setRaycastTarget(false);
}

void buildStage2(GameObject& root)
{
    GameObject& stage = UiFactory::createStretched(root, "Stage2").gameObject();
    engine::Image& bar = UiFactory::createImage(stage, "CountdownBar", {0.f, 20.f}, {760.f, 70.f}, nullptr,
                                                engine::Color{0.9f, 0.7f, 0.1f, 1.f});
    // A filled horizontal image shows the fraction given by its fill amount: 0 is an empty bar,
    // 0.25 a quarter of the 760 width.
    bar.setType(engine::Image::Type::Filled);
    bar.setFillMethod(engine::Image::FillMethod::Horizontal);
    bar.setFillAmount(0.f);
    UiFactory::createText(bar.gameObject(), "BlockadeTimeText", "", {0.f, 0.f}, {740.f, 70.f}, 44);
    // Three buttons 240 wide at x -260, 0 and 260 leave gaps of 20 and span -380 to 380, exactly
    // the bar's width.
    engine::Button& video = UiFactory::createButton(stage, "VideoButton", "", {-260.f, -90.f}, {240.f, 110.f});
    UiFactory::createText(video.gameObject(), "PlaytimeTitleText", "Wait", {0.f, 25.f}, {220.f, 40.f}, 28);
    UiFactory::createText(video.gameObject(), "PlaytimeText", "", {0.f, -20.f}, {220.f, 50.f}, 30);
    // This text covers y -45 to 45, which is both the title's row (5 to 45) and the play time's
    // (-45 to 5). Shown together with them it would print over both.
    UiFactory::createText(video.gameObject(), "TimeReduceText", "", {0.f, 0.f}, {220.f, 90.f}, 40);
    engine::Button& bossMoney = UiFactory::createButton(stage, "BossMoneyButton", "", {0.f, -90.f}, {240.f, 110.f});
    UiFactory::createText(bossMoney.gameObject(), "BossMoneyText", "", {0.f, 0.f}, {220.f, 90.f}, 44);
    engine::Button& basher = UiFactory::createButton(stage, "BlockadeBasherButton", "", {260.f, -90.f}, {240.f, 110.f});
    UiFactory::createText(basher.gameObject(), "Amount", "", {70.f, 30.f}, {80.f, 50.f}, 32);
    // Stage1 is left active, so a new overlay starts with the payment stage.
    stage.setActive(false);
}

void buildBlockade(GameObject& root)
{
    auto& rect = root.addComponent<engine::RectTransform>();
    rect.setSizeDelta({FloorBuilder::kFloorWidth, FloorBuilder::kFloorHeight});
    // The overlay catches every tap on its floor.
    root.addComponent<engine::Image>().setColor(engine::Color{0.45f, 0.1f, 0.1f, 1.f});
    // A child of the root rather than of a stage, so switching stages leaves it visible.
    UiFactory::createText(root, "Text", "", {0.f, 105.f}, {780.f, 70.f}, 36);
    buildStage1(root);
    buildStage2(root);
    // Added once all the named children exist, so that lookups by name from the controller can
    // find them.
    auto& controller = root.addComponent<BlockadeController>();
    controller.IsBlockedSymbol = engine::spriteFromPath("Prefabs/Blockade/IsBlocked");
    controller.CanUnblockSymbol = engine::spriteFromPath("Prefabs/Blockade/CanUnblock");
    root.setActive(false);
}

engine::TemplateRegistration g_template(BlockadeController::kTemplate, &buildBlockade);
} // namespace
