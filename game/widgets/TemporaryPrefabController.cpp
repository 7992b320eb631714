#include "game/widgets/TemporaryPrefabController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void TemporaryPrefabController::initializeTemporaryPrefabTextPanel(const std::string& textToDisplay)
{
    startRoutine(destroyLater());
    if (engine::GameObject* child = gameObject().findChild(kTextChild))
        if (auto* text = child->getComponent<engine::Text>())
            text->setText(textToDisplay);
}

engine::Routine TemporaryPrefabController::destroyLater()
{
    co_await engine::seconds(kLifetimeSeconds);
    engine::GameObject::destroy(&gameObject());
}
