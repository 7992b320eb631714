#pragma once
// The friendship tab "FriendshipBoost" of the screen "PlayerProfile", the tab it opens on: a bar,
// a slider and a percentage that grow by 5 % per friend up to 20 friends, the list of friends
// (a tap opens the friend dialog), the invite button, the referral-reward panel and the reload of
// the ranking tab. Its rows are built when it starts or at the first refresh; rows beyond the list
// (after it shrank) hide.
#include "game/online/FriendListReloadPanel.h"
#include "game/online/PlayerProfile.h"

#include <string>

namespace engine
{
class Image;
class Slider;
class Text;
} // namespace engine

class FriendProfilePanelController;
class FriendRankingPlayerController;
class PlayerProfilePanelController;

class FriendshipBoostPanelController : public FriendListReloadPanel
{
public:
    static constexpr float maximumAmountOfFriendsForBoost = 20.f;
    static constexpr const char* kRowTemplate = "Prefabs/FriendshipBoostRow";

    void refreshPanel();
    void refreshAllPanelsUsingFriendList() override;
    /// With a connection the invite view opens; without one the error notice shows.
    void inviteFriend();
    void openRewardPanel(bool isActive);
    void closeAddFriendsPanel();
    void onPrefabButtonClicked(const PlayerProfile& profile);

    /// Set in the scene.
    std::string friendPanelPrefab = kRowTemplate;
    engine::Ref<engine::GameObject> collectRewardPanel;
    engine::Ref<PlayerProfilePanelController> _playerProfilePanelController;
    engine::Ref<FriendProfilePanelController> _friendProfilePanelController;
    engine::Ref<FriendRankingPlayerController> _friendRankingPlayerController;

protected:
    void start() override;

private:
    /// The start sequence, once.
    void initialize();
    void initPanelComponents();
    void instantiateFriendPanelPrefabs();
    void setBoostBarValues();
    void setActivationStateForNoFriendsPanel();
    void fillRows();

    bool _initialized = false;
    engine::Ref<engine::Image> boostBarFillImage;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::GameObject> actualBoostFrame;
    engine::Ref<engine::Text> actualBoostText;
    engine::Ref<engine::GameObject> noFriendTransform;
};
