#pragma once
// The hint objects of a business scene's tutorial, made by the scene builder and switched by the
// tutorial. The root canvas "TutorialCanvas" is drawn over "Game_UI" and holds the message panel
// "TutorialPanel" (the one hint object that takes taps; its pages and speakers are its children);
// arrows and their short texts are children of the control they point at and let taps through to
// it. Every hint object starts hidden. Objects are named as the tutorial's fields, so that a
// TutorialObjects binding finds them by those names.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector.h"

#include <string>

class TutorialCanvas
{
public:
    static constexpr const char* kCanvas = "TutorialCanvas";
    static constexpr const char* kPanel = "TutorialPanel";
    static constexpr const char* kBouncingArrow = "BouncingArrowDownImage";
    static constexpr const char* kTextChild = "Text";
    static constexpr const char* kArrowSprite = "Tutorial/arrow";
    /// The sort order of "Game_UI" and of the dialogs: built after "Game_UI", the canvas is drawn
    /// (and takes taps) over it, and under every dialog of an additive scene, which loads later.
    static constexpr int kSortOrder = 0;

    /// The scene's hint canvas, made on first use.
    static engine::GameObject& canvas(engine::Scene& scene);
    /// The message panel: a box along the lower edge of the screen that takes the taps on it (the
    /// rest of the screen stays open). Made on first use, hidden; a tutorial whose panel has
    /// another name (or a second panel) names it.
    static engine::GameObject& panel(engine::Scene& scene, const std::string& name = kPanel);
    /// A page of the panel: one text in the message box, hidden.
    static engine::GameObject& page(engine::GameObject& panel, const std::string& name, const std::string& text);
    /// A picture of the speaker beside the message box, hidden.
    static engine::GameObject& speaker(engine::GameObject& panel, const std::string& name, const std::string& sprite);
    /// An arrow at `offset` from the control's centre, pointing down at it, hidden; with `bouncing`
    /// it has the child "BouncingArrowDownImage" (shown by the tutorial when the lesson is affordable).
    static engine::GameObject& arrow(engine::GameObject& control, const std::string& name, engine::Vec2 offset,
                                     bool bouncing = false);
    /// A short text on a dark plate at `offset` from the control's centre, hidden.
    static engine::GameObject& label(engine::GameObject& control, const std::string& name, const std::string& text,
                                     engine::Vec2 offset, engine::Vec2 size = {420.f, 110.f});
    /// A picture the scene does not have yet, at `offset` in the parent, shown; taps go through it.
    /// Without a sprite it is a dark plate.
    static engine::GameObject& picture(engine::GameObject& parent, const std::string& name, const char* sprite,
                                       engine::Vec2 offset, engine::Vec2 size);
};
