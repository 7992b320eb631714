#include "game/foundation/TextPlate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

engine::Image& TextPlate::put(engine::Text& text)
{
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
    plate.gameObject().setSiblingIndex(label.siblingIndex());
    text.setColor(kTextColor);
    return plate;
}
