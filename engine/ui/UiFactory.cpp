/*
 * Assembles UI objects in layers: a bare child with a RectTransform, then its placement, then the
 * graphic component, and for a button the Button and its label on top. Images and texts go through
 * createUiObject and place, and a button starts as an image. The returned references point to
 * components owned by the scene's objects, so callers adjust them but do not delete them.
 */
#include "engine/ui/UiFactory.h"

namespace engine
{

Canvas& UiFactory::createCanvas(Scene& scene, const std::string& name, int sortOrder)
{
    GameObject& root = scene.createRoot(name);
    root.addComponent<RectTransform>();
    Canvas& canvas = root.addComponent<Canvas>();
    canvas.setSortOrder(sortOrder);
    canvas.syncToScreen();
    return canvas;
}

RectTransform& UiFactory::createUiObject(GameObject& parent, const std::string& name)
{
    GameObject& child = parent.createChild(name);
    RectTransform& rt = child.addComponent<RectTransform>();
    rt.applyLayout();
    return rt;
}

RectTransform& UiFactory::createStretched(GameObject& parent, const std::string& name, Padding insets)
{
    RectTransform& rt = createUiObject(parent, name);
    stretch(rt, insets);
    return rt;
}

void UiFactory::place(RectTransform& rt, Vec2 position, Vec2 size, Vec2 anchor)
{
    // Equal anchors pin the rect to one point of the parent, so the size delta is its full size.
    rt.setAnchors(anchor, anchor);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(position);
}

void UiFactory::stretch(RectTransform& rt, Padding insets)
{
    rt.setAnchors({0.f, 0.f}, {1.f, 1.f});
    rt.setPivot({0.5f, 0.5f});
    // Offsets count from the anchored corners, so the right and top insets are negated. Insets of
    // left 10, right 20, top 30 and bottom 40 in a 400 x 300 parent leave 370 x 230.
    rt.setOffsetMin({insets.left, insets.bottom});
    rt.setOffsetMax({-insets.right, -insets.top});
}

Image& UiFactory::createImage(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, SpriteRef sprite,
                              Color color)
{
    RectTransform& rt = createUiObject(parent, name);
    place(rt, position, size);
    Image& image = rt.gameObject().addComponent<Image>();
    image.setSprite(std::move(sprite));
    image.setColor(color);
    return image;
}

Text& UiFactory::createText(GameObject& parent, const std::string& name, const std::string& text, Vec2 position,
                            Vec2 size, int fontSize, TextAnchor alignment)
{
    RectTransform& rt = createUiObject(parent, name);
    place(rt, position, size);
    Text& t = rt.gameObject().addComponent<Text>();
    t.setText(text);
    t.setFontSize(fontSize);
    t.setAlignment(alignment);
    t.setColor(Color::black());
    // Texts do not take hits, so a tap on a button's label reaches the image below it.
    t.setRaycastTarget(false);
    return t;
}

Button& UiFactory::createButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 position,
                                Vec2 size, SpriteRef sprite)
{
    Image& image = createImage(parent, name, position, size, std::move(sprite));
    Button& button = image.gameObject().addComponent<Button>();
    button.setTargetGraphic(&image);
    if (!label.empty())
    {
        // The font size is 40% of the button's height, cut to a whole number: a height of 140
        // gives 56.
        Text& text = createText(image.gameObject(), "Text", label, {0.f, 0.f}, size, static_cast<int>(size.y * 0.4f));
        // Replaces the fixed size just given, so the label follows later changes of the button's
        // size.
        stretch(*text.rectTransform());
    }
    return button;
}

} // namespace engine
