/*
 * Fills, counts and empties the grids of the poster screens and builds their scroll views and
 * panels. Destroyed cells stay among a grid's children until the frame ends, so count and clear
 * both skip them.
 */
#include "game/collection/PosterCells.h"

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/widgets/CardGrid.h"

engine::GameObject* PosterCells::add(engine::GameObject* grid, const char* templatePath, const std::string& name)
{
    if (!grid)
        return nullptr;
    engine::GameObject* cell = engine::Resources::instantiate(templatePath, grid);
    if (cell)
        cell->setName(name);
    return cell;
}

size_t PosterCells::count(const engine::GameObject* grid)
{
    size_t kept = 0;
    // A null grid ends the loop at once and counts as 0.
    for (size_t i = 0; grid && i < grid->childCount(); ++i)
        kept += grid->child(i)->isDestroyed() ? 0 : 1;
    return kept;
}

void PosterCells::clear(engine::GameObject* grid)
{
    if (!grid)
        return;
    for (size_t i = 0; i < grid->childCount(); ++i)
    {
        engine::GameObject* cell = grid->child(i);
        if (cell->isDestroyed())
            continue;
        // Hiding and renaming come before destroy, so that a cell added under the same name in
        // this frame is the only one found by it. The child list does not shrink during the loop,
        // which keeps the index valid.
        cell->setActive(false);
        cell->setName("(removed)");
        engine::GameObject::destroy(cell);
    }
}

engine::GameObject& PosterCells::addScrollView(engine::GameObject& parent, const char* viewName, const char* gridName,
                                               engine::Vec2 position, engine::Vec2 size, engine::Vec2 cellSize,
                                               int columns)
{
    CardGrid::Shape shape{position, size, cellSize};
    shape.columns = columns;
    shape.viewName = viewName;
    shape.gridName = gridName;
    // The build returns the grid; its parent is the viewport and the parent of that is the view.
    return *CardGrid::build(parent, shape).parent()->parent();
}

engine::GameObject& PosterCells::addPanel(engine::GameObject& parent, const char* name, engine::Vec2 position,
                                          engine::Vec2 size)
{
    engine::Image& image = engine::UiFactory::createImage(parent, name, position, size);
    image.setColor(engine::Color{0.22f, 0.14f, 0.26f, 1.f});
    return image.gameObject();
}
