#pragma once
// Pictures from local PNG files (outside assets/), as textures that sprites can name. load() queues
// the file; it is decoded at the start of a later frame, and the load then reports the picture's
// size in pixels and its texture path, or why it failed (missing file, not a picture). loadNow()
// decodes at once. The decoded pixels live as long as the engine; the painter makes its texture
// from them the first time a sprite of that texture path is drawn.
#include "engine/core/EngineModule.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;

namespace engine
{

struct LocalImage
{
    bool ok = false;
    std::string error; // why it failed; empty when ok
    int width = 0;
    int height = 0;
    std::string texturePath; // what sprites of this picture name as their texture
};

class LocalImageLoad
{
public:
    bool isDone() const { return _done; }
    const LocalImage& result() const { return _result; }

private:
    friend class LocalImages;
    std::filesystem::path _file;
    bool _done = false;
    LocalImage _result;
};

class LocalImages : public EngineModule
{
public:
    static constexpr const char* kTexturePrefix = "local-image:";

    ~LocalImages() override;

    /// The running engine's loader, added as a module on first use.
    static LocalImages& current();
    /// Starts loading the file; done at the start of a later frame.
    std::shared_ptr<LocalImageLoad> load(const std::filesystem::path& file);
    LocalImage loadNow(const std::filesystem::path& file);
    /// The decoded pixels behind a texture path of this loader (nullptr for any other path).
    SDL_Surface* surface(const std::string& texturePath) const;
    static bool isLocalTexturePath(const std::string& path) { return path.rfind(kTexturePrefix, 0) == 0; }
    size_t pendingCount() const { return _pending.size(); }

    void beginFrame() override;

private:
    LocalImage decode(const std::filesystem::path& file);

    std::vector<std::shared_ptr<LocalImageLoad>> _pending;
    std::unordered_map<std::string, SDL_Surface*> _surfaces;
    int _next = 1;
};

} // namespace engine
