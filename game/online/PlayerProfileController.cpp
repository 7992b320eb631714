/*
 * Holds the own profile, which the file load, the default creation and the edit methods fill, and
 * uploads it as JSON. Two flags steer the first upload: playerProfileRequestNeeded makes update
 * try again while the user id is empty, and playerProfileUploaded ends the attempts once the
 * server has answered. An edit changes the profile in memory, writes the Player file and then
 * sends. awake registers the controller as service and save file owner; onDestroy undoes both and
 * passes the service on.
 */
#include "game/online/PlayerProfileController.h"

#include "engine/core/GameObject.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/INameGenerator.h"
#include "game/foundation/IdleCashProgressController.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/FriendProfilesRequest.h"
#include "game/online/FriendRequest.h"
#include "game/online/PlayerProfilePanelController.h"
#include "game/online/PlayerProfilePersistency.h"
#include "game/online/PlayerProfileRequests.h"
#include "game/online/SaveFriendlistRequests.h"
#include "platform/json/JsonWriter.h"

#include <algorithm>

namespace
{
using Location = GameManager::Location;
constexpr int kCashDecimals = 2;
} // namespace

PlayerProfileController* PlayerProfileController::find()
{
    // The installed one first: a dialog scene over the business may have a "Scripts" of its own.
    if (auto* installed = dynamic_cast<PlayerProfileController*>(&Service<IPlayerProfileController>::get()))
        return installed;
    // Also reached when the installed service is of another class, since the pointer cast then
    // gives null.
    engine::GameObject* scripts = engine::GameObject::find(GameManager::kScriptsObject);
    return scripts ? scripts->getComponent<PlayerProfileController>() : nullptr;
}

// The file is read before any component starts, so that an answer arriving for this scene finds
// the state it belongs to.
void PlayerProfileController::awake()
{
    // An answer installed already (the leaving scene's controller, a test's stand-in) is kept;
    // onDestroy hands over to the next scene's controller.
    if (!Service<IPlayerProfileController>::isInstalled())
        Service<IPlayerProfileController>::install(*this);
    // Undone in onDestroy, so that the registration does not outlast the component.
    SaveFileOwners::add(SaveStep::Player, *this);
    PlayerProfilePersistency::loadFromJSONs(*this);
}

void PlayerProfileController::start()
{
    // These references are fetched first because handleInvites below and update later depend on
    // them; a null one merely skips its step.
    _gameManager = gameObject().getComponent<GameManager>();
    _friendRequest = FriendRequest::GetInstance();
    _friendRequestQueue = SaveFriendlistRequests::GetInstance();
    loadPlayerProfile();
    handleInvites();
    if (FriendProfilesRequest* friends = FriendProfilesRequest::GetInstance())
        friends->requestAllPlayerProfilesFromFriends();
}

void PlayerProfileController::update()
{
    // The needed flag drops as soon as an attempt finds a user id, so the retry ends with that
    // attempt and does not repeat while the answer is awaited.
    if (playerProfileRequestNeeded && !playerProfileUploaded)
        handlePlayerProfileUpload();
    if (_friendRequestQueue && _friendRequestQueue->isFriendRequestOpen() && _friendRequest)
        _friendRequest->handleUnfinishedFriendRequests();
}

void PlayerProfileController::onDestroy()
{
    SaveFileOwners::remove(SaveStep::Player, *this);
    // Uninstalling must come before find, which would otherwise return this controller as the
    // installed one. The test against this covers a "Scripts" lookup that still hits the object
    // being destroyed.
    Service<IPlayerProfileController>::uninstall(*this);
    PlayerProfileController* next = find();
    if (next && next != this && !Service<IPlayerProfileController>::isInstalled())
        Service<IPlayerProfileController>::install(*next);
}

SaveLoadManager* PlayerProfileController::getSaveLoadManager() const
{
    return gameObject().getComponent<SaveLoadManager>();
}

