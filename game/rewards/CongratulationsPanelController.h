#pragma once
// The revolver's cash-out summary: one line per earned reward, in round order, with the reward's
// picture for its round and its description.
#include "engine/core/Ref.h"
#include "game/rewards/RevolverSpin.h"
#include "game/rewards/RewardTilesPanel.h"

class RevolverGUIController;

class CongratulationsPanelController : public RewardTilesPanel
{
public:
    engine::Ref<RevolverGUIController> screen;

    void showSummary(const RevolverSpin::EarnedRewards& rewards);
};
