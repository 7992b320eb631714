#pragma once
// The bottom bar of a business scene ("Game_UI/Bottom"): its power-up symbol opens the boost
// inventory and its shop symbol the shop, both on top of the business; its map symbol leaves the
// business for "MapScene" by a full scene change, which saves first. The production-overview button
// is only looked up: the floor grid serves it. Every tap goes through the click debounce. The
// children are named as the HUD builder (BusinessScene) names them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/widgets/ButtonBindings.h"

class SceneChangeManager;

class BottomNavbarController : public engine::Component
{
public:
    static constexpr const char* kBoostInventoryScene = "BoostInventoryScene";
    static constexpr const char* kMapScene = "MapScene";

    void onBaseBoostButtonClicked();
    void onShopButtonClicked();
    void onMapSceneButtonClicked();

    engine::Ref<engine::Button> baseBoostButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> idleOverviewButton;
    engine::Ref<engine::Button> mapSceneButton;

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Button* childButton(const char* name) const;

    engine::Ref<SceneChangeManager> _sceneChangeManager;
    ButtonBindings _bindings;
};
