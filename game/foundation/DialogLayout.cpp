/*
 * Builds the objects that dialog scenes have in common, so that each dialog adds only its own
 * contents. panel nests canvas, safe area, dimmer and panel image and returns the panel, under
 * which darkText and addSound can then place their children. videoIconAnimator makes a controller
 * that is separate from those objects and finds its icon by path.
 */
#include "game/foundation/DialogLayout.h"

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/SceneChangeManager.h"

engine::GameObject& DialogLayout::panel(engine::Scene& scene, const std::string& canvasName,
                                        const std::string& panelName, engine::Vec2 size, engine::Color color)
{
    using engine::UiFactory;
    engine::Canvas& canvas = UiFactory::createCanvas(scene, canvasName);
    engine::GameObject& safeArea =
        UiFactory::createStretched(canvas.gameObject(), SceneChangeManager::kSafeAreaPanel).gameObject();
    // The dimmer and the panel are both children of the safe area, with the dimmer created first.
    UiFactory::createStretched(safeArea, "Dimmer")
        .gameObject()
        .addComponent<engine::Image>()
        .setColor(engine::Color{0.f, 0.f, 0.f, 0.6f});
    return UiFactory::createImage(safeArea, panelName, {0.f, 0.f}, size, nullptr, color).gameObject();
}

engine::Text& DialogLayout::darkText(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                     engine::Vec2 size, int fontSize, engine::TextAnchor alignment)
{
    engine::Text& text = engine::UiFactory::createText(parent, name, "", position, size, fontSize, alignment);
    text.setColor(kDarkText);
    return text;
}

void DialogLayout::addSound(engine::GameObject& parent, const std::string& name)
{
    engine::GameObject& sound = engine::UiFactory::createUiObject(parent, name).gameObject();
    engine::AudioSource& source = sound.addComponent<engine::AudioSource>();
    source.setPlayOnAwake(false);
    // The name serves twice, as the child's name and as the clip's file name, so renaming one
    // without the other would break the lookup by the controllers or the clip path.
    source.setClip(engine::AudioClip::load("Sounds/" + name));
}

std::shared_ptr<const engine::AnimatorController> DialogLayout::videoIconAnimator(const std::string& flag,
                                                                                  const std::string& iconPath)
{
    auto c = std::make_shared<engine::AnimatorController>();
    // The flag starts true, which leaves WithVideo without a transition to take until a controller
    // clears it.
    c->addBool(flag, true);
    engine::AnimatorControllerLayer& layer = c->layer(0);
    engine::AnimatorState& video = layer.addState("WithVideo", 0.1, true);
    video.clip().active(iconPath, {{0.0, true}});
    // The two transitions test the same flag in opposite senses, so the icon can be hidden and
    // shown again any number of times.
    video.addTransition("WithoutVideo").whenNot(flag);
    engine::AnimatorState& free = layer.addState("WithoutVideo", 0.1, true);
    free.clip().active(iconPath, {{0.0, false}});
    free.addTransition("WithVideo").when(flag);
    return c;
}
