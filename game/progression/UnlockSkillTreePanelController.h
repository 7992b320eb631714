#pragma once
// The dialog "SkilltreeDialog" that sells the locked skill tree for New York cash (2.88e18). In its
// offer mode it shows the price and whether the New York cash covers it; a refused unlock shows the
// notice that unlocking is not yet possible for 3 s of game time, then the offer again. A paid
// unlock clears the tree's lock, saves the tree and the game at once and hides the dialog; its
// close button and the back key hide it too. Made from the template "Prefabs/SkilltreeDialog".
//
// Lifecycle: awake shows the price, binds the buttons and starts in the offer mode; onDestroy
// removes the bindings.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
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
    void update() override;
    void onDestroy() override;

private:
    void setActive(const char* path, bool active) const;
    engine::Button* button(const char* path) const;

    IdleNumber neededMoney{0.0};
    IdleNumber availableMoney{0.0};
    bool handleUnlockPanelMode = true;
    double closeAt = 0.0;
    int _unlockListener = 0;
    int _closeListener = 0;
};
