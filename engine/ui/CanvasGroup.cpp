#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine
{

void CanvasGroup::setAlpha(float alpha)
{
    _alpha = std::clamp(alpha, 0.f, 1.f);
}

bool CanvasGroup::allowsInteraction(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->parent())
        for (auto* group : o->getComponents<CanvasGroup>())
        {
            if (!group->isActiveAndEnabled())
                continue;
            if (!group->interactable())
                return false;
            if (group->ignoreParentGroups())
                return true;
        }
    return true;
}

} // namespace engine
