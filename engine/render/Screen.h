#pragma once
// The screen the game draws on: its size in pixels (the window's drawable size, or the offscreen
// surface), its orientation, the safe area and the never-sleep switch. Without a renderer module
// the size is the default window size.
#include "engine/render/Geometry.h"

namespace engine
{

enum class ScreenOrientation
{
    Portrait,
    Landscape
};

class Screen
{
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    static ScreenOrientation orientation();
    /// The part of the screen free of notches and system bars; the whole screen on desktop.
    static Rect safeArea();

    /// Keeps the display awake (true) or lets the system's screen saver run again.
    static void setNeverSleep(bool neverSleep);
    static bool neverSleep();
};

} // namespace engine
