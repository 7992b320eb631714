#pragma once
// The frame shared by the tutorial scenes: a root canvas over a dimmed screen, and its message
// panels, each with a title, a text and an "OkButton". Only the panel of the stored checkpoint is
// shown by the scene's controller; every panel starts hidden.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

#include <string>

class TutorialScenePanels
{
public:
    static constexpr const char* kOkButton = "OkButton";

    /// The root canvas `name`, with its dimmer.
    static engine::GameObject& canvas(engine::Scene& scene, const std::string& name);
    /// A hidden message panel under the canvas; returns its "OkButton".
    static engine::Button& panel(engine::GameObject& canvas, const std::string& name, const std::string& title,
                                 const std::string& text);
};
