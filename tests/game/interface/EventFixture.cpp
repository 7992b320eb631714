/*
 * Writes the picture and text files of the event tests, reads files back, and steps the engine
 * until a sprite request is answered. The banded PNGs let a test tell by colour which part of a
 * picture is shown.
 */
#include "EventFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace interfacetest
{

std::string EventFixture::writePng(const std::string& name, int width, int height,
                                   const std::vector<engine::Color>& bands)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (size_t i = 0; i < bands.size(); ++i)
    {
        // Each edge is derived from the band index, so neighbours share an edge and the last band
        // ends exactly at the width: 100 pixels in 3 bands give 0-33, 33-66 and 66-100.
        const int x0 = static_cast<int>(i) * width / static_cast<int>(bands.size());
        const int x1 = static_cast<int>(i + 1) * width / static_cast<int>(bands.size());
        const engine::Color c = bands[i];
        auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255.f)); };
        SDL_Rect rect{x0, 0, x1 - x0, height};
        SDL_FillRect(surface, &rect,
                     SDL_MapRGBA(surface->format, channel(c.r), channel(c.g), channel(c.b), channel(c.a)));
    }
    const std::string path = (dataDir() / name).string();
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return path;
}

void EventFixture::writeText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

std::string EventFixture::readText(const std::filesystem::path& file) const
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int EventFixture::framesUntilLoaded(const std::string& event, const std::string& url, int n, int limit)
{
    for (int i = 0; i < limit; ++i)
    {
        // The first request also starts the load, so it is made before any frame runs. A return of
        // `limit` means the sprites were not seen in time.
        if (holder().getSprites(event, url, n))
            return i;
        frames(1);
    }
    return limit;
}

} // namespace interfacetest
