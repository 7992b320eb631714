#include "game/collection/PosterCells.h"

#include "engine/core/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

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
        cell->setActive(false);
        cell->setName("(removed)");
        engine::GameObject::destroy(cell);
    }
}

engine::GameObject& PosterCells::addScrollGrid(engine::GameObject& parent, const std::string& name,
                                               const std::string& gridName, engine::Vec2 position, engine::Vec2 size,
                                               engine::Vec2 cellSize, int columns)
{
    using engine::UiFactory;
    engine::RectTransform& view = UiFactory::createUiObject(parent, name);
    UiFactory::place(view, position, size);
    engine::RectTransform& viewportRect = UiFactory::createStretched(view.gameObject(), "Viewport");
    viewportRect.gameObject().addComponent<engine::RectMask2D>();
    engine::RectTransform& gridRect = UiFactory::createUiObject(viewportRect.gameObject(), gridName);
    gridRect.setAnchors({0.f, 1.f}, {1.f, 1.f});
    gridRect.setPivot({0.5f, 1.f});
    gridRect.setAnchoredPosition({0.f, 0.f});
    gridRect.setSizeDelta({0.f, 0.f});
    gridRect.gameObject().addComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::ScrollRect& scroll = view.gameObject().addComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    scroll.setViewport(&viewportRect);
    scroll.setContent(&gridRect);
    engine::GridLayoutGroup& grid = gridRect.gameObject().addComponent<engine::GridLayoutGroup>();
    grid.cellSize = cellSize;
    grid.spacing = {12.f, 12.f};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    return view.gameObject();
}
