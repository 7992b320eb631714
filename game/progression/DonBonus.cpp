#include "game/progression/DonBonus.h"

#include "engine/anim/Animator.h"
#include "engine/core/ChildLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/DonBonusController.h"
#include "game/progression/DonRewards.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FloorController.h"
#include "game/simulation/IdleManager.h"
#include "game/simulation/MoneyTransportController.h"

namespace
{
struct QuestCounter
{
    int value = 0;
};

template <class T> T* sceneComponent(const char* path)
{
    engine::GameObject* object = engine::GameObject::find(path);
    return object ? object->getComponent<T>() : nullptr;
}
} // namespace

int& DonBonus::donQuestCounter()
{
    return engine::processState<QuestCounter>().value;
}

DonBonus* DonBonus::findFigure()
{
    engine::GameObject* figure = engine::GameObject::find(kObjectName);
    return figure && !figure->isDestroyed() ? figure->getComponent<DonBonus>() : nullptr;
}

int DonBonus::calculateProductionDifferences(const Production& p)
{
    if (p.entranceMoney > 100.0 * p.transportCapacity)
        return DonRewards::baseBoostIndex;
    if (p.bucketMoney > 100.0 * p.elevatorCapacity)
        return DonRewards::elevatorBoostIndex;
    if (p.base > p.elevator && p.base > p.floors)
        return p.floors / p.elevator < 0.65 ? DonRewards::floorBoostIndex : 0;
    if (p.elevator > p.base && p.elevator > p.floors)
        return p.floors / p.base < 0.65 ? DonRewards::floorBoostIndex : 0;
    return 0;
}

DonBonus::Production DonBonus::readProduction()
{
    Production p;
    if (IdleManager* idle = IdleManager::find())
    {
        p.entranceMoney = idle->baseIdle.getSkyScraperEntranceMoney().getValue();
        p.floors = idle->getCurrentFloorCashProduction().getValue();
        p.elevator = idle->getCurrentElevatorCashProduction().getValue();
        p.base = idle->getCurrentBaseCashProduction().getValue();
    }
    if (auto* transport = sceneComponent<MoneyTransportController>(IdleManager::kBaseObject))
        p.transportCapacity = transport->getCurrentIdleCapacity().getValue();
    if (auto* elevator = sceneComponent<ElevatorController>(IdleManager::kElevatorObject))
        p.elevatorCapacity =
            elevator->getIdleValue(IdleBaseTypes::IdleTypeIds::CAPACITY, elevator->getIdleLevel(), true).getValue();
    if (auto* floors = sceneComponent<FloorController>(IdleManager::kFloorGridObject))
        p.bucketMoney = floors->getMoneyOfAllBuckets().getValue();
    return p;
}

void DonBonus::awake()
{
    answer("DonBonusDenied", [this] { DonBonusDenied(); });
    answer("SelfDestruct", [this] { SelfDestruct(); });
    answer("openShop", [this] { openShop(); });
    if (auto* button = gameObject().getComponent<engine::Button>())
        button->onClick.addListener([this] { OnDonBonusClicked(); });
}

void DonBonus::start()
{
    setNewDonBonus();
}

void DonBonus::update()
{
    auto* glow = engine::componentNamed<engine::Image>(gameObject(), kGlowObject);
    engine::GameObject* effect = gameObject().findChild(std::string(kGlowObject) + "/" + kEffectPositionObject);
    engine::GameObject* canvas = engine::GameObject::find(kCanvasObject);
    if (!glow || !glow->material() || !effect || !canvas)
        return;
    const engine::Vec3 scale = canvas->transform().lossyScale();
    if (scale.x == 0.f || scale.y == 0.f)
        return;
    const engine::Vec3 at = effect->transform().position();
    glow->material()->setVector(kGlowCenterProperty, {at.x / scale.x * 0.5f, at.y / scale.y * 0.5f, 0.f, 0.f});
}

