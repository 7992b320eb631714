/*
 * Assembles floor objects and effect templates in code from sprites, components and animation
 * clips. buildFloor creates the floor's root, adds the work place and then the lock, and last the
 * effects component and the shared animator. Each floor gets the parts of both its locked and its
 * unlocked look; FloorController later finds them by name and switches them on or off. The sprite
 * paths depend on the scene, apart from the effects folder, which is the same for all scenes.
 */
#include "game/simulation/FloorBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/TextPlate.h"
#include "game/simulation/Debris.h"
#include "game/simulation/FloorController.h"
#include "game/simulation/FloorEffects.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/Poof.h"

using engine::UiFactory;
using engine::Vec2;

namespace
{
constexpr const char* kEffectsFolder = "SceneElements_Effects";
constexpr float kDebrisForce = 20.f;
constexpr float kDebrisGravityScale = 80.f;

// Creates an image that ignores pointer hits, so that decoration does not take clicks meant for
// the buttons.
engine::Image& quietImage(engine::GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                          engine::SpriteRef sprite)
{
    engine::Image& image = UiFactory::createImage(parent, name, at, size, std::move(sprite));
    image.setRaycastTarget(false);
    return image;
}

void buildDebris(engine::GameObject& root)
{
    root.addComponent<engine::RectTransform>().setSizeDelta({36.f, 36.f});
    root.addComponent<engine::Image>().setRaycastTarget(false);
    root.addComponent<engine::Rigidbody2D>().setGravityScale(kDebrisGravityScale);
    std::vector<engine::SpriteRef> sprites;
    for (int i = 1; i <= 3; ++i)
        sprites.push_back(engine::spriteFromPath(std::string(kEffectsFolder) + "/debris_" + std::to_string(i)));
    root.addComponent<Debris>().configure(std::move(sprites), kDebrisForce);
}

void buildPoof(engine::GameObject& root)
{
    root.addComponent<engine::RectTransform>().setSizeDelta({120.f, 120.f});
    engine::Image& image = root.addComponent<engine::Image>();
    image.setSprite(engine::spriteFromPath(std::string(kEffectsFolder) + "/poof"));
    image.setRaycastTarget(false);
    root.addComponent<Poof>();
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip& clip = controller->layer(0).addState("Puff", 0.5, false).clip();
    // The fade reaches 0 at 0.5 s, which is also the clip's length and the time of the event, so
    // the puff is invisible by the time "SelfDestruct" fires.
    clip.alpha("", {{0.0, 1.f}, {0.5, 0.f}}).event(0.5, "SelfDestruct");
    root.addComponent<engine::Animator>(controller);
}
} // namespace

std::string FloorBuilder::elementFolder(const std::string& sceneId)
{
    // Only the first character of the id counts: "B3" gives "SceneElements_B1", and an empty id
    // falls back to the letter A.
    std::string letter = sceneId.empty() ? std::string("A") : sceneId.substr(0, 1);
    return "SceneElements_" + letter + "1";
}

engine::SpriteRef FloorBuilder::elementSprite(const std::string& sceneId, const std::string& subPath)
{
    return engine::spriteFromPath(elementFolder(sceneId) + "/" + subPath);
}

std::shared_ptr<const engine::AnimatorController> FloorBuilder::floorAnimator()
{
    // Built on the first call and then shared by all floors as one const controller, so nothing
    // that belongs to a single floor may be put in it.
    static const std::shared_ptr<const engine::AnimatorController> shared = []
    {
        auto c = std::make_shared<engine::AnimatorController>();
        c->addTrigger(FloorController::kBuyTrigger).addTrigger(FloorController::kAlreadyUnlockedTrigger);
        engine::AnimatorControllerLayer& layer = c->layer(0);
        // The transitions name their target states before these are added below, so each state's
        // name has to stay the same as its trigger constant.
        engine::AnimatorState& idle = layer.addState("Idle", 1.0, true);
        // Buy first: a bought floor gets both triggers (the unlocked look sets "AlreadyUnlocked").
        idle.addTransition(FloorController::kBuyTrigger).when(FloorController::kBuyTrigger);
        idle.addTransition(FloorController::kAlreadyUnlockedTrigger).when(FloorController::kAlreadyUnlockedTrigger);
        // The floor swells to 1.04 at kBuyEffectsAt, 0.3 s in, and is back to its own size at 1.2
        // s. "Activate" fires at the peak and "AnimationFinished" at the end.
        layer.addState(FloorController::kBuyTrigger, kBuySeconds, false)
            .clip()
            .scale("", {{0.0, {1.f, 1.f, 1.f}}, {kBuyEffectsAt, {1.04f, 1.04f, 1.f}}, {kBuySeconds, {1.f, 1.f, 1.f}}})
            .event(kBuyEffectsAt, "Activate")
            .event(kBuySeconds, "AnimationFinished");
        layer.addState(FloorController::kAlreadyUnlockedTrigger, kAlreadyUnlockedSeconds, false)
            .clip()
            .event(kAlreadyUnlockedSeconds, "AlreadyUnlockedFinished");
        return c;
    }();
    return shared;
}

