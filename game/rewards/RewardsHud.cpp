/*
 * Adds the chest manager, the chest button and the reward counters to a business scene. Two
 * namespace-scope constants do the wiring at static initialization: one registers buildFlyer as
 * the template of a flying icon, the other hands BusinessScene a part that looks up the scripts
 * object and the HUD and passes them to addTo. addTo turns up to three HUD objects into counters
 * through addCounter. Counters and flyers pulse with the same scale curve, but only a flyer's clip
 * ends in its destruction.
 */
#include "game/rewards/RewardsHud.h"

#include "engine/core/Resources.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/GameManager.h"
#include "game/rewards/AnimateRewardsScript.h"
#include "game/rewards/ChestManager.h"
#include "game/rewards/SuperCashFlyer.h"
#include "game/simulation/BusinessScene.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using engine::UiFactory;
using Target = AnimateRewardsScript::TARGETTYPE;
constexpr double kPopSeconds = 0.25;

/// A short pulse on the trigger "Pop"; with `destroyAtEnd` its end calls "DestroyCash".
std::shared_ptr<const engine::AnimatorController> popController(bool destroyAtEnd)
{
    auto c = std::make_shared<engine::AnimatorController>();
    c->addTrigger(AnimateRewardsScript::kPopTrigger);
    engine::AnimatorControllerLayer& layer = c->layer(0);
    layer.addState("Idle", 1.0, true).addTransition("Pop").when(AnimateRewardsScript::kPopTrigger);
    engine::AnimationClip& clip = layer.addState("Pop", kPopSeconds, false).clip();
    // Grows to 1.2 times the size at 0.125 s and is back at 1 at 0.25 s, so a counter has its old
    // size after the pulse.
    clip.scale("", {{0.0, {1.f, 1.f, 1.f}}, {kPopSeconds / 2, {1.2f, 1.2f, 1.f}}, {kPopSeconds, {1.f, 1.f, 1.f}}});
    if (destroyAtEnd)
        clip.event(kPopSeconds, "DestroyCash");
    return c;
}

void buildFlyer(engine::GameObject& root)
{
    root.addComponent<engine::RectTransform>().setSizeDelta({70.f, 70.f});
    root.addComponent<engine::Image>().setRaycastTarget(false);
    // Built with the first flyer and shared by the later ones.
    static const auto controller = popController(true);
    root.addComponent<engine::Animator>(controller);
    // Added after the Image and the Animator because its awake looks both up; it also answers the
    // clip's "DestroyCash".
    root.addComponent<SuperCashFlyer>();
}

const engine::TemplateRegistration regFlyer(AnimateRewardsScript::kIconTemplate, &buildFlyer);

std::vector<engine::SpriteRef> raritySprites(const std::string& prefix)
{
    std::vector<engine::SpriteRef> sprites;
    // The order makes the index the rarity: the prefix "Rewards/chest_" gives
    // "Rewards/chest_common" at 0 and "Rewards/chest_legendary" at 3.
    for (const char* rarity : {"common", "rare", "epic", "legendary"})
        sprites.push_back(engine::spriteFromPath(prefix + rarity));
    return sprites;
}

void addCounter(engine::GameObject& counter, Target type, engine::SpriteRef currency)
{
    static const auto controller = popController(false);
    AnimateRewardsScript::Setup setup;
    setup.flyingCashTarget = &counter;
    setup.animator = &counter.addComponent<engine::Animator>(controller);
    setup.targetType = type;
    setup.currencySprite = std::move(currency);
    // Both sprite sets go to each counter, whatever its type: the story quest box sends card packs
    // to the chest button, whose own type is Chest.
    setup.chestRaritySprites = raritySprites("Rewards/chest_");
    setup.cardPackRaritySprites = raritySprites("Rewards/cardpack_");
    counter.addComponent<AnimateRewardsScript>().configure(std::move(setup));
}

const bool g_registered = []
{
    BusinessScene::addScenePart(BusinessScene::kRewardHudPartOrder,
                                [](engine::Scene& scene, const std::string&)
                                {
                                    engine::GameObject* scripts = scene.find(GameManager::kScriptsObject);
                                    engine::GameObject* hud = scene.find(BusinessScene::kHudCanvas);
                                    if (scripts && hud)
                                        RewardsHud::addTo(*scripts, *hud);
                                });
    return true;
}();
} // namespace

void RewardsHud::addTo(engine::GameObject& scripts, engine::GameObject& hud)
{
    scripts.addComponent<ChestManager>();
    // The HUD's button controller opens the chest inventory from this button.
    // At the left edge, clear of the floors' level and manager buttons, which fill the right side
    // of the building, and of the base's figures above them.
    engine::Button& chests = UiFactory::createButton(hud, kChestButton, "", {-470.f, -480.f}, {110.f, 110.f},
                                                     engine::spriteFromPath("Rewards/chest_inventory_button"));
    UiFactory::createImage(chests.gameObject(), kMark, {35.f, 35.f}, {36.f, 36.f}).gameObject().setActive(false);
    // Needs no currency sprite, since a flyer asks for that one only when its type is Money.
    addCounter(chests.gameObject(), Target::Chest, nullptr);
    engine::GameObject* top = hud.findChild(BusinessScene::kTopBar);
    // Without a top bar the chest button and its mark stay; only the two money counters are left
    // out.
    if (!top)
        return;
    if (engine::GameObject* cash = top->findChild(IRewardCounter::kCashCounter))
        addCounter(*cash, Target::Money, engine::spriteFromPath("Rewards/cash_icon"));
    if (engine::GameObject* premium = top->findChild(IRewardCounter::kPremiumCounter))
    {
        premium->addComponent<engine::Button>();
        addCounter(*premium, Target::Money, engine::spriteFromPath("Rewards/boss_money_icon"));
    }
}
