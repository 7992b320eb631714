#pragma once
// Switches between the UI roots of one scene: ChangeUI(i) shows uiObjects[i] alone. From menus 1
// to 3 the back key returns to menu 0. currentMenu and canUseBackButton are game-wide (one per
// running engine); the start of a UIManager allows the back key.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

class SceneChangeManager;

class UIManager : public engine::Component
{
public:
    struct Statics
    {
        int currentMenu = 0;
        bool canUseBackButton = false;
    };
    static Statics& statics();
    static int currentMenu() { return statics().currentMenu; }
    static bool canUseBackButton() { return statics().canUseBackButton; }

    /// The UI roots, set by the scene.
    std::vector<engine::Ref<engine::GameObject>> uiObjects;

    /// Shows uiObjects[value] alone and makes it the current menu. An index outside the list is
    /// refused with an error and changes nothing. The back key stays usable after a switch.
    void ChangeUI(int value);
    /// The fixed step's back-key test: from menu 1, 2 or 3 back to menu 0.
    void AndroidBackButton();

protected:
    void start() override;
    void fixedUpdate() override { AndroidBackButton(); }

private:
    engine::Ref<SceneChangeManager> _SceneChangeManager;
};
