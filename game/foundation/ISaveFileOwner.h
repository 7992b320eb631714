#pragma once
// The owners of save files that the save-all before an upload asks to write their file, in a fixed
// order (SaveStep). An owner registers while it lives (SaveFileOwners::add in awake, remove in
// onDestroy); an absent owner cannot write its file and is skipped.
#include <map>

class SaveLoadManager;

class ISaveFileOwner
{
public:
    /// The order of the save-all; the tutorial settings are written by the save system itself first.
    enum class SaveStep : int
    {
        CardList = 1,
        Skilltree = 2,
        PosterCards = 3,
        EventTracking = 4,
        QuestCounter = 5,
        Player = 6,
        ShopItems = 7,
        FriendRequests = 8
    };

    virtual ~ISaveFileOwner() = default;
    /// Writes the owner's file; pausingOrQuitting is true for the save-all of a pause or a quit.
    virtual void saveFile(SaveLoadManager& saves, bool pausingOrQuitting) = 0;
};

class SaveFileOwners
{
public:
    /// One owner per step; a later one replaces the earlier.
    static void add(ISaveFileOwner::SaveStep step, ISaveFileOwner& owner);
    /// Removes it only when it is the registered owner of the step.
    static void remove(ISaveFileOwner::SaveStep step, ISaveFileOwner& owner);
    /// Calls every registered owner in step order.
    static void saveAll(SaveLoadManager& saves, bool pausingOrQuitting);

private:
    static std::map<ISaveFileOwner::SaveStep, ISaveFileOwner*>& owners();
};
