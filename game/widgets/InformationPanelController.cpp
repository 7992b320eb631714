#include "game/widgets/InformationPanelController.h"

#include "engine/core/GameObject.h"

namespace
{
void show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.get())
        o->setActive(shown);
}
} // namespace

void InformationPanelController::start()
{
    if (engine::GameObject* child = gameObject().findChild(kNextButtonChild))
        nextPanelButton = child->getComponent<engine::Button>();
    if (engine::Button* next = nextPanelButton.get())
        _listener = next->onClick.addListener(
            [this]
            {
                show(explantionPanel, true);
                show(introPanel, false);
            });
}

void InformationPanelController::onDestroy()
{
    if (engine::Button* next = nextPanelButton.get())
        next->onClick.removeListener(_listener);
}

void InformationPanelController::onQuestionMarkButtonClicked()
{
    show(explantionPanel, true);
    gameObject().setActive(true);
}

void InformationPanelController::onExitButton()
{
    show(introPanel, false);
    show(explantionPanel, false);
    gameObject().setActive(false);
}
