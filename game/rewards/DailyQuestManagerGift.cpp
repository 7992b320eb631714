// The mystery gift of the track's slot 6 (part of DailyQuestManager).
#include "game/rewards/DailyQuestManager.h"

#include "engine/core/Random.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/Service.h"
#include "game/rewards/InstantCashManager.h"

#include <algorithm>

// Grants the gift of slot 6: getMysteryBoost draws four entries, pays each through the grant
// method of its reward kind, then saves. The draw walks the fixed list of kinds and takes a random
// rarity out of rewardIndexList for each, so a full draw holds every kind once and every rarity
// once. Whether the gift can be claimed rests on the shared quest state: at least 7 finished days
// and no 6 in daysCollected.
bool DailyQuestManager::mysteryGiftReady()
{
    const DailyQuestState& s = statics();
    return s.daysWithAllQuestsFinished >= kTrackSlots &&
           std::find(s.daysCollected.begin(), s.daysCollected.end(), kGiftSlot) == s.daysCollected.end();
}

std::vector<DailyRewardMysteryBoost> DailyQuestManager::getMysteryBoost()
{
    if (DoubleClickSuppressor::suppress() || !mysteryGiftReady())
        return {};
    // Slot 6 is booked before anything is granted, so mysteryGiftReady answers false from here on.
    // saveFiles comes last so that it runs with both the claim and the rewards in place.
    statics().daysCollected.push_back(kGiftSlot);
    std::vector<DailyRewardMysteryBoost> gift = drawMysteryGift();
    getRewards(gift);
    saveFiles(true);
    return gift;
}

std::vector<DailyRewardMysteryBoost> DailyQuestManager::drawMysteryGift()
{
    std::vector<DailyRewardMysteryBoost> gift;
    for (int i = 0; i < static_cast<int>(_rewardTypes.size()); ++i)
        gift.push_back(getDailyRewardMysteryBoost(i));
    // Each entry drawn removed its rarity, so the list is empty here and has to be refilled for
    // the next gift.
    rewardIndexList = {0, 1, 2, 3};
    return gift;
}

DailyRewardMysteryBoost DailyQuestManager::getDailyRewardMysteryBoost(int i)
{
    const RewardType kind = _rewardTypes[static_cast<size_t>(std::clamp(i, 0, 3))];
    if (rewardIndexList.empty())
        return DailyRewardMysteryBoost(Rarity::Common, kind);
    const int position = engine::Random::range(0, static_cast<int>(rewardIndexList.size()));
    const int rarity = getRarityType(rewardIndexList[static_cast<size_t>(position)]);
    // Removing the drawn rarity keeps the four distinct: from {0, 1, 2, 3} position 2 takes rarity
    // 2 and leaves {0, 1, 3}, where position 2 would then take 3.
    rewardIndexList.erase(rewardIndexList.begin() + position);
    return DailyRewardMysteryBoost(static_cast<Rarity>(rarity), kind);
}

// Also keeps the index into the boost and cash tables within 0 to 3: 3 stays 3, while 4 and -1
// both give 0.
int DailyQuestManager::getRarityType(int i)
{
    return i >= 1 && i <= 3 ? i : 0;
}

void DailyQuestManager::getRewards(const std::vector<DailyRewardMysteryBoost>& gift)
{
    for (const DailyRewardMysteryBoost& reward : gift)
        getSingleReward(reward.getRarityType(), reward.getRewardType());
}

void DailyQuestManager::getSingleReward(Rarity rarity, RewardType kind)
{
    switch (kind)
    {
    case RewardType::Chest:
        getChestReward(rarity);
        break;
    case RewardType::CardSet:
        getCardSetReward(rarity);
        break;
    case RewardType::PowerUp:
        getPowerUpReward(rarity);
        break;
    case RewardType::InstantCash:
        getInstantCashReward(rarity);
        break;
    case RewardType::DeathBullet:
        break;
    }
}

void DailyQuestManager::getChestReward(Rarity rarity)
{
    Service<IChestManager>::get().addChest(getRarityType(static_cast<int>(rarity)));
}

void DailyQuestManager::getCardSetReward(Rarity rarity)
{
    Service<IPosterCardSets>::get().addNewPosterCardSet(
        static_cast<CardSetRarity>(getRarityType(static_cast<int>(rarity))));
}

void DailyQuestManager::getPowerUpReward(Rarity rarity)
{
    const auto index = static_cast<size_t>(getRarityType(static_cast<int>(rarity)));
    Service<IBoostManager>::get().addBoostToList(DailyRewardMysteryBoost::getMysteryBoostList()[index]);
}

void DailyQuestManager::getInstantCashReward(Rarity rarity)
{
    const auto index = static_cast<size_t>(getRarityType(static_cast<int>(rarity)));
    InstantCashManager::getInstance().addItemToList(DailyRewardMysteryBoost::getInstantCashItemsList()[index]);
}
