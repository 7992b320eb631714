/*
 * Text becomes lines in two passes. parse walks the string with a stack of styles and yields runs
 * of equal size and colour; layout then cuts the runs into words, spaces and breaks and feeds them
 * in order to a LineBuilder. The builder fills one open line, moves it into the block when a word
 * no longer fits or a break comes, and adds up the block's size in finish. finish must be the last
 * call, because it moves the block out.
 */
#include "engine/ui/TextLayout.h"

#include "engine/render/Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine
{
namespace
{
std::optional<Color> parseColor(const std::string& value)
{
    static const std::pair<const char*, Color> kNamed[] = {
        {"white", Color::white()},      {"black", Color::black()}, {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},     {"blue", {0, 0, 1, 1}},    {"yellow", {1, 0.92f, 0.016f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    for (const auto& [name, color] : kNamed)
        if (value == name)
            return color;
    if (value.size() != 7 && value.size() != 9)
        return std::nullopt;
    if (value[0] != '#' || value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return std::nullopt;
    // Reads two digits at a time after the '#': "#ff8000" gives 255, 128 and 0, with alpha 255 as
    // no fourth pair follows. The check above has ensured that these are hex digits.
    auto byte = [&](size_t at) { return static_cast<uint8_t>(std::strtoul(value.substr(at, 2).c_str(), nullptr, 16)); };
    return Color::rgba8(byte(1), byte(3), byte(5), value.size() == 9 ? byte(7) : 255);
}

// The tags open at this point, innermost last. sizes keeps the default size at its bottom, so
// back() is valid on it; an empty colors means that no colour tag is open.
struct Style
{
    std::vector<int> sizes;
    std::vector<Color> colors;
};

/// Applies a tag to the style; false when it is not a tag we know (it then stays literal text).
bool applyTag(const std::string& tag, Style& style)
{
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i")
        return true;
    if (tag == "/color")
    {
        if (!style.colors.empty())
            style.colors.pop_back();
        // A closing tag with nothing open still counts as a tag, so it disappears from the text.
        return true;
    }
    if (tag == "/size")
    {
        // The default size at the bottom is never popped.
        if (style.sizes.size() > 1)
            style.sizes.pop_back();
        return true;
    }
    if (tag.rfind("color=", 0) == 0)
    {
        auto c = parseColor(tag.substr(6));
        if (c)
            style.colors.push_back(*c);
        return c.has_value();
    }
    if (tag.rfind("size=", 0) == 0)
    {
        char* end = nullptr;
        long n = std::strtol(tag.c_str() + 5, &end, 10);
        // The whole rest of the tag must be a number from 1 to 1000. "size=20px" stops at the 'p'
        // and stays literal, and an empty number reads as 0 and is refused.
        if (*end != '\0' || n <= 0 || n > 1000)
            return false;
        style.sizes.push_back(static_cast<int>(n));
        return true;
    }
    return false;
}

void appendText(std::vector<TextRun>& runs, const std::string& text, const Style& style)
{
    if (text.empty())
        return;
    std::optional<Color> color = style.colors.empty() ? std::nullopt : std::optional<Color>(style.colors.back());
    int size = style.sizes.back();
    // Text in an unchanged style extends the last run, so "a<b>b</b>c" ends up as one run, "abc".
    if (!runs.empty() && runs.back().size == size && runs.back().color == color)
        runs.back().text += text;
    else
        runs.push_back({text, size, color});
}

// A word, a stretch of spaces, or a line break, whose text is empty.
struct Piece
{
    std::string text;
    bool lineBreak = false;
    bool space = false;
};

/// Splits a run into words, spaces and line breaks.
std::vector<Piece> pieces(const std::string& text)
{
    std::vector<Piece> out;
    // Going byte by byte does not split UTF-8 characters, since the bytes of a multibyte character
    // never equal a space or newline. "a  b" followed by a newline gives "a", two spaces as one
    // piece, "b" and a break.
    for (char c : text)
    {
        if (c == '\n')
        {
            out.push_back({"", true, false});
            continue;
        }
        bool space = c == ' ';
        if (out.empty() || out.back().lineBreak || out.back().space != space)
            out.push_back({"", false, space});
        out.back().text += c;
    }
    return out;
}

// Wraps greedily: the open line takes pieces until a word would pass the limit. Its width so far
// is also the x of the next run, so pieces must arrive in reading order.
class LineBuilder
{
public:
    LineBuilder(float maxWidth, float pixelScale, float lineSpacing)
        : _maxWidth(maxWidth), _scale(pixelScale), _spacing(lineSpacing)
    {
    }

    void add(const Piece& piece, const TextRun& run)
    {
        if (piece.lineBreak)
            return breakLine(run.size);
        float width = measure(piece.text, run.size);
        // With a limit of 100, a line at 80 and a word of 30, the word moves down. A word wider
        // than the limit stays whole on a line of its own, as an empty line never breaks. Spaces
        // may pass the limit, since closeLine trims them at the end of a line.
        if (!piece.space && _maxWidth >= 0.f && _line.width > 0.f && _line.width + width > _maxWidth + 0.01f)
            breakLine(run.size);
        if (piece.space && _line.runs.empty() && !_block.lines.empty() && _wrapped)
            return; // a wrapped line does not start with the spaces that ended the previous one
        place(piece.text, width, run);
    }

    TextBlock finish(int lastSize)
    {
        // The open line is closed even when empty, so a block has at least one line.
        closeLine(lastSize);
        for (const LaidLine& l : _block.lines)
        {
            _block.width = std::max(_block.width, l.width);
            _block.height += l.height;
        }
        return std::move(_block);
    }

private:
    float measure(const std::string& text, int size) const
    {
        // Measures at the pixel size that is drawn, then converts back to local units.
        return Fonts::measure(text, TextLayout::pixelSize(size, _scale)).x / _scale;
    }

    void place(const std::string& text, float width, const TextRun& run)
    {
        if (!_line.runs.empty() && _line.runs.back().size == run.size && _line.runs.back().color == run.color)
        {
            _line.runs.back().text += text;
            _line.runs.back().width += width;
        }
        else
            _line.runs.push_back({text, run.size, run.color, _line.width, width});
        _line.width += width;
        noteSize(run.size);
    }

    void noteSize(int size)
    {
        int px = TextLayout::pixelSize(size, _scale);
        // The largest run sets the line's height and ascent. Spacing stretches the height alone,
        // so it does not move the baseline within the line.
        _line.height = std::max(_line.height, Fonts::lineHeight(px) / _scale * _spacing);
        _line.ascent = std::max(_line.ascent, Fonts::ascent(px) / _scale);
    }

    void closeLine(int size)
    {
        // A blank line has no run to give it a height, so it takes that of the given size.
        if (_line.runs.empty())
            noteSize(size);
        // Trailing spaces do not count towards the width used for alignment.
        while (!_line.runs.empty() && !_line.runs.back().text.empty() && _line.runs.back().text.back() == ' ')
        {
            LaidRun& r = _line.runs.back();
            r.text.pop_back();
            float w = measure(r.text, r.size);
            _line.width = r.x + w;
            r.width = w;
            // Once a run is emptied it is removed and the loop goes on with the one before, so
            // trailing spaces are trimmed across differently styled runs.
            if (r.text.empty())
                _line.runs.pop_back();
        }
        _block.lines.push_back(std::move(_line));
        // Moving a line leaves its numbers in place, so a fresh one is needed to start from zero
        // width, height and ascent.
        _line = {};
    }

    void breakLine(int size)
    {
        closeLine(size);
        _wrapped = true;
    }

    float _maxWidth, _scale, _spacing;
    bool _wrapped = false;
    LaidLine _line;
    TextBlock _block;
};
} // namespace

int TextLayout::pixelSize(int size, float pixelScale)
{
    // Size 14 at scale 1.5 gives 21 pixels; size 1 at scale 0.2 rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelScale)));
}

std::vector<TextRun> TextLayout::parse(const std::string& text, int defaultSize, bool rich)
{
    std::vector<TextRun> runs;
    Style style;
    style.sizes.push_back(defaultSize);
    if (!rich)
    {
        appendText(runs, text, style);
        return runs;
    }
    size_t i = 0;
    std::string literal;
    while (i < text.size())
    {
        size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (close != std::string::npos)
        {
            std::string tag = text.substr(i + 1, close - i - 1);
            // applyTag changes style in place, but the text gathered before the tag belongs to the
            // old style, so a copy is kept for it.
            Style before = style;
            if (applyTag(tag, style))
            {
                appendText(runs, literal, before);
                literal.clear();
                i = close + 1;
                continue;
            }
        }
        // After an unknown tag only the '<' is taken as text and scanning goes on inside it, so
        // "<x<b>" still drops the "<b>" and leaves "<x".
        literal += text[i++];
    }
    appendText(runs, literal, style);
    return runs;
}

std::string TextLayout::plainText(const std::string& text)
{
    std::string plain;
    for (const TextRun& r : parse(text, 14, true))
        plain += r.text;
    return plain;
}

TextBlock TextLayout::layout(const std::vector<TextRun>& runs, float maxWidth, float pixelScale, float lineSpacing)
{
    // The floor keeps the builder from dividing by a zero scale.
    LineBuilder builder(maxWidth, std::max(pixelScale, 1e-3f), lineSpacing);
    // finish uses this size if the last line is empty, as after a closing newline; without runs it
    // is 14.
    int lastSize = runs.empty() ? 14 : runs.front().size;
    for (const TextRun& run : runs)
    {
        for (const Piece& piece : pieces(run.text))
            builder.add(piece, run);
        lastSize = run.size;
    }
    return builder.finish(lastSize);
}

} // namespace engine
