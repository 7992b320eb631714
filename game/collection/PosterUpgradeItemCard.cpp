/*
 * Builds the upgrade item card and fills it with an item's data. buildItemCard is registered under
 * the template name, and show and showNeutral later find the card's parts by the child names given
 * there, so a child renamed in one place must be renamed in the other. No state is kept here; it
 * all sits in the card's own objects.
 */
#include "game/collection/PosterUpgradeItemCard.h"

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/collection/PosterArt.h"
#include "game/foundation/ZylLogger.h"

namespace
{
using engine::UiFactory;

void buildItemCard(engine::GameObject& card)
{
    UiFactory::place(card.addComponent<engine::RectTransform>(), {0.f, 0.f}, {240.f, 320.f});
    card.addComponent<engine::Image>().setColor(engine::Color{0.3f, 0.22f, 0.35f, 1.f});
    card.addComponent<engine::Button>();
    // The images laid over the card take no raycasts, which leaves a tap on them to the card's own
    // Image and Button.
    UiFactory::createImage(card, "Banner", {0.f, 125.f}, {240.f, 60.f}).setRaycastTarget(false);
    UiFactory::createImage(card, "TypeImage", {0.f, 15.f}, {150.f, 150.f}).setRaycastTarget(false);
    engine::RectTransform& boxRect = UiFactory::createUiObject(card, "StatBox");
    UiFactory::place(boxRect, {0.f, -115.f}, {200.f, 60.f});
    engine::GameObject& box = boxRect.gameObject();
    UiFactory::createImage(box, "StatIcon", {-60.f, 0.f}, {50.f, 50.f}).setRaycastTarget(false);
    UiFactory::createText(box, "Stat", "", {30.f, 0.f}, {110.f, 56.f}, 40);
}

const engine::TemplateRegistration regItemCard(PosterUpgradeItemCard::kTemplate, &buildItemCard);

// A missing child, or one without an Image, is passed over silently.
void setSprite(engine::GameObject& card, const char* path, engine::SpriteRef sprite)
{
    if (engine::GameObject* object = card.findChild(path))
        if (auto* image = object->getComponent<engine::Image>())
            image->setSprite(std::move(sprite));
}
} // namespace

void PosterUpgradeItemCard::show(engine::GameObject& card, int amount, PosterCardBoostType kind)
{
    if (engine::GameObject* stat = card.findChild("StatBox/Stat"))
        if (auto* text = stat->getComponent<engine::Text>())
            text->setText(std::to_string(amount));
    const int index = PosterArt::kindIndex(kind);
    // A bad kind does not end the method: the calls below still run with the negative index, so a
    // reused card does not keep the pictures of its earlier kind.
    if (index < 0)
        ZylLogger::Error(kBadKindMessage + std::to_string(static_cast<int>(kind)));
    setSprite(card, "TypeImage", PosterArt::upgradeItemPicture(index));
    setSprite(card, "Banner", PosterArt::upgradeItemBanner(index));
    setSprite(card, "StatBox/StatIcon", PosterArt::upgradeItemStatIcon(index));
}

void PosterUpgradeItemCard::showNeutral(engine::GameObject& card)
{
    // "Stat" and "StatIcon" are not touched and keep what they showed before.
    setSprite(card, "TypeImage", PosterArt::upgradeItemPicture(PosterArt::kNeutralIndex));
    setSprite(card, "Banner", PosterArt::upgradeItemBanner(PosterArt::kNeutralIndex));
}
