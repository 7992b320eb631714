#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{
namespace
{
struct RadialSetup
{
    Vec2 centre;
    float clockwiseStart; // degrees, counter-clockwise from +x
    float sweep;          // full sweep in degrees
};

RadialSetup radialSetup(Image::FillMethod method, int origin)
{
    origin = std::clamp(origin, 0, 3);
    if (method == Image::FillMethod::Radial90)
    {
        const Vec2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const float starts[4] = {90.f, 0.f, -90.f, 180.f};
        return {centres[origin], starts[origin], 90.f};
    }
    if (method == Image::FillMethod::Radial180)
    {
        const Vec2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        const float starts[4] = {180.f, 90.f, 0.f, -90.f};
        return {centres[origin], starts[origin], 180.f};
    }
    const float starts[4] = {-90.f, 0.f, 90.f, 180.f};
    return {{0.5f, 0.5f}, starts[origin], 360.f};
}

/// Where a ray from `c` at `degrees` leaves the unit square.
Vec2 rayToSquare(Vec2 c, float degrees)
{
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    Vec2 d{std::cos(r), std::sin(r)};
    float t = 1e9f;
    if (d.x > 1e-6f)
        t = std::min(t, (1.f - c.x) / d.x);
    if (d.x < -1e-6f)
        t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (1.f - c.y) / d.y);
    if (d.y < -1e-6f)
        t = std::min(t, -c.y / d.y);
    return {std::clamp(c.x + d.x * t, 0.f, 1.f), std::clamp(c.y + d.y * t, 0.f, 1.f)};
}

float angleTo(Vec2 from, Vec2 to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180.f / std::numbers::pi_v<float>;
}
} // namespace

void Image::setFillAmount(float amount)
{
    _fillAmount = std::clamp(amount, 0.f, 1.f);
}

void Image::setSprite(SpriteRef sprite)
{
    auto size = [](const SpriteRef& s) { return s ? Vec2{s->rect.width, s->rect.height} : Vec2{}; };
    bool resized = size(sprite) != size(_sprite);
    _sprite = std::move(sprite);
    if (resized)
        LayoutRebuilder::markLayoutForRebuild(gameObject());
}

float Image::preferredSize(Axis axis) const
{
    if (!_sprite)
        return 0.f;
    return axis == Axis::Horizontal ? _sprite->rect.width : _sprite->rect.height;
}

std::vector<Vec2> Image::fillPolygon() const
{
    float f = _fillAmount;
    if (f <= 0.f)
        return {};
    if (_fillMethod == FillMethod::Horizontal)
    {
        float x0 = _fillOrigin == 1 ? 1.f - f : 0.f, x1 = x0 + f;
        return {{x0, 0.f}, {x0, 1.f}, {x1, 1.f}, {x1, 0.f}};
    }
    if (_fillMethod == FillMethod::Vertical)
    {
        float y0 = _fillOrigin == 1 ? 1.f - f : 0.f, y1 = y0 + f;
        return {{0.f, y0}, {0.f, y1}, {1.f, y1}, {1.f, y0}};
    }
    return radialPolygon();
}

std::vector<Vec2> Image::radialPolygon() const
{
    RadialSetup s = radialSetup(_fillMethod, _fillOrigin);
    float sweep = s.sweep * _fillAmount;
    // Clockwise sweeps go down in angle from the start; counter-clockwise ones go up from the far end.
    float from = _fillClockwise ? s.clockwiseStart - sweep : s.clockwiseStart - s.sweep;
    float to = from + sweep;
    std::vector<float> angles{from};
    for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
    {
        if (corner == s.centre)
            continue;
        float a = angleTo(s.centre, corner);
        for (float k = -720.f; k <= 720.f; k += 360.f)
            if (a + k > from && a + k < to)
                angles.push_back(a + k);
    }
    angles.push_back(to);
    std::sort(angles.begin(), angles.end());
    std::vector<Vec2> polygon{s.centre};
    for (float a : angles)
        polygon.push_back(rayToSquare(s.centre, a));
    return polygon;
}

void Image::draw(Painter& painter, float groupAlpha)
{
    Color color = drawColor(groupAlpha);
    if (color.a <= 0.f || !rectTransform())
        return;
    if (_type == Type::Filled)
        return drawFilled(painter, color);
    if (_type == Type::Sliced && _sprite)
    {
        TextureInfo texture = painter.texture(_sprite->texturePath);
        if (texture && (_border.left + _border.right + _border.top + _border.bottom) > 0.f)
            return drawSliced(painter, color, texture);
    }
    drawSimple(painter, color);
}

