#pragma once
// The input module (EngineModule::beginFrame): polls SDL's events when asked to (a window run) and
// takes injected events (tests, headless runs); turns them into key states, touches and UI pointer
// events, and typed text for the focused input field.
//
// Key presses: getKeyDown is true from the frame the press arrives until the end of the first
// frame in which the game read it outside a fixed step (an update) or in which a fixed step ran.
// So a press is never lost between fixed steps, and one press counts in one frame only.
#include "engine/core/EngineModule.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/input/Touch.h"

#include <array>
#include <deque>
#include <vector>

union SDL_Event;

namespace engine
{

struct InputOptions
{
    /// Read SDL's event queue each frame (needs the video subsystem: a window run).
    bool pollSystemEvents = false;
};

class InputModule : public EngineModule
{
public:
    explicit InputModule(InputOptions options = {}) : _options(options) {}

    void beginFrame() override;
    void fixedStep() override;
    void endFrame() override;

    /// Queues an event for the next frame's beginFrame.
    void inject(InputEvent event) { _queue.push_back(std::move(event)); }
    /// Queues a press and release of the key.
    void pressKey(Key key);
    /// Queues typed text for the focused input field.
    void typeText(std::string utf8) { inject(InputEvent::textEvent(std::move(utf8))); }

    /// Taps at the screen centre of the object at that scene path now, through the same hit test
    /// as a real tap: a covered or non-interactable button does not fire.
    TapResult tap(const std::string& path);
    /// Taps at a screen point now.
    TapResult tapAt(Vec2 screenPoint) { return _pointers.tapAt(screenPoint); }

    bool keyDown(Key key);
    bool key(Key key) const { return state(key).held; }
    bool keyUp(Key key) const { return state(key).up; }
    const std::vector<Touch>& touches() const { return _touches; }
    bool multiTouchEnabled() const { return _multiTouch; }
    void setMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }
    Vec2 mousePosition() const { return _mousePosition; }
    bool mouseButton() const { return _mouseHeld; }
    bool mouseButtonDown() const { return _mouseDown; }
    bool mouseButtonUp() const { return _mouseUp; }

    /// The user asked to close the app (window closed, quit event).
    bool quitRequested() const { return _quitRequested; }
    PointerDispatcher& pointers() { return _pointers; }

private:
    struct KeyState
    {
        bool held = false;
        bool down = false;
        bool up = false;
        bool read = false;
        bool fixedStepSeen = false;
    };
    KeyState& state(Key key) { return _keys[static_cast<size_t>(key)]; }
    const KeyState& state(Key key) const { return _keys[static_cast<size_t>(key)]; }

    void pollSystem();
    void translate(const SDL_Event& event);
    void apply(const InputEvent& event);
    void applyPointer(const InputEvent& event);
    void applyKey(const InputEvent& event);
    void ageTouches();
    Touch* touch(int fingerId);
    void syncTextInput();

    InputOptions _options;
    std::deque<InputEvent> _queue;
    PointerDispatcher _pointers;
    std::array<KeyState, static_cast<size_t>(Key::Count)> _keys{};
    std::vector<Touch> _touches;
    bool _multiTouch = true;
    Vec2 _mousePosition;
    bool _mouseHeld = false;
    bool _mouseDown = false;
    bool _mouseUp = false;
    bool _quitRequested = false;
    bool _textInputOn = false;
};

} // namespace engine
