#include "game/widgets/TextOnPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace
{
/// The colour of the nearest image above the text that is a plain, mostly opaque colour (a sprite's
/// picture is the art's, not known here): the panel the text stands on, or nothing.
const engine::Image* panelOf(const engine::GameObject& text)
{
    for (const engine::GameObject* o = text.parent(); o; o = o->parent())
        if (const auto* image = o->getComponent<engine::Image>(); image && image->color().a >= 0.5f)
            return image->sprite() ? nullptr : image;
    return nullptr;
}
} // namespace

void TextOnPanel::lightenOnDarkPanels(engine::GameObject& root)
{
    for (engine::Text* text : root.getComponentsInChildren<engine::Text>(true))
    {
        const engine::Color c = text->color();
        if (c.r != 0.f || c.g != 0.f || c.b != 0.f)
            continue; // a colour chosen on purpose
        const engine::Image* panel = panelOf(text->gameObject());
        if (!panel)
            continue;
        // White wins where (1 + 0.05) / (L + 0.05) > (L + 0.05) / 0.05.
        const double l = panel->color().luminance();
        if ((l + 0.05) * (l + 0.05) < 1.05 * 0.05)
            text->setColor(engine::Color{1.f, 1.f, 1.f, c.a});
    }
}

void TextOnPanel::lightenOnDarkPanels(engine::Scene& scene)
{
    for (engine::GameObject* root : scene.rootObjects())
        lightenOnDarkPanels(*root);
}