void PlayerProfileController::loadPlayerProfile()
{
    // The file was read when the component woke.
    handlePlayerProfileUpload();
}

void PlayerProfileController::handlePlayerProfileUpload()
{
    if (playerProfileUploaded)
        return;
    const std::string userId = ServerIdentity::userId();
    if (userId.empty())
    {
        playerProfileRequestNeeded = true;
        return;
    }
    playerProfileRequestNeeded = false;
    // A kept profile keeps its name and picture, while cash and last location are read anew from
    // the game.
    if (_playerProfile)
    {
        setPlayerProfile(_playerProfile->name, _playerProfile->pictureIndex);
        return;
    }
    // The id follows the random name directly: a name "Bob" and an id "42" give "Bob42". Only this
    // branch writes the file, because only here is the profile new.
    setPlayerProfile(Service<INameGenerator>::get().CreateRandomName() + userId, PlayerProfile::kDefaultPictureIndex);
    saveToJsons();
}

void PlayerProfileController::handleInvites()
{
    if (_friendRequestQueue)
        _friendRequestQueue->loadFromJSON();
    if (_friendRequest)
        _friendRequest->checkIfPlayerCameFromInvite();
}

PlayerProfile PlayerProfileController::profileFromGame(std::string userName, int32_t pictureIndex) const
{
    IdleCashProgressController* progress = IdleCashProgressController::GetInstance();
    // Without a progress controller the cash values are 0 and the scene id is the default; only
    // name and picture come from the caller.
    if (!progress)
        return PlayerProfile(std::move(userName), pictureIndex, 0.0, 0.0, 0.0, 0.0, PlayerProfile::kDefaultSceneId);
    return PlayerProfile(std::move(userName), pictureIndex, progress->getTotalIdleCashForLocation(Location::Location1),
                         progress->getTotalIdleCashForLocation(Location::Location2),
                         progress->getTotalIdleCashForLocation(Location::Location3),
                         progress->getTotalIdleCashForLocation(Location::Location4),
                         progress->getLastUnlockedLocationInGame());
}

void PlayerProfileController::setPlayerProfile(const std::string& userName, int32_t pictureIndex)
{
    // userName may refer to the name inside the profile being replaced. This works because
    // profileFromGame takes the name by value and the new profile is complete before the
    // assignment.
    _playerProfile = profileFromGame(userName, pictureIndex);
    sendPlayerProfile();
}

void PlayerProfileController::refreshPlayerProfileIdleCashStats()
{
    // Changes memory only; sending or writing is up to the caller.
    if (_playerProfile)
        _playerProfile = profileFromGame(_playerProfile->name, _playerProfile->pictureIndex);
}

void PlayerProfileController::refreshScoreOfPlayerProfile()
{
    if (!_playerProfile)
        return;
    refreshPlayerProfileIdleCashStats();
    sendPlayerProfile();
}

void PlayerProfileController::sendPlayerProfile()
{
    if (!_playerProfile)
        return;
    if (PlayerProfileRequests* upload = PlayerProfileRequests::GetInstance())
        upload->createProfileRequest(createJSONStringForPlayerProfile());
}

std::string PlayerProfileController::createJSONStringForPlayerProfile() const
{
    // An empty string stands for no profile; sendPlayerProfile checks beforehand and so does not
    // upload it.
    if (!_playerProfile)
        return {};
    const PlayerProfile& profile = *_playerProfile;
    platform::JsonWriter json(false);
    json.beginObject();
    json.key("name");
    json.value(profile.name);
    json.key("picture");
    json.value(profile.pictureIndex);
    // The order of this array is the order of the cash keys in the JSON text, between "picture"
    // and "lastUnlockedLocation".
    const std::pair<const char*, double> cash[] = {{"NewYorkIC", profile.newYorkIdleCash},
                                                   {"ChicagoIC", profile.chicagoIdleCash},
                                                   {"HollywoodIC", profile.hollywoodIdleCash},
                                                   {"LasVegasIC", profile.lasVegasIdleCash}};
    for (const auto& [key, value] : cash)
    {
        json.key(key);
        json.fixedValue(value, kCashDecimals);
    }
    json.key("lastUnlockedLocation");
    json.value(profile.sceneIdLastUnlockedLocation);
    json.endObject();
    return json.take();
}

