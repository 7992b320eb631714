#pragma once
// The ranking tab "FriendRanking" of the screen "PlayerProfile": the player and the friends sorted
// by the idle cash per second of the chosen city (stable: a friend with the player's value stays
// above), each row with portrait, name, value, coin and rank; the own row again above the list;
// a tap on a row opens the friend dialog. It builds itself once, at its start, a city choice or a
// refresh, whichever comes first. Rows beyond the list (after it shrank) hide.
#include "engine/core/Color.h"
#include "engine/core/Sprite.h"
#include "game/foundation/GameManager.h"
#include "game/online/FriendListReloadPanel.h"
#include "game/online/PlayerProfile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class Image;
class Text;
} // namespace engine

class FriendProfilePanelController;
class FriendshipBoostPanelController;
class PlayerProfilePanelController;

class FriendRankingPlayerController : public FriendListReloadPanel
{
public:
    static constexpr const char* kRowTemplate = "Prefabs/FriendRankingRow";

    void onLocationButtonClicked(GameManager::Location location);
    /// The current own profile into its row and the own-row panel.
    void refreshPlayerPrefabInLeaderBoard();
    /// Rebuilds and refills the rows from the current friend list, for the chosen city.
    void refreshPanel();
    void sendCurrentScore();
    void onPrefabButtonClicked(const PlayerProfile& profile);
    void refreshAllPanelsUsingFriendList() override;

    /// 1 + the first row of the profile's name.
    int rankOf(const PlayerProfile& profile) const;
    double getIdleCashForPlayerProfile(const PlayerProfile& profile) const;
    engine::SpriteRef getCoinSpriteForLocation(GameManager::Location location) const;

    /// Set in the scene.
    engine::Ref<FriendProfilePanelController> _friendProfilePanelController;
    engine::Ref<PlayerProfilePanelController> _playerProfilePanelController;
    engine::Ref<FriendshipBoostPanelController> _friendshipBoostPanelController;
    std::string friendPanelPrefab = kRowTemplate;
    std::vector<engine::SpriteRef> coinSprites;
    engine::Color buttonActiveColor{1.f, 1.f, 1.f, 1.f};
    engine::Color buttonInactiveColor{0.7f, 0.7f, 0.7f, 1.f};

    std::vector<PlayerProfile> _friendList;
    GameManager::Location activeLocation = GameManager::Location::Location1;
    bool initializationCompleted = false;
    int32_t indexOfOwnPlayerProfileInLeaderboard = 0;

protected:
    void start() override;

private:
    void initCompletePanel();
    void initPanelComponents();
    void getFriendList();
    void instantiatePlayerProfilePrefabs();
    void orderFriendListByLocation();
    void setIndexOfPlayerInLeaderBoard();
    void setProfileInformation();
    void fillPlayerProfilePrefabs();
    void setPrefabValues(engine::GameObject& row, const PlayerProfile& profile);
    void setButtonSelectedColors();
    void setActivationStateForNoFriendsTransform();
    const std::string& ownName() const;

    std::vector<engine::Ref<engine::Button>> cityButtons;
    engine::Ref<engine::Image> playerImage, playerCoinSprite;
    engine::Ref<engine::Text> playerName, playerIncome, playerRanking;
    engine::Ref<engine::GameObject> noFriendsTransform;
};
