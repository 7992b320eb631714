// The template "Prefabs/CardDeck", stretched over the chest inventory: a dimmed background with the
// tap hint, the grid of drawn cards at the top on a panel of its own (four columns, two rows in view), the fan with its
// draw spot below it, the full-screen tap target over both, and the collect and crafting buttons
// that the end of the deck shows.
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/collection/CardDeck.h"
#include "game/widgets/CardGrid.h"

namespace
{
using engine::UiFactory;
constexpr engine::Vec2 kCardSize{240.f, 340.f};
constexpr engine::Vec2 kDrawSpot{0.f, -380.f};

void buildCardDeck(engine::GameObject& root)
{
    UiFactory::stretch(root.addComponent<engine::RectTransform>());
    UiFactory::createStretched(root, CardDeck::kBackgroundPanel)
        .gameObject()
        .addComponent<engine::Image>()
        .setColor(engine::Color{0.f, 0.f, 0.f, 0.75f});
    UiFactory::createText(root, CardDeck::kTapText, "Tap to draw", {0.f, -850.f}, {800.f, 90.f}, 48);
    engine::GameObject& grid = CardGrid::build(root, {{0.f, 480.f}, {1010.f, 690.f}, kCardSize, 10.f, 4});
    grid.parent()->parent()->addComponent<engine::Image>().setColor(engine::Color{0.12f, 0.1f, 0.16f, 1.f});
    UiFactory::place(UiFactory::createUiObject(root, CardDeck::kAnimatedDeckParent), kDrawSpot, {0.f, 0.f});
    UiFactory::place(UiFactory::createUiObject(root, CardDeck::kAnimatedCardParent), kDrawSpot, {0.f, 0.f});
    engine::RectTransform& tapTarget = UiFactory::createStretched(root, CardDeck::kNextCardButton);
    tapTarget.gameObject().addComponent<engine::Image>().setColor(engine::Color{1.f, 1.f, 1.f, 0.f});
    tapTarget.gameObject().addComponent<engine::Button>();
    UiFactory::createButton(root, CardDeck::kCollectButton, "Collect", {-250.f, -720.f}, {420.f, 130.f})
        .gameObject()
        .setActive(false);
    UiFactory::createButton(root, CardDeck::kCardCraftButton, "Craft", {250.f, -720.f}, {420.f, 130.f})
        .gameObject()
        .setActive(false);
    root.addComponent<engine::Animator>(CardDeck::animatorController());
    root.addComponent<CardDeck>();
}

const engine::TemplateRegistration regCardDeck(CardDeck::kTemplate, &buildCardDeck);
} // namespace
