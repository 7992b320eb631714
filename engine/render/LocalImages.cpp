/*
 * Decodes picture files into ARGB surfaces, owned here and found again by a generated texture
 * path. Queued requests are answered in beginFrame, immediate ones in the call itself; both go
 * through decode, which reports failure in the result's error text.
 */
#include "engine/render/LocalImages.h"

#include "engine/core/Engine.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine
{

LocalImages::~LocalImages()
{
    for (auto& [path, surface] : _surfaces)
        SDL_FreeSurface(surface);
}

LocalImages& LocalImages::current()
{
    Engine& engine = Engine::current();
    if (LocalImages* loader = engine.module<LocalImages>())
        return *loader;
    return engine.addModule<LocalImages>();
}

std::shared_ptr<LocalImageLoad> LocalImages::load(const std::filesystem::path& file)
{
    auto request = std::make_shared<LocalImageLoad>();
    request->_file = file;
    // Shared with the caller; a request the caller has dropped is still decoded.
    _pending.push_back(request);
    return request;
}

void LocalImages::beginFrame()
{
    // Requests made during the previous frame (or earlier) are decoded now; beginFrame runs before
    // any component of this frame can add one, so every load ends in a later frame than its request.
    auto due = std::move(_pending);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _pending.clear();
    for (auto& request : due)
    {
        request->_result = decode(request->_file);
        // Set last, so a finished request already holds its result.
        request->_done = true;
    }
}

LocalImage LocalImages::loadNow(const std::filesystem::path& file)
{
    return decode(file);
}

LocalImage LocalImages::decode(const std::filesystem::path& file)
{
    LocalImage image;
    std::error_code ec;
    // The error_code overload reports a failed lookup as false and does not throw.
    if (!std::filesystem::is_regular_file(file, ec))
    {
        image.error = "no such file: " + file.string();
        return image;
    }
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw)
    {
        image.error = "not a picture: " + file.string() + ": " + IMG_GetError();
        return image;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed before the check, so a failed conversion does not leak it.
    SDL_FreeSurface(raw);
    if (!surface)
    {
        image.error = "cannot convert " + file.string() + ": " + SDL_GetError();
        return image;
    }
    image.ok = true;
    image.width = surface->w;
    image.height = surface->h;
    // The counter keeps paths unique: loading a.png twice as the first two pictures gives
    // local-image:1:a.png and local-image:2:a.png, each with its own surface.
    image.texturePath = kTexturePrefix + std::to_string(_next++) + ":" + file.filename().string();
    _surfaces[image.texturePath] = surface;
    return image;
}

SDL_Surface* LocalImages::surface(const std::string& texturePath) const
{
    auto it = _surfaces.find(texturePath);
    return it == _surfaces.end() ? nullptr : it->second;
}

} // namespace engine
