/*
 * Turns the rect's world corners into a clip rectangle; without a RectTransform it is empty.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

Rect Mask::clipRect() const
{
    auto* rt = getComponent<RectTransform>();
    return rt ? rt->worldQuad().bounds() : Rect{};
}

} // namespace engine
