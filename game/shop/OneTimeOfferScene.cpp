// The scene "OneTimeOffer": a dimmed screen with the offer's panel, what it holds, the buy button
// with its price and the exit.
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/shop/OneTimeOfferPanelController.h"

namespace
{
using engine::UiFactory;

// The controller finds its parts by the names given here: "Button", "Price" beneath it and "Exit".
// A name changed in one place only leaves that part without its function.
void buildOneTimeOffer(engine::Scene& scene)
{
    engine::GameObject& panel = DialogLayout::panel(scene, "OneTimeOfferCanvas", "OneTimeOfferPanel", {900.f, 1100.f});
    DialogLayout::darkText(panel, "Title", {0.f, 430.f}, {660.f, 110.f}, 60).setText("One Time Offer");
    DialogLayout::darkText(panel, "Contents", {0.f, 110.f}, {780.f, 440.f}, 44)
        .setText("A x50 boost for 5 minutes, ten x5 boosts for 1 hour and 1200 boss money");
    // Has no caption of its own; the price text below serves as its label.
    engine::Button& buy = UiFactory::createButton(panel, "Button", "", {0.f, -330.f}, {480.f, 150.f});
    // Starts empty and is written by the controller once a price is known.
    engine::Text& price = UiFactory::createText(buy.gameObject(), "Price", "", {0.f, 0.f}, {440.f, 130.f}, 48);
    UiFactory::stretch(*price.rectTransform(), {16.f, 16.f, 10.f, 10.f});
    UiFactory::createButton(panel, "Exit", "X", {380.f, 480.f}, {110.f, 110.f});
    // Added after the children, so they exist whenever its lookups run.
    panel.addComponent<OneTimeOfferPanelController>();
}

// Constructed during static initialisation, which ties the scene name to its builder without an
// explicit call.
engine::SceneRegistration g_scene(OneTimeOfferPanelController::kSceneName, &buildOneTimeOffer);
} // namespace
