/*
 * Keeps unsent friend requests in three parallel lists with an open flag, and mirrors them to a
 * save file. A failed request is appended; handleUnfinishedFriendRequests() hands out the front
 * entry without removing it, and only finishedFriendRequest() with the same id takes it out, so an
 * interrupted attempt is offered again. awake() merely registers for the save-all, so
 * loadFromJSON() has to be called separately. Code that changes one list must change the other two
 * at the same index.
 */
#include "game/online/SaveFriendlistRequests.h"

#include "engine/core/GameObject.h"
#include "game/foundation/RecordValidator.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/FormBase.h"
#include "game/online/SocialRequests.h"

#include <algorithm>

SaveFriendlistRequests* SaveFriendlistRequests::GetInstance()
{
    return SocialRequests::component(_instance);
}

void SaveFriendlistRequests::awake()
{
    SaveFileOwners::add(SaveStep::FriendRequests, *this);
}

// Undoes the registration of awake(), so that the save-all does not call a destroyed component.
void SaveFriendlistRequests::onDestroy()
{
    SaveFileOwners::remove(SaveStep::FriendRequests, *this);
}

void SaveFriendlistRequests::setSaveLoadManager()
{
    _saveLoadManager = SaveLoadManager::find();
}

// Looks the manager up on first use and again at each call while the reference is empty. The
// result can still be null, so callers check it.
SaveLoadManager* SaveFriendlistRequests::saveLoadManager()
{
    if (!_saveLoadManager)
        setSaveLoadManager();
    return _saveLoadManager.get();
}

void SaveFriendlistRequests::loadFromJSON()
{
    SaveLoadManager* saves = saveLoadManager();
    if (!saves || !saves->JsonOrEncryptedFileExists(SaveFileType::FriendRequests))
        return;
    SaveFileRecord<SaveFriendList> file = saves->LoadFromJSon<SaveFriendList>(SaveFileType::FriendRequests);
    if (!file.loaded())
    {
        ZylLogger::Warning("SaveFriendlistRequests: the friend-request file did not read (" + file.error +
                           "); starting with an empty queue");
        // Drops whatever was read before the failure. The empty record then goes through the steps
        // below like a good one, so requests queued in memory before the load are replaced too.
        file.record = SaveFriendList{};
    }
    // Has to run before the lists are taken over: handleUnfinishedFriendRequests() checks only the
    // id list for entries and then reads the front of all three.
    bringIntoRange(file.record);
    requestOpen = file.record._requestOpen;
    requestorUserIds = std::move(file.record._requestorUserIds);
    wereFirstInstalls = std::move(file.record._wereFirstInstalls);
    wereReinstalls = std::move(file.record._wereReinstalls);
}

// The lists cut to the shortest; entries that are no sendable id, or an id a second time, dropped;
// a queue that holds entries is open. An open queue without entries is left to the sending side,
// which closes it with its error line.
void SaveFriendlistRequests::bringIntoRange(SaveFriendList& list)
{
    RecordValidator check("FriendRequests");
    // With 3 ids, 2 install flags and 3 reinstall flags, all lists are cut to 2; the third id goes
    // as well, since its flags can't be matched.
    const size_t entries =
        std::min({list._requestorUserIds.size(), list._wereFirstInstalls.size(), list._wereReinstalls.size()});
    check.list("_requestorUserIds", list._requestorUserIds, entries);
    check.list("_wereFirstInstalls", list._wereFirstInstalls, entries);
    check.list("_wereReinstalls", list._wereReinstalls, entries);
    // No increment in the loop header: after a removal the next entry slides to position i and
    // must be checked there. For the ids A, A, B the second A is dropped at i = 1, then B is
    // checked at i = 1 and kept.
    for (size_t i = 0; i < list._requestorUserIds.size();)
    {
        const std::string& id = list._requestorUserIds[i];
        const auto first = list._requestorUserIds.begin();
        // The search covers only the entries before i, so getting `first + i` back means the id
        // has not occurred yet. The first of several equal ids is the one that stays.
        if (FormBase::isIdentityText(id) && std::find(first, first + i, id) == first + i)
        {
            ++i;
            continue;
        }
        check.changed("_requestorUserIds", "an unusable or repeated id", "dropped");
        removeFromStringList(i, list._requestorUserIds);
        removeFromBoolList(i, list._wereFirstInstalls);
        removeFromBoolList(i, list._wereReinstalls);
        if (list._requestorUserIds.empty())
            list._requestOpen = false;
    }
    // A closed flag over queued entries would block them: handleUnfinishedFriendRequests() would
    // return none, and saveFailedFriendRequest() would refuse the same ids as already queued.
    if (!list._requestOpen && !list._requestorUserIds.empty())
    {
        check.changed("_requestOpen", "false with queued requests", "true");
        list._requestOpen = true;
    }
}

