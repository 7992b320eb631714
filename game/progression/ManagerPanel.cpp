/*
 * Builds a manager's panel as a tree of named children and later fills those children with one
 * manager's data. Nothing is stored between calls: layout and filling meet only through the child
 * names, which each lookup resolves afresh. A panel therefore has to be built before it is filled,
 * and a child that is not found is skipped silently. fillForRecruit runs the shared filling first
 * and then adds what only its dialog shows.
 */
#include "game/progression/ManagerPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/progression/PlainNumber.h"
#include "game/simulation/IdleBase.h"

namespace
{
constexpr engine::Vec2 kPanelSize{860.f, 260.f};

// Runs during static initialization and ties the template name to build, so panels made from the
// template and those made by create get the same children.
engine::TemplateRegistration g_template(ManagerPanel::kTemplate, &ManagerPanel::build);

void setSprite(engine::GameObject& panel, const char* child, engine::SpriteRef sprite)
{
    engine::GameObject* object = panel.findChild(child);
    // A missing child and a child without an Image both end as nullptr here, and the sprite is
    // then dropped.
    if (engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr)
        image->setSprite(std::move(sprite));
}
} // namespace

void ManagerPanel::build(engine::GameObject& root)
{
    using engine::UiFactory;
    // The size is set through an unchecked pointer below, so a root that comes without a
    // RectTransform must get one first.
    if (!root.getComponent<engine::RectTransform>())
        root.addComponent<engine::RectTransform>();
    root.getComponent<engine::RectTransform>()->setSizeDelta(kPanelSize);
    root.addComponent<engine::Image>().setColor(engine::Color{0.85f, 0.8f, 0.7f, 1.f});
    UiFactory::createImage(root, "ManagerImage", {-340.f, 0.f}, {160.f, 200.f}).setRaycastTarget(false);
    UiFactory::createText(root, "Name", "", {-90.f, 80.f}, {320.f, 60.f}, 36);
    UiFactory::createText(root, "Title", "", {-90.f, 25.f}, {320.f, 50.f}, 30);
    UiFactory::createImage(root, "EffectImage", {-210.f, -65.f}, {60.f, 60.f}).setRaycastTarget(false);
    UiFactory::createText(root, "EffectLabel", "", {-90.f, -30.f}, {200.f, 40.f}, 24);
    UiFactory::createText(root, "EffectValueAndType", "", {-40.f, -65.f}, {280.f, 50.f}, 30);
    // The spelling "EffectTIme" is the lookup key fillCommon uses too; changed in one place only,
    // the time would silently stay blank.
    UiFactory::createText(root, "EffectTIme", "", {-40.f, -110.f}, {280.f, 40.f}, 26);
    UiFactory::createButton(root, kAssignButton, "Assign", {270.f, 55.f}, {260.f, 100.f});
    UiFactory::createButton(root, kSellButton, "Sell", {270.f, -65.f}, {260.f, 100.f});
}

engine::GameObject& ManagerPanel::create(engine::GameObject& parent)
{
    engine::GameObject& panel = engine::UiFactory::createUiObject(parent, kObjectName).gameObject();
    build(panel);
    return panel;
}

void ManagerPanel::setText(engine::GameObject& panel, const char* child, const std::string& text)
{
    engine::GameObject* object = panel.findChild(child);
    if (engine::Text* t = object ? object->getComponent<engine::Text>() : nullptr)
        t->setText(text);
}

engine::Button* ManagerPanel::button(engine::GameObject& panel, const char* child)
{
    engine::GameObject* object = panel.findChild(child);
    return object ? object->getComponent<engine::Button>() : nullptr;
}

// Leaves "EffectLabel", "EffectValueAndType" and both buttons untouched; they are the caller's
// part.
void ManagerPanel::fillCommon(engine::GameObject& panel, ManagerObject& manager, IdleBase& stage)
{
    setSprite(panel, "ManagerImage", manager.getSprite());
    setText(panel, "Name", manager.managerName);
    setText(panel, "Title", manager.getTitleString());
    setSprite(panel, "EffectImage", stage.getEffectPanelSprite(manager.effectType));
    setText(panel, "EffectTIme", manager.GetEffectTimeString(GameSceneManager::getShowManagerEffectTime()));
}

void ManagerPanel::fillForRecruit(engine::GameObject& panel, ManagerObject& manager, IdleBase& stage)
{
    fillCommon(panel, manager, stage);
    engine::GameObject* parent = panel.parent();
    // Assignment is read from the parent's name, not from the manager, so the panel must already
    // hang under its final parent. After a move to another parent it needs filling again for the
    // right label.
    const bool assigned = parent && parent->name() == kAssignedParent;
    if (engine::GameObject* assign = panel.findChild(kAssignButton))
        setText(*assign, "Text", ScriptTexts::Localize(assigned ? "Unassign" : "Assign"));
    // An effect value of 2 gives "2x " followed by the manager's effect kind.
    setText(panel, "EffectValueAndType", plainNumber(manager.effectValue) + "x " + manager.getEffectTypeToString());
}
