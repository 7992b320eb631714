#pragma once
// Painter on an SDL_Renderer (a window's or a software renderer on a surface). It owns the
// textures it creates: sprite PNGs loaded with SDL2_image by path (a path without a file is
// remembered as missing), pictures loaded by LocalImages, and text textures from SDL2_ttf kept
// while they are in use.
#include "engine/render/Painter.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine
{

class SdlPainter : public Painter
{
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    /// Starts a frame: clears to the colour and drops text textures unused for a while.
    void beginFrame(Color clear);

    Vec2 screenSize() const override;
    TextureInfo texture(const std::string& path) override;
    TextureInfo textTexture(const std::string& text, int pixelSize) override;
    void draw(const Mesh& mesh, TextureInfo texture) override;
    void setClip(const std::optional<Rect>& clip) override;

    size_t cachedTextCount() const { return _texts.size(); }

private:
    struct Entry
    {
        SDL_Texture* texture = nullptr;
        TextureInfo info;
        int64_t lastUsed = 0;
    };
    TextureInfo remember(Entry& entry, SDL_Texture* texture);
    /// A texture of a picture loaded by LocalImages.
    TextureInfo localTexture(Entry& entry, const std::string& path);
    void evictTexts();

    SDL_Renderer* _renderer;
    std::unordered_map<std::string, Entry> _sprites;
    std::unordered_map<std::string, Entry> _texts;
    std::unordered_map<int, SDL_Texture*> _byId;
    int _nextId = 1;
    int64_t _frame = 0;
    std::optional<Rect> _clip;
    /// Whether any of the mesh's bounds lies on the screen, inside the clip.
    bool visible(const Mesh& mesh) const;
};

} // namespace engine
