#include "engine/ui/CanvasWalk.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace engine
{

void CanvasWalk::walk(Canvas& canvas, const Visitor& visit)
{
    visitObject(canvas.gameObject(), WalkState{}, visit);
}

void CanvasWalk::visitObject(GameObject& object, WalkState state, const Visitor& visit)
{
    if (!object.activeInHierarchy())
        return;
    state.ownClip = state.clip;
    state.drawsOwnGraphic = true;
    for (const auto& component : object.components())
    {
        if (!component->enabled() || component->isDestroyed())
            continue;
        if (auto* group = componentCast<CanvasGroup>(component.get()))
        {
            state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
            state.blocksRaycasts = (group->ignoreParentGroups() || state.blocksRaycasts) && group->blocksRaycasts();
        }
        else if (auto* mask = componentCast<Mask>(component.get()))
        {
            Rect r = mask->clipRect();
            state.clip = state.clip ? Rect::intersect(*state.clip, r) : r;
            state.drawsOwnGraphic = mask->showMaskGraphic();
        }
    }
    visit(object, state);
    for (const auto& child : object.children())
        visitObject(*child, state, visit);
}

} // namespace engine
