#pragma once
// What the two overview dialogs share in their layout: the card grid "Scroll View/Viewport/PanelGrid"
// (one column, scrolled vertically, growing with its cards) and dark texts on the light panels.
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"

#include <string>

class OverviewLayout
{
public:
    static constexpr engine::Color kTextColor{0.1f, 0.1f, 0.1f, 1.f};
    static constexpr engine::Color kCardColor{0.85f, 0.8f, 0.7f, 1.f};

    /// "Scroll View" at `position` with `size` under `parent`; returns its "Viewport/" + `gridName`.
    static engine::GameObject& cardGrid(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size,
                                        engine::Vec2 cardSize, const std::string& gridName = "PanelGrid");
    static engine::Text& darkText(engine::GameObject& parent, const std::string& name, const std::string& value,
                                  engine::Vec2 position, engine::Vec2 size, int fontSize);
    /// An empty group object at `position` with `size`.
    static engine::GameObject& group(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                     engine::Vec2 size);
    /// The card's own rectangle and background, for a card template's root.
    static void cardRoot(engine::GameObject& card, engine::Vec2 size);
};
