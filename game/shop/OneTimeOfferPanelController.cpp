/*
 * Runs the offer from click to closing: a click starts the purchase and a routine that waits for
 * its end, and the routine closes the scene only if the product was bought. The price is refreshed
 * separately in every late update.
 */
#include "game/shop/OneTimeOfferPanelController.h"

#include "engine/core/GameObject.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/ShopManager.h"

OneTimeOfferPanelController::OneTimeOfferPanelController() : _purchase(ShopCatalogue::oneTimeOffer) {}

engine::Button* OneTimeOfferPanelController::getExitButton()
{
    engine::GameObject* exit = gameObject().findChild("Exit");
    return exit ? exit->getComponent<engine::Button>() : nullptr;
}

void OneTimeOfferPanelController::awake()
{
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
}

void OneTimeOfferPanelController::start()
{
    engine::GameObject* button = gameObject().findChild("Button");
    buyButton = button ? button->getComponent<engine::Button>() : nullptr;
    engine::GameObject* price = button ? button->findChild("Price") : nullptr;
    priceText = price ? price->getComponent<engine::Text>() : nullptr;
    // The buy button is looked up and bound here, while the exit button is bound in awake.
    if (engine::Button* buy = buyButton.get())
        bindClick(*buy, [this] { buyOneTimeOffer(); });
    showPrice();
}

void OneTimeOfferPanelController::lateUpdate()
{
    showPrice();
}

void OneTimeOfferPanelController::showPrice()
{
    const std::string price = ShopManager::getLocalizedText(_purchase.productId());
    engine::Text* text = priceText.get();
    // An empty price leaves the label's text alone, so the label fills in on a later frame without
    // any event.
    if (text && !price.empty())
        text->setText(price);
}

void OneTimeOfferPanelController::buyOneTimeOffer()
{
    // Both waits would poll the same _purchase, so the old routine must end before the purchase
    // restarts.
    stopAllRoutines(); // a purchase still awaited gives way to the new one
    _purchase.start();
    startRoutine(AwaitConfirmPanel());
}

engine::Routine OneTimeOfferPanelController::AwaitConfirmPanel()
{
    co_await engine::until([this] { return _purchase.finished(); });
    if (!_purchase.bought())
        co_return;
    closeScene();
    // Cleared only after bought() was asked, because that answer depends on this flag: cleared
    // earlier, a granted purchase would count as unfinished and the dialog would stay open.
    ShopManager::setPurchaseComplete(false);
}

void OneTimeOfferPanelController::closeScene()
{
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->UnloadScene(kSceneName);
}
