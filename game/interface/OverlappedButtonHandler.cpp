/*
 * Passes a click on to the Button of another object by invoking its onClick directly.
 */
#include "game/interface/OverlappedButtonHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/ZylLogger.h"

void OverlappedButtonHandler::Click()
{
    engine::GameObject* hidden = hiddenButton.get();
    engine::Button* button = hidden ? hidden->getComponent<engine::Button>() : nullptr;
    if (!button)
    {
        // Reached with no object as well as with no Button, so the name is read only if the object
        // exists.
        ZylLogger::Error("OverlappedButtonHandler: no Button found in " + (hidden ? hidden->name() : std::string()));
        return;
    }
    button->onClick.invoke();
}
