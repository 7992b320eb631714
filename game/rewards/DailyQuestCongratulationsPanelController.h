#pragma once
// The mystery gift's panel on the quest screen: one tile per reward with its rarity's picture and
// text (a power-up "10x " + IncomeFor + " 15m" ..., instant cash "4h " + InstantCash ..., the chest's
// and the card set's rarity names).
#include "game/rewards/DailyRewardMysteryBoost.h"
#include "game/rewards/RewardTilesPanel.h"

#include <string>
#include <vector>

class DailyQuestCongratulationsPanelController : public RewardTilesPanel
{
public:
    using Rarity = DailyRewardMysteryBoost::Rarity;

    // Set in the scene: four pictures each, by rarity, and the one of instant cash.
    std::array<engine::SpriteRef, 4> chestSprites;
    std::array<engine::SpriteRef, 4> cardSetSprites;
    std::array<engine::SpriteRef, 4> powerUpSprites;
    engine::SpriteRef instantCashSprite;

    void setCongratulationPanelInfos(const std::vector<DailyRewardMysteryBoost>& gift);
    engine::SpriteRef getSpriteForReward(Rarity rarity, RewardType kind) const;
    static std::string setDescriptionTextForReward(Rarity rarity, RewardType kind);
};
