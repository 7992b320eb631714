/*
 * Turns raw pointer positions into handler calls on UI components. A press stores its hit test
 * under the pointer id; moves and the release look that record up, and do nothing for an id
 * without one, apart from hover for pointer 0. The release hit-tests again and clicks only if it
 * finds the click handler the press found. The selected component is set by presses and decides
 * who receives text and keys.
 */
#include "engine/input/PointerDispatcher.h"

#include "engine/core/FileCommit.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TextReceiver.h"
#include "engine/ui/UiRaycaster.h"

namespace engine
{
namespace
{
// Walks from the object up through its parents and returns the first enabled component that
// accepts, so a label inside a button resolves to the button.
template <class Accept> Component* nearestHandler(GameObject* object, Accept accept)
{
    for (GameObject* o = object; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled() && accept(*h))
                return c.get();
    return nullptr;
}

PointerEvent eventFor(int pointerId, Vec2 position, Vec2 pressPosition, Vec2 delta)
{
    return {pointerId, position, pressPosition, delta};
}
} // namespace

PointerHandler* PointerDispatcher::handler(const Ref<Component>& ref)
{
    Component* c = ref.get();
    // A reference can still point at a component already marked destroyed; that counts as no
    // handler.
    return c && !c->isDestroyed() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

PointerDispatcher::Hit PointerDispatcher::hitAt(Vec2 position)
{
    LayoutRebuilder::flush();
    Hit hit;
    Graphic* graphic = UiRaycaster::raycast(position);
    if (!graphic)
        return hit;
    GameObject* object = &graphic->gameObject();
    hit.object = object;
    // Three separate searches, because press, click and drag may be answered by different
    // ancestors of the same graphic.
    hit.press = nearestHandler(object, [](PointerHandler&) { return true; });
    hit.click = nearestHandler(object, [](PointerHandler& h) { return h.handlesClick(); });
    hit.drag = nearestHandler(object, [](PointerHandler& h) { return h.handlesDrag(); });
    return hit;
}

void PointerDispatcher::select(const Ref<Component>& component)
{
    // Pressing the selected component again keeps it selected; an empty reference deselects
    // without a successor.
    if (_selected && _selected != component)
        if (PointerHandler* previous = handler(_selected))
            previous->onDeselect();
    _selected = component;
}

void PointerDispatcher::pointerDown(int pointerId, Vec2 position)
{
    Press press{hitAt(position), position, position};
    // Runs before onPointerDown, so the old selection has ended its work when the new handler
    // hears of the press.
    select(press.hit.press);
    if (PointerHandler* h = handler(press.hit.press))
        h->onPointerDown(eventFor(pointerId, position, position, {}));
    _presses[pointerId] = press;
}

void PointerDispatcher::updateHover(Vec2 position)
{
    Hit hit = hitAt(position);
    if (hit.press == _hovered)
        return;
    if (PointerHandler* old = handler(_hovered))
        old->onPointerExit(eventFor(0, position, position, {}));
    _hovered = hit.press;
    if (PointerHandler* now = handler(_hovered))
        now->onPointerEnter(eventFor(0, position, position, {}));
}

void PointerDispatcher::pointerMove(int pointerId, Vec2 position)
{
    auto it = _presses.find(pointerId);
    if (it == _presses.end())
    {
        if (pointerId == 0)
            updateHover(position);
        return;
    }
    Press& press = it->second;
    Vec2 delta = position - press.last;
    press.last = position;
    PointerEvent event = eventFor(pointerId, position, press.pressPosition, delta);
    // Measured from the press point, not the last move, so slow movement adds up: from (100, 100)
    // to (106, 108) is 10 pixels and starts the drag.
    if (!press.dragging && (position - press.pressPosition).length() >= kDragThreshold && handler(press.hit.drag))
    {
        press.dragging = true;
        handler(press.hit.drag)->onBeginDrag(event);
    }
    if (press.dragging)
        if (PointerHandler* drag = handler(press.hit.drag))
            drag->onDrag(event);
}

TapResult PointerDispatcher::pointerUp(int pointerId, Vec2 position)
{
    auto it = _presses.find(pointerId);
    if (it == _presses.end())
        return {};
    Press press = it->second;
    // Erased before any callback, which leaves the local copy as the only record of this press.
    _presses.erase(it);
    PointerEvent event = eventFor(pointerId, position, press.pressPosition, position - press.last);
    if (PointerHandler* h = handler(press.hit.press))
        h->onPointerUp(event);
    // Stays true even if the drag handler has died, so a drag never ends as a click.
    if (press.dragging)
    {
        if (PointerHandler* drag = handler(press.hit.drag))
            drag->onEndDrag(event);
        return {TapStatus::NoHandler, press.hit.object ? press.hit.object->path() : "", ""};
    }
    Hit release = hitAt(position);
    TapResult result{TapStatus::NothingHit, release.object ? release.object->path() : "", ""};
    if (!release.object)
        return result;
    PointerHandler* click = handler(release.click);
    if (!click || release.click != press.hit.click)
        return {TapStatus::NoHandler, result.hitPath, ""};
    // Read before the click, which may destroy the handler's object.
    result.handlerPath = release.click->gameObject().path();
    // A tap is one player action: whatever its handler writes becomes true at one instant.
    FileCommit action;
    result.status = click->onPointerClick(event) ? TapStatus::Clicked : TapStatus::Refused;
    return result;
}

TapResult PointerDispatcher::tapAt(Vec2 position)
{
    // A negative id keeps the tap's record apart from a press held by pointer 0 or above.
    constexpr int kTapPointer = -1;
    pointerDown(kTapPointer, position);
    return pointerUp(kTapPointer, position);
}

TextReceiver* PointerDispatcher::focusedTextReceiver() const
{
    auto* receiver = dynamic_cast<TextReceiver*>(_selected.get());
    return receiver && receiver->isFocused() ? receiver : nullptr;
}

void PointerDispatcher::sendText(const std::string& utf8)
{
    if (TextReceiver* r = focusedTextReceiver())
        r->receiveText(utf8);
}

bool PointerDispatcher::sendKey(Key key)
{
    TextReceiver* r = focusedTextReceiver();
    return r && r->receiveKey(key);
}

} // namespace engine
