#pragma once
// A text on a canvas: content, font size (design units), colour, alignment in its rect, wrapping,
// best fit (the largest size from resizeTextMinSize to resizeTextMaxSize that fits the rect) and
// simple rich text (see TextLayout). Lines that do not fit below the rect are dropped when the
// vertical overflow truncates, except the first line, which always shows. A string is measured
// once per change of what its size depends on (text, size, rich text, spacing, wrapping, rect,
// scale), however often the layout or the drawing asks.
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextLayout.h"

namespace engine
{

class Text : public Graphic, public LayoutSource
{
public:
    enum class HorizontalOverflow
    {
        Wrap,
        Overflow
    };
    enum class VerticalOverflow
    {
        Truncate,
        Overflow
    };

    const std::string& text() const { return _text; }
    void setText(std::string text);
    int fontSize() const { return _fontSize; }
    void setFontSize(int size);
    TextAnchor alignment() const { return _alignment; }
    void setAlignment(TextAnchor a) { _alignment = a; }
    HorizontalOverflow horizontalOverflow() const { return _horizontalOverflow; }
    void setHorizontalOverflow(HorizontalOverflow o);
    VerticalOverflow verticalOverflow() const { return _verticalOverflow; }
    void setVerticalOverflow(VerticalOverflow o) { _verticalOverflow = o; }
    bool resizeTextForBestFit() const { return _bestFit; }
    void setResizeTextForBestFit(bool b);
    int resizeTextMinSize() const { return _minSize; }
    int resizeTextMaxSize() const { return _maxSize; }
    void setResizeTextRange(int minSize, int maxSize);
    bool supportRichText() const { return _rich; }
    void setSupportRichText(bool rich);
    float lineSpacing() const { return _lineSpacing; }
    void setLineSpacing(float spacing);

    /// The lines as they are drawn now (best fit applied), in local units.
    const TextBlock& laidOut();
    /// The font size used after best fit.
    int effectiveFontSize();

    void draw(Painter& painter, float groupAlpha) override;
    float preferredSize(Axis axis) const override;

private:
    struct Key
    {
        uint64_t revision;
        float width, height, scale;
        bool operator==(const Key&) const = default;
    };
    /// A measured preferred size and what it was measured for.
    struct Measured
    {
        uint64_t revision = 0;
        float scale = 0.f, width = 0.f, value = 0.f;
        bool known = false;
    };
    Key currentKey() const;
    TextBlock layoutAt(int size, float maxWidth, float scale) const;
    float pixelScale() const;
    /// What the text's look depends on changed; `sized`: its preferred size may have too.
    void contentChanged(bool sized);

    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalOverflow _horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow _verticalOverflow = VerticalOverflow::Truncate;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;
    bool _rich = true;
    float _lineSpacing = 1.f;
    uint64_t _revision = 1;
    mutable Measured _measured[2];
    std::optional<Key> _key;
    TextBlock _block;
    int _effectiveSize = 14;
};

} // namespace engine
