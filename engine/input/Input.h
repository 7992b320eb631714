#pragma once
// The game's view of input, read from the running engine's InputModule (all false / empty when the
// engine has none). Escape is the Android back key: see InputModule for how a press is counted.
#include "engine/input/Key.h"
#include "engine/input/TapResult.h"
#include "engine/input/Touch.h"

#include <string>

namespace engine
{

class InputModule;

class Input
{
public:
    static bool getKeyDown(Key key);
    static bool getKey(Key key);
    static bool getKeyUp(Key key);

    static int touchCount();
    /// The touch at that index (0 to touchCount() - 1); a default touch outside the range.
    static Touch getTouch(int index);
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);

    static Vec2 mousePosition();
    /// Button 0 is the left button (the only one tracked).
    static bool getMouseButtonDown(int button);
    static bool getMouseButton(int button);
    static bool getMouseButtonUp(int button);

    /// See InputModule::tap and tapAt; NotFound without an input module.
    static TapResult tap(const std::string& path);
    static TapResult tapAt(Vec2 screenPoint);

    static InputModule* module();
};

} // namespace engine
