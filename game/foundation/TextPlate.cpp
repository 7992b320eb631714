/*
 * Builds a plate image beside a text and leaves a watcher component on it, which each frame
 * matches the plate's visibility to the text.
 */
#include "game/foundation/TextPlate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

engine::Image& TextPlate::put(engine::Text& text)
{
    // The text needs a parent and a RectTransform, since both are dereferenced unchecked. The
    // rectangle is copied once, so later moves of the text are not followed.
    engine::GameObject& label = text.gameObject();
    engine::RectTransform& at = *label.getComponent<engine::RectTransform>();
    engine::Image& plate =
        engine::UiFactory::createImage(*label.parent(), label.name() + "Plate", {0.f, 0.f}, {0.f, 0.f});
    engine::RectTransform& rt = *plate.gameObject().getComponent<engine::RectTransform>();
    rt.setAnchors(at.anchorMin(), at.anchorMax());
    rt.setPivot(at.pivot());
    rt.setAnchoredPosition(at.anchoredPosition());
    rt.setSizeDelta(at.sizeDelta());
    plate.setColor(kPlateColor);
    plate.setRaycastTarget(false);
    // Siblings draw in order: a label at index 2 gives that place to the plate and comes after it,
    // on top.
    plate.gameObject().setSiblingIndex(label.siblingIndex());
    text.setColor(kTextColor);
    TextPlate& watcher = plate.gameObject().addComponent<TextPlate>();
    watcher._text = &text;
    watcher._plate = &plate;
    watcher.follow();
    return plate;
}

void TextPlate::lateUpdate()
{
    follow();
}

void TextPlate::follow()
{
    engine::Image* plate = _plate.get();
    const engine::Text* text = _text.get();
    // Only the image is disabled, not its object, so this component keeps getting lateUpdate and
    // can show the plate again.
    if (plate)
        plate->setEnabled(text && text->isActiveAndEnabled() && !text->text().empty());
}
