#pragma once
// Painter on an SDL_Renderer (a window's or a software renderer on a surface). It owns the
// textures it creates: sprite PNGs loaded with SDL2_image by path (a path without a file is
// remembered as missing), pictures loaded by LocalImages, and text and rounded-shape textures
// kept while they are in use (a software renderer copies a texture far faster than it fills the
// triangles of a rounded shape).
#include "engine/render/Painter.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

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
    /// Ends a frame: draws the labels that nothing drawn after them covers.
    void endFrame();

    Vec2 screenSize() const override;
    TextureInfo texture(const std::string& path) override;
    TextureInfo textTexture(const std::string& text, int pixelSize) override;
    /// Made at most kNewShapesPerFrame times a frame (a shape whose size a tween changes every
    /// frame is drawn as triangles instead of making a texture every frame).
    TextureInfo roundedRectTexture(int width, int height, int radius) override;
    void draw(const Mesh& mesh, TextureInfo texture) override;
    void drawLabel(const Mesh& mesh, TextureInfo texture) override;
    void setClip(const std::optional<Rect>& clip) override;

    size_t cachedTextCount() const { return _texts.size(); }
    size_t cachedShapeCount() const { return _shapes.size(); }
    static constexpr int kNewShapesPerFrame = 8;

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
    template <class Map> void evictUnused(Map& entries, size_t hardLimit);

    SDL_Renderer* _renderer;
    std::unordered_map<std::string, Entry> _sprites;
    std::unordered_map<std::string, Entry> _texts;
    std::unordered_map<uint64_t, Entry> _shapes;
    int _newShapes = 0;
    std::unordered_map<int, SDL_Texture*> _byId;
    int _nextId = 1;
    int64_t _frame = 0;
    std::optional<Rect> _clip;
    struct HeldLabel
    {
        Mesh mesh;
        TextureInfo texture;
        std::optional<Rect> clip;
        Rect area;
        bool covered = false;
    };
    std::vector<HeldLabel> _labels;
    /// The part of the mesh's bounds on the screen, inside the clip; nothing when it lies outside.
    std::optional<Rect> drawnArea(const Mesh& mesh) const;
    bool copyUpright(const std::vector<SDL_Vertex>& vertices, const Mesh& mesh, SDL_Texture* sdlTexture,
                     TextureInfo texture);
    /// Leaves out every held label that the area overlaps.
    void cover(const Rect& area);
};

} // namespace engine
