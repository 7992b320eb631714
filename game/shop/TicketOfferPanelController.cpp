/*
 * Runs the ticket offer: start looks up the panel's objects by path, binds the four buttons and
 * fills in the store price. A boss-money tap is settled within its handler, while a cash tap
 * starts _purchase and leaves a routine waiting for its outcome. Both paths show confirmPanel at
 * the end. Listener ids are kept in _listeners so that leaving the offer or destroying the
 * component can unbind exactly what was bound here.
 */
#include "game/shop/TicketOfferPanelController.h"

#include "engine/core/GameObject.h"
#include "game/foundation/BossMoneyPurchase.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/shop/NotEnoughBossMoneyPanelController.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/ShopManager.h"
#include "platform/sdk/PurchaseStore.h"

namespace
{
// Gives null both for a missing path and for an object without a Button; bind then skips that
// button, so an incomplete panel still starts.
engine::Button* buttonAt(engine::GameObject& parent, const char* path)
{
    engine::GameObject* o = parent.findChild(path);
    return o ? o->getComponent<engine::Button>() : nullptr;
}
} // namespace

TicketOfferPanelController::TicketOfferPanelController() : _purchase(ShopCatalogue::ticketOffer) {}

void TicketOfferPanelController::start()
{
    engine::GameObject& self = gameObject();
    offerPanelTransform = self.findChild("TicketOffer");
    offerButtonTransform = buttonAt(self, "TopNav/OfferButton");
    bossMoneyButon = buttonAt(self, "TicketOffer/Content/BMButton");
    cashButon = buttonAt(self, "TicketOffer/Content/CashButton");
    exitButton = buttonAt(self, "TicketOffer/Content/Exit");
    engine::GameObject* price = self.findChild("TicketOffer/Content/CashButton/Price");
    priceText = price ? price->getComponent<engine::Text>() : nullptr;
    bind(bossMoneyButon, [this] { onBossMoneyButtonClicked(); });
    bind(cashButon, [this] { onCashMoneyButtonClicked(); });
    bind(exitButton, [this] { onExitButtonClicked(); });
    bind(offerButtonTransform, [this] { openOfferPanel(); });
    const std::string priceLabel = ShopManager::getLocalizedText(_purchase.productId());
    // Without a localized price the text already on the button stays, rather than being blanked.
    if (engine::Text* text = priceText.get(); text && !priceLabel.empty())
        text->setText(priceLabel);
}

void TicketOfferPanelController::bind(engine::Ref<engine::Button>& button, std::function<void()> handler)
{
    // The id returned by addListener is the only handle for removing this handler later, so it is
    // stored beside its button.
    if (engine::Button* b = button.get())
        _listeners.emplace_back(b, b->onClick.addListener(std::move(handler)));
}

void TicketOfferPanelController::removeListeners()
{
    for (auto& [button, id] : _listeners)
        if (engine::Button* b = button.get())
            b->onClick.removeListener(id);
    _listeners.clear();
}

void TicketOfferPanelController::setShown(engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.get())
        o->setActive(shown);
}

void TicketOfferPanelController::openOfferPanel()
{
    setShown(offerPanelTransform, true);
}

// The price is paid before the tickets are added; both files are written by the same tap.
void TicketOfferPanelController::onBossMoneyButtonClicked()
{
    const IdleNumber price(kBossMoneyPrice);
    // Checked before anything changes: a player who is short loses no money, gets no tickets and
    // sees the other scene instead.
    if (!GameManager::hasEnoughBossMoneyToRemove(price))
    {
        if (SceneChangeManager* scenes = SceneChangeManager::find())
            scenes->LoadSceneAdditive(NotEnoughBossMoneyPanelController::kSceneName);
        return;
    }
    GameManager::removeBossMoney(price, BossMoneyPurchase::RevolverSpin, true);
    IShopItemsManager& shop = Service<IShopItemsManager>::get();
    shop.addRevolverTickets(kTickets);
    shop.SaveShopItemsToJSON();
    Service<ISaveLoadManager>::get().Save(true, false);
    setShown(confirmPanel, true);
}

void TicketOfferPanelController::onCashMoneyButtonClicked()
{
    if (!platform::PurchaseStore::instance().isInitialized())
        return;
    // Both waits would watch the same _purchase, so an older routine left running would also react
    // to the new purchase and show the panels twice.
    stopAllRoutines(); // a purchase still awaited gives way to the new one
    _purchase.start();
    startRoutine(AwaitConfirmPanel());
}

engine::Routine TicketOfferPanelController::AwaitConfirmPanel()
{
    co_await engine::until([this] { return _purchase.finished(); });
    // A purchase that finished without being bought ends here, with no panel shown and the
    // purchase flag untouched.
    if (!_purchase.bought())
        co_return;
    // The offer may have been hidden during the wait, so it is shown again along with the
    // confirmation.
    setShown(offerPanelTransform, true);
    setShown(confirmPanel, true);
    ShopManager::setPurchaseComplete(false);
}

void TicketOfferPanelController::onExitButtonClicked()
{
    setShown(offerPanelTransform, false);
    removeListeners();
}

void TicketOfferPanelController::onDestroy()
{
    removeListeners();
}
