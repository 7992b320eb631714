/*
 * Turns a click on the HUD button into one of two screens, depending on the lock state of the
 * skill tree. An unlocked tree loads its scene additively; a locked one brings up the unlock
 * dialog under the button's parent, reusing a dialog that is already there. The click listener
 * lives from awake to onDestroy.
 */
#include "game/progression/SkilltreeHudButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/SkillTreeManager.h"
#include "game/progression/SkillTreePanelController.h"
#include "game/progression/UnlockSkillTreePanelController.h"

void SkilltreeHudButton::awake()
{
    if (auto* button = gameObject().getComponent<engine::Button>())
        _listener = button->onClick.addListener([this] { OpenSkillTreePanel(); });
}

// The listener captures this component, so it has to be removed before the component goes away.
void SkilltreeHudButton::onDestroy()
{
    if (auto* button = gameObject().getComponent<engine::Button>())
        button->onClick.removeListener(_listener);
}

void SkilltreeHudButton::OpenSkillTreePanel()
{
    if (DoubleClickSuppressor::suppress())
        return;
    SkillTreeManager* tree = SkillTreeManager::Instance();
    if (!tree)
        return;
    if (!tree->isLocked())
    {
        if (SceneChangeManager* navigation = SceneChangeManager::find())
            navigation->LoadSceneAdditive(SkillTreePanelController::kSceneName);
        else
            ZylLogger::Error("SkilltreeButton: no SceneChangeManager on \"Scripts\"");
        return;
    }
    engine::GameObject* hud = gameObject().parent();
    engine::GameObject* dialog = hud ? hud->findChild(UnlockSkillTreePanelController::kObjectName) : nullptr;
    // The new dialog is renamed to the name searched for above. Without that, the next click would
    // not find it and would create a second one.
    if (!dialog && hud)
        if ((dialog = engine::Resources::instantiate(UnlockSkillTreePanelController::kTemplatePath, hud)))
            dialog->setName(UnlockSkillTreePanelController::kObjectName);
    if (auto* unlock = dialog ? dialog->getComponent<UnlockSkillTreePanelController>() : nullptr)
        unlock->setUnlockPanelMode(true);
    else if (dialog)
        dialog->setActive(true);
}
