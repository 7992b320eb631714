#pragma once
// Visits a canvas tree in drawing order (an object, then its children in order), skipping inactive
// objects, with the state the ancestors impose: the canvas groups' alpha and raycast blocking, and
// the clip rectangle of the masks above. Drawing and hit testing both walk the tree this way.
#include "engine/render/Geometry.h"

#include <functional>
#include <optional>

namespace engine
{

class GameObject;
class Canvas;

struct WalkState
{
    float alpha = 1.f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
    /// The clip this object's own graphics use (a mask clips its children, not itself).
    std::optional<Rect> ownClip;
    bool drawsOwnGraphic = true;
};

class CanvasWalk
{
public:
    using Visitor = std::function<void(GameObject&, const WalkState&)>;
    static void walk(Canvas& canvas, const Visitor& visit);

private:
    static void visitObject(GameObject& object, WalkState state, const Visitor& visit);
};

} // namespace engine
