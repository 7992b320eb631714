#pragma once
// Text into lines: the simple rich-text tags (<color=#rrggbb> or #rrggbbaa, <size=N>, their closing
// tags; <b> and <i> are accepted and dropped), then greedy word wrapping. Sizes are in local units;
// `pixelScale` (screen pixels per local unit) picks the font pixel size that is measured.
#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{

struct TextRun
{
    std::string text;
    int size = 14;
    std::optional<Color> color;
};

struct LaidRun
{
    std::string text;
    int size = 14;
    std::optional<Color> color;
    float x = 0.f;
    float width = 0.f;
};

struct LaidLine
{
    std::vector<LaidRun> runs;
    float width = 0.f;
    float height = 0.f;
    float ascent = 0.f;
};

struct TextBlock
{
    std::vector<LaidLine> lines;
    float width = 0.f;
    float height = 0.f;
};

class TextLayout
{
public:
    /// The runs of `text`; with `rich` false the whole text is one run.
    static std::vector<TextRun> parse(const std::string& text, int defaultSize, bool rich);
    /// The text without its tags.
    static std::string plainText(const std::string& text);
    /// Lays the runs out; `maxWidth` < 0 never wraps (only line breaks in the text start lines).
    static TextBlock layout(const std::vector<TextRun>& runs, float maxWidth, float pixelScale, float lineSpacing);
    static int pixelSize(int size, float pixelScale);
};

} // namespace engine
