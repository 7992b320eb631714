/*
 * Draws the boost overlay and keeps it in step with the boosts of the open business. getInstance
 * makes the object from the template registered here and remembers it in process state; awake
 * looks up the children and registers the listeners; SetParent then supplies the idle manager that
 * the factors come from. Without that manager update does nothing and the skills factor counts as
 * 1. Icons are redrawn on a boost event and on ticks of update that find a non-zero total.
 */
#include "game/rewards/BoostsInfoPanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/Service.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/BoostSprites.h"
#include "game/simulation/IdleManager.h"

namespace
{
constexpr engine::Vec2 kIconSize{90.f, 90.f};
constexpr const char* kIconName = "BoostIcon";

void buildIcon(engine::GameObject& parent)
{
    engine::UiFactory::createImage(parent, kIconName, {0.f, 0.f}, kIconSize).setRaycastTarget(false);
}

void buildOverlay(engine::GameObject& root)
{
    using engine::UiFactory;
    engine::RectTransform& rect = root.addComponent<engine::RectTransform>();
    UiFactory::place(rect, {0.f, 230.f}, {320.f, 240.f});
    UiFactory::createText(root, "TotalText", "", {0.f, 80.f}, {300.f, 70.f}, 48).setRaycastTarget(false);
    engine::Image& skills = UiFactory::createImage(root, "SkillImage", {0.f, 20.f}, {200.f, 50.f});
    skills.setRaycastTarget(false);
    UiFactory::createText(skills.gameObject(), "TotalText", "", {0.f, 0.f}, {190.f, 46.f}, 32).setRaycastTarget(false);
    engine::RectTransform& boostsRect = UiFactory::createUiObject(root, "Boosts");
    UiFactory::place(boostsRect, {0.f, -60.f}, kIconSize);
    engine::GameObject& boosts = boostsRect.gameObject();
    // iconAt gives up when "Boosts" has no child, so one icon must be built here. It stays hidden
    // until refreshBoostsSprites finds a running boost.
    buildIcon(boosts);
    boosts.findChild(kIconName)->setActive(false);
    // Added last, once the children that awake looks up by name exist.
    root.addComponent<BoostsInfoPanelController>();
}

engine::TemplateRegistration g_template(BoostsInfoPanelController::kTemplatePath, &buildOverlay);

struct KnownOverlay
{
    engine::Ref<BoostsInfoPanelController> overlay;
};
} // namespace

// When find meets an object of this name while the known overlay is empty, the empty reference is
// returned, so no second object of the same name is made.
BoostsInfoPanelController* BoostsInfoPanelController::getInstance()
{
    engine::Ref<BoostsInfoPanelController>& known = engine::processState<KnownOverlay>().overlay;
    // The known overlay is answered without a search: this runs every frame.
    if (known || engine::GameObject::find(kObjectName))
        return known.get();
    engine::GameObject* made = engine::Resources::instantiate(kTemplatePath);
    if (!made)
        return nullptr;
    made->setName(kObjectName);
    known = made->getComponent<BoostsInfoPanelController>();
    return known.get();
}

BoostsInfoPanelController* BoostsInfoPanelController::known()
{
    return engine::processState<KnownOverlay>().overlay.get();
}

engine::SpriteRef BoostsInfoPanelController::getSprite(int factor)
{
    return BoostSprites::getSprite(factor);
}

// The child paths must match the names given in buildOverlay. Both listeners capture this, so
// their ids are kept for onDestroy.
void BoostsInfoPanelController::awake()
{
    skillsTransform = gameObject().findChild("SkillImage");
    skillsText = engine::componentAt<engine::Text>(gameObject(), "SkillImage/TotalText");
    totalText = engine::componentAt<engine::Text>(gameObject(), "TotalText");
    boostsTransform = gameObject().findChild("Boosts");
    _boostsChanged = engine::Bus::instance().subscribe<int>(BoostManager::kBoostInfoChangedEvent,
                                                            [this](const int&) { refreshBoostsSprites(); });
    _skillsChanged = Service<ISkillTreeManager>::get().addValueChangedListener([this] { refreshSkillInfo(); });
    // Called after the listener is registered, so that a change reported from within this call
    // would already reach refreshSkillInfo.
    Service<ISkillTreeManager>::get().calcFactorInfos();
}

