#include "engine/render/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{
namespace
{
uint32_t fnv1a(const std::string& s)
{
    uint32_t h = 2166136261u;
    // Reading unsigned bytes keeps those above 127 from being sign-extended into the hash; the
    // multiplication wraps at 32 bits by design.
    for (unsigned char c : s)
    {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Color fromHsv(float h, float s, float v)
{
    float c = v * s;
    float hp = std::fmod(h / 60.f, 6.f);
    float x = c * (1.f - std::fabs(std::fmod(hp, 2.f) - 1.f));
    float r = 0, g = 0, b = 0;
    if (hp < 1)
        r = c, g = x;
    else if (hp < 2)
        r = x, g = c;
    else if (hp < 3)
        g = c, b = x;
    else if (hp < 4)
        g = x, b = c;
    else if (hp < 5)
        r = x, b = c;
    else
        r = c, b = x;
    float m = v - c;
    return {r + m, g + m, b + m, 1.f};
}

float luminance(Color c)
{
    // Weighs the channels as they are stored. It only picks the label's colour; the lightening
    // below relies on Color::luminance instead.
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

/// A placeholder's colour mixed towards white until dark text on it has a contrast of 7:1 (a
/// relative luminance of 0.3 and more): the game's black labels stay readable on it, also where
/// they reach past it.
Color lightEnoughForDarkText(Color c)
{
    constexpr double kLeastLuminance = 0.3;
    for (int step = 0; step < 20; ++step)
    {
        if (c.luminance() >= kLeastLuminance)
            break;
        // Each step covers a tenth of the way left to white, so the colour never overshoots, and
        // the step limit bounds the loop. Alpha is kept.
        c = {c.r + (1.f - c.r) * 0.1f, c.g + (1.f - c.g) * 0.1f, c.b + (1.f - c.b) * 0.1f, c.a};
    }
    return c;
}
} // namespace

Color SpriteArt::placeholderColor(const std::string& path)
{
    uint32_t h = fnv1a(path);
    // Hue, saturation and value come from different shifts of the hash, giving 0 to 359.9 degrees,
    // 0.45 to 0.76 and 0.70 to 0.93. A hash of 5000 gives hue 140, saturation 0.46 and value 0.70.
    float hue = static_cast<float>(h % 3600u) / 10.f;
    float saturation = 0.45f + static_cast<float>((h >> 12) % 32u) / 100.f;
    float value = 0.70f + static_cast<float>((h >> 20) % 24u) / 100.f;
    return lightEnoughForDarkText(fromHsv(hue, saturation, value));
}

std::string SpriteArt::placeholderLabel(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    if (last.size() <= kLabelLength)
        return last;
    // Keep the label valid UTF-8: never cut inside a multi-byte sequence.
    size_t cut = kLabelLength - 1;
    // last[cut] is the first byte to be dropped. If it continues a character, the cut moves back
    // to that character's start, so the character goes as a whole.
    while (cut > 0 && (static_cast<unsigned char>(last[cut]) & 0xC0u) == 0x80u)
        --cut;
    return last.substr(0, cut) + ".";
}

void SpriteArt::uvRect(const Sprite& sprite, TextureInfo texture, Vec2& uv0, Vec2& uv1)
{
    uv0 = {0.f, 0.f};
    uv1 = {1.f, 1.f};
    // Without a texture its size may be 0, so this return also guards the divisions below; a
    // sprite without a rectangle uses the full picture.
    if (!texture || sprite.rect.width <= 0.f || sprite.rect.height <= 0.f)
        return;
    float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    // A cell at x 64, 32 wide, in a texture of 256 runs from u 0.25 to 0.375.
    uv0 = {sprite.rect.x / w, sprite.rect.y / h};
    uv1 = {(sprite.rect.x + sprite.rect.width) / w, (sprite.rect.y + sprite.rect.height) / h};
}

Vec2 SpriteArt::pixelSize(const Sprite& sprite, TextureInfo texture)
{
    return pixelSize(sprite, Vec2{static_cast<float>(texture.width), static_cast<float>(texture.height)});
}

Vec2 SpriteArt::pixelSize(const Sprite& sprite, Vec2 natural)
{
    if (sprite.rect.width > 0.f && sprite.rect.height > 0.f)
        return {sprite.rect.width, sprite.rect.height};
    return natural;
}

void SpriteArt::drawSolid(Painter& painter, const Quad& quad, Color color)
{
    Mesh mesh;
    mesh.quad(quad, color);
    painter.draw(mesh, {});
}

void SpriteArt::draw(Painter& painter, const Sprite& sprite, const Quad& quad, Color tint, bool labelled)
{
    // A part of a texture (a sheet's cell) is cut in the texture's own pixels; a whole one is drawn
    // from rasters of the size it is drawn, in bands where it is tall.
    const bool part = sprite.rect.width > 0.f && sprite.rect.height > 0.f;
    if (!part)
    {
        std::optional<std::vector<TextureBand>> bands = painter.bands(sprite.texturePath, quad);
        // No list means no picture, hence the placeholder; an empty list simply draws nothing.
        if (!bands)
            return drawPlaceholder(painter, sprite.texturePath, quad, tint, labelled);
        for (const TextureBand& band : *bands)
        {
            // Bands count down from the picture's top while the quad's second coordinate counts
            // up, so a band from 0 to 0.25 fills 0.75 to 1.
            const Quad rows{{quad.at(0.f, 1.f - band.bottom), quad.at(0.f, 1.f - band.top),
                             quad.at(1.f, 1.f - band.top), quad.at(1.f, 1.f - band.bottom)}};
            Mesh mesh;
            mesh.quad(rows, tint);
            painter.draw(mesh, band.texture);
        }
        return;
    }
    TextureInfo texture = painter.texture(sprite.texturePath);
    if (!texture)
        return drawPlaceholder(painter, sprite.texturePath, quad, tint, labelled);
    Vec2 uv0, uv1;
    uvRect(sprite, texture, uv0, uv1);
    Mesh mesh;
    mesh.quad(quad, tint, uv0, uv1);
    painter.draw(mesh, texture);
}

void SpriteArt::drawPlaceholder(Painter& painter, const std::string& path, const Quad& quad, Color tint, bool labelled)
{
    Color color = placeholderColor(path) * tint;
    float w = quad.width(), h = quad.height();
    // Leaving here keeps the divisions by width and height in the fan and the label away from
    // zero.
    if (w <= 0.f || h <= 0.f)
        return;
    float radius = std::min(w, h) * 0.18f;
    if (!fillRounded(painter, quad, radius, color))
        drawRoundedFan(painter, quad, radius, color);
    if (!labelled)
        return;
    // Judged after the tint, which may have darkened the light base colour; the label fades with
    // the same alpha.
    Color labelColor = luminance(color) > 0.55f ? Color{0.1f, 0.1f, 0.12f, color.a} : Color{1.f, 1.f, 1.f, color.a};
    drawLabel(painter, placeholderLabel(path), quad, labelColor);
}

// An upright quad is filled by the painter's rounded rectangle.
bool SpriteArt::fillRounded(Painter& painter, const Quad& quad, float radius, Color color)
{
    const Vec2* c = quad.corners;
    constexpr float kSlack = 0.01f;
    // The slack absorbs rounding left by transforms; the last two conditions turn away mirrored
    // quads.
    const bool upright = std::fabs(c[0].x - c[1].x) < kSlack && std::fabs(c[2].x - c[3].x) < kSlack &&
                         std::fabs(c[0].y - c[3].y) < kSlack && std::fabs(c[1].y - c[2].y) < kSlack &&
                         c[3].x > c[0].x && c[1].y > c[0].y;
    return upright && painter.fillRoundedRect(quad.bounds(), radius, color);
}

// A rounded rectangle as a fan around the centre, corner arcs in the quad's own (s, t) space.
void SpriteArt::drawRoundedFan(Painter& painter, const Quad& quad, float radius, Color color)
{
    float w = quad.width(), h = quad.height();
    // The radius is scaled apart for each axis so that corners stay round: 18 on a 200 by 100 quad
    // is 0.09 and 0.18.
    float rs = radius / w, rt = radius / h;
    Mesh mesh;
    int centre = mesh.add(quad.at(0.5f, 0.5f), color);
    // Arc centres from the top right counter-clockwise, matching the angle, which starts each
    // corner a quarter turn further on.
    const Vec2 corners[4] = {{1.f - rs, 1.f - rt}, {rs, 1.f - rt}, {rs, rt}, {1.f - rs, rt}};
    constexpr int kSteps = 5;
    int first = -1, previous = -1;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= kSteps; ++i)
        {
            float a = (static_cast<float>(corner) + static_cast<float>(i) / kSteps) * std::numbers::pi_v<float> * 0.5f;
            Vec2 st{corners[corner].x + std::cos(a) * rs, corners[corner].y + std::sin(a) * rt};
            int v = mesh.add(quad.at(st.x, st.y), color);
            if (previous >= 0)
                mesh.triangle(centre, previous, v);
            else
                first = v;
            previous = v;
        }
    // Joins the last rim point to the first; without it a wedge would stay open.
    mesh.triangle(centre, previous, first);
    painter.draw(mesh, {});
}

void SpriteArt::drawLabel(Painter& painter, const std::string& label, const Quad& quad, Color color)
{
    float w = quad.width(), h = quad.height();
    // A line of text is about 1.2 of its pixel size high: the size keeps it inside the share.
    int pixelSize = static_cast<int>(
        std::min(h * kLabelHeightShare / 1.2f, w * 1.6f / static_cast<float>(std::max<size_t>(label.size(), 1))));
    // Between 7 and 48: a smaller label is left out. The width term gives 16 for ten bytes on a
    // quad 100 wide.
    pixelSize = std::min(pixelSize, 48);
    if (label.empty() || pixelSize < 7)
        return;
    TextureInfo text = painter.textTexture(label, pixelSize);
    if (!text)
        return;
    // What does not fit is cut off (the middle shows), never squeezed.
    float fitW = std::min(static_cast<float>(text.width), w * 0.92f);
    float fitH = std::min(static_cast<float>(text.height), h * kLabelHeightShare);
    // Half of the surplus goes on each side: if 150 of 200 pixels fit, u runs from 0.125 to 0.875.
    float cutU = (1.f - fitW / static_cast<float>(text.width)) / 2.f;
    float cutV = (1.f - fitH / static_cast<float>(text.height)) / 2.f;
    float tw = fitW / w, th = fitH / h;
    Quad q{{quad.at(0.5f - tw / 2, 0.5f - th / 2), quad.at(0.5f - tw / 2, 0.5f + th / 2),
            quad.at(0.5f + tw / 2, 0.5f + th / 2), quad.at(0.5f + tw / 2, 0.5f - th / 2)}};
    Mesh mesh;
    mesh.quad(q, color, {cutU, cutV}, {1.f - cutU, 1.f - cutV});
    painter.drawLabel(mesh, text);
}

} // namespace engine
