// The map's taps on businesses and city locks: the unlock dialog, the sale asked of MapPurchases,
// the tutorial's free demonstration and loading the business.
#include "game/interface/MapController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/TutorialSettings.h"
#include "game/interface/MapFakeOffer.h"

void MapController::OnButtonClicked(const std::string& sceneId)
{
    // A running purchase or load is tested first, so such a tap does not reach the double-click
    // check.
    if (_purchaseOrLoadRunning || DoubleClickSuppressor::suppress())
        return;
    playClick();
    if (_purchases.isOwned(sceneId))
        LoadScene(sceneId);
    else
        HandleDialog(sceneId);
}

void MapController::HandleDialog(const std::string& sceneId)
{
    dialogIsOn = true;
    // Opening the dialog again restarts its timeout.
    dialogStartTime = engine::Time::time();
    show(_dialog.root.get(), true);
    engine::GameObject* button = businessButton(sceneId);
    engine::GameObject* number = button ? button->findChild("unlock_number") : nullptr;
    // Trusts what drawButton last showed: an active price means the business is on offer. It also
    // proves that button is not null for the code below.
    const bool offered = number && number->activeSelf();
    show(_dialog.unlockPanel.get(), offered);
    show(_dialog.notAvailablePanel.get(), !offered);
    if (!offered)
        return;
    // During the demonstration the button sells the id on its fake label: with "D1" written on
    // "E1", the price and the later purchase are those of "D1".
    std::string toBuy = sceneId;
    engine::GameObject* fake = button->findChild("fake_unlock_number");
    if (_isFaking && !MapFakeOffer::stopFaking() && fake)
        if (engine::Text* text = fake->getComponent<engine::Text>())
            toBuy = text->text();
    const IdleNumber price = MapPurchases::businessPrice(toBuy);
    if (engine::Text* needed = _dialog.moneyNeeded.get())
        needed->setText(price.ToString());
    const bool enough = _purchases.canPay(price, getActivatedLocation());
    show(_dialog.enoughText.get(), enough);
    show(_dialog.unlockButton.get(), enough);
    show(_dialog.notEnoughText.get(), !enough);
    // Set only when the cash suffices, together with the unlock button that uses it.
    if (enough)
        unlockButtonOrFakeButton = toBuy;
}

void MapController::OnUnlockButtonClicked()
{
    if (_purchaseOrLoadRunning || DoubleClickSuppressor::suppress())
        return;
    playClick();
    // A copy, because the member can change while the purchase is still being followed up.
    const std::string id = unlockButtonOrFakeButton;
    const GameManager::Location city = getActivatedLocation();
    if (_isFaking)
    {
        // The demonstration is offered like a sale but takes nothing.
        const MapPurchases::Status status = _purchases.businessStatus(id, city);
        // Any other status falls through to the normal purchase, whose result then decides what
        // the player sees.
        if (status == MapPurchases::Status::ForSale || status == MapPurchases::Status::Owned)
        {
            fakeUnlock();
            return;
        }
    }
    // The purchase gives its own verdict: if the cash no longer suffices, followPurchase refreshes
    // the dialog instead of loading.
    followPurchase(id, _purchases.buyBusiness(id, city));
}

void MapController::onLocationLockButtonClicked(const std::string& firstSceneIdOfCity)
{
    if (_purchaseOrLoadRunning || DoubleClickSuppressor::suppress())
        return;
    playClick();
    // A city is sold through its first business, so success loads that business at once.
    followPurchase(firstSceneIdOfCity, _purchases.buyCity(firstSceneIdOfCity));
}

void MapController::followPurchase(const std::string& sceneId, MapPurchases::Status status)
{
    switch (status)
    {
    case MapPurchases::Status::NotEnoughCash:
        HandleDialog(sceneId);
        break;
    case MapPurchases::Status::ForSale: // sold now
    case MapPurchases::Status::Owned:
        LoadScene(sceneId);
        break;
    case MapPurchases::Status::NotOffered:
        break;
    }
}

void MapController::fakeUnlock()
{
    // Set before the redraw, so that applyFakeRule clears _isFaking and the buttons return to the
    // normal rule.
    MapFakeOffer::stopFaking() = true;
    // False, because the city locks were already bound in start and only the drawing must change.
    HandleButtons(false);
    // Loaded additively, so the map stays in place beneath the tutorial.
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->LoadSceneAdditive(kTutorialScene);
    TutorialSettings::getInstance().SetInt(kActiveTutorialKey, kFakeUnlockTutorialStep);
}

void MapController::LoadScene(const std::string& sceneId)
{
    // Set before the routine starts, so that no tap gets in ahead of the load. It is not reset
    // here, because the load replaces the map scene.
    _purchaseOrLoadRunning = true;
    if (engine::GameObject* panel = _loadingPanel.get())
    {
        show(panel, true);
        show(panel->findChild(sceneId), true);
    }
    startRoutine(followLoad(sceneId));
}

// Takes the id by value: a coroutine keeps such a parameter in its own frame, while a reference
// could outlive the caller's string.
engine::Routine MapController::followLoad(std::string sceneId)
{
    engine::GameObject* panel = _loadingPanel.get();
    engine::GameObject* bar = panel ? panel->findChild("LoadingBar") : nullptr;
    engine::GameObject* fill = bar ? bar->findChild("LoadingBarForeground") : nullptr;
    engine::GameObject* label = bar ? bar->findChild("LoadingBarText") : nullptr;
    // Held as Refs and fetched again each frame, because the objects may disappear while the load
    // runs; the raw pointers above are used only before the first wait.
    engine::Ref<engine::Image> foreground = fill ? fill->getComponent<engine::Image>() : nullptr;
    engine::Ref<engine::Text> text = label ? label->getComponent<engine::Text>() : nullptr;
    auto load = engine::SceneManager::instance().loadSceneAsync(std::string(GameSceneManager::kScenePrefix) + sceneId,
                                                                engine::LoadSceneMode::Single);
    while (!load->isDone())
    {
        if (engine::Image* image = foreground.get())
            image->setFillAmount(load->progress());
        if (engine::Text* t = text.get())
            t->setText(progressLabel(load->progress()));
        // Gives the frame back so that the bar can be drawn; without it the loop would block the
        // game.
        co_await engine::nextFrame();
    }
}
