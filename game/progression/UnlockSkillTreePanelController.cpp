/*
 * Runs the dialog as a two-state panel: one flag says whether the offer or the notice is up, and
 * setUnlockPanelMode is the one place that changes it. A refused click enters the notice and sets
 * a deadline that update watches, while a cash event only redraws the labels. Affordability is for
 * display: the click does not consult it and leaves the decision to the tree.
 */
#include "game/progression/UnlockSkillTreePanelController.h"

#include "engine/core/Bus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/progression/SkillTreeManager.h"

namespace
{
constexpr GameManager::Location kNewYork = GameManager::Location::Location1;
} // namespace

void UnlockSkillTreePanelController::awake()
{
    PanelControllerAndroidBackButtonHandler::awake();
    // The price has to be known before the mode call at the end of awake, because that call
    // already compares the cash with it.
    neededMoney = SkillTreeManager::getUnlockCosts();
    _offer = gameObject().findChild("unlockPanel");
    _notice = gameObject().findChild("unlockNotAvailableYetPanel");
    _enoughText = gameObject().findChild("unlockPanel/TEXT_enough_money");
    _notEnoughText = gameObject().findChild("unlockPanel/TEXT_not_enough_money");
    if (engine::GameObject* price = gameObject().findChild("unlockPanel/money_needed"))
        if (auto* text = price->getComponent<engine::Text>())
            text->setText(neededMoney.ToString(2));
    _unlockButton = button("unlockPanel/UnlockButton");
    _closeButton = button("CloseButton");
    if (engine::Button* unlock = _unlockButton.get())
        _unlockListener = unlock->onClick.addListener([this] { OnUnlockButto0nClicked(); });
    if (engine::Button* close = _closeButton.get())
        _closeListener = close->onClick.addListener([this] { OnExitButtonClicked(); });
    // The event's own amount is ignored; showAffordability reads the New York balance anew, so
    // another location's cash cannot slip into the comparison.
    _cashSubscription = engine::Bus::instance().subscribe<IdleNumber>(
        GameManager::kCashChangedEvent, [this](const IdleNumber&) { showAffordability(); });
    setUnlockPanelMode(true);
}

void UnlockSkillTreePanelController::start()
{
    _game = GameManager::find();
    showAffordability();
}

void UnlockSkillTreePanelController::onDestroy()
{
    // The handlers capture this, so they have to be gone before the controller is.
    engine::Bus::instance().unsubscribe(_cashSubscription);
    if (engine::Button* unlock = _unlockButton.get())
        unlock->onClick.removeListener(_unlockListener);
    if (engine::Button* close = _closeButton.get())
        close->onClick.removeListener(_closeListener);
}

engine::Button* UnlockSkillTreePanelController::button(const char* path) const
{
    engine::GameObject* object = gameObject().findChild(path);
    return object ? object->getComponent<engine::Button>() : nullptr;
}

GameManager* UnlockSkillTreePanelController::game()
{
    // Taken at start; a dialog asked before it started looks once.
    if (!_game)
        _game = GameManager::find();
    return _game.get();
}

void UnlockSkillTreePanelController::setUnlockPanelMode(bool offer)
{
    handleUnlockPanelMode = offer;
    if (engine::GameObject* panel = _offer.get())
        panel->setActive(offer);
    if (engine::GameObject* notice = _notice.get())
        notice->setActive(!offer);
    // A refusal at 10.0 s puts the deadline at 13.0 s, and update returns to the offer in the
    // first frame whose time is past that.
    if (offer)
        showAffordability();
    else
        closeAt = engine::Time::time() + kNoticeSeconds;
    // Both modes also show the dialog itself, so one hidden by its close button reappears with
    // this call.
    gameObject().setActive(true);
}

void UnlockSkillTreePanelController::showAffordability()
{
    GameManager* gm = game();
    // Without a game state the cash counts as zero, so a positive price reads as not affordable.
    availableMoney = gm ? gm->getCashMoney(kNewYork) : IdleNumber(0.0);
    if (engine::GameObject* enough = _enoughText.get())
        enough->setActive(enoughMoneyAvailable());
    if (engine::GameObject* notEnough = _notEnoughText.get())
        notEnough->setActive(!enoughMoneyAvailable());
}

bool UnlockSkillTreePanelController::enoughMoneyAvailable() const
{
    return availableMoney.getValue() >= neededMoney.getValue();
}

void UnlockSkillTreePanelController::update()
{
    if (!handleUnlockPanelMode && engine::Time::time() > closeAt)
        setUnlockPanelMode(true);
}

void UnlockSkillTreePanelController::OnUnlockButto0nClicked()
{
    SkillTreeManager* tree = SkillTreeManager::Instance();
    // A missing tree and a refusal both lead to the notice; the dialog stays open and returns to
    // the offer by itself.
    if (!tree || !tree->unlockTree().done())
    {
        setUnlockPanelMode(false);
        return;
    }
    gameObject().setActive(false);
    if (engine::GameObject* background = dialogBackgroundPanel.get())
        background->setActive(false);
}

void UnlockSkillTreePanelController::OnExitButtonClicked()
{
    gameObject().setActive(false);
}
