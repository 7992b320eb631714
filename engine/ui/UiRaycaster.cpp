/*
 * Searches the root canvases from the last drawn to the first and stops at the first one with a
 * hit.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine
{

Graphic* UiRaycaster::raycast(Vec2 screenPoint)
{
    auto canvases = Canvas::rootCanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    {
        Graphic* hit = nullptr;
        CanvasWalk::walk(**it,
                         [&](GameObject& object, const WalkState& state)
                         {
                             // Leaves this object without a hit; a null clip means that no mask
                             // limits it.
                             if (!state.blocksRaycasts || (state.ownClip && !state.ownClip->contains(screenPoint)))
                                 return;
                             // Later matches overwrite earlier ones, so the graphic visited last
                             // wins.
                             for (auto* graphic : object.getComponents<Graphic>())
                                 if (graphic->enabled() && graphic->raycastTarget() && graphic->hitTest(screenPoint))
                                     hit = graphic;
                         });
        if (hit)
            return hit;
    }
    return nullptr;
}

} // namespace engine
