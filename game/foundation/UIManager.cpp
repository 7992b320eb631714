/*
 * The fixed step polls the back key and, from a sub-menu, goes through ChangeUI(0), so the menu
 * number and the active roots change together. The number lives in the process state rather than
 * the component: start() allows the back key again but leaves currentMenu as it was.
 */
#include "game/foundation/UIManager.h"

#include "engine/core/ProcessState.h"
#include "engine/input/Input.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ZylLogger.h"

#include <string>

namespace
{
constexpr int kFirstMenuWithBack = 1;
constexpr int kLastMenuWithBack = 3;
} // namespace

UIManager::Statics& UIManager::statics()
{
    return engine::processState<Statics>();
}

void UIManager::start()
{
    _SceneChangeManager = SceneChangeManager::find();
    statics().canUseBackButton = true;
}

void UIManager::AndroidBackButton()
{
    int menu = statics().currentMenu;
    if (!statics().canUseBackButton || menu < kFirstMenuWithBack || menu > kLastMenuWithBack)
        return;
    if (engine::Input::getKeyDown(engine::Key::Escape))
        ChangeUI(0);
}

void UIManager::ChangeUI(int value)
{
    // With an empty list even 0 is refused.
    if (value < 0 || static_cast<size_t>(value) >= uiObjects.size())
    {
        ZylLogger::Error("ChangeUI: no UI object " + std::to_string(value) + " of " + std::to_string(uiObjects.size()));
        return;
    }
    statics().currentMenu = value;
    // All roots go off before the chosen one goes on, so a root listed twice still ends up shown.
    for (const auto& object : uiObjects)
        if (engine::GameObject* o = object.get())
            o->setActive(false);
    if (engine::GameObject* shown = uiObjects[static_cast<size_t>(value)].get())
        shown->setActive(true);
}
