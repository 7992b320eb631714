// The scene "Congratulations": a dimmed full screen with the reward's picture and text, the exit
// button, the fanfare, and the templates of the burst and of the two poster cards. Its animation
// bursts and plays the fanfare as it pops in; "Exit" shrinks it and closes the scene at the end.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/interface/CongratulationPanelController.h"
#include "game/interface/CongratulationsPanel.h"
#include "game/widgets/BackKeyButton.h"

namespace
{
constexpr const char* kBangTemplate = "Prefabs/CongratulationsBang";
constexpr const char* kElementCardTemplate = "Prefabs/CongratulationsPosterElement";
constexpr const char* kUpgradeItemTemplate = "Prefabs/CongratulationsUpgradeItem";
constexpr const char* kFanfare = "Sounds/Fanfare";
// Shared by the length of "Outro", the last key of its shrinking and its "Close" event, so the
// scene is unloaded just as the panel reaches scale 0. Change it here and the three stay together.
constexpr double kOutroSeconds = 0.3;

// Builds the controller on the first call and hands the same one to later calls, so the states
// must not be changed for a single screen.
std::shared_ptr<const engine::AnimatorController> screenAnimator()
{
    static const std::shared_ptr<const engine::AnimatorController> shared = []
    {
        auto c = std::make_shared<engine::AnimatorController>();
        c->addTrigger(CongratulationsPanel::kExitTrigger);
        engine::AnimatorControllerLayer& layer = c->layer(0);
        // The pop-in grows from 0.6 to full size in 0.3 s of the 0.4 s state. The event names must
        // match the ones CongratulationsPanel::awake answers, letter for letter, or the burst and
        // the fanfare stay out.
        engine::AnimatorState& intro = layer.addState("Intro", 0.4, false);
        intro.clip()
            .scale("", {{0.0, {0.6f, 0.6f, 1.f}}, {0.3, {1.f, 1.f, 1.f}}})
            .event(0.1, "Bang")
            .event(0.2, "PlaySound");
        // "Intro" and "Shown" each carry their own transition on the exit trigger, so a press
        // during the pop-in leads to "Outro" as well and need not wait for "Shown".
        intro.addTransition("Outro").when(CongratulationsPanel::kExitTrigger);
        intro.addTransition("Shown").exitTime(1.0);
        layer.addState("Shown", 0.1, true).addTransition("Outro").when(CongratulationsPanel::kExitTrigger);
        // "Outro" has no transition onward: its "Close" event, through
        // CongratulationsPanel::Close, is what ends the screen. Without that event the panel would
        // stay at scale 0 with the dimmer still over the canvas.
        layer.addState("Outro", kOutroSeconds, false)
            .clip()
            .scale("", {{0.0, {1.f, 1.f, 1.f}}, {kOutroSeconds, {0.f, 0.f, 1.f}}})
            .event(kOutroSeconds, "Close");
        return c;
    }();
    return shared;
}

// Loads a numbered series starting at 0, so a sprite's place in the list equals the number in its
// name: sprites("Banner", 4) gives Banner0 to Banner3. The count has to follow the number of
// images by hand.
std::vector<engine::SpriteRef> sprites(const std::string& folder, int count)
{
    std::vector<engine::SpriteRef> list;
    for (int i = 0; i < count; ++i)
        list.push_back(engine::spriteFromPath("Sprites/Congratulations/" + folder + std::to_string(i)));
    return list;
}

void buildBang(engine::GameObject& root)
{
    // The 60 by 60 size is the size before scaling; CongratulationsPanel::Bang sets the scale to
    // 5, which shows the burst at 300 by 300.
    engine::UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, 0.f}, {60.f, 60.f});
    root.addComponent<engine::Image>().setSprite(engine::spriteFromPath("Sprites/Congratulations/Bang"));
}

void buildElementCard(engine::GameObject& root)
{
    using engine::UiFactory;
    UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, 60.f}, {520.f, 680.f});
    root.addComponent<engine::Image>().setSprite(engine::spriteFromPath("Sprites/Congratulations/ElementCard"));
    UiFactory::createText(root, "ElementName", "", {0.f, 260.f}, {480.f, 80.f}, 44);
    UiFactory::createText(root, "Stats", "", {0.f, -260.f}, {480.f, 80.f}, 36);
}

void buildUpgradeItemCard(engine::GameObject& root)
{
    using engine::UiFactory;
    UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, 60.f}, {420.f, 560.f});
    UiFactory::createImage(root, "Banner", {0.f, 220.f}, {420.f, 100.f}).setRaycastTarget(false);
    UiFactory::createImage(root, "TypeImage", {0.f, 20.f}, {260.f, 260.f}).setRaycastTarget(false);
    // Icon and number hang under "StatBox" with positions relative to it, so moving the box moves
    // both together.
    engine::RectTransform& boxRect = UiFactory::createUiObject(root, "StatBox");
    UiFactory::place(boxRect, {0.f, -200.f}, {300.f, 90.f});
    engine::GameObject& box = boxRect.gameObject();
    UiFactory::createImage(box, "StatIcon", {-90.f, 0.f}, {80.f, 80.f}).setRaycastTarget(false);
    UiFactory::createText(box, "Stat", "", {50.f, 0.f}, {180.f, 80.f}, 48);
}

