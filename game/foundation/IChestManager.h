#pragma once
// The owned chests that the game save carries; ChestManager (on "Scripts" of a business scene)
// implements it while it lives (installed through Service<IChestManager>). Without one the neutral
// answer keeps the record it is given and counts grants into it, so a save written with no
// business open holds the live counts; ChestManager takes the record over when it wakes and hands
// it back when it goes.
#include "game/foundation/ChestInfo.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/Service.h"

class IChestManager
{
public:
    virtual ~IChestManager() = default;
    /// A new record of the owned-chest counts and the counter list.
    virtual ChestInfo getChestInfo() const { return _info; }
    virtual void initFromChestInfo(const ChestInfo& info) { _info = info; }
    /// Grants one chest of the rarity (0 common to 3 legendary; other values grant nothing) and
    /// writes the game save at once, so a grant outlives a kill.
    void addChest(int rarity)
    {
        if (int32_t* count = _info.countOf(rarity))
        {
            ++*count;
            Service<ISaveLoadManager>::get().Save(true, false);
        }
    }
    void addCommonChest() { addChest(ChestInfo::Common); }
    void addRareChest() { addChest(ChestInfo::Rare); }
    void addEpicChest() { addChest(ChestInfo::Epic); }
    void addLegendaryChest() { addChest(ChestInfo::Legendary); }

    /// Chests of the rarity opened for the open-chests daily quest (0 where the list has no entry).
    int getListOfCountersForOpeningChestsAtIndex(int index) const { return _info.questCounterAt(index); }
    /// The daily reset: four entries become four zeros, an empty list stays empty.
    void resetOpenedChestsForQuest() { _info.resetQuestCounter(); }

protected:
    ChestInfo _info;
};
