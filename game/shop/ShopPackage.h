#pragma once
// What a dated shop offer grants: chests by rarity, boosts, instant cash and an amount of boss money
// (0: none). The result panel lists it row by row, one kind of row per ShopItemTypes value.
#include "game/foundation/BoostInfo.h"
#include "game/foundation/ChestInfo.h"
#include "game/foundation/InstantCash.h"

#include <vector>

class ShopPackage
{
public:
    enum class ShopItemTypes
    {
        CommonChest = 0,
        RareChest = 1,
        EpicChest = 2,
        LegendaryChest = 3,
        PowerUp = 4,
        BossMoney = 5,
        InstantCash = 6
    };
    /// A chest to grant, by its rarity (ChestInfo::Common 0 to ChestInfo::Legendary 3).
    struct Chest
    {
        int rarity = ChestInfo::Common;
    };

    void createChest(Chest chest) { chestList.push_back(chest); }
    void createBoostInfoItem(BoostInfo boost) { boostInfoList.push_back(std::move(boost)); }
    void createInstantCashItem(InstantCash item) { instantCashList.push_back(std::move(item)); }
    /// Sets the boss money the package grants (it does not add to it).
    void addBossMoney(int bossMoney) { amount = bossMoney; }

    const std::vector<Chest>& getChestList() const { return chestList; }
    const std::vector<BoostInfo>& getBoostInfoList() const { return boostInfoList; }
    const std::vector<InstantCash>& getInstantCashList() const { return instantCashList; }
    int getAmount() const { return amount; }

private:
    std::vector<Chest> chestList;
    std::vector<InstantCash> instantCashList;
    std::vector<BoostInfo> boostInfoList;
    int amount = 0;
};
