#pragma once
// The top bar of the crafting scene ("TopNavbar"): its "ExitButton" closes the topmost additive
// scene, the crafting scene itself, unless the click debounce refuses the tap.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SceneChangeManager;

class CardCraftingTopNavbarController : public engine::Component
{
public:
    static constexpr const char* kObjectName = "TopNavbar";
    static constexpr const char* kExitButton = "ExitButton";

    void OnExitButtonClicked();

protected:
    void awake() override;

private:
    engine::Ref<SceneChangeManager> _sceneChangeManager;
};