// Without a manager nothing is written and the change stays in memory only.
void SaveFriendlistRequests::saveToJSON()
{
    if (SaveLoadManager* saves = saveLoadManager())
        writeTo(*saves);
}

void SaveFriendlistRequests::saveFile(SaveLoadManager& saves, bool)
{
    // Once a file exists, a closed queue is written too; otherwise the old file would bring
    // finished requests back at the next load.
    if (requestOpen || saves.JsonOrEncryptedFileExists(SaveFileType::FriendRequests))
        writeTo(saves);
}

void SaveFriendlistRequests::writeTo(SaveLoadManager& saves)
{
    // The values must follow the member order of SaveFriendList. The two flag lists have the same
    // type, so swapping them would still compile.
    saves.SaveToJSon(SaveFileType::FriendRequests,
                     SaveFriendList{requestOpen, requestorUserIds, wereFirstInstalls, wereReinstalls});
}

bool SaveFriendlistRequests::isSaveOfFriendRequestNeeded(const std::string& requestorUserId) const
{
    return std::find(requestorUserIds.begin(), requestorUserIds.end(), requestorUserId) == requestorUserIds.end();
}

void SaveFriendlistRequests::saveFailedFriendRequest(const FriendRequestData& data)
{
    // A second failure of a queued id changes nothing: the entry keeps its place and the flags it
    // was first queued with.
    if (!isSaveOfFriendRequestNeeded(data.requestorUserId))
        return;
    requestOpen = true;
    requestorUserIds.push_back(data.requestorUserId);
    wereFirstInstalls.push_back(data.install);
    wereReinstalls.push_back(data.reinstall);
    saveToJSON();
}

// For an unknown id the result is the list's size, an index that both remove functions ignore, so
// finishedFriendRequest() can pass it on unchecked.
size_t SaveFriendlistRequests::getIndexOfRecentlyAddedUser(const std::string& addedUser) const
{
    const auto found = std::find(requestorUserIds.begin(), requestorUserIds.end(), addedUser);
    if (found == requestorUserIds.end())
        ZylLogger::Info("Didn't found userid from request in saved list!");
    return static_cast<size_t>(found - requestorUserIds.begin());
}

void SaveFriendlistRequests::removeFromStringList(size_t index, std::vector<std::string>& list)
{
    if (index < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

void SaveFriendlistRequests::removeFromBoolList(size_t index, std::vector<bool>& list)
{
    if (index < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

void SaveFriendlistRequests::finishedFriendRequest(const std::string& requestorUserId)
{
    if (requestOpen)
    {
        const size_t index = getIndexOfRecentlyAddedUser(requestorUserId);
        removeFromStringList(index, requestorUserIds);
        removeFromBoolList(index, wereFirstInstalls);
        removeFromBoolList(index, wereReinstalls);
    }
    // The flag follows from what is left: with A and B queued, finishing A leaves the queue open
    // for B, and finishing B closes it. The file is written even when no entry was removed.
    requestOpen = !requestorUserIds.empty();
    saveToJSON();
}

std::optional<FriendRequestData> SaveFriendlistRequests::handleUnfinishedFriendRequests()
{
    if (!requestOpen)
        return std::nullopt;
    // Loading can lead here: bringIntoRange() leaves a file's open flag set when the lists hold no
    // entry after the cut. Closing and saving makes the error appear once instead of at each call.
    if (requestorUserIds.empty())
    {
        ZylLogger::Error(kOpenButEmptyError);
        requestOpen = false;
        saveToJSON();
        return std::nullopt;
    }
    return FriendRequestData{requestorUserIds.front(), wereFirstInstalls.front(), wereReinstalls.front()};
}