void buildCongratulations(engine::Scene& scene)
{
    using engine::UiFactory;
    // The canvas, panel, picture and text take their names from CongratulationPanelController's
    // constants, so a rename there reaches this layout too.
    engine::Canvas& canvas = UiFactory::createCanvas(scene, CongratulationPanelController::kCanvasObject);
    // Black at 0.7 opacity lets 30 % of what lies behind show through. The dimmer is a sibling of
    // the panel, not its parent, so it has its own transform.
    UiFactory::createStretched(canvas.gameObject(), "Dimmer")
        .gameObject()
        .addComponent<engine::Image>()
        .setColor(engine::Color{0.f, 0.f, 0.f, 0.7f});
    engine::RectTransform& panelRect =
        UiFactory::createUiObject(canvas.gameObject(), CongratulationPanelController::kPanelObject);
    UiFactory::place(panelRect, {0.f, 0.f}, {1000.f, 1400.f});
    engine::GameObject& panel = panelRect.gameObject();
    UiFactory::createImage(panel, "Rays", {0.f, 150.f}, {900.f, 900.f},
                           engine::spriteFromPath("Sprites/Congratulations/Rays"))
        .setRaycastTarget(false);
    UiFactory::createImage(panel, CongratulationPanelController::kRewardImageObject, {0.f, 150.f}, {420.f, 420.f},
                           engine::spriteFromPath("Sprites/Congratulations/Reward3"))
        .setRaycastTarget(false);
    UiFactory::createText(panel, CongratulationPanelController::kRewardTextObject, "", {0.f, -220.f}, {900.f, 200.f},
                          52);
    engine::Button& exit = UiFactory::createButton(panel, "ExitButton", "OK", {0.f, -520.f}, {420.f, 150.f});
    exit.gameObject().addComponent<BackKeyButton>();

    engine::GameObject& fanfare = UiFactory::createUiObject(panel, "Fanfare").gameObject();
    engine::AudioSource& sound = fanfare.addComponent<engine::AudioSource>();
    // The sound must wait for the "PlaySound" event 0.2 s into the pop-in. Started on awake, it
    // would be heard at once and would pass by the check of the music setting in
    // CongratulationsPanel::PlaySound.
    sound.setPlayOnAwake(false);
    sound.setClip(engine::AudioClip::load(kFanfare));

    auto& dialog = panel.addComponent<CongratulationPanelController>();
    // The picture series are loaded while the scene is built. The reward series has 17 pictures,
    // Reward0 to Reward16; the other three have 4 each, 0 to 3.
    dialog.itemSpriteList = sprites("Reward", 17);
    dialog.posterUpgradeItemSprites = sprites("UpgradeItem", 4);
    dialog.statIconSprites = sprites("StatIcon", 4);
    dialog.bannerSprites = sprites("Banner", 4);
    // The collection's element card where it is built, otherwise the screen's own plain card.
    dialog.posterElementPrefab = engine::Resources::hasTemplate(IPosterOwner::kElementCardTemplate)
                                     ? IPosterOwner::kElementCardTemplate
                                     : kElementCardTemplate;
    dialog.upgradeItemPrefab = kUpgradeItemTemplate;

    // The fields may be filled after the component is added, because its awake only registers
    // handlers and these read the fields when they run.
    auto& screen = panel.addComponent<CongratulationsPanel>();
    screen._bangPrefab = kBangTemplate;
    screen._animator = &panel.addComponent<engine::Animator>(screenAnimator());
    screen._audioSource = &sound;
    // A press only starts the way out: Exit sets the trigger, "Outro" runs for 0.3 s and its event
    // closes the scene. The listener refers to the component on the panel, the parent of this
    // button.
    exit.onClick.addListener([&screen] { screen.Exit(); });
}

// These objects register their builders during static initialisation, under the very names used
// for instantiating. A template left out here could not be found by the path stored in the fields
// above.
engine::SceneRegistration g_scene(SceneChangeManager::kCongratulationsScene, &buildCongratulations);
engine::TemplateRegistration g_bang(kBangTemplate, &buildBang);
engine::TemplateRegistration g_elementCard(kElementCardTemplate, &buildElementCard);
engine::TemplateRegistration g_upgradeItemCard(kUpgradeItemTemplate, &buildUpgradeItemCard);
} // namespace