void PlayerProfileController::changeProfileName(const std::string& newName)
{
    if (!_playerProfile)
        return;
    // The new name is kept and written before the server has answered. If it is refused while the
    // profile panel is open, that panel puts the previous name back.
    _playerProfile->name = newName;
    saveToJsons();
    sendPlayerProfile();
}

void PlayerProfileController::changeProfilePicture(int32_t index)
{
    if (!_playerProfile)
        return;
    _playerProfile->pictureIndex = index;
    saveToJsons();
    sendPlayerProfile();
}

void PlayerProfileController::saveToJsons()
{
    PlayerProfilePersistency::saveToJSONS(*this);
}

void PlayerProfileController::saveFile(SaveLoadManager&, bool)
{
    saveToJsons();
}

float PlayerProfileController::getFriendBoostFactor() const
{
    // With 5 friends the result is 1 + 5 / 20 = 1.25; with 30 the count is cut to 20 and the
    // result is 2. Both operands are cast to float, as an integer division would give 0 for
    // anything below 20.
    const int counted = std::min(static_cast<int>(_friendList.size()), kMostFriendsCounted);
    return 1.f + static_cast<float>(counted) / static_cast<float>(kMostFriendsCounted);
}

bool PlayerProfileController::isProfilePictureIndexLocked(int32_t index) const
{
    if (index < 2)
        return false;
    if (index >= 8)
        return true;
    // _gameManager is set in start, so an earlier call falls back to the lookup. If that finds
    // nothing either, the picture counts as locked.
    GameManager* game = _gameManager ? _gameManager.get() : GameManager::find();
    // Integer division pairs the pictures: 4 and 5 both give 2, plus 1 makes "A3".
    const std::string needed = "A" + std::to_string(index / 2 + 1);
    return !game || !game->isSceneAvailable(needed);
}

void PlayerProfileController::addAllFriends(std::vector<PlayerProfile> list)
{
    // Replaces the whole list, so a friend missing from the new one is gone afterwards.
    _friendList = std::move(list);
}

void PlayerProfileController::handlePlayerProfileUploaded()
{
    // From here on handlePlayerProfileUpload returns at once. The invitation check made at start
    // is repeated below, now that the server has confirmed the profile.
    playerProfileUploaded = true;
    saveToJsons();
    if (_friendRequest)
        _friendRequest->checkIfPlayerCameFromInvite();
}

void PlayerProfileController::refreshSocialPanelsAfterSuccessfullProfileUpdate()
{
    // The tab bar reads this flag to decide whether opening the ranking refreshes it. Either
    // branch below writes the file once.
    profileHasBeenUpdated = true;
    if (!playerProfileUploaded)
        handlePlayerProfileUploaded();
    else
        saveToJsons();
}

void PlayerProfileController::onNameAlreadyExistsEvent()
{
    ZylLogger::Info("The game server refused the profile name as taken");
    // Both tests are needed: switching to another tab clears only the open flag and leaves the
    // panel reference set.
    if (PlayerProfilePanelController* panel = _playerProfilePanelController.get(); panel && isPlayerProfilePanelOpen)
        panel->onNameAlreadyExistsEvent();
}

void PlayerProfileController::registerProfilePanelOpenEvent(PlayerProfilePanelController& panel)
{
    _playerProfilePanelController = &panel;
    isPlayerProfilePanelOpen = true;
}

void PlayerProfileController::setSceneIdLastUnlockedLocation(const std::string& sceneId)
{
    if (!_playerProfile)
        return;
    // Written but not uploaded here; the next profileFromGame call reads the location from the
    // progress controller again.
    _playerProfile->sceneIdLastUnlockedLocation = sceneId;
    saveToJsons();
}
