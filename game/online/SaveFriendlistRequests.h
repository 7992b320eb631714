#pragma once
// The queue of friend requests still to send, on the holder "SocialRequests", saved in the file
// FriendRequests after every change and in the save-all. Entry i of the three lists is one request;
// an id is queued at most once; the first entry is the one sent. A damaged file (and its previous
// generation) gives an empty queue, logged; entries that are no usable request are dropped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ISaveFileOwner.h"
#include "game/online/FriendRequestData.h"
#include "platform/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

class SaveLoadManager;

class SaveFriendlistRequests : public engine::Component, public ISaveFileOwner
{
public:
    /// The record of the FriendRequests file.
    struct SaveFriendList
    {
        bool _requestOpen = false;
        std::vector<std::string> _requestorUserIds;
        std::vector<bool> _wereFirstInstalls;
        std::vector<bool> _wereReinstalls;
        RAVELWICK_RECORD(SaveFriendList, _requestOpen, _requestorUserIds, _wereFirstInstalls, _wereReinstalls)
    };

    static constexpr const char* kOpenButEmptyError = "request open even tho userid list is empty!!!";

    /// The component on the holder, made when missing; nullptr while no scene is loaded.
    static SaveFriendlistRequests* GetInstance();

    /// Takes over the file's queue when the file exists; otherwise the queue stays as it is.
    void loadFromJSON();
    void saveToJSON();
    /// Queues the request (opening the queue) and writes the file, unless its id is queued already.
    void saveFailedFriendRequest(const FriendRequestData& data);
    /// Removes the id's entry from an open queue, closes the queue when it is empty, writes the file.
    void finishedFriendRequest(const std::string& requestorUserId);
    /// The first queued request; none while the queue is closed. An open queue without entries is
    /// closed, with an error line.
    std::optional<FriendRequestData> handleUnfinishedFriendRequests();
    bool isSaveOfFriendRequestNeeded(const std::string& requestorUserId) const;
    /// The position of the id; past the end of the list, logged, when it is not queued.
    size_t getIndexOfRecentlyAddedUser(const std::string& addedUser) const;
    static void removeFromStringList(size_t index, std::vector<std::string>& list);
    static void removeFromBoolList(size_t index, std::vector<bool>& list);
    bool isFriendRequestOpen() const { return requestOpen; }
    void setSaveLoadManager();

    bool requestOpen = false;
    std::vector<std::string> requestorUserIds;
    std::vector<bool> wereFirstInstalls;
    std::vector<bool> wereReinstalls;

protected:
    void awake() override;
    void onDestroy() override;
    /// The save-all writes the queue unless it is closed and was never written.
    void saveFile(SaveLoadManager& saves, bool pausingOrQuitting) override;

private:
    SaveLoadManager* saveLoadManager();
    void writeTo(SaveLoadManager& saves);
    static void bringIntoRange(SaveFriendList& list);

    engine::Ref<SaveLoadManager> _saveLoadManager;
    static inline engine::Ref<SaveFriendlistRequests> _instance;
};
