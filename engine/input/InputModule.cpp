/*
 * Turns SDL events and injected events into the key, touch and mouse state that the game polls,
 * and passes pointer and text input on to the PointerDispatcher. Both sources meet in apply(): SDL
 * events go through translate() first, injected ones wait in the queue until beginFrame(). Each
 * frame needs beginFrame() first, to drop the last frame's one-frame flags and take in new events,
 * then fixedStep() for the fixed steps that run, and endFrame() last, to retire key presses that
 * have been noticed.
 */
#include "engine/input/InputModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextReceiver.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace engine
{
namespace
{
// Keys without a mapping give nullopt, and translate() then drops the event.
std::optional<Key> keyFromSdl(SDL_Keycode code)
{
    switch (code)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_LEFT:
        return Key::LeftArrow;
    case SDLK_RIGHT:
        return Key::RightArrow;
    case SDLK_UP:
        return Key::UpArrow;
    case SDLK_DOWN:
        return Key::DownArrow;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    default:
        return std::nullopt;
    }
}

// SDL counts window y downwards, the screen counts it upwards. With scale 2 and a screen height of
// 1000, window point (50, 100) becomes (100, 800).
Vec2 windowToScreen(int x, int y)
{
    Engine* engine = Engine::currentOrNull();
    Renderer* renderer = engine ? engine->module<Renderer>() : nullptr;
    float scale = renderer ? renderer->windowToScreenScale() : 1.f;
    return {static_cast<float>(x) * scale, static_cast<float>(Screen::height()) - static_cast<float>(y) * scale};
}

// SDL gives finger positions as fractions of the window from the top left. On an 800 by 600
// screen, (0.25, 0.25) becomes (200, 450).
Vec2 fingerToScreen(float x, float y)
{
    return {x * Screen::width(), (1.f - y) * Screen::height()};
}

// The added 1 keeps fingers off pointer 0, which is the mouse: finger id 0 becomes pointer 1.
int fingerPointer(SDL_FingerID finger)
{
    return 1 + static_cast<int>(finger & 0xFFFF);
}
} // namespace

// Both events are applied in the same beginFrame(), so the game then sees keyDown() and keyUp()
// true but key() false.
void InputModule::pressKey(Key key)
{
    inject(InputEvent::keyEvent(InputEvent::Type::KeyDown, key));
    inject(InputEvent::keyEvent(InputEvent::Type::KeyUp, key));
}

void InputModule::beginFrame()
{
    // Last frame's touch phases and one-frame flags must go before new events are applied, or they
    // would wipe out the news of this frame. A key's `down` is left alone here, because endFrame()
    // decides when it ends.
    ageTouches();
    _mouseDown = _mouseUp = false;
    for (KeyState& k : _keys)
        k.up = false;
    if (_options.pollSystemEvents)
        pollSystem();
    // Runs until the queue is empty, so an event injected by a handler during this loop is still
    // applied in this frame.
    while (!_queue.empty())
    {
        InputEvent event = std::move(_queue.front());
        _queue.pop_front();
        apply(event);
    }
    // Comes last because the events above can move the focus to or away from a text field.
    syncTextInput();
}

void InputModule::fixedStep()
{
    // A fixed step counts as having seen the press whether or not the game asked for the key.
    for (KeyState& k : _keys)
        if (k.down)
            k.fixedStepSeen = true;
}

void InputModule::endFrame()
{
    // A press that arrives in a frame with no read and no fixed step keeps `down` and is offered
    // again in the next frame. Clearing waits until here so that several readers in one frame all
    // see the same press.
    for (KeyState& k : _keys)
        if (k.down && (k.read || k.fixedStepSeen))
            k.down = k.read = k.fixedStepSeen = false;
}

bool InputModule::keyDown(Key key)
{
    KeyState& k = state(key);
    Engine* engine = Engine::currentOrNull();
    // Reads within a fixed step are not recorded here, since fixedStep() accounts for those.
    if (k.down && engine && !engine->time().inFixedStep)
        k.read = true;
    return k.down;
}

void InputModule::pollSystem()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        translate(event);
}

