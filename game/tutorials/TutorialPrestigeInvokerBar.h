#pragma once
// The bar's lead to the first prestige (on "Scripts" of "Scene_B1"): every frame while its step
// (the tutorial setting under ActiveScene, "PrestigeInvokerBar", which a game reset keeps like the
// flags) is 0, cash of the open city strictly above 2.33e22 while "A1" was never prestiged (no
// record counts as never) raises "PrestigeAvailable" and shows the Don with the prestige message
// (step 2). A tap on the message panel `TutPanel` then shows the arrow at the map button; step 2 is
// final, and a later start leaves the objects as the scene was built.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/tutorials/TutorialObjects.h"

#include <string>

class GameManager;

class TutorialPrestigeInvokerBar : public engine::Component
{
public:
    static constexpr const char* kStepKey = "PrestigeInvokerBar";
    static constexpr const char* kPrestigeAvailableKey = "PrestigeAvailable";
    static constexpr double kPrestigeCash = 2.33e22;

    std::string ActiveScene = kStepKey;

    void progressTutorialInvoker();
    void hideAllObjects();
    void UpdateTutorialStatusInvoker();
    int step() const;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Ref<GameManager> _gameManager;
    TutorialObjects _objects;
    engine::Ref<engine::Button> _panelButton;
    int _panelListener = 0;
};
