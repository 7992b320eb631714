#pragma once
// The dialog of the scene "NotEnoughBossMoney", opened where a boss-money price is more than the
// balance: "ConfirmButton" replaces the dialog with the shop at its default place, "CloseButton"
// closes the dialog.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class SceneChangeManager;

class NotEnoughBossMoneyPanelController : public engine::Component
{
public:
    static constexpr const char* kSceneName = "NotEnoughBossMoney";

    void loadShopScene();
    void onClosePanelButtonClicked();

protected:
    void start() override;

private:
    void initializeComponents();
    void addButtonListeners();

    engine::Ref<SceneChangeManager> _sceneChangeManager;
    engine::Ref<engine::Button> goToShopButton;
    engine::Ref<engine::Button> closePanelButton;
};
