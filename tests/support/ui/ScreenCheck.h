#pragma once
// Checks of a written screenshot against the objects' rectangles: where an object is on the
// screen, the colour its image fills it with now, and how much of its rectangle shows that colour
// in the picture (its rounded corners and the ink of the texts drawn over it left out).
#include "engine/core/Color.h"
#include "engine/render/Geometry.h"
#include "support/ui/DrawnTexts.h"
#include "support/ui/UiTestBed.h"

#include <filesystem>
#include <memory>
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

/// colourShare of the object's rectangle and its fill colour.
double fillShare(const PngPixels& shot, const std::string& path, const std::vector<DrawnText>& texts);

} // namespace engine::test
