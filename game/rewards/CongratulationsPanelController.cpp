/*
 * Shows the panel and adds a tile per earned round, with pictures from the revolver screen;
 * without that screen it stays closed.
 */
#include "game/rewards/CongratulationsPanelController.h"

#include "game/rewards/RevolverGUIController.h"

void CongratulationsPanelController::showSummary(const RevolverSpin::EarnedRewards& rewards)
{
    RevolverGUIController* gui = screen.get();
    if (!gui)
        return;
    showPanel();
    for (const auto& [round, reward] : rewards)
        addTile(gui->getSpriteForReward(reward, round), RevolverGUIController::setDescriptionTextForReward(reward));
}
