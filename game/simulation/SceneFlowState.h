#pragma once
// The flags and amounts of the open business scene that its moving parts share: whether the game
// has started (nothing moves before), and the cash in the transfer station. The scene state owner
// sets gameStarted when the scene's set-up is complete and keeps the station money with the scene
// save; until it exists, tests and the scene builder set them here. One value per running engine.
#include "game/foundation/IdleNumber.h"

class SceneFlowState
{
public:
    static bool gameStarted();
    static void setGameStarted(bool started);
    static IdleNumber getMoneyInTransferStation();
    static void setMoneyInTransferStation(const IdleNumber& money);

private:
    struct Values
    {
        bool gameStarted = false;
        IdleNumber moneyInTransferStation{0.0};
    };
    static Values& values();
};
