#include "game/progression/UnlockSkillTreePanelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/progression/SkillTreeManager.h"

namespace
{
constexpr GameManager::Location kNewYork = GameManager::Location::Location1;

IdleNumber newYorkCash()
{
    GameManager* game = GameManager::find();
    return game ? game->getCashMoney(kNewYork) : IdleNumber(0.0);
}
} // namespace

void UnlockSkillTreePanelController::awake()
{
    PanelControllerAndroidBackButtonHandler::awake();
    neededMoney = SkillTreeManager::getUnlockCosts();
    if (engine::GameObject* price = gameObject().findChild("unlockPanel/money_needed"))
        if (auto* text = price->getComponent<engine::Text>())
            text->setText(neededMoney.ToString(2));
    if (engine::Button* unlock = button("unlockPanel/UnlockButton"))
        _unlockListener = unlock->onClick.addListener([this] { OnUnlockButto0nClicked(); });
    if (engine::Button* close = button("CloseButton"))
        _closeListener = close->onClick.addListener([this] { OnExitButtonClicked(); });
    setUnlockPanelMode(true);
}

void UnlockSkillTreePanelController::onDestroy()
{
    if (engine::Button* unlock = button("unlockPanel/UnlockButton"))
        unlock->onClick.removeListener(_unlockListener);
    if (engine::Button* close = button("CloseButton"))
        close->onClick.removeListener(_closeListener);
}

engine::Button* UnlockSkillTreePanelController::button(const char* path) const
{
    engine::GameObject* object = gameObject().findChild(path);
    return object ? object->getComponent<engine::Button>() : nullptr;
}

void UnlockSkillTreePanelController::setActive(const char* path, bool active) const
{
    if (engine::GameObject* object = gameObject().findChild(path))
        object->setActive(active);
}

void UnlockSkillTreePanelController::setUnlockPanelMode(bool offer)
{
    handleUnlockPanelMode = offer;
    setActive("unlockPanel", offer);
    setActive("unlockNotAvailableYetPanel", !offer);
    if (!offer)
        closeAt = engine::Time::time() + kNoticeSeconds;
    gameObject().setActive(true);
}

bool UnlockSkillTreePanelController::enoughMoneyAvailable() const
{
    return availableMoney.getValue() >= neededMoney.getValue();
}

void UnlockSkillTreePanelController::update()
{
    if (!handleUnlockPanelMode)
    {
        if (engine::Time::time() > closeAt)
            setUnlockPanelMode(true);
        return;
    }
    availableMoney = newYorkCash();
    setActive("unlockPanel/TEXT_enough_money", enoughMoneyAvailable());
    setActive("unlockPanel/TEXT_not_enough_money", !enoughMoneyAvailable());
}

void UnlockSkillTreePanelController::OnUnlockButto0nClicked()
{
    GameManager* game = GameManager::find();
    SkillTreeManager* tree = SkillTreeManager::Instance();
    availableMoney = newYorkCash();
    if (!game || !tree || !enoughMoneyAvailable())
    {
        setUnlockPanelMode(false);
        return;
    }
    game->removeCashMoneyInLocation(neededMoney, kNewYork);
    tree->setLocked(false);
    // The payment and the unlock reach the files together.
    tree->SaveSkilltree();
    Service<ISaveLoadManager>::get().Save(true, false);
    gameObject().setActive(false);
    if (engine::GameObject* background = dialogBackgroundPanel.get())
        background->setActive(false);
}

void UnlockSkillTreePanelController::OnExitButtonClicked()
{
    gameObject().setActive(false);
}
