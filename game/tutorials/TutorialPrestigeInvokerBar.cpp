/*
 * Leads through a step kept in the tutorial settings. At 0, update waits for the cash, raises the
 * flag, stores 1 and calls progressTutorialInvoker, which at once stores 2 and shows the message.
 * The panel's click calls the same method again, and it then swaps the message for the map arrow.
 */
#include "game/tutorials/TutorialPrestigeInvokerBar.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/TutorialSettings.h"

namespace
{
constexpr TutorialObjects::Field kFields[] = {{"TutArrowMap"}, {"TutPanel"}, {"TutPrestige"}, {"Don"}};

TutorialSettings& settings()
{
    return TutorialSettings::getInstance();
}
} // namespace

void TutorialPrestigeInvokerBar::start()
{
    _gameManager = GameManager::find();
    _objects.bind(*gameObject().scene(), kFields, "TutorialPrestigeInvokerBar");
    if (engine::GameObject* panel = _objects.get("TutPanel"))
        if ((_panelButton = panel->getComponent<engine::Button>()))
            _panelListener = _panelButton->onClick.addListener([this] { progressTutorialInvoker(); });
    // Step 0 has no case in the switch, so this call only hides the panel, message and arrow until
    // the cash is reached.
    if (step() == 0)
        progressTutorialInvoker();
}

void TutorialPrestigeInvokerBar::onDestroy()
{
    if (engine::Button* button = _panelButton.get())
        button->onClick.removeListener(_panelListener);
}

void TutorialPrestigeInvokerBar::update()
{
    if (step() != 0)
        return;
    GameManager* game = _gameManager.get();
    const SceneInfo* first = game ? game->getSceneInfo("A1", false) : nullptr;
    // Keeps waiting without a GameManager, after a prestige of "A1", or with cash at or below the
    // limit; exactly 2.33e22 is not enough.
    if (!game || (first && first->PrestigeCounter != 0) ||
        game->getCashMoney(game->getCurrentLocation()).getValue() <= kPrestigeCash)
        return;
    settings().SetInt(kPrestigeAvailableKey, 1);
    // The step must be 1 before the next call, which would otherwise just hide the objects.
    UpdateTutorialStatusInvoker();
    progressTutorialInvoker();
}

void TutorialPrestigeInvokerBar::progressTutorialInvoker()
{
    hideAllObjects();
    // The step is read once, so storing 2 in case 1 does not run case 2; that takes another call.
    switch (step())
    {
    case 1:
        UpdateTutorialStatusInvoker();
        _objects.setActive({"TutPanel", "TutPrestige", "Don"}, true);
        break;
    case 2:
        _objects.setActive({"TutPanel", "TutPrestige", "Don"}, false);
        _objects.setActive("TutArrowMap", true);
        break;
    default:
        break;
    }
}

void TutorialPrestigeInvokerBar::hideAllObjects()
{
    // "Don" is not in this list, which is why case 2 switches it off itself.
    _objects.setActive({"TutPanel", "TutPrestige", "TutArrowMap"}, false);
}

void TutorialPrestigeInvokerBar::UpdateTutorialStatusInvoker()
{
    settings().SetInt(ActiveScene, step() + 1);
}

int TutorialPrestigeInvokerBar::step() const
{
    return settings().GetInt(ActiveScene, 0);
}
