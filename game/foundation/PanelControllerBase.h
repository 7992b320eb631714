#pragma once
// The base of dialog controllers: the exit button and the back key close the dialog's scene (the
// active, top-most one) through the SceneChangeManager on "Scripts", after the global click
// debounce. The scene binds its buttons with bindClick; the bindings end with the panel.
#include "engine/ui/Button.h"
#include "game/foundation/PanelControllerAndroidBackButtonHandler.h"

#include <functional>
#include <utility>
#include <vector>

class SceneChangeManager;

class PanelControllerBase : public PanelControllerAndroidBackButtonHandler
{
public:
    /// Unless the debounce refuses it and when a SceneChangeManager is known, closes the top scene.
    void OnExitButtonClicked() override;
    /// The dialog's exit button (nullptr when it has none); read once, when the panel is created.
    virtual engine::Button* getExitButton() = 0;

    /// Lets the button's click call `handler` while this panel lives.
    void bindClick(engine::Button& button, std::function<void()> handler);
    /// Binds OnExitButtonClicked to the button's click.
    void bindExitClick(engine::Button& button)
    {
        bindClick(button, [this] { OnExitButtonClicked(); });
    }

protected:
    /// The back-key handler's creation, then the SceneChangeManager and the exit button.
    void awake() override;
    /// Removes the bindings from the buttons that still exist.
    void onDestroy() override;

    engine::Ref<SceneChangeManager> _SceneChangeManager;
    engine::Ref<engine::Button> exitButton;

private:
    std::vector<std::pair<engine::Ref<engine::Button>, int>> _bindings;
};
