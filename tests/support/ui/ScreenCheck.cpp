/*
 * Measures how much of an object's rectangle in a screenshot shows the picture or colour it
 * should. fillShare passes the object's image to spriteShare, or to colourShare when it has no
 * sprite; spriteShare compares pixels with a SpriteReference and itself falls back to colourShare
 * for a sprite without art. Both samplers walk the area in steps of one point, skip points under
 * text ink and return matches divided by points sampled. The path lookups read the live scene, so
 * the shot and the texts have to be taken from that same state.
 */
#include "support/ui/ScreenCheck.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/ui/SpriteReference.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace engine::test
{
namespace
{
GameObject& objectAt(const std::string& path)
{
    GameObject* object = GameObject::find(path);
    if (!object)
        throw std::runtime_error("no object at " + path);
    return *object;
}

bool underInk(const std::vector<DrawnText>& texts, Vec2 point)
{
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.ink.contains(point); });
}
} // namespace

std::unique_ptr<PngPixels> shootScreen(Renderer& renderer, const std::filesystem::path& file)
{
    if (RenderStatus written = renderer.writePng(file); !written)
        throw std::runtime_error(written.message);
    // The copy keeps only the file name, so a later shot of the same name replaces it. The folder
    // has to exist already: copy_file throws when it cannot write there.
    if (const char* folder = std::getenv("RAVELWICK_SCREENSHOTS"))
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    return std::make_unique<PngPixels>(file);
}

Rect screenRect(const std::string& path)
{
    RectTransform* rect = objectAt(path).getComponent<RectTransform>();
    if (!rect)
        throw std::runtime_error("no UI object at " + path);
    // The result is an upright box around the quad, so for a rotated object it also takes in
    // points beside the object.
    return rect->worldQuad().bounds();
}

Color fillColour(const std::string& path)
{
    const Image* image = objectAt(path).getComponent<Image>();
    if (!image)
        throw std::runtime_error("no image at " + path);
    const Color base = image->sprite() ? SpriteArt::placeholderColor(image->sprite()->texturePath) : Color::white();
    return base * image->drawColor(1.f);
}

double fillShare(const PngPixels& shot, const std::string& path, const std::vector<DrawnText>& texts,
                 const std::optional<Rect>& part)
{
    const Image* image = objectAt(path).getComponent<Image>();
    if (!image)
        throw std::runtime_error("no image at " + path);
    if (!image->sprite())
        return colourShare(shot, part ? Rect::intersect(*part, screenRect(path)) : screenRect(path), fillColour(path),
                           texts);
    const std::string& sprite = image->sprite()->texturePath;
    Rect area = screenRect(path);
    // The reference stretches its art over whatever area it gets, so the area is first shrunk to
    // the part the art fills. Otherwise the empty bands beside the art would be compared with it.
    if (image->preserveAspect())
        area = SpriteReference::fitted(sprite, area);
    return spriteShare(shot, area, sprite, image->drawColor(1.f), texts, part);
}

double spriteShare(const PngPixels& shot, const Rect& area, const std::string& sprite, Color tint,
                   const std::vector<DrawnText>& texts, const std::optional<Rect>& part)
{
    // The part limits only the sampling; the reference is still built for the whole area, because
    // the art's scale and position depend on it.
    const Rect sampled = part ? Rect::intersect(*part, area) : area;
    const SpriteReference reference(sprite, area);
    if (!reference.hasArt())
        return colourShare(shot, sampled, SpriteArt::placeholderColor(sprite) * tint, texts);
    int points = 0, matching = 0;
    for (float y = sampled.y + 0.5f; y < sampled.yMax(); y += 1.f)
        for (float x = sampled.x + 0.5f; x < sampled.xMax(); x += 1.f)
        {
            // Points without a flat colour count neither for nor against the sprite, so its edges
            // and transparent parts do not lower the share.
            const std::optional<Color> art = reference.flatColourAt({x, y});
            if (!art || underInk(texts, {x, y}))
                continue;
            ++points;
            // The tolerance of 0.03 lets each channel differ by up to 7 steps of 255.
            matching += near(shot.at(x, y), *art * tint, 0.03f) ? 1 : 0;
        }
    // With no points sampled the share is 0, so a check for a high share fails instead of passing
    // on nothing.
    return points == 0 ? 0.0 : static_cast<double>(matching) / points;
}

double spriteShareAt(const PngPixels& shot, const std::string& path, const std::string& sprite, Vec2 offset)
{
    RectTransform* rt = objectAt(path).getComponent<RectTransform>();
    if (!rt)
        throw std::runtime_error("no UI object at " + path);
    const Vec2 centre = rt->rect().center() + offset;
    const Vec2 low = rt->localToScreen(centre - Vec2{8.f, 8.f}), high = rt->localToScreen(centre + Vec2{8.f, 8.f});
    // The two mapped corners may swap order if the object is mirrored; min and abs keep the
    // rectangle's size positive.
    const Rect part{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                    std::abs(high.y - low.y)};
    // No texts are passed, so ink inside the square would count as a mismatch; the offset has to
    // avoid it.
    return spriteShare(shot, screenRect(path), sprite, Color::white(), {}, part);
}

double colourShare(const PngPixels& shot, const Rect& area, Color expected, const std::vector<DrawnText>& texts)
{
    // A placeholder's corners are rounded by 18 % of its shorter side.
    const float corner = std::min(area.width, area.height) * 0.2f;
    int sampled = 0, matching = 0;
    // Two points are left out along every edge: an area from 0 to 20 is sampled from 2.5 to 17.5.
    for (float y = area.y + 2.5f; y < area.yMax() - 2.f; y += 1.f)
        for (float x = area.x + 2.5f; x < area.xMax() - 2.f; x += 1.f)
        {
            // An area of 100 by 50 gives a corner of 10, so a square of 10 by 10 is skipped at
            // each corner while the edges between them still count.
            const bool inCorner =
                (x < area.x + corner || x > area.xMax() - corner) && (y < area.y + corner || y > area.yMax() - corner);
            if (inCorner || underInk(texts, {x, y}))
                continue;
            ++sampled;
            matching += near(shot.at(x, y), expected, 0.03f) ? 1 : 0;
        }
    return sampled == 0 ? 0.0 : static_cast<double>(matching) / sampled;
}

} // namespace engine::test
