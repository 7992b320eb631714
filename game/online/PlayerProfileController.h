#pragma once
// The own player profile, the friends and the friend boost, on "Scripts" of every business scene
// and of "MapScene"; the game's Service<IPlayerProfileController> while it lives. It reads the
// Player file when it wakes; its start makes the installation's one default profile once a user id
// exists (a random name followed by the id, portrait 1; written when made, uploaded at each start
// until an upload is answered "added" or "updated"), listens for invitation links and fetches the
// friends. Every frame it retries the default profile while a user id is missing and sends the
// due friend request of the queue. The Player file is also written after an upload's answer, a
// friend download and a bought business, and in the save-all. Without a profile nothing is
// refreshed, sent or written.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/IPlayerProfileController.h"
#include "game/foundation/ISaveFileOwner.h"
#include "game/online/PlayerProfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class FriendRequest;
class GameManager;
class PlayerProfilePanelController;
class SaveFriendlistRequests;
class SaveLoadManager;

class PlayerProfileController : public engine::Component, public IPlayerProfileController, public ISaveFileOwner
{
public:
    /// Friends beyond this many raise the boost no further.
    static constexpr int kMostFriendsCounted = 20;

    /// The installed controller, else the one on the active "Scripts", or nullptr.
    static PlayerProfileController* find();

    void loadPlayerProfile();
    /// Makes and uploads the default profile, or uploads the kept one while no upload was answered;
    /// without a user id it is tried again every frame.
    void handlePlayerProfileUpload();
    void handleInvites();
    /// A new own profile from the current game values with this name and portrait, uploaded.
    void setPlayerProfile(const std::string& userName, int32_t pictureIndex);
    /// A new own profile from the current game values, keeping name and portrait.
    void refreshPlayerProfileIdleCashStats();
    void refreshScoreOfPlayerProfile() override;
    void sendPlayerProfile();
    /// The upload body: name, picture, the four cities' idle cash with two decimals, last business.
    std::string createJSONStringForPlayerProfile() const;
    void changeProfileName(const std::string& newName);
    void changeProfilePicture(int32_t index);
    void saveToJsons();
    /// 1 + min(friends, 20) / 20.
    float getFriendBoostFactor() const override;
    /// Portraits 0 and 1 never; 2 and 3 until "A2" has a record, 4 and 5 "A3", 6 and 7 "A4"; 8 on always.
    bool isProfilePictureIndexLocked(int32_t index) const;
    void addAllFriends(std::vector<PlayerProfile> list);
    /// An upload was answered "added": uploaded, written, and invitation links listened for.
    void handlePlayerProfileUploaded();
    /// An upload was answered "updated": it counts as uploaded too.
    void refreshSocialPanelsAfterSuccessfullProfileUpdate();
    /// The server refused the name: the own-profile tab, while it is open and lives, shows it.
    void onNameAlreadyExistsEvent();
    /// The own-profile tab is shown: it hears of a refused name from now on.
    void registerProfilePanelOpenEvent(PlayerProfilePanelController& panel);
    /// A business was bought: it becomes the profile's last unlocked one, written at once.
    void setSceneIdLastUnlockedLocation(const std::string& sceneId) override;
    void setAmountOfInvitedPlayers(int32_t count) { amountOfInvitedPlayers = count; }
    void setNextRewardCollectedForReferrals() { ++amountOfRefferalRewardsCollected; }
    const std::optional<PlayerProfile>& getPlayerProfile() const { return _playerProfile; }
    const std::vector<PlayerProfile>& getFriendList() const { return _friendList; }
    SaveLoadManager* getSaveLoadManager() const;

    /// None until the Player file is read or the default profile is made.
    std::optional<PlayerProfile> _playerProfile;
    bool playerProfileUploaded = false;
    std::vector<PlayerProfile> _friendList;
    int32_t amountOfInvitedPlayers = 0;
    int32_t amountOfRefferalRewardsCollected = 0;
    bool waitingForFriendRequestResponse = false;
    bool profileHasBeenUpdated = false;
    bool playerProfileRequestNeeded = false;
    /// The own-profile tab is the one shown (set and cleared by the screen's tab bar).
    bool isPlayerProfilePanelOpen = false;
    engine::Ref<PlayerProfilePanelController> _playerProfilePanelController;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void saveFile(SaveLoadManager& saves, bool pausingOrQuitting) override;

private:
    PlayerProfile profileFromGame(std::string userName, int32_t pictureIndex) const;

    engine::Ref<GameManager> _gameManager;
    engine::Ref<FriendRequest> _friendRequest;
    engine::Ref<SaveFriendlistRequests> _friendRequestQueue;
};
