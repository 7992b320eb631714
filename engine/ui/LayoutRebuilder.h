#pragma once
// Lays UI trees out incrementally. A RectTransform's own fields place its subtree at once (its
// setters write the positions below it). What the layout controllers (size fitters, then groups)
// decide is marked and done later: a change that can alter a controller's result (a text, a
// sprite's size, a rect's size, an object activated, moved to another parent, reordered or
// removed, a controller's or layout element's fields) marks the layout root above it, the topmost
// of the unbroken chain of objects with controllers over the change. The engine flushes once a
// frame after late update: it places the root canvases over the screen, compares the watched
// layout fields, then runs the controllers of each marked root's tree (every controller for the
// horizontal axis from the top down, then for the vertical axis). Reading a rect flushes first, so
// game code sees the layout of its own changes at once. A frame without changes lays nothing out;
// a marked root that is inactive waits until it is activated.
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace engine
{

class LayoutFields;

class LayoutRebuilder
{
public:
    static void forceRebuildLayoutImmediate(RectTransform& root);
    /// Places every root canvas over the screen and rebuilds its whole tree.
    static void rebuildAllCanvases();

    /// The layout input of `object` changed (its text, its size, its children): marks the layout
    /// root above it, if any controller depends on it.
    static void markLayoutForRebuild(GameObject& object);
    /// Runs what is marked (see above); does nothing inside a flush.
    static void flush();
    /// Whether a flush has controllers to run (and none is running).
    static bool pending();

    /// Layout work done, counted for tests (reset() between the frames they compare).
    struct Work
    {
        /// Objects whose controllers ran (each axis counts).
        long controllerRuns = 0;
        /// Rects computed and written.
        long rectsPlaced = 0;
        /// Strings laid out to measure or draw them.
        long textMeasures = 0;
        /// The names of the marked roots that a flush ran.
        std::vector<std::string> roots;
        void reset() { *this = {}; }
    };
    static Work& work();

    /// Called by RectTransform when layout changed its size.
    static void rectResized(GameObject& object);
    static void watch(LayoutFields& fields);
    static void unwatch(LayoutFields& fields);
    /// Makes sure the engine's layout phase and the hierarchy changes reach the rebuilder.
    static void install();
};

} // namespace engine
