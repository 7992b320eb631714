/*
 * Setters raise a revision number, and laidOut rebuilds its cached block only when the revision,
 * rect size or scale differs from the key it was built for. preferredSize has a separate cache per
 * axis, because it measures at the set font size and ignores best fit. draw takes the block from
 * laidOut and emits a textured quad for each run, working down from the top line.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/Fonts.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void Text::contentChanged(bool sized)
{
    // Makes both caches stale without measuring anything; the work waits until a size or a drawing
    // is asked for.
    ++_revision;
    if (sized)
        LayoutRebuilder::markLayoutForRebuild(gameObject());
}

void Text::setText(std::string text)
{
    if (_text == text)
        return;
    _text = std::move(text);
    contentChanged(true);
}

void Text::setFontSize(int size)
{
    if (_fontSize == size)
        return;
    _fontSize = size;
    contentChanged(true);
}

void Text::setHorizontalOverflow(HorizontalOverflow o)
{
    if (_horizontalOverflow == o)
        return;
    _horizontalOverflow = o;
    contentChanged(true);
}

void Text::setResizeTextForBestFit(bool b)
{
    if (_bestFit == b)
        return;
    _bestFit = b;
    // Best fit does not enter preferredSize, so no layout rebuild is needed.
    contentChanged(false);
}

void Text::setSupportRichText(bool rich)
{
    if (_rich == rich)
        return;
    _rich = rich;
    contentChanged(true);
}

void Text::setLineSpacing(float spacing)
{
    if (_lineSpacing == spacing)
        return;
    _lineSpacing = spacing;
    contentChanged(true);
}

void Text::setResizeTextRange(int minSize, int maxSize)
{
    // Keeps 1 <= _minSize <= _maxSize, which the bisection in laidOut relies on: (0, -5) becomes 1
    // and 1.
    _minSize = std::max(1, minSize);
    _maxSize = std::max(_minSize, maxSize);
    contentChanged(false);
}

float Text::pixelScale() const
{
    // A mirrored object has a negative scale, so the magnitude counts. A scale near zero is
    // replaced by 1 because sizes are divided by it later.
    float s = std::fabs(transform().lossyScale().x);
    return s > 1e-4f ? s : 1.f;
}

Text::Key Text::currentKey() const
{
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    return {_revision, r.width, r.height, pixelScale()};
}

TextBlock Text::layoutAt(int size, float maxWidth, float scale) const
{
    ++LayoutRebuilder::work().textMeasures;
    return TextLayout::layout(TextLayout::parse(_text, size, _rich), maxWidth, scale, _lineSpacing);
}

const TextBlock& Text::laidOut()
{
    Key key = currentKey();
    if (_key && *_key == key)
        return _block;
    _key = key;
    float maxWidth = _horizontalOverflow == HorizontalOverflow::Wrap ? key.width : -1.f;
    _effectiveSize = _fontSize;
    if (_bestFit)
    {
        // The largest size that fits, by bisection (fitting only gets easier as the size shrinks).
        int lo = _minSize, hi = _maxSize;
        while (lo < hi)
        {
            // Rounding up ensures progress: with lo 10 and hi 11, mid is 11, so one of the bounds
            // moves. Rounding down would give 10 again and loop forever whenever 10 fits.
            int mid = (lo + hi + 1) / 2;
            TextBlock b = layoutAt(mid, maxWidth, key.scale);
            bool fits = b.height <= key.height + 0.01f && b.width <= key.width + 0.01f;
            if (fits)
                lo = mid;
            else
                hi = mid - 1;
        }
        // When no larger size fits, this is _minSize, even if that overflows the rect too.
        _effectiveSize = lo;
    }
    _block = layoutAt(_effectiveSize, maxWidth, key.scale);
    return _block;
}

int Text::effectiveFontSize()
{
    laidOut();
    return _effectiveSize;
}

float Text::preferredSize(Axis axis) const
{
    float scale = pixelScale();
    float width = -1.f;
    // Only the height of wrapped text depends on the rect's width. In the other cases width stays
    // -1, so the preferred width is that of the longest unwrapped line.
    if (axis == Axis::Vertical && _horizontalOverflow == HorizontalOverflow::Wrap)
        if (RectTransform* rt = rectTransform())
            width = rt->rect().width;
    Measured& m = _measured[static_cast<int>(axis)];
    if (m.known && m.revision == _revision && m.scale == scale && m.width == width)
        return m.value;
    TextBlock block = layoutAt(_fontSize, width, scale);
    m = {_revision, scale, width, axis == Axis::Horizontal ? block.width : block.height, true};
    return m.value;
}

void Text::draw(Painter& painter, float groupAlpha)
{
    Color base = drawColor(groupAlpha);
    RectTransform* rt = rectTransform();
    if (base.a <= 0.f || !rt || _text.empty())
        return;
    const TextBlock& block = laidOut();
    Rect r = rt->rect();
    float scale = pixelScale();
    int a = static_cast<int>(_alignment);
    // The anchor's number is read as row times 3 plus column: 5 gives column 2 and row 1, so
    // alignX is 1 (flush right) and alignY 0.5 (middle).
    float alignX = (a % 3) * 0.5f, alignY = (a / 3) * 0.5f;
    // y grows upwards, so top starts near the rect's upper edge and falls by each line's height.
    float top = r.yMax() - (r.height - block.height) * alignY;
    Mesh mesh;
    for (size_t i = 0; i < block.lines.size(); ++i)
    {
        const LaidLine& line = block.lines[i];
        if (i > 0 && _verticalOverflow == VerticalOverflow::Truncate && top - line.height < r.yMin() - 0.5f)
            break;
        float left = r.xMin() + (r.width - line.width) * alignX;
        for (const LaidRun& run : line.runs)
        {
            int px = TextLayout::pixelSize(run.size, scale);
            TextureInfo texture = painter.textTexture(run.text, px);
            if (!texture)
                continue;
            // Puts runs of different sizes on one baseline: with a line ascent of 20 and a run
            // ascent of 12, the run's top sits 8 units lower.
            float runTop = top - (line.ascent - Fonts::ascent(px) / scale);
            // Textures are sized in screen pixels; dividing by the scale brings them back to local
            // units.
            float x0 = left + run.x, x1 = x0 + static_cast<float>(texture.width) / scale;
            float y0 = runTop - static_cast<float>(texture.height) / scale;
            // A tag's colour replaces the text's own but is still multiplied by the base alpha, so
            // group fades reach it: 0.5 times 0.8 gives 0.4.
            Color c = run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * base.a} : base;
            mesh.clear();
            mesh.quad({{rt->localToScreen({x0, y0}), rt->localToScreen({x0, runTop}), rt->localToScreen({x1, runTop}),
                        rt->localToScreen({x1, y0})}},
                      c);
            painter.draw(mesh, texture);
        }
        top -= line.height;
    }
}

} // namespace engine
