#pragma once
// A screenshot of the running game with the texts as they were drawn, for checks that an object
// shows where its rectangle says: its fill colour over its rectangle, its label inside it, and no
// text drawn over another anywhere on the screen.
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "support/ui/DrawnTexts.h"
#include "support/ui/ScreenCheck.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace interfacetest
{

struct Screenshot
{
    std::unique_ptr<engine::test::PngPixels> shot;
    std::vector<engine::test::DrawnText> texts;

    /// The share of the object's rectangle in its fill colour, texts left out (see colourShare).
    double fill(const std::string& path) const { return engine::test::fillShare(*shot, path, texts); }
    /// fill over the part of the object's rectangle above its label's plate ("<path>/TextPlate"), which
    /// lies over the lower edge of its art; fill where the label has no plate.
    double fillAboveLabel(const std::string& path) const
    {
        if (!engine::GameObject::find(path + "/TextPlate"))
            return fill(path);
        const engine::Rect area = engine::test::screenRect(path);
        const float top = engine::test::screenRect(path + "/TextPlate").yMax();
        return engine::test::fillShare(*shot, path, texts, engine::Rect{area.x, top, area.width, area.yMax() - top});
    }
    /// The pixels of the object's rectangle within 0.03 of `colour` on every channel, texts included.
    int pixels(const std::string& path, engine::Color colour) const
    {
        const engine::Rect r = engine::test::screenRect(path);
        return shot->count(r.xMin(), r.yMin(), r.xMax(), r.yMax(),
                           [&](engine::Color c) { return engine::test::near(c, colour, 0.03f); });
    }
    /// Whether a text reading `label` is drawn inside the object's rectangle.
    bool shows(const std::string& path, const std::string& label) const
    {
        const engine::Rect area = engine::test::screenRect(path);
        const auto inside = engine::test::textsIn(texts, area);
        return std::any_of(inside.begin(), inside.end(),
                           [&](const engine::test::DrawnText& t)
                           { return t.text == label && engine::Rect::intersect(t.ink, area) == t.ink; });
    }
    /// The texts drawn wholly inside the object's rectangle, in drawing order, joined by blanks (a
    /// wrapped text's lines, a button's label).
    std::string textIn(const std::string& path) const
    {
        const engine::Rect area = engine::test::screenRect(path);
        std::string joined;
        for (const engine::test::DrawnText& t : engine::test::textsIn(texts, area))
            if (engine::Rect::intersect(t.ink, area) == t.ink)
                joined += (joined.empty() ? "" : " ") + t.text;
        return joined;
    }
    /// Every pair of texts drawn over each other, one a line (empty when none is).
    std::string overlaps() const { return engine::test::describe(engine::test::overlappingTexts(texts)); }
};

/// Writes the frame as drawn now into `folder`/`name` and records where its texts are.
inline Screenshot takeScreenshot(engine::Engine& engine, const std::filesystem::path& folder, const std::string& name)
{
    engine::Renderer& renderer = *engine.module<engine::Renderer>();
    Screenshot taken;
    taken.shot = engine::test::shootScreen(renderer, folder / name);
    taken.texts = engine::test::drawnTexts(
        {static_cast<float>(renderer.screenWidth()), static_cast<float>(renderer.screenHeight())});
    return taken;
}

} // namespace interfacetest