// Both registrations must end with the component, or a later event would call into a destroyed
// object.
void BoostsInfoPanelController::onDestroy()
{
    engine::Bus::instance().unsubscribe(_boostsChanged);
    Service<ISkillTreeManager>::get().removeValueChangedListener(_skillsChanged);
}

void BoostsInfoPanelController::start()
{
    refreshSkillInfo();
    refreshBoostsSprites();
}

void BoostsInfoPanelController::setActive(bool visible)
{
    if (gameObject().activeSelf() != visible)
        gameObject().setActive(visible);
}

void BoostsInfoPanelController::SetParent(engine::GameObject& entranceTransform)
{
    gameObject().setParent(&entranceTransform, false);
    _idleManager = IdleManager::find();
}

// The overlay stays under its parent; dropping the manager alone is enough to make update return
// at its first check.
void BoostsInfoPanelController::ClearParent()
{
    _idleManager = nullptr;
}

// A factor of exactly 1 changes nothing, so its image is hidden; the same value stands in while
// there is no idle manager. The text is set even when the image is hidden.
void BoostsInfoPanelController::refreshSkillInfo()
{
    IdleManager* idle = _idleManager.get();
    const IdleNumber skills = idle ? idle->boosts().getTotalSkills4BoostFactor() : IdleNumber(1.0);
    if (engine::GameObject* image = skillsTransform.get(); image && image->activeSelf() != (skills.getValue() != 1.0))
        image->setActive(skills.getValue() != 1.0);
    if (engine::Text* text = skillsText.get())
        text->setText(skills.ToString());
}

// Adds at most one icon per call, which suffices because refreshBoostsSprites asks for 0, 1, 2 and
// so on without gaps. Existing icons are reused, hidden ones too.
engine::GameObject* BoostsInfoPanelController::iconAt(size_t k)
{
    engine::GameObject* boosts = boostsTransform.get();
    if (!boosts || boosts->childCount() == 0)
        return nullptr;
    if (k < boosts->childCount())
        return boosts->child(k);
    buildIcon(*boosts);
    engine::GameObject* icon = boosts->child(boosts->childCount() - 1);
    auto* rect = icon->getComponent<engine::RectTransform>();
    // Icons overlap downwards by two thirds: with a height of 90, icon 1 sits at -30 and icon 2 at
    // -60.
    rect->setAnchoredPosition({0.f, -static_cast<float>(k) * rect->sizeDelta().y / 3.f});
    return icon;
}

// The counter shown advances only for running boosts, so a waiting boost leaves no gap: with
// running, waiting, running, icons 0 and 1 are used.
void BoostsInfoPanelController::refreshBoostsSprites()
{
    size_t shown = 0;
    for (const BoostInfo& boost : BoostManager::getInstance().getRunnableBoostsList())
    {
        if (!boost.isRunning())
            continue;
        engine::GameObject* icon = iconAt(shown);
        if (!icon)
            return;
        icon->getComponent<engine::Image>()->setSprite(getSprite(boost.factor));
        icon->setActive(true);
        ++shown;
    }
    // Icons left over from a time with more running boosts are hidden, not destroyed, and serve
    // again through iconAt.
    if (engine::GameObject* boosts = boostsTransform.get())
        for (size_t k = shown; k < boosts->childCount(); ++k)
            boosts->child(k)->setActive(false);
}

void BoostsInfoPanelController::update()
{
    IdleManager* idle = _idleManager.get();
    // The timer is asked last, so it is ticked only while the overlay has both a manager and a
    // parent.
    if (!idle || !gameObject().parent() || !_tick.tick())
        return;
    const IdleNumber total = idle->boosts().getTotalBoostsFactor(true);
    // A total of zero leaves the previous text and icons standing.
    if (total.getValue() == 0.0)
        return;
    if (engine::Text* text = totalText.get())
        text->setText("x" + total.ToString());
    refreshBoostsSprites();
}
