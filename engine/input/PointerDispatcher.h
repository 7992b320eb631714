#pragma once
// Sends pointer presses, moves and releases to the UI: it hit-tests through the canvases, gives the
// press to the handler above the hit graphic (the pressed look), a click to the click handler when
// the release lands on the same one, and drags beyond kDragThreshold pixels to the drag handler
// (which cancels the click). A press elsewhere deselects the previously selected component (an
// input field then ends its edit). Layouts are rebuilt before each hit test.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "engine/input/TapResult.h"

#include <map>
#include <string>

namespace engine
{

class PointerHandler;
class TextReceiver;

class PointerDispatcher
{
public:
    static constexpr float kDragThreshold = 10.f;

    void pointerDown(int pointerId, Vec2 position);
    void pointerMove(int pointerId, Vec2 position);
    TapResult pointerUp(int pointerId, Vec2 position);
    /// A press and a release at the same point, handled at once.
    TapResult tapAt(Vec2 position);

    /// The focused text receiver (an input field being edited), or nullptr.
    TextReceiver* focusedTextReceiver() const;
    void sendText(const std::string& utf8);
    bool sendKey(Key key);

private:
    struct Hit
    {
        Ref<GameObject> object; // the graphic's object
        Ref<Component> press;   // nearest pointer handler
        Ref<Component> click;   // nearest click handler
        Ref<Component> drag;    // nearest drag handler
    };
    struct Press
    {
        Hit hit;
        Vec2 pressPosition;
        Vec2 last;
        bool dragging = false;
    };
    static Hit hitAt(Vec2 position);
    static PointerHandler* handler(const Ref<Component>& ref);
    void select(const Ref<Component>& component);
    void updateHover(Vec2 position);

    std::map<int, Press> _presses;
    Ref<Component> _selected;
    Ref<Component> _hovered;
};

} // namespace engine
