#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine
{

void CanvasGroup::setAlpha(float alpha)
{
    _alpha = std::clamp(alpha, 0.f, 1.f);
}

// Every selectable asks this each frame it is drawn: the components of the object and its
// ancestors are gone through in place.
bool CanvasGroup::allowsInteraction(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& component : o->components())
        {
            auto* group = component->isDestroyed() ? nullptr : componentCast<CanvasGroup>(component.get());
            if (!group || !group->isActiveAndEnabled())
                continue;
            if (!group->interactable())
                return false;
            if (group->ignoreParentGroups())
                return true;
        }
    return true;
}

} // namespace engine
