/*
 * Builds the hint objects in code, as a message box with pages and speakers on its own canvas, and
 * as arrows and plates attached to controls. The canvas and the panels are looked up by name
 * before they are made, so repeated calls share one object; the other builders create a new object
 * at each call. Raycasts are switched off on texts, pictures and plates so that taps reach the
 * button or control behind them.
 */
#include "game/tutorials/TutorialCanvas.h"

#include "engine/ui/UiFactory.h"

namespace
{
using engine::UiFactory;

constexpr engine::Color kMessageBox{0.1f, 0.09f, 0.12f, 0.95f};
constexpr engine::Color kPlate{0.08f, 0.08f, 0.1f, 0.9f};
constexpr engine::Color kLightText{1.f, 1.f, 1.f, 1.f};
/// The message box along the lower edge, over the deepest floors in view and the bottom bar.
constexpr engine::Vec2 kBoxCentre{0.f, -620.f};
// Centred at y -620, the box spans y from -900 to -340 and x from -520 to 520.
constexpr engine::Vec2 kBoxSize{1040.f, 560.f};
/// The text beside the speaker's picture, in the box.
constexpr engine::Vec2 kTextCentre{130.f, 0.f};
// Spans x from -240 to 500 in the box; the speaker's picture ends at -260, which leaves a gap of
// 20.
constexpr engine::Vec2 kTextSize{740.f, 500.f};
constexpr engine::Vec2 kArrowSize{90.f, 110.f};
constexpr int kPageFontSize = 40;
constexpr int kLabelFontSize = 34;

engine::GameObject& hidden(engine::GameObject& object)
{
    object.setActive(false);
    return object;
}

engine::Text& lightText(engine::GameObject& parent, const std::string& name, const std::string& text, engine::Vec2 at,
                        engine::Vec2 size, int fontSize)
{
    engine::Text& shown = UiFactory::createText(parent, name, text, at, size, fontSize);
    shown.setColor(kLightText);
    shown.setRaycastTarget(false);
    // Best fit may shrink a long text to half its size: 40 goes down to 20, 34 to 17.
    shown.setResizeTextRange(fontSize / 2, fontSize);
    shown.setResizeTextForBestFit(true);
    return shown;
}
} // namespace

engine::GameObject& TutorialCanvas::canvas(engine::Scene& scene)
{
    for (engine::GameObject* root : scene.rootObjects())
        if (root->name() == kCanvas)
            return *root;
    return UiFactory::createCanvas(scene, kCanvas, kSortOrder).gameObject();
}

engine::GameObject& TutorialCanvas::panel(engine::Scene& scene, const std::string& name)
{
    engine::GameObject& root = canvas(scene);
    // A panel that already exists is returned in its present state, not hidden again.
    if (engine::GameObject* made = root.findChild(name))
        return *made;
    engine::GameObject& box =
        UiFactory::createImage(root, name, kBoxCentre, kBoxSize, nullptr, kMessageBox).gameObject();
    // The button is what makes the box tappable; its listeners are added elsewhere.
    box.addComponent<engine::Button>();
    return hidden(box);
}

engine::GameObject& TutorialCanvas::page(engine::GameObject& panel, const std::string& name, const std::string& text)
{
    return hidden(lightText(panel, name, text, kTextCentre, kTextSize, kPageFontSize).gameObject());
}

engine::GameObject& TutorialCanvas::speaker(engine::GameObject& panel, const std::string& name,
                                            const std::string& sprite)
{
    engine::Image& picture =
        UiFactory::createImage(panel, name, {-380.f, 0.f}, {240.f, 400.f}, engine::spriteFromPath(sprite));
    picture.setRaycastTarget(false);
    return hidden(picture.gameObject());
}

engine::GameObject& TutorialCanvas::arrow(engine::GameObject& control, const std::string& name, engine::Vec2 offset,
                                          bool bouncing)
{
    engine::Image& pointer =
        UiFactory::createImage(control, name, offset, kArrowSize, engine::spriteFromPath(kArrowSprite));
    pointer.setRaycastTarget(false);
    if (bouncing)
    {
        engine::Image& bounce = UiFactory::createImage(pointer.gameObject(), kBouncingArrow, {0.f, 40.f}, {60.f, 70.f},
                                                       engine::spriteFromPath(kArrowSprite));
        bounce.setRaycastTarget(false);
        // Hidden separately from its parent, so showing the arrow does not start the bouncing one
        // as well.
        bounce.gameObject().setActive(false);
    }
    return hidden(pointer.gameObject());
}

engine::GameObject& TutorialCanvas::label(engine::GameObject& control, const std::string& name, const std::string& text,
                                          engine::Vec2 offset, engine::Vec2 size)
{
    engine::Image& plate = UiFactory::createImage(control, name, offset, size, nullptr, kPlate);
    plate.setRaycastTarget(false);
    // The text keeps a margin of 10 at the sides and 5 above and below: a 420 by 110 plate holds a
    // 400 by 100 text.
    lightText(plate.gameObject(), kTextChild, text, {0.f, 0.f}, {size.x - 20.f, size.y - 10.f}, kLabelFontSize);
    return hidden(plate.gameObject());
}

engine::GameObject& TutorialCanvas::picture(engine::GameObject& parent, const std::string& name, const char* sprite,
                                            engine::Vec2 offset, engine::Vec2 size)
{
    engine::Image& image =
        UiFactory::createImage(parent, name, offset, size, sprite ? engine::spriteFromPath(sprite) : nullptr, kPlate);
    // The dark plate colour would tint the sprite, so white replaces it; without a sprite the
    // plate colour stays.
    if (sprite)
        image.setColor(engine::Color::white());
    image.setRaycastTarget(false);
    return image.gameObject();
}
