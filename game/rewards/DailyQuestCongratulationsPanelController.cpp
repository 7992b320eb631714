/*
 * Turns each reward of a mystery gift into a tile by looking up a picture and a text for its kind
 * and rarity. Both lookups go through index, so one rarity picks the same place in each table.
 */
#include "game/rewards/DailyQuestCongratulationsPanelController.h"

#include "game/foundation/ScriptTexts.h"

namespace
{
// Values outside 0 to 3 count as 0, which keeps the four-entry tables within bounds.
size_t index(DailyQuestCongratulationsPanelController::Rarity rarity)
{
    const int i = static_cast<int>(rarity);
    return i >= 0 && i <= 3 ? static_cast<size_t>(i) : 0;
}
} // namespace

void DailyQuestCongratulationsPanelController::setCongratulationPanelInfos(
    const std::vector<DailyRewardMysteryBoost>& gift)
{
    showPanel();
    for (const DailyRewardMysteryBoost& reward : gift)
        addTile(getSpriteForReward(reward.getRarityType(), reward.getRewardType()),
                setDescriptionTextForReward(reward.getRarityType(), reward.getRewardType()));
}

engine::SpriteRef DailyQuestCongratulationsPanelController::getSpriteForReward(Rarity rarity, RewardType kind) const
{
    switch (kind)
    {
    case RewardType::PowerUp:
        return powerUpSprites[index(rarity)];
    case RewardType::Chest:
        return chestSprites[index(rarity)];
    case RewardType::CardSet:
        return cardSetSprites[index(rarity)];
    // Instant cash has one picture for all rarities and is served here.
    default:
        return instantCashSprite;
    }
}

// The pieces carry their own spaces: index 1 gives "20x " + text + " 10m" for a power-up and "1d "
// + text for cash. Chests and card sets build a text key instead, such as "RareChest".
std::string DailyQuestCongratulationsPanelController::setDescriptionTextForReward(Rarity rarity, RewardType kind)
{
    static const char* const kPowerUps[] = {"10x ", "20x ", "100x ", "1000x "};
    static const char* const kPowerUpTimes[] = {" 15m", " 10m", " 5m", " 1m"};
    static const char* const kInstantCash[] = {"4h ", "1d ", "3d ", "7d "};
    static const char* const kRarities[] = {"Common", "Rare", "Epic", "Legendary"};
    const size_t i = index(rarity);
    switch (kind)
    {
    case RewardType::PowerUp:
        return kPowerUps[i] + ScriptTexts::Localize("IncomeFor") + kPowerUpTimes[i];
    case RewardType::InstantCash:
        return kInstantCash[i] + ScriptTexts::Localize("InstantCash");
    case RewardType::Chest:
        return ScriptTexts::Localize(std::string(kRarities[i]) + "Chest");
    case RewardType::CardSet:
        return ScriptTexts::Localize(std::string(kRarities[i]) + "CardSet");
    case RewardType::DeathBullet:
        break;
    }
    return "";
}
