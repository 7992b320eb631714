/*
 * Sets up a headless engine in a temporary folder of its own and turns its frames into readable
 * pixels. The constructor builds the engine, then adds the renderer and the input module, which
 * the bed reaches through plain pointers. A test calls loadScene first and then screenshot, which
 * writes a PNG and loads it into a PngPixels. One counter supplies the numbers for both folder and
 * scene names.
 */
#include "support/ui/UiTestBed.h"

#include "engine/core/DeviceClock.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace engine::test
{
namespace
{
// Numbers are never reused within a process; the process id in the folder name keeps test programs
// running in parallel apart.
std::atomic<int> g_counter{0};
}

PngPixels::PngPixels(const std::filesystem::path& path)
{
    SDL_Surface* raw = IMG_Load(path.string().c_str());
    // A file that cannot be read leaves the surface null: loaded() is false, the size is 0 and
    // at() returns the clear colour.
    if (!raw)
        return;
    // at() takes the channels out by fixed shifts, so every PNG is brought to this one format,
    // whatever it was stored as.
    _surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
}

PngPixels::~PngPixels()
{
    if (_surface)
        SDL_FreeSurface(_surface);
}

int PngPixels::width() const
{
    return _surface ? _surface->w : 0;
}
int PngPixels::height() const
{
    return _surface ? _surface->h : 0;
}

Color PngPixels::at(float x, float y) const
{
    int px = static_cast<int>(std::floor(x));
    // Screen y runs up while rows run down: in a picture 960 high, y 0.5 is row 959, the last one.
    int py = static_cast<int>(std::floor(static_cast<float>(height()) - y));
    if (!_surface || px < 0 || py < 0 || px >= _surface->w || py >= _surface->h)
        return Color::clear();
    auto* row = static_cast<const uint8_t*>(_surface->pixels) + py * _surface->pitch;
    uint32_t v = reinterpret_cast<const uint32_t*>(row)[px];
    return Color::rgba8((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF, (v >> 24) & 0xFF);
}

int PngPixels::count(float x0, float y0, float x1, float y1, const std::function<bool(Color)>& match) const
{
    int n = 0;
    // Samples are taken half a point in from the start, at pixel centres for whole coordinates.
    // Points outside the picture are still passed to match, as the clear colour.
    for (float y = y0 + 0.5f; y < y1; y += 1.f)
        for (float x = x0 + 0.5f; x < x1; x += 1.f)
            n += match(at(x, y)) ? 1 : 0;
    return n;
}

bool near(Color a, Color b, float tolerance)
{
    // Alpha is not compared, so two colours that differ only in opacity count as near.
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

bool isDark(Color c)
{
    // The sum of the three channels is tested, not each one: a pure blue adds up to 1 and is not
    // dark.
    return c.r + c.g + c.b < 0.6f;
}

UiTestBed::UiTestBed(int width, int height, std::filesystem::path assetsDir, int rasterThreads)
{
    _dir = std::filesystem::temp_directory_path() /
           ("ravelwick-ui-" + std::to_string(::getpid()) + "-" + std::to_string(g_counter++));
    std::filesystem::create_directories(_dir);
    EngineOptions options;
    options.dataDir = _dir / "data";
    options.assetsDir = assetsDir.empty() ? _dir / "assets" : assetsDir;
    options.seed = 7;
    options.clock = std::make_shared<ManualClock>();
    std::filesystem::create_directories(options.assetsDir);
    _engine = std::make_unique<Engine>(options);
    RendererOptions render;
    render.mode = RenderMode::Headless;
    render.width = width;
    render.height = height;
    render.rasterThreads = rasterThreads;
    _renderer = &_engine->addModule<Renderer>(render);
    if (!_renderer->open())
        throw std::runtime_error("the headless renderer did not open");
    _input = &_engine->addModule<InputModule>();
}

UiTestBed::~UiTestBed()
{
    // The engine goes first, while its folder still exists; the renderer and input pointers are
    // not valid after this.
    _engine.reset();
    // RAVELWICK_KEEP_TEST_FILES keeps the folder (and its screenshots) for a look after the run.
    if (std::getenv("RAVELWICK_KEEP_TEST_FILES"))
        return;
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
}

Scene& UiTestBed::loadScene(const std::function<void(Scene&)>& builder)
{
    std::string name = "UiTestScene" + std::to_string(g_counter++);
    SceneManager::registerScene(name, builder);
    _engine->scenes().loadScene(name);
    // The scene is looked up only after this step, which runs the frame that loads it.
    _engine->step();
    Scene* scene = _engine->scenes().sceneByName(name);
    if (!scene)
        throw std::runtime_error("test scene did not load");
    return *scene;
}

std::unique_ptr<PngPixels> UiTestBed::screenshot(const std::string& name)
{
    std::filesystem::path file = _dir / name;
    if (!_renderer->writePng(file))
        return nullptr;
    // The pixels are held in memory, so a later shot under the same name does not change this one.
    return std::make_unique<PngPixels>(file);
}

} // namespace engine::test
