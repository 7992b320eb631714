#pragma once
// Runs the layout controllers (size fitters, then groups, on each object) of a UI tree: first
// every controller for the horizontal axis from the top down, then for the vertical axis, then
// writes every object's position. The drawing and the hit test rebuild every canvas first, so a
// change shows and taps land in the same frame.
#include "engine/ui/RectTransform.h"

namespace engine
{

class LayoutRebuilder
{
public:
    static void forceRebuildLayoutImmediate(RectTransform& root);
    /// Places every root canvas over the screen and rebuilds its tree.
    static void rebuildAllCanvases();
};

} // namespace engine
