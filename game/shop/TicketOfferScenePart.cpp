// The shop's part of the revolver screen: the ticket offer's button in the top bar, its panel
// "TicketOffer" and its confirmation "TicketOfferConfirm" (both hidden), and their controller.
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/rewards/RevolverGUIController.h"
#include "game/shop/TicketOfferPanelController.h"

#include <string>

namespace
{
using engine::UiFactory;
using engine::Vec2;

// Half the box is 430 by 450; the exit button at (360, 380), 110 across, therefore ends 15 units
// inside both edges.
constexpr Vec2 kBoxSize{860.f, 900.f};
const engine::Color kDim{0.f, 0.f, 0.f, 0.6f};

/// A hidden overlay over the window that takes every tap below it, with its box "Content".
engine::GameObject& overlay(engine::GameObject& window, const std::string& name, Vec2 box)
{
    engine::GameObject& dim = UiFactory::createStretched(window, name).gameObject();
    dim.addComponent<engine::Image>().setColor(kDim);
    engine::GameObject& content =
        UiFactory::createImage(dim, "Content", {0.f, 0.f}, box, nullptr, DialogLayout::kPanelColor).gameObject();
    // Deactivating the overlay hides the box with it, so callers can go on filling the box unseen.
    dim.setActive(false);
    // The box is returned, not the overlay; a caller that must show or hide the whole thing has to
    // go up to its parent.
    return content;
}

void buildOffer(engine::GameObject& window)
{
    // The names given here and below are the paths that TicketOfferPanelController::start searches
    // for; renaming one leaves its button unbound.
    engine::GameObject& content = overlay(window, "TicketOffer", kBoxSize);
    DialogLayout::darkText(content, "Title", {0.f, 340.f}, {600.f, 100.f}, 56).setText("Ticket Offer");
    DialogLayout::darkText(content, "Text", {0.f, 170.f}, {760.f, 160.f}, 44)
        .setText(std::to_string(TicketOfferPanelController::kTickets) + " revolver tickets");
    UiFactory::createButton(content, "BMButton",
                            std::to_string(TicketOfferPanelController::kBossMoneyPrice) + " boss money", {0.f, -20.f},
                            {520.f, 140.f});
    engine::Button& cash = UiFactory::createButton(content, "CashButton", "", {0.f, -220.f}, {520.f, 140.f});
    engine::Text& price = UiFactory::createText(cash.gameObject(), "Price", "", {0.f, 0.f}, {480.f, 120.f}, 48);
    UiFactory::stretch(*price.rectTransform(), {16.f, 16.f, 10.f, 10.f});
    UiFactory::createButton(content, "Exit", "X", {360.f, 380.f}, {110.f, 110.f});
}

engine::GameObject& buildConfirm(engine::GameObject& window)
{
    engine::GameObject& content = overlay(window, "TicketOfferConfirm", {780.f, 520.f});
    DialogLayout::darkText(content, "Text", {0.f, 60.f}, {680.f, 180.f}, 48)
        .setText("You received " + std::to_string(TicketOfferPanelController::kTickets) + " tickets!");
    // The parent of the box is the dimming overlay, the object to be switched on and off.
    engine::GameObject& panel = *content.parent();
    UiFactory::createButton(content, "CloseButton", "X", {320.f, 200.f}, {100.f, 100.f})
        .onClick.addListener([&panel] { panel.setActive(false); });
    return panel;
}

void buildTicketOffer(engine::GameObject& window)
{
    // Without a top bar the panel is still built, but there is no button to open it.
    if (engine::GameObject* top = window.findChild("TopNav"))
        UiFactory::createButton(*top, "OfferButton", "+", {188.f, 0.f}, {100.f, 100.f});
    buildOffer(window);
    // Added after the buttons and the panel, because the controller looks them up when it starts.
    // confirmPanel is set afterwards, which is fine since start does not read it.
    auto& controller = window.addComponent<TicketOfferPanelController>();
    controller.confirmPanel = &buildConfirm(window);
}

// The constant exists for its initializer, which registers the builder during static
// initialization.
const bool g_registered = []
{
    RevolverGUIController::addScenePart(&buildTicketOffer);
    return true;
}();
} // namespace
