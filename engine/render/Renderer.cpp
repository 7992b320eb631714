/*
 * Owns the SDL window and the drawing surface, each with its own SDL renderer and painter, and
 * carries frames to the screen or into a PNG. open() picks the target by mode; drawFrame() then
 * sends the scene through drawInto() to that target's painter. writePng() works from the surface
 * in every mode, so in Window mode a second renderer and painter are made beside the window's.
 * _width and _height follow whichever target was opened or measured last.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace engine
{
namespace
{
/// The PNG is encoded into memory first: a stream written through stdio would report a full disk
/// only when it is closed, which the image library does not check.
std::string encodePng(SDL_Surface* surface, std::string& error)
{
    std::string bytes;
    SDL_RWops* out = SDL_AllocRW();
    if (!out)
        return error = SDL_GetError(), std::string();
    out->hidden.unknown.data1 = &bytes;
    // SDL expects the number of items written, not of bytes, hence `count`.
    out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t
    {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Size and position are reported as unknown: the stream can only be appended to.
    out->size = [](SDL_RWops*) -> Sint64 { return -1; };
    out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->close = [](SDL_RWops* rw) -> int
    {
        SDL_FreeRW(rw);
        return 0;
    };
    // The last argument makes the library close the stream, which runs the close callback above
    // and frees it; `bytes` outlives it as a local here.
    if (IMG_SavePNG_RW(surface, out, 1) != 0)
        return error = IMG_GetError(), std::string();
    return bytes;
}

// Returns an empty string on success, otherwise the reason of the failure.
std::string writeWhole(const std::filesystem::path& path, const std::string& bytes)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return std::strerror(errno);
    size_t done = 0;
    while (done < bytes.size())
    {
        // A write may take only part of the bytes, so the loop goes on from `done`; one
        // interrupted by a signal is tried again.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as a failure too, or the loop could spin without progress.
        if (n <= 0)
        {
            // The reason is read before close(), which may change errno.
            std::string why = n < 0 ? std::strerror(errno) : "nothing was written";
            ::close(fd);
            return why;
        }
        done += static_cast<size_t>(n);
    }
    // Some file systems report a failed write only on closing, so this result counts as well.
    return ::close(fd) == 0 ? std::string() : std::strerror(errno);
}
} // namespace

Renderer::Renderer(RendererOptions options)
    : _options(std::move(options)), _width(_options.width), _height(_options.height)
{
}

Renderer::~Renderer()
{
    closeSurface();
    closeWindow();
    // Quits video only when this renderer started it, which pairs the call with the one in
    // openWindow().
    if (_videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

RenderStatus Renderer::open()
{
    if (isOpen())
        return {};
    if (_options.mode == RenderMode::Window)
        return openWindow();
    RenderStatus status = openSurface(_width, _height);
    _opened = status.ok;
    return status;
}

RenderStatus Renderer::openHeadless()
{
    // An open offscreen renderer is kept as it is, and so is its mode.
    if (isOpen() && _options.mode != RenderMode::Window)
        return {};
    // Clears what a failed openWindow() left behind, such as a window without a renderer.
    closeWindow();
    _options.mode = RenderMode::Headless;
    // The size goes back to the options, as updateWindowSize() may have replaced it with the
    // window's.
    _width = _options.width;
    _height = _options.height;
    RenderStatus status = openSurface(_width, _height);
    _opened = status.ok;
    return status;
}

RenderStatus Renderer::openWindow()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return RenderStatus::failure(std::string("cannot open a window: ") + SDL_GetError() +
                                     ". Without a display, run with --headless --screenshot FILE.");
    _videoStarted = true;
    // Without a display SDL falls back to a driver that shows nothing; a window run then says so.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy")
        return RenderStatus::failure("this machine has no display (SDL video driver \"" + driver +
                                     "\"). Without a display, run with --headless --screenshot FILE.");
    // With both hints off, SDL does not report a finger as a mouse as well, nor a mouse as a
    // finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width,
                               _options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window)
        return RenderStatus::failure(std::string("cannot open a window: ") + SDL_GetError() +
                                     ". Without a display, run with --headless --screenshot FILE.");
    if (!_options.softwareWindow)
        _windowRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Reached both when software drawing was asked for and when no accelerated renderer could be
    // made.
    if (!_windowRenderer)
        _windowRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_windowRenderer)
        return RenderStatus::failure(std::string("cannot draw into the window: ") + SDL_GetError());
    _painter = std::make_unique<SdlPainter>(_windowRenderer);
    _painter->setRasterCache(_options.artCache);
    _painter->setRasterThreads(_options.rasterThreads);
    _opened = true;
    if (Screen::neverSleep())
        SDL_DisableScreenSaver();
    // On a high-density display the drawable has more pixels than the size asked for, so it is
    // measured before the first frame.
    updateWindowSize();
    return {};
}

RenderStatus Renderer::openSurface(int width, int height)
{
    closeSurface();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface)
        return RenderStatus::failure(std::string("cannot create the drawing surface: ") + SDL_GetError());
    _surfaceRenderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_surfaceRenderer)
        return RenderStatus::failure(std::string("cannot create the software renderer: ") + SDL_GetError());
    _surfacePainter = std::make_unique<SdlPainter>(_surfaceRenderer, _surface);
    _surfacePainter->setRasterCache(_options.artCache);
    _surfacePainter->setRasterThreads(_options.rasterThreads);
    _width = width;
    _height = height;
    // The new surface holds no frame yet; this makes an offscreen writePng() draw one first.
    _surfaceDrawn = false;
    return {};
}

void Renderer::closeWindow()
{
    // Taken down in reverse order of making: the painter uses the renderer, and the renderer the
    // window. The null checks let this run after an opening that stopped halfway, or twice.
    _painter.reset();
    if (_windowRenderer)
        SDL_DestroyRenderer(_windowRenderer);
    if (_window)
        SDL_DestroyWindow(_window);
    _windowRenderer = nullptr;
    _window = nullptr;
}

void Renderer::closeSurface()
{
    _surfacePainter.reset();
    if (_surfaceRenderer)
        SDL_DestroyRenderer(_surfaceRenderer);
    if (_surface)
        SDL_FreeSurface(_surface);
    _surfaceRenderer = nullptr;
    _surface = nullptr;
}

void Renderer::resize(int width, int height)
{
    if (_options.mode == RenderMode::Window || width <= 0 || height <= 0)
        return;
    // openSurface() stands first so that it runs even before open(): the new size is then kept for
    // open(), while the renderer still counts as closed. If the surface cannot be made, an open
    // renderer becomes closed.
    _opened = openSurface(width, height).ok && _opened;
}

void Renderer::updateWindowSize()
{
    if (_windowRenderer)
        SDL_GetRendererOutputSize(_windowRenderer, &_width, &_height);
}

float Renderer::windowToScreenScale() const
{
    if (!_window)
        return 1.f;
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    // A window 540 units wide with a drawable of 1080 pixels gives 2. A width of zero gives 1
    // instead of a division by zero.
    return w > 0 ? static_cast<float>(_width) / static_cast<float>(w) : 1.f;
}

void Renderer::drawInto(SdlPainter& painter)
{
    painter.beginFrame(SceneDrawer::clearColor());
    SceneDrawer::draw(painter);
    painter.endFrame();
    // Counts every drawing, so screenshots and their redraws add to it too.
    ++_framesDrawn;
}

void Renderer::drawFrame()
{
    if (!isOpen())
        return;
    if (_options.mode == RenderMode::Window)
    {
        // Measured before each frame, so a resized window is drawn at its new size without
        // handling an event here.
        updateWindowSize();
        drawInto(*_painter);
        SDL_RenderPresent(_windowRenderer);
        return;
    }
    drawInto(*_surfacePainter);
    _surfaceDrawn = true;
}

size_t Renderer::rastersPending() const
{
    // In Window mode both painters exist once a screenshot has been made, so both are counted.
    return (_painter ? _painter->rastersPending() : 0) + (_surfacePainter ? _surfacePainter->rastersPending() : 0);
}

void Renderer::render()
{
    if (_options.mode != RenderMode::Headless)
        drawFrame();
}

RenderStatus Renderer::writePng(const std::filesystem::path& path)
{
    if (!isOpen())
        return RenderStatus::failure("no frame to write: the renderer is not open");
    if (_options.mode == RenderMode::Window)
    {
        // The window's back buffer is gone after presenting: draw the same state into a surface.
        if (!_surface || _surface->w != _width || _surface->h != _height)
            if (RenderStatus s = openSurface(_width, _height); !s)
                return s;
        // Drawn again for each screenshot; the surface itself is reused while the window keeps its
        // size.
        drawInto(*_surfacePainter);
    }
    else if (_options.mode == RenderMode::Headless || !_surfaceDrawn)
        drawFrame();
    // A frame drawn while rasters were being made lacks them: it is drawn again once they are.
    for (int again = 0; again < 3 && _surfacePainter->rastersPending() > 0; ++again)
    {
        // After three redraws the PNG is written even if rasters are still pending.
        _surfacePainter->finishRasters();
        drawInto(*_surfacePainter);
    }
    std::string error;
    const std::string png = encodePng(_surface, error);
    // encodePng() returns an empty string when it fails, with the reason in `error`.
    if (png.empty())
        return RenderStatus::failure("cannot encode the frame as PNG: " + error);
    if (std::string why = writeWhole(path, png); !why.empty())
        return RenderStatus::failure("cannot write " + path.string() + ": " + why);
    return {};
}

} // namespace engine
