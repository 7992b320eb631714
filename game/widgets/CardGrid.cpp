/*
 * Builds a view, a masked viewport inside it and a grid inside that, then ties them together with
 * a scroll rect on the view. The grid's height follows its cells, so callers only add children to
 * the returned object and never size it.
 */
#include "game/widgets/CardGrid.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

engine::GameObject& CardGrid::build(engine::GameObject& panel, const Shape& shape)
{
    using engine::UiFactory;
    engine::RectTransform& view = UiFactory::createUiObject(panel, shape.viewName);
    UiFactory::place(view, shape.position, shape.size);
    engine::RectTransform& viewportRect = UiFactory::createStretched(view.gameObject(), "Viewport");
    viewportRect.gameObject().addComponent<engine::RectMask2D>();
    engine::RectTransform& gridRect = UiFactory::createUiObject(viewportRect.gameObject(), shape.gridName);
    // Anchored along the top edge with the pivot at the top: the grid takes the viewport's width
    // and grows downwards as rows are added.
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
    grid.cellSize = shape.cellSize;
    grid.spacing = {shape.spacing, shape.spacing};
    // Ten cells in 4 columns make 3 rows. The width is not adapted: 4 columns at spacing 10 need
    // four cell widths plus 30, and whatever exceeds the view is cut off, since sideways scrolling
    // is off.
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = shape.columns;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    return gridRect.gameObject();
}
