#pragma once
// Sprite sheets by path: all sprites of a sheet in frame order, and single sprites. A sheet is, in
// this order of lookup:
// 1. registered in code (registerSheet, registerFrames);
// 2. described by a JSON file assets/<path>.json next to its PNG (format in engine/anim/README.md);
// 3. a folder assets/<path>/ of PNG files, one whole-texture sprite per file;
// 4. a single PNG assets/<path>.png, which is a sheet of one sprite.
// Frames are ordered by name with a numeric suffix compared as a number ("walk_2" before "walk_10").
#include "engine/core/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class SpriteSheets
{
public:
    /// Registers (or replaces) a sheet; the sprites are put into frame order.
    static void registerSheet(const std::string& path, std::vector<Sprite> sprites);
    /// Registers a sheet of placeholder frames named `baseName` + "_" + 0..count-1, each a whole texture
    /// at `path` + "/" + frame name (drawn as placeholder art where no file exists).
    static void registerFrames(const std::string& path, const std::string& baseName, int count);
    static void unregisterSheet(const std::string& path);

    /// All sprites of the sheet in frame order; empty when there is no such sheet.
    static std::vector<SpriteRef> loadAll(const std::string& path);
    /// One sprite: "<sheet>/<sprite name>" from a sheet, else the first sprite of the sheet at `path`,
    /// else the whole texture at `path`.
    static SpriteRef load(const std::string& path);
    /// A sprite cut from a texture rectangle (pixels, from the top left) with a pivot (0..1).
    static SpriteRef cut(const std::string& texturePath, SpriteRect rect, Vec2 pivot, std::string name,
                         float pixelsPerUnit = 100.f);

    /// Frame order: names compared without their numeric suffix first, then by the suffix's value.
    static bool frameOrderLess(std::string_view a, std::string_view b);
    static void sortFrames(std::vector<SpriteRef>& frames);
};

} // namespace engine
