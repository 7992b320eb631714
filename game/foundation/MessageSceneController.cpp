/*
 * Opens the message scene on behalf of another component and fills its panel. startMessageScene
 * runs the load as a routine of the caller; awake hides the panel's parent and keeps references to
 * it and to the text, and startDialog works through both, so awake has to come first.
 */
#include "game/foundation/MessageSceneController.h"

#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ZylLogger.h"

void MessageSceneController::startMessageScene(engine::Component& caller, const std::string& message)
{
    SceneChangeManager* manager = SceneChangeManager::find();
    if (!manager)
    {
        ZylLogger::Error("startMessageScene: no SceneChangeManager on Scripts");
        return;
    }
    caller.startRoutine(
        manager->LoadSceneAndStartDialog<MessageSceneController, std::string>(messageSceneName, message));
}

bool MessageSceneController::isPanelOpen()
{
    return SceneChangeManager::IsSceneLoaded(messageSceneName);
}

void MessageSceneController::awake()
{
    PanelControllerBase::awake();
    _panelParent = gameObject().parent();
    if (engine::GameObject* parent = _panelParent.get())
        parent->setActive(false);
    engine::GameObject* text = gameObject().findChild(kMessageTextObject);
    messagePanelText = text ? text->getComponent<engine::Text>() : nullptr;
}

engine::Button* MessageSceneController::getExitButton()
{
    engine::GameObject* ok = gameObject().findChild(kOkButtonObject);
    return ok ? ok->getComponent<engine::Button>() : nullptr;
}

void MessageSceneController::startDialog(std::string message)
{
    // The text is set before the parent is shown, so the panel does not appear with its empty
    // starting text.
    if (engine::Text* text = messagePanelText.get())
        text->setText(std::move(message));
    if (engine::GameObject* parent = _panelParent.get())
        parent->setActive(true);
}
