#pragma once
// The scrolling grid of card cells that the card dialogs share: "CardScrollView" / "Viewport" /
// "CardInventoryGrid" (other names where a screen asks for them), the grid hanging from the top of the masked viewport,
// as tall as its rows, scrolling vertically only.
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

class CardGrid
{
public:
    struct Shape
    {
        engine::Vec2 position;
        engine::Vec2 size;
        engine::Vec2 cellSize;
        float spacing = 10.f;
        int columns = 4;
        const char* viewName = "CardScrollView";
        const char* gridName = "CardInventoryGrid";
    };

    /// Adds the scroll view to the panel; returns the grid object that takes the cells.
    static engine::GameObject& build(engine::GameObject& panel, const Shape& shape);
};