void FloorBuilder::registerEffectTemplates()
{
    // Each name is tested on its own, so a template registered elsewhere stays and only the other
    // one is added.
    if (!engine::Resources::hasTemplate(kDebrisTemplate))
        engine::Resources::registerTemplate(kDebrisTemplate, &buildDebris);
    if (!engine::Resources::hasTemplate(kPoofTemplate))
        engine::Resources::registerTemplate(kPoofTemplate, &buildPoof);
}

// Floors have to be added in the order 1, 2, 3 with nothing else in the grid: FloorController
// takes a floor's record from its child position, while its name and thisIdle come from the
// number. Floor 3 is child 2, named "Floor -3", with thisIdle -3, and uses record -3.
engine::GameObject& FloorBuilder::buildFloor(engine::GameObject& grid, const std::string& sceneId, int number)
{
    engine::RectTransform& rt =
        UiFactory::createUiObject(grid, FloorController::kFloorNamePrefix + std::to_string(number));
    rt.setSizeDelta({kFloorWidth, kFloorHeight});
    engine::GameObject& floor = rt.gameObject();
    floor.addComponent<engine::Image>().setSprite(elementSprite(sceneId, "Floors/floor_background"));
    floor.addComponent<FloorIdle>().thisIdle = -number;
    buildWorkPlace(floor, sceneId);
    buildLock(floor, sceneId);
    floor.addComponent<FloorEffects>().configure(kPoofTemplate, kDebrisTemplate, nullptr);
    floor.addComponent<engine::Animator>(floorAnimator());
    return floor;
}

// The parts named by FloorController's constants are looked up under those names to be shown,
// hidden or labelled. "COIN" and "LevelUpPossible" start inactive, and the number plate's text
// stays empty until FloorController writes the floor's number.
void FloorBuilder::buildWorkPlace(engine::GameObject& floor, const std::string& sceneId)
{
    quietImage(floor, "door", {-370.f, -20.f}, {70.f, 240.f}, elementSprite(sceneId, "Doors/door"));
    engine::Image& bucket = quietImage(floor, FloorController::kMoneyBucket, {-270.f, -70.f}, {120.f, 130.f},
                                       elementSprite(sceneId, "MoneyBucket/bucket"));
    // On a plate of its own: the floor's workers walk up to the bucket under it.
    TextPlate::put(UiFactory::createText(bucket.gameObject(), "Text", "", {0.f, 95.f}, {220.f, 60.f}, 40));
    quietImage(bucket.gameObject(), "COIN", {-70.f, 95.f}, {50.f, 50.f}, elementSprite(sceneId, "Icons/coin"))
        .gameObject()
        .setActive(false);
    UiFactory::createButton(floor, FloorController::kWorker, "", {20.f, -30.f}, {140.f, 220.f},
                            elementSprite(sceneId, "FloorWorker/FloorWorker"));
    engine::Button& level = UiFactory::createButton(floor, FloorController::kLevelButton, "Level\n1", {300.f, -95.f},
                                                    {180.f, 90.f}, elementSprite(sceneId, "Buttons/level_button"));
    quietImage(level.gameObject(), "LevelUpPossible", {80.f, 40.f}, {36.f, 36.f},
               elementSprite(sceneId, "Icons/level_up_possible"))
        .gameObject()
        .setActive(false);
    UiFactory::createButton(floor, FloorController::kManager, "", {300.f, 60.f}, {150.f, 150.f},
                            elementSprite(sceneId, "FloorManager/manager_slot"));
    engine::Image& plate = quietImage(floor, FloorController::kNumberPlate, {-365.f, 115.f}, {80.f, 60.f},
                                      elementSprite(sceneId, "Floors/number_plate"));
    UiFactory::createText(plate.gameObject(), "Text", "", {0.f, 0.f}, {80.f, 60.f}, 40);
}

// The unlock panel has to be the only child of the lock symbol: SetUnlockPanelStatus refuses a
// lock with any other child count, and then the floor cannot be bought. Further parts belong
// inside the panel. The "0" captions stand until refreshPrices writes the real prices.
void FloorBuilder::buildLock(engine::GameObject& floor, const std::string& sceneId)
{
    engine::RectTransform& lockRt = UiFactory::createStretched(floor, FloorController::kLockedSymbol);
    lockRt.gameObject().addComponent<engine::Image>().setSprite(elementSprite(sceneId, "Floors/floor_locked"));
    engine::Image& panel = UiFactory::createImage(lockRt.gameObject(), kUnlockPanel, {0.f, 0.f}, {600.f, 200.f},
                                                  elementSprite(sceneId, "Floors/unlock_panel"));
    UiFactory::createButton(panel.gameObject(), FloorController::kCashButton, "0", {-150.f, 0.f}, {270.f, 140.f},
                            elementSprite(sceneId, "Buttons/unlock_cash"));
    UiFactory::createButton(panel.gameObject(), FloorController::kSuperCashButton, "0", {150.f, 0.f}, {270.f, 140.f},
                            elementSprite(sceneId, "Buttons/unlock_boss_money"));
}
