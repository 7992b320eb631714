#pragma once
// The drawing module of the engine (EngineModule::render()). Modes:
// - Window: a resizable SDL window (540 x 960 by default); every frame is drawn and presented, the
//   design scaled to the window's drawable size.
// - Offscreen: every frame is drawn into a surface with SDL's software renderer (no display needed).
// - Headless: nothing is drawn per frame; a screenshot draws the current state into the surface.
// open() reports why it failed (no display for a window, for example); the renderer then draws
// nothing and writePng refuses.
#include "engine/core/Color.h"
#include "engine/core/EngineModule.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine
{

class SdlPainter;

enum class RenderMode
{
    Window,
    Offscreen,
    Headless
};

struct RendererOptions
{
    RenderMode mode = RenderMode::Window;
    int width = 540;
    int height = 960;
    std::string title = "Ravelwick";
    /// Window mode: draw with SDL's software renderer instead of the GPU (no GL driver is loaded).
    bool softwareWindow = false;
    /// Where the rasters of the vector art are kept between runs; empty: not kept.
    std::filesystem::path artCache = {};
    /// Threads that rasterise the vector art while frames go on (0: each raster is made when first
    /// drawn, on the frame's thread). A screenshot waits for them.
    int rasterThreads = 0;
};

struct RenderStatus
{
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
    static RenderStatus failure(std::string message) { return {false, std::move(message)}; }
};

class Renderer : public EngineModule
{
public:
    explicit Renderer(RendererOptions options = {});
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderStatus open();
    /// Gives up a window that did not open and opens the surface of a headless renderer instead.
    RenderStatus openHeadless();
    bool isOpen() const { return _opened; }
    RenderMode mode() const { return _options.mode; }

    int screenWidth() const { return _width; }
    int screenHeight() const { return _height; }
    /// Offscreen and headless: a new surface size (the window follows its own size).
    void resize(int width, int height);

    /// Window and Offscreen: draws (and presents) the frame; Headless: nothing.
    void render() override;
    /// Draws the current state now: into the window (Window) or the surface (Offscreen, Headless).
    void drawFrame();
    /// Writes the last frame as PNG. Headless and Window draw the current state into the surface first.
    RenderStatus writePng(const std::filesystem::path& path);
    /// The surface the offscreen drawing goes to (nullptr in Window mode before a screenshot).
    SDL_Surface* surface() const { return _surface; }
    long framesDrawn() const { return _framesDrawn; }
    /// Rasters of vector art asked for and not drawn yet (made by the raster threads).
    size_t rastersPending() const;
    SDL_Window* window() const { return _window; }
    /// Maps window coordinates (top left origin, as SDL reports events) to screen points.
    float windowToScreenScale() const;

private:
    RenderStatus openWindow();
    RenderStatus openSurface(int width, int height);
    void closeSurface();
    void closeWindow();
    void drawInto(SdlPainter& painter);
    void updateWindowSize();

    RendererOptions _options;
    int _width;
    int _height;
    bool _videoStarted = false;
    bool _opened = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _windowRenderer = nullptr;
    std::unique_ptr<SdlPainter> _painter;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _surfaceRenderer = nullptr;
    std::unique_ptr<SdlPainter> _surfacePainter;
    bool _surfaceDrawn = false;
    long _framesDrawn = 0;
};

} // namespace engine