void InputModule::translate(const SDL_Event& e)
{
    using T = InputEvent::Type;
    switch (e.type)
    {
    case SDL_QUIT:
        return apply(InputEvent::quit());
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            apply(InputEvent::quit());
        return;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        // The pause reaches the engine at once, in the middle of polling, rather than as an
        // InputEvent.
        if (Engine* engine = Engine::currentOrNull())
            engine->pause(e.type == SDL_APP_WILLENTERBACKGROUND);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            apply(InputEvent::pointer(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                                      windowToScreen(e.button.x, e.button.y)));
        return;
    case SDL_MOUSEMOTION:
        return apply(InputEvent::pointer(T::PointerMove, windowToScreen(e.motion.x, e.motion.y)));
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    {
        T type = e.type == SDL_FINGERDOWN ? T::PointerDown : e.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove;
        return apply(
            InputEvent::pointer(type, fingerToScreen(e.tfinger.x, e.tfinger.y), fingerPointer(e.tfinger.fingerId)));
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (auto key = keyFromSdl(e.key.keysym.sym))
        {
            // Held keys repeat only as editing keys for the focused field, never as new presses.
            if (e.type == SDL_KEYDOWN && e.key.repeat)
                _pointers.sendKey(*key);
            else
                apply(InputEvent::keyEvent(e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, *key));
        }
        return;
    case SDL_TEXTINPUT:
        return apply(InputEvent::textEvent(e.text.text));
    default:
        return;
    }
}

void InputModule::apply(const InputEvent& event)
{
    switch (event.type)
    {
    case InputEvent::Type::Quit:
        _quitRequested = true;
        return;
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp:
        return applyKey(event);
    case InputEvent::Type::Text:
        return _pointers.sendText(event.text);
    default:
        return applyPointer(event);
    }
}

void InputModule::applyKey(const InputEvent& event)
{
    // `down` and `up` are separate flags, so a key pressed and released within one frame still
    // reports both.
    KeyState& k = state(event.key);
    if (event.type == InputEvent::Type::KeyUp)
    {
        k.held = false;
        k.up = true;
        return;
    }
    // Escape is recorded as key state only and is not sent on as an editing key.
    if (event.key != Key::Escape)
        _pointers.sendKey(event.key);
    k.held = true;
    k.down = true;
}

// The pointer goes into _touches, so it must not be used after an element is added or erased.
Touch* InputModule::touch(int fingerId)
{
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == _touches.end() ? nullptr : &*it;
}

void InputModule::ageTouches()
{
    // A lifted touch stays listed for the rest of its frame so that the game can see the Ended
    // phase; it is removed at the start of the next one.
    std::erase_if(_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : _touches)
    {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void InputModule::applyPointer(const InputEvent& event)
{
    int finger = event.pointerId;
    Touch* t = touch(finger);
    if (finger == 0)
        _mousePosition = event.position;
    switch (event.type)
    {
    case InputEvent::Type::PointerDown:
        if (!_multiTouch && !_touches.empty() && !t)
            return; // one finger only: further fingers are ignored until it lifts
        if (finger == 0)
            _mouseDown = _mouseHeld = true;
        // A finger already listed gets no second entry, which keeps finger ids unique in _touches.
        if (!t)
            _touches.push_back({finger, event.position, {}, TouchPhase::Began, 1});
        _pointers.pointerDown(finger, event.position);
        return;
    case InputEvent::Type::PointerMove:
        if (t)
        {
            // Moves within a frame add up: x going from 10 to 14 and then to 20 leaves a delta of
            // 10.
            t->deltaPosition += event.position - t->position;
            t->position = event.position;
            // Began is kept for the whole first frame, so a touch that moves at once is still seen
            // to start.
            if (t->phase != TouchPhase::Began)
                t->phase = TouchPhase::Moved;
        }
        // Sent even without a touch, as the mouse also moves with no button pressed.
        _pointers.pointerMove(finger, event.position);
        return;
    default:
        // A release counts for the mouse only if its press was accepted.
        if (finger == 0 && _mouseHeld)
        {
            _mouseHeld = false;
            _mouseUp = true;
        }
        // A finger whose press was ignored has no touch, so the dispatcher gets no release without
        // a press.
        if (!t)
            return;
        t->deltaPosition += event.position - t->position;
        t->position = event.position;
        t->phase = TouchPhase::Ended;
        _pointers.pointerUp(finger, event.position);
        return;
    }
}

void InputModule::syncTextInput()
{
    // Without SDL polling, as in headless runs, SDL's text input is left untouched.
    if (!_options.pollSystemEvents)
        return;
    bool wanted = _pointers.focusedTextReceiver() != nullptr;
    // SDL is called only when the wanted state changes, not in each frame.
    if (wanted == _textInputOn)
        return;
    _textInputOn = wanted;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

TapResult InputModule::tap(const std::string& path)
{
    GameObject* object = GameObject::find(path);
    // An inactive object, or one without a RectTransform, is reported as NotFound just like an
    // unknown path.
    RectTransform* rt = object && object->activeInHierarchy() ? object->getComponent<RectTransform>() : nullptr;
    if (!rt)
        return {TapStatus::NotFound, "", ""};
    // Pending layout changes are applied first, since they can still move the centre that is about
    // to be tapped.
    LayoutRebuilder::flush();
    return _pointers.tapAt(rt->screenCenter());
}

} // namespace engine
