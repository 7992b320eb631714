#pragma once
// The dialog "SkilltreeDialog" that sells the locked skill tree for New York cash (2.88e18). In its
// offer mode it shows the price and whether the New York cash covers it (again on every change of
// cash); a refused unlock shows the notice that unlocking is not yet possible for 3 s of game time,
// then the offer again. The tree takes the payment (SkillTreeManager::unlockTree); a paid unlock
// hides the dialog. Its close button and the back key hide it too. Made from the template
// "Prefabs/SkilltreeDialog".
//
// Lifecycle: awake takes the dialog's parts, shows the price, binds the buttons, follows the cash
// changes and starts in the offer mode; start takes the game state of its scene; onDestroy removes
// the bindings and the subscription.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/PanelControllerAndroidBackButtonHandler.h"

class UnlockSkillTreePanelController : public PanelControllerAndroidBackButtonHandler
{
public:
    static constexpr const char* kTemplatePath = "Prefabs/SkilltreeDialog";
    static constexpr const char* kObjectName = "SkilltreeDialog";
    static constexpr double kNoticeSeconds = 3.0;

    void OnExitButtonClicked() override;
    void setUnlockPanelMode(bool offer);
    bool enoughMoneyAvailable() const;
    void OnUnlockButto0nClicked();
    bool offerShown() const { return handleUnlockPanelMode; }

    engine::Ref<engine::GameObject> dialogBackgroundPanel;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Button* button(const char* path) const;
    /// Shows whether New York's cash covers the price.
    void showAffordability();
    GameManager* game();

    IdleNumber neededMoney{0.0};
    IdleNumber availableMoney{0.0};
    bool handleUnlockPanelMode = true;
    double closeAt = 0.0;
    engine::Ref<engine::GameObject> _offer, _notice, _enoughText, _notEnoughText;
    engine::Ref<engine::Button> _unlockButton, _closeButton;
    engine::Ref<GameManager> _game;
    int _unlockListener = 0;
    int _closeListener = 0;
    int _cashSubscription = 0;
};
