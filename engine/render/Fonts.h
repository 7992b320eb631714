#pragma once
// The DejaVu fonts through SDL2_ttf, opened once per pixel size and kept for the process. Measuring
// works without a window; when the font cannot be opened, sizes are estimated from the character
// count so layout still runs (and nothing is drawn for the text).
#include "engine/core/Vector.h"

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine
{

class Fonts
{
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// The font at that pixel size (clamped to 1..512), or nullptr when it is unavailable.
    static TTF_Font* font(int pixelSize);
    static bool available();
    /// The pixel size of the text rendered at that size on one line.
    static Vec2 measure(const std::string& text, int pixelSize);
    static float lineHeight(int pixelSize);
    static float ascent(int pixelSize);
};

} // namespace engine
