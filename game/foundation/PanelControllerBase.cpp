/*
 * Closes the top scene on exit and keeps a list of the button listeners it added, so that they can
 * be taken off again with the panel.
 */
#include "game/foundation/PanelControllerBase.h"

#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/SceneChangeManager.h"

void PanelControllerBase::awake()
{
    // Must come first: it fills scriptsTransform, which the next line reads.
    PanelControllerAndroidBackButtonHandler::awake();
    engine::GameObject* scripts = scriptsTransform.get();
    _SceneChangeManager = scripts ? scripts->getComponent<SceneChangeManager>() : nullptr;
    exitButton = getExitButton();
}

void PanelControllerBase::OnExitButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    if (SceneChangeManager* manager = _SceneChangeManager.get())
        manager->UnloadScene();
}

void PanelControllerBase::bindClick(engine::Button& button, std::function<void()> handler)
{
    int id = button.onClick.addListener(std::move(handler));
    // The listener id is needed for removal, since handlers often capture the panel and must not
    // be called after it is gone.
    _bindings.emplace_back(&button, id);
}

void PanelControllerBase::onDestroy()
{
    for (auto& [button, id] : _bindings)
        if (engine::Button* b = button.get())
            b->onClick.removeListener(id);
    _bindings.clear();
}
