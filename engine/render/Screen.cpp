#include "engine/render/Screen.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

namespace engine
{
namespace
{
bool g_neverSleep = false;

const Renderer* renderer()
{
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->module<Renderer>() : nullptr;
}
} // namespace

int Screen::width()
{
    const Renderer* r = renderer();
    return r ? r->screenWidth() : kDefaultWidth;
}

int Screen::height()
{
    const Renderer* r = renderer();
    return r ? r->screenHeight() : kDefaultHeight;
}

ScreenOrientation Screen::orientation()
{
    return width() > height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

Rect Screen::safeArea()
{
    return {0.f, 0.f, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::setNeverSleep(bool neverSleep)
{
    g_neverSleep = neverSleep;
    // Without a video subsystem SDL has no screen saver to switch; the flag is applied when a window opens.
    if (neverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Screen::neverSleep()
{
    return g_neverSleep;
}

} // namespace engine
