#pragma once
// One manager's panel in the manager dialogs: the layout (also the template "Prefabs/ManagerPanel"
// by which a grid that runs short grows) and the filling of the fields both dialogs share.
//
// Children: "ManagerImage", "Name", "Title", "AssignButton" (with "Text"), "SellButton",
// "EffectImage", "EffectLabel", "EffectTIme", "EffectValueAndType".
#include "game/foundation/ManagerObject.h"

#include <string>

namespace engine
{
class Button;
class GameObject;
} // namespace engine

class IdleBase;

class ManagerPanel
{
public:
    static constexpr const char* kTemplate = "Prefabs/ManagerPanel";
    static constexpr const char* kObjectName = "ManagerPanel";
    static constexpr const char* kAssignButton = "AssignButton";
    static constexpr const char* kSellButton = "SellButton";
    static constexpr const char* kAssignedParent = "AssignedManagerPanel";

    /// Lays a panel out on `root` (which has a RectTransform): the template's builder.
    static void build(engine::GameObject& root);
    /// A panel named "ManagerPanel" under the parent.
    static engine::GameObject& create(engine::GameObject& parent);

    /// Picture, name, localized title, the stage's effect picture and the effect or cool-down time.
    static void fillCommon(engine::GameObject& panel, ManagerObject& manager, IdleBase& stage);
    /// The recruit dialog's panel: the common fields, the assign button's label ("Unassign" on the
    /// assigned panel) and the effect value with the localized effect kind ("2x Move speed").
    static void fillForRecruit(engine::GameObject& panel, ManagerObject& manager, IdleBase& stage);

    static void setText(engine::GameObject& panel, const char* child, const std::string& text);
    static engine::Button* button(engine::GameObject& panel, const char* child);
};
