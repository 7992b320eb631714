#pragma once
// The cells the poster screens place in their grids from a template, and their removal. A removed
// cell is hidden and renamed at once (destroying only ends with the frame), so a list rebuilt in
// the same frame never meets the cells it replaces by name.
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

#include <string>

class PosterCells
{
public:
    /// A new cell of the template, the last child of `grid`, named `name`; nullptr without a grid.
    static engine::GameObject* add(engine::GameObject* grid, const char* templatePath, const std::string& name);
    /// The children of `grid` not removed.
    static size_t count(const engine::GameObject* grid);
    /// Removes every child of `grid`.
    static void clear(engine::GameObject* grid);

    /// A vertically scrolling view `viewName` whose "Viewport" holds the grid `gridName` of
    /// `columns` cells of `cellSize` (the card dialogs' grid); returns the view.
    static engine::GameObject& addScrollView(engine::GameObject& parent, const char* viewName, const char* gridName,
                                             engine::Vec2 position, engine::Vec2 size, engine::Vec2 cellSize,
                                             int columns);
    /// A panel image `name` in the colour of the poster screens' panels.
    static engine::GameObject& addPanel(engine::GameObject& parent, const char* name, engine::Vec2 position,
                                        engine::Vec2 size);
};
