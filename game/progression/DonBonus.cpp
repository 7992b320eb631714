/*
 * Runs the tappable bonus figure: start draws an offer and shows it, and update keeps the glow
 * material's centre on the effect object. A tap records the reaction time, triggers the closing
 * animation and loads the bonus scene, while DonBonusDenied reports a figure left untapped.
 * CloseAndDestroy closes it without a tap and destroys it a second later. SelfDestruct resets the
 * controller's state before the object goes.
 */
#include "game/progression/DonBonus.h"

#include "engine/anim/Animator.h"
#include "engine/core/ChildLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/progression/DonBonusController.h"

namespace
{
// The type itself picks the process-wide value, and in the unnamed namespace no other source file
// can name it.
struct QuestCounter
{
    int value = 0;
};
} // namespace

int& DonBonus::donQuestCounter()
{
    return engine::processState<QuestCounter>().value;
}

DonBonus* DonBonus::findFigure()
{
    engine::GameObject* figure = engine::GameObject::find(kObjectName);
    // An object marked destroyed may still be found by name, so it is treated as absent.
    return figure && !figure->isDestroyed() ? figure->getComponent<DonBonus>() : nullptr;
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
    takeParts();
    setNewDonBonus();
}

void DonBonus::takeParts()
{
    _glow = engine::componentNamed<engine::Image>(gameObject(), kGlowObject);
    _effect = gameObject().findChild(std::string(kGlowObject) + "/" + kEffectPositionObject);
    _canvas = engine::GameObject::find(kCanvasObject);
}

void DonBonus::update()
{
    engine::Image* glow = _glow.get();
    engine::GameObject* effect = _effect.get();
    engine::GameObject* canvas = _canvas.get();
    if (!glow || !glow->material() || !effect || !canvas)
        return;
    const engine::Vec3 scale = canvas->transform().lossyScale();
    // A canvas scaled to 0 would make the division below yield infinity or NaN.
    if (scale.x == 0.f || scale.y == 0.f)
        return;
    const engine::Vec3 at = effect->transform().position();
    // Undoes the canvas scale and halves the result: x 200 at scale 2 gives 200 / 2 * 0.5 = 50.
    const engine::Vec4 center{at.x / scale.x * 0.5f, at.y / scale.y * 0.5f, 0.f, 0.f};
    if (_glowCenter == center)
        return;
    _glowCenter = center;
    glow->material()->setVector(kGlowCenterProperty, center);
}

void DonBonus::setNewDonBonus()
{
    offer = DonRewardChoice::choose();
    showReward();
}

void DonBonus::showReward()
{
    const DonReward& reward = offer.reward();
    // An empty amount hides the whole frame; the pointer itself must not be null.
    const bool amountShown = reward.figureAmount[0] != '\0';
    if (auto* frame = engine::componentNamed<engine::Image>(gameObject(), kAmountFrameObject))
        frame->gameObject().setActive(amountShown);
    if (auto* amount = engine::componentNamed<engine::Text>(gameObject(), kAmountTextObject))
        amount->setText(reward.figureAmount);
    GameManager* game = GameManager::find();
    const int city = game ? static_cast<int>(game->getCurrentLocation()) : 0;
    // Without a sprite for this city the figure keeps its present picture.
    if (std::optional<std::string> sprite = offer.figureSprite(city))
        if (auto* image = engine::componentNamed<engine::Image>(gameObject(), kFigureImageObject))
            image->setSprite(engine::spriteFromPath(*sprite));
}

void DonBonus::OnDonBonusClicked()
{
    if (_tapped || _closing || DoubleClickSuppressor::suppress())
        return;
    _tapped = true;
    if (auto* animator = gameObject().getComponent<engine::Animator>())
    {
        engine::AnimatorStateInfo state = animator->getCurrentAnimatorStateInfo(0);
        // Read before the trigger starts the closing: a tap a quarter into the intro gives 0.25 x
        // kIntroSeconds. In another state the stored time stays as it was.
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
    // A tapped figure was accepted, so no refusal is reported.
    if (_tapped)
        return;
    Service<IEventTrackingBase>::get().startDonBonusEventRequest(engine::PlayerPrefs::GetString(kBonusPref), false,
                                                                 offer.epic, kIntroSeconds);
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
    // Set first, so later taps are ignored and a second call starts no second routine.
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
    // Can be reached by name as well as from destroyLater; a later arrival finds the object
    // destroyed and leaves.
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
