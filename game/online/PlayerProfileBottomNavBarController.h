#pragma once
// The tab bar of the screen "PlayerProfile" on its canvas "PlayerProfileCanvas": three tab buttons
// switch the own profile, the friend ranking and the friendship boost; the shown tab's button is
// white, the two others grey. The screen opens on the friendship tab. "Exit" and the back key close
// the screen.
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/foundation/PanelControllerBase.h"

namespace engine
{
class Image;
}

class FriendRankingPlayerController;
class PlayerProfileController;

class PlayerProfileBottomNavBarController : public PanelControllerBase
{
public:
    static constexpr const char* kRankingTab = "FriendRanking";

    void activateProfilePanel();
    void activateRakingPanel();
    void activateBoostPanel();
    /// Marks the profile button when `profilePanelActive`, else the boost button when
    /// `boostPanelActive`, else the ranking button.
    void setButtonColor(bool profilePanelActive, bool boostPanelActive);
    engine::Button* getExitButton() override;

    engine::Ref<engine::GameObject> profilePanel, rankingPanel, boostPanel;
    engine::Ref<engine::Image> profilePanelButtonImage, rankingPanelButtonImage, boostPanelButtonImage;
    engine::Color buttonActiveColor{1.f, 1.f, 1.f, 1.f};
    engine::Color buttonInactiveColor{0.7f, 0.7f, 0.7f, 1.f};

protected:
    void start() override;

private:
    /// Shows `shown` of the three tabs and hides the others.
    void showOnly(engine::GameObject* shown);

    engine::Ref<PlayerProfileController> _playerProfileController;
    engine::Ref<FriendRankingPlayerController> _friendRankingPlayerController;
};
