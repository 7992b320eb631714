/*
 * Flips a stored flag and applies it to its own object. The flag is not read back from the object,
 * so switching the object elsewhere puts the two out of step.
 */
#include "game/online/FriendrankingInformationController.h"

#include "engine/core/GameObject.h"

void FriendrankingInformationController::handleInformationPanelState()
{
    informationPanelState = !informationPanelState;
    gameObject().setActive(informationPanelState);
}
