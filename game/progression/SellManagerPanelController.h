#pragma once
// The sell panel of the manager dialog (hidden inside "RecruitManagerScene" until startDialog): it
// shows one manager with the price paid for it and sells it for half that price at once, or for
// the full price after a rewarded video (at once with remove-ads owned). A sale pays into the
// active city's cash, drops the manager from its stage's list (every floor's later indexes move
// down), recomputes the idle cash and saves the game and the scene; a failed video only closes.
//
// Layout: "Window" > "ManagerPanel" ("ManagerImage", "Name", "Title", "EffectImage", "EffectTIme",
// "EffectValueAndType", "MoneyBoughtAmount"), "Window" > "SellButton100Percent" (with "Text"),
// "Window" > "SellButton50Percent", "Window" > "TitlePanel" > "ExitButton".
#include "engine/core/Ref.h"
#include "game/foundation/PanelControllerAndroidBackButtonHandler.h"
#include "game/foundation/RewardedVideoRequest.h"
#include "game/widgets/ButtonBindings.h"

#include <functional>
#include <string>

namespace engine
{
class Button;
}

class IdleBase;

class SellManagerPanelController : public PanelControllerAndroidBackButtonHandler
{
public:
    static constexpr const char* kPlacement = "SellManager";

    /// Debounced: the click sound, then the panel hides.
    void OnExitButtonClicked() override;
    /// Shows the panel for the manager at `managerIndex` of the stage's list.
    void startDialog(engine::Ref<IdleBase> stage, int managerIndex);
    void OnSellButton50PercentButtonClicked();
    void OnSellButton100PercentButtonClicked();
    void OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription);

    bool isWatchingVideo() const { return _video.isWatchingVideo(); }
    /// Called after every sale (the recruit dialog lists its managers again).
    std::function<void()> afterSale;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void sell(float factor);
    void hide();
    void fillPanel();
    bool adAvailable() const;

    engine::Ref<IdleBase> idleInUse;
    int managerIndex = -1;
    RewardedVideoRequest _video;
    engine::Ref<engine::GameObject> _managerPanel;
    engine::Ref<engine::Button> _sell100;
    engine::Ref<engine::Button> _sell50;
    engine::Ref<engine::Button> _exit;
    ButtonBindings _bindings;
};