void Image::drawSimple(Painter& painter, Color color)
{
    RectTransform& rt = *rectTransform();
    Rect r = rt.rect();
    if (_preserveAspect && _sprite)
    {
        Vec2 size = SpriteArt::pixelSize(*_sprite, painter.naturalSize(_sprite->texturePath));
        if (size.x > 0.f && size.y > 0.f)
        {
            float scale = std::min(r.width / size.x, r.height / size.y);
            Vec2 fitted = size * scale;
            r = {r.center().x - fitted.x / 2, r.center().y - fitted.y / 2, fitted.x, fitted.y};
        }
    }
    Quad q{{rt.localToScreen(r.min()), rt.localToScreen({r.xMin(), r.yMax()}), rt.localToScreen(r.max()),
            rt.localToScreen({r.xMax(), r.yMin()})}};
    if (_sprite)
        SpriteArt::draw(painter, *_sprite, q, color, !showsTextOfItsOwn());
    else
        SpriteArt::drawSolid(painter, q, color);
}

bool Image::showsTextOfItsOwn() const
{
    // Texts anywhere below count: a background's children (a building's floor, a panel's buttons)
    // are drawn over its middle, where the label would lie.
    auto shows = [](const GameObject& o, auto& self) -> bool
    {
        if (!o.activeInHierarchy())
            return false;
        const Text* t = o.getComponent<Text>();
        if (t && t->enabled() && !t->text().empty())
            return true;
        for (const auto& child : o.children())
            if (self(*child, self))
                return true;
        return false;
    };
    return shows(gameObject(), shows);
}

void Image::drawSliced(Painter& painter, Color color, TextureInfo texture)
{
    RectTransform& rt = *rectTransform();
    Rect r = rt.rect();
    Vec2 uv0, uv1;
    SpriteArt::uvRect(*_sprite, texture, uv0, uv1);
    Vec2 px = SpriteArt::pixelSize(*_sprite, texture);
    // Borders shrink together when the rect is smaller than both borders.
    float sx = std::min(1.f, r.width / std::max(1e-3f, _border.left + _border.right));
    float sy = std::min(1.f, r.height / std::max(1e-3f, _border.bottom + _border.top));
    const float xs[4] = {r.xMin(), r.xMin() + _border.left * sx, r.xMax() - _border.right * sx, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + _border.bottom * sy, r.yMax() - _border.top * sy, r.yMax()};
    const float us[4] = {uv0.x, uv0.x + (uv1.x - uv0.x) * _border.left / px.x,
                         uv1.x - (uv1.x - uv0.x) * _border.right / px.x, uv1.x};
    const float vs[4] = {uv1.y, uv1.y - (uv1.y - uv0.y) * _border.bottom / px.y,
                         uv0.y + (uv1.y - uv0.y) * _border.top / px.y, uv0.y};
    Mesh mesh;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            mesh.add(rt.localToScreen({xs[i], ys[j]}), color, {us[i], vs[j]});
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
        {
            int a = j * 4 + i;
            mesh.triangle(a, a + 4, a + 5);
            mesh.triangle(a, a + 5, a + 1);
        }
    painter.draw(mesh, texture);
}

void Image::drawFilled(Painter& painter, Color color)
{
    std::vector<Vec2> polygon = fillPolygon();
    if (polygon.size() < 3)
        return;
    RectTransform& rt = *rectTransform();
    Rect r = rt.rect();
    TextureInfo texture;
    Vec2 uv0{0.f, 0.f}, uv1{1.f, 1.f};
    if (_sprite)
    {
        // A whole sprite is rasterised at the size of the rectangle it fills.
        const Vec2 size = rt.localToScreen(r.max()) - rt.localToScreen(r.min());
        const bool whole = _sprite->rect.width <= 0.f || _sprite->rect.height <= 0.f;
        texture = whole ? painter.textureAt(_sprite->texturePath, {std::fabs(size.x), std::fabs(size.y)})
                        : painter.texture(_sprite->texturePath);
        if (texture)
            SpriteArt::uvRect(*_sprite, texture, uv0, uv1);
        else
            color = color * SpriteArt::placeholderColor(_sprite->texturePath);
    }
    Mesh mesh;
    for (Vec2 p : polygon)
        mesh.add(rt.localToScreen({r.x + p.x * r.width, r.y + p.y * r.height}), color,
                 {uv0.x + (uv1.x - uv0.x) * p.x, uv1.y - (uv1.y - uv0.y) * p.y});
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
        mesh.triangle(0, i, i + 1);
    painter.draw(mesh, texture);
}

} // namespace engine
