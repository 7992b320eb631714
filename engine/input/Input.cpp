/*
 * Forwards static calls to the InputModule of the current engine, which is looked up on each call,
 * so no module pointer is kept when engines change. Without a module, queries fall back to false,
 * zero or default values, setters do nothing and taps report NotFound.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"

namespace engine
{

InputModule* Input::module()
{
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->module<InputModule>() : nullptr;
}

bool Input::getKeyDown(Key key)
{
    // Not a plain read: outside a fixed step the module marks the press as read, which ends it
    // with this frame.
    InputModule* m = module();
    return m && m->keyDown(key);
}

bool Input::getKey(Key key)
{
    InputModule* m = module();
    return m && m->key(key);
}

bool Input::getKeyUp(Key key)
{
    InputModule* m = module();
    return m && m->keyUp(key);
}

int Input::touchCount()
{
    InputModule* m = module();
    return m ? static_cast<int>(m->touches().size()) : 0;
}

Touch Input::getTouch(int index)
{
    InputModule* m = module();
    // With two touches, 0 and 1 are valid while -1 and 2 give a default touch. The sign is tested
    // before the cast to size_t, which would turn -1 into a huge index.
    if (!m || index < 0 || index >= static_cast<int>(m->touches().size()))
        return {};
    return m->touches()[static_cast<size_t>(index)];
}

bool Input::multiTouchEnabled()
{
    InputModule* m = module();
    return m && m->multiTouchEnabled();
}

void Input::setMultiTouchEnabled(bool enabled)
{
    if (InputModule* m = module())
        m->setMultiTouchEnabled(enabled);
}

Vec2 Input::mousePosition()
{
    InputModule* m = module();
    return m ? m->mousePosition() : Vec2{};
}

bool Input::getMouseButtonDown(int button)
{
    InputModule* m = module();
    // Any button other than 0 gives false, even while the left one is pressed.
    return button == 0 && m && m->mouseButtonDown();
}

bool Input::getMouseButton(int button)
{
    InputModule* m = module();
    return button == 0 && m && m->mouseButton();
}

bool Input::getMouseButtonUp(int button)
{
    InputModule* m = module();
    return button == 0 && m && m->mouseButtonUp();
}

TapResult Input::tap(const std::string& path)
{
    InputModule* m = module();
    return m ? m->tap(path) : TapResult{TapStatus::NotFound, "", ""};
}

TapResult Input::tapAt(Vec2 screenPoint)
{
    InputModule* m = module();
    return m ? m->tapAt(screenPoint) : TapResult{TapStatus::NotFound, "", ""};
}

} // namespace engine
