// The map's taps on businesses and city locks: the unlock dialog, paying for a business or a city,
// the tutorial's free demonstration, tracking the unlock and loading the business.
#include "game/interface/MapController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IPlayerProfileController.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/interface/MapFakeOffer.h"
#include "game/simulation/IdleManager.h"
#include "platform/sdk/Attribution.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

void MapController::OnButtonClicked(const std::string& sceneId)
{
    if (_purchaseOrLoadRunning || DoubleClickSuppressor::suppress())
        return;
    playClick();
    if (isButtonEnabled(sceneId))
        LoadScene(sceneId);
    else
        HandleDialog(sceneId);
}

void MapController::HandleDialog(const std::string& sceneId)
{
    dialogIsOn = true;
    dialogStartTime = engine::Time::time();
    show(_dialog.root.get(), true);
    engine::GameObject* button = businessButton(sceneId);
    engine::GameObject* number = button ? button->findChild("unlock_number") : nullptr;
    const bool offered = number && number->activeSelf();
    show(_dialog.unlockPanel.get(), offered);
    show(_dialog.notAvailablePanel.get(), !offered);
    if (!offered)
        return;
    std::string toBuy = sceneId;
    engine::GameObject* fake = button->findChild("fake_unlock_number");
    if (_isFaking && !MapFakeOffer::stopFaking() && fake)
        if (engine::Text* text = fake->getComponent<engine::Text>())
            toBuy = text->text();
    const IdleNumber price = IdleManager::getSceneUnlockCosts(toBuy);
    if (engine::Text* needed = _dialog.moneyNeeded.get())
        needed->setText(price.ToString());
    const bool enough =
        _gameManager && _gameManager->hasEnoughCashMoneyInLocationToRemove(price, getActivatedLocation());
    show(_dialog.enoughText.get(), enough);
    show(_dialog.unlockButton.get(), enough);
    show(_dialog.notEnoughText.get(), !enough);
    if (enough)
        unlockButtonOrFakeButton = toBuy;
}

void MapController::OnUnlockButtonClicked()
{
    if (_purchaseOrLoadRunning || DoubleClickSuppressor::suppress())
        return;
    playClick();
    const std::string id = unlockButtonOrFakeButton;
    if (id.size() != 2)
        return;
    const IdleNumber price = IdleManager::getSceneUnlockCosts(id);
    const GameManager::Location city = getActivatedLocation();
    if (price.getValue() <= 0.0 || !_gameManager)
        return;
    if (!_gameManager->hasEnoughCashMoneyInLocationToRemove(price, city))
    {
        HandleDialog(id);
        return;
    }
    if (_isFaking)
    {
        fakeUnlock();
        return;
    }
    // Never sell what is owned: an unlocked id only loads.
    if (isButtonEnabled(id))
    {
        LoadScene(id);
        return;
    }
    buy(id, price, city);
}

void MapController::onLocationLockButtonClicked(const std::string& firstSceneIdOfCity)
{
    if (_purchaseOrLoadRunning || DoubleClickSuppressor::suppress())
        return;
    playClick();
    const GameManager::Location city = GameManager::getLocation(firstSceneIdOfCity);
    if (city != GameManager::Location::Location2 && city != GameManager::Location::Location3 &&
        city != GameManager::Location::Location4)
        return;
    const IdleNumber price = IdleManager::getLocationUnlockCosts(city);
    const auto cityBefore = static_cast<GameManager::Location>(static_cast<int>(city) - 1);
    if (price.getValue() <= 0.0 || !areAllSceneIdsInLocationUnlocked(cityBefore) || !_gameManager)
        return;
    if (!_gameManager->hasEnoughCashMoneyInLocationToRemove(price, cityBefore))
    {
        HandleDialog(firstSceneIdOfCity);
        return;
    }
    if (isButtonEnabled(firstSceneIdOfCity))
    {
        LoadScene(firstSceneIdOfCity);
        return;
    }
    buy(firstSceneIdOfCity, price, cityBefore);
}

void MapController::buy(const std::string& sceneId, const IdleNumber& price, GameManager::Location payingCity)
{
    _purchaseOrLoadRunning = true;
    _gameManager->removeCashMoneyInLocation(price, payingCity);
    _gameManager->getSceneInfo(sceneId, true);
    Service<ISaveLoadManager>::get().Save(true, false);
    trackUnlockedLocation(sceneId);
    Service<IPlayerProfileController>::get().setSceneIdLastUnlockedLocation(sceneId);
    LoadScene(sceneId);
}

void MapController::fakeUnlock()
{
    MapFakeOffer::stopFaking() = true;
    HandleButtons(false);
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->LoadSceneAdditive(kTutorialScene);
    TutorialSettings::getInstance().SetInt(kActiveTutorialKey, kFakeUnlockTutorialStep);
}

void MapController::trackUnlockedLocation(const std::string& sceneId)
{
    const std::string token =
        platform::Settings::current().getString(platform::SettingKey::kAttributionTokenUnlockedLocation);
    if (!token.empty())
        platform::Attribution::instance().trackEvent(token);
    Service<IEventTrackingBase>::get().startGameProgressEventRequest(
        GameProgressDataForm{GameProgress::UnlockedLocation, sceneId, 1});
}

void MapController::LoadScene(const std::string& sceneId)
{
    _purchaseOrLoadRunning = true;
    if (engine::GameObject* panel = _loadingPanel.get())
    {
        show(panel, true);
        show(panel->findChild(sceneId), true);
    }
    startRoutine(followLoad(sceneId));
}

engine::Routine MapController::followLoad(std::string sceneId)
{
    engine::GameObject* panel = _loadingPanel.get();
    engine::GameObject* bar = panel ? panel->findChild("LoadingBar") : nullptr;
    engine::GameObject* fill = bar ? bar->findChild("LoadingBarForeground") : nullptr;
    engine::GameObject* label = bar ? bar->findChild("LoadingBarText") : nullptr;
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
        co_await engine::nextFrame();
    }
}