void DonBonus::setNewDonBonus()
{
    epicDon = engine::PlayerPrefs::GetInt(DonBonusController::kEpicDonPref, 0) == 1;
    lowestProduction = calculateProductionDifferences(readProduction());
    offered = chooseReward();
    showReward(offered);
}

int DonBonus::chooseReward()
{
    const int last = engine::PlayerPrefs::GetInt(kLastBonusPref, 0);
    int index = lowestProduction >= DonRewards::elevatorBoostIndex
                    ? lowestProduction
                    : engine::Random::range(0, DonRewards::totalAmountOfDonBoosts + 1);
    while (index == last)
        index = engine::Random::range(0, DonRewards::totalAmountOfDonBoosts + 1);
    return index;
}

void DonBonus::showReward(int index)
{
    if (index < 0 || index > DonRewards::floorBoostIndex)
    {
        ZylLogger::Error("Didn't find bonus for random number = " + std::to_string(index));
        index = DonRewards::floorBoostIndex;
    }
    const DonReward& reward = DonRewards::all()[static_cast<size_t>(index)];
    const bool amountShown = reward.figureAmount[0] != '\0';
    if (auto* frame = engine::componentNamed<engine::Image>(gameObject(), kAmountFrameObject))
        frame->gameObject().setActive(amountShown);
    if (auto* amount = engine::componentNamed<engine::Text>(gameObject(), kAmountTextObject))
        amount->setText(reward.figureAmount);
    GameManager* game = GameManager::find();
    const int city = game ? static_cast<int>(game->getCurrentLocation()) : 0;
    if (std::optional<int> sprite = DonRewards::figureSpriteIndex(index, city))
        if (auto* image = engine::componentNamed<engine::Image>(gameObject(), kFigureImageObject))
            image->setSprite(engine::spriteFromPath(
                DonRewards::rewardSprite(*sprite, DonRewards::usesPremiumSprite(*sprite, epicDon))));
    engine::PlayerPrefs::SetString(kBonusPref, reward.name);
    engine::PlayerPrefs::SetInt(kLastBonusPref, index);
}

void DonBonus::OnDonBonusClicked()
{
    if (_tapped || _closing || DoubleClickSuppressor::suppress())
        return;
    _tapped = true;
    if (auto* animator = gameObject().getComponent<engine::Animator>())
    {
        engine::AnimatorStateInfo state = animator->getCurrentAnimatorStateInfo(0);
        if (state.isName(kIntroState))
            DonBonusController::reactionTimeOnClick() = static_cast<float>(state.normalizedTime) * kIntroSeconds;
        animator->setTrigger(kCloseTrigger);
    }
    if (auto* button = gameObject().getComponent<engine::Button>())
        button->setInteractable(false);
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->LoadSceneAdditive(kDonBonusScene);
}

void DonBonus::DonBonusDenied()
{
    if (_tapped)
        return;
    Service<IEventTrackingBase>::get().startDonBonusEventRequest(engine::PlayerPrefs::GetString(kBonusPref), false,
                                                                 epicDon, kIntroSeconds);
}

void DonBonus::Close()
{
    if (auto* animator = gameObject().getComponent<engine::Animator>())
        animator->setTrigger(kCloseTrigger);
}

void DonBonus::CloseAndDestroy()
{
    if (_closing)
        return;
    _closing = true;
    Close();
    startRoutine(destroyLater());
}

engine::Routine DonBonus::destroyLater()
{
    co_await engine::seconds(1.0);
    SelfDestruct();
}

void DonBonus::SelfDestruct()
{
    if (gameObject().isDestroyed())
        return;
    if (DonBonusController* controller = DonBonusController::find())
        controller->resetDonVariables();
    engine::GameObject::destroy(&gameObject());
}

void DonBonus::openShop()
{
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->LoadShopWithPanel(kRemoveAdsPanel);
}
