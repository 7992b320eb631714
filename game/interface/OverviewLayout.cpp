/*
 * Builds the pieces of UI that the overview dialogs are put together from: a masked, scrolling
 * card grid, coloured texts, plain groups and card backgrounds. The functions keep no state; they
 * add objects or components to what the caller passes in and, except for cardRoot, return the new
 * part for further filling.
 */
#include "game/interface/OverviewLayout.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

using engine::UiFactory;

engine::GameObject& OverviewLayout::cardGrid(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size,
                                             engine::Vec2 cardSize, const std::string& gridName)
{
    engine::RectTransform& viewRt = UiFactory::createUiObject(parent, "Scroll View");
    UiFactory::place(viewRt, position, size);
    engine::ScrollRect& scroll = viewRt.gameObject().addComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    engine::RectTransform& viewport = UiFactory::createStretched(viewRt.gameObject(), "Viewport");
    // Clips the grid to the viewport; without it, cards scrolled out of view would still be drawn
    // over the rest of the dialog.
    viewport.gameObject().addComponent<engine::RectMask2D>();
    scroll.setViewport(&viewport);

    engine::RectTransform& gridRt = UiFactory::createUiObject(viewport.gameObject(), gridName);
    // Anchored along the viewport's top edge with the pivot at its own top, the grid takes the
    // viewport's width (width delta 0) and grows downwards, so the first card keeps its place as
    // more are added.
    gridRt.setAnchors({0.f, 1.f}, {1.f, 1.f});
    gridRt.setPivot({0.5f, 1.f});
    gridRt.setSizeDelta({0.f, size.y});
    gridRt.setAnchoredPosition({0.f, 0.f});
    auto& layout = gridRt.gameObject().addComponent<engine::GridLayoutGroup>();
    layout.cellSize = cardSize;
    layout.spacing = {0.f, 16.f};
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 1;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    // Replaces the starting height with the one the cards need. Three cards 300 high with two gaps
    // of 16 give 3 * 300 + 2 * 16 = 932.
    gridRt.gameObject().addComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.setContent(&gridRt);
    return gridRt.gameObject();
}

engine::Text& OverviewLayout::darkText(engine::GameObject& parent, const std::string& name, const std::string& value,
                                       engine::Vec2 position, engine::Vec2 size, int fontSize)
{
    engine::Text& text = UiFactory::createText(parent, name, value, position, size, fontSize);
    text.setColor(kTextColor);
    return text;
}

void OverviewLayout::cardRoot(engine::GameObject& card, engine::Vec2 size)
{
    // The rectangle is added here, so the card must come in as a bare object without one.
    UiFactory::place(card.addComponent<engine::RectTransform>(), {0.f, 0.f}, size);
    card.addComponent<engine::Image>().setColor(kCardColor);
}

engine::GameObject& OverviewLayout::group(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                          engine::Vec2 size)
{
    engine::RectTransform& rect = UiFactory::createUiObject(parent, name);
    UiFactory::place(rect, position, size);
    return rect.gameObject();
}
