#pragma once
// Draws one frame with a painter: the world through the main camera and its overlay stack, then
// every root canvas in sort order (graphics and particle systems in hierarchy order, clipped by
// masks, faded by canvas groups). Layouts are rebuilt first.
namespace engine
{

class Painter;
struct Color;

class SceneDrawer
{
public:
    /// The colour the frame is cleared to: the main camera's background, or dark grey without one.
    static Color clearColor();
    static void draw(Painter& painter);

private:
    static void drawWorld(Painter& painter);
    static void drawCanvases(Painter& painter);
};

} // namespace engine
