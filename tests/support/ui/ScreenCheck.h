#pragma once
// Checks of a written screenshot against the objects' rectangles: where an object is on the
// screen, the colour its image fills it with now, and how much of its rectangle shows its image
// (its art, or its placeholder colour) in the picture, the ink of the texts drawn over it left out.
#include "engine/core/Color.h"
#include "engine/render/Geometry.h"
#include "support/ui/DrawnTexts.h"
#include "support/ui/UiTestBed.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Renderer;
}

namespace engine::test
{

/// Writes the frame as drawn now to `file` and reads it back; with RAVELWICK_SCREENSHOTS naming a
/// folder, a copy goes there to look at. Throws when the frame cannot be written.
std::unique_ptr<PngPixels> shootScreen(Renderer& renderer, const std::filesystem::path& file);

/// The screen rectangle of the object at `path`; throws when there is no such UI object.
Rect screenRect(const std::string& path);

/// The colour the object's image draws with now: its sprite's placeholder colour (white without a
/// sprite) times its colour, state tint and material; throws when the object has no image.
Color fillColour(const std::string& path);

/// The share of the rectangle that shows `colour` in `shot`, leaving out the corners (rounded on
/// placeholders) and every pixel under the ink of `texts`; 0 when nothing of it is left to sample.
double colourShare(const PngPixels& shot, const Rect& area, Color colour, const std::vector<DrawnText>& texts);

/// The share of the sampled points of `area` where `shot` shows the sprite drawn over it, times
/// `tint`: with art, the flat opaque parts of the art (see SpriteReference), else colourShare of its
/// placeholder colour; 0 when nothing of it is left to sample. With `part`, only the points of the
/// area inside it are sampled (a part clear of the figures drawn over the sprite).
double spriteShare(const PngPixels& shot, const Rect& area, const std::string& sprite, Color tint,
                   const std::vector<DrawnText>& texts, const std::optional<Rect>& part = std::nullopt);

/// spriteShare of the sprite, untinted, drawn over the object's rectangle, sampled in a square of 16
/// design units at `offset` from the rectangle's centre (a spot clear of what is drawn over it).
double spriteShareAt(const PngPixels& shot, const std::string& path, const std::string& sprite, Vec2 offset);

/// spriteShare of the object's image over its rectangle (the part its art fills where the image keeps
/// the aspect) as it draws now; colourShare of its colour for an image without a sprite. With `part`,
/// only that part of the rectangle is sampled.
double fillShare(const PngPixels& shot, const std::string& path, const std::vector<DrawnText>& texts,
                 const std::optional<Rect>& part = std::nullopt);

} // namespace engine::test
