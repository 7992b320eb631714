#include "game/interface/HighScoreClosingScript.h"

#include "engine/core/GameObject.h"

namespace
{
engine::GameObject* findByName(engine::GameObject& root, const std::string& name)
{
    for (const auto& child : root.children())
    {
        if (child->name() == name)
            return child.get();
        if (engine::GameObject* found = findByName(*child, name))
            return found;
    }
    return nullptr;
}
} // namespace

engine::Button* HighScoreClosingScript::getExitButton()
{
    engine::GameObject* exit = findByName(gameObject(), kExitButtonName);
    return exit ? exit->getComponent<engine::Button>() : nullptr;
}

void HighScoreClosingScript::awake()
{
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
}
