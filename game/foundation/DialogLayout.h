#pragma once
// The common frame of the dialog scenes in the 1080 x 1920 design: a canvas whose "SafeAreaPanel"
// holds a dimmer over the screen and the dialog's panel image in the middle; the dialogs' colours
// and sound objects.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace engine
{
class AnimatorController;
}

class DialogLayout
{
public:
    static constexpr engine::Color kPanelColor{0.93f, 0.9f, 0.82f, 1.f};
    static constexpr engine::Color kDarkText{0.1f, 0.1f, 0.1f, 1.f};

    /// The panel object (a direct child of "SafeAreaPanel", where dialogs are started).
    static engine::GameObject& panel(engine::Scene& scene, const std::string& canvasName, const std::string& panelName,
                                     engine::Vec2 size = {920.f, 1100.f}, engine::Color color = kPanelColor);
    /// An empty text in the dialogs' dark colour, filled by its controller.
    static engine::Text& darkText(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                  engine::Vec2 size, int fontSize,
                                  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    /// A child `name` with an audio source of the clip "Sounds/" + name that does not play on its own
    /// (a silent clip of the path until a file exists); the controllers play it.
    static void addSound(engine::GameObject& parent, const std::string& name);
    /// A dialog's animator whose bool `flag` (true at start) shows the object at `iconPath` below
    /// the animator's object while it is true and hides it while false: the video icon of a button
    /// that pays after a video, hidden once remove-ads is owned. States "WithVideo", "WithoutVideo".
    static std::shared_ptr<const engine::AnimatorController> videoIconAnimator(const std::string& flag,
                                                                               const std::string& iconPath);
};
