#pragma once
// An engine for presentation tests: a fixed seed, a manual clock, a temporary data folder, a
// headless renderer (540 x 960 unless asked otherwise) and an input module taking injected events.
// loadScene builds a scene from a lambda and runs the frame that loads it; screenshot() draws the
// current state, writes it as PNG and reads it back for pixel checks.
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine::test
{

/// A PNG read back with SDL2_image; pixels addressed by screen points (origin bottom left).
class PngPixels
{
public:
    explicit PngPixels(const std::filesystem::path& path);
    ~PngPixels();
    PngPixels(const PngPixels&) = delete;
    PngPixels& operator=(const PngPixels&) = delete;

    bool loaded() const { return _surface != nullptr; }
    int width() const;
    int height() const;
    /// The pixel whose area contains the screen point (x right, y up from the bottom left corner).
    Color at(float x, float y) const;
    /// Pixels in the screen rectangle for which `match` holds.
    int count(float x0, float y0, float x1, float y1, const std::function<bool(Color)>& match) const;

private:
    SDL_Surface* _surface = nullptr;
};

bool near(Color a, Color b, float tolerance = 0.02f);
bool isDark(Color c);

class UiTestBed
{
public:
    /// `rasterThreads`: the renderer's threads for vector art (0: rasterised at first draw).
    explicit UiTestBed(int width = 540, int height = 960, std::filesystem::path assetsDir = {}, int rasterThreads = 0);
    ~UiTestBed();

    Engine& engine() { return *_engine; }
    Renderer& renderer() { return *_renderer; }
    InputModule& input() { return *_input; }
    const std::filesystem::path& dir() const { return _dir; }

    /// Registers a scene under a fresh name, loads it singly and runs the frame that builds it.
    Scene& loadScene(const std::function<void(Scene&)>& builder);
    std::unique_ptr<PngPixels> screenshot(const std::string& name = "frame.png");

private:
    std::filesystem::path _dir;
    std::unique_ptr<Engine> _engine;
    Renderer* _renderer = nullptr;
    InputModule* _input = nullptr;
};

} // namespace engine::test
