#pragma once
// The Don's running production boosts that multiply stage values; DonBonusController implements it
// (installed through Service<IDonBonusController>). Neutral answer: no boost runs. The epic Don's
// extra chance (in thousandths, 1 at start) is process-wide: the poster luck bonus sets it whether
// or not a Don controller exists.
#include "engine/core/ProcessState.h"

class IDonBonusController
{
public:
    virtual ~IDonBonusController() = default;
    virtual bool floorBoostActive() const { return false; }
    virtual bool elevatorBoostActive() const { return false; }
    virtual bool baseCarBoostActive() const { return false; }
    virtual bool premiumFloorBoostActive() const { return false; }
    virtual bool premiumElevatorBoostActive() const { return false; }
    virtual bool premiumBaseCarBoostActive() const { return false; }

    static void setEpicDonBonusChance(int chance) { epicChance().value = chance; }
    static int epicDonBonusChanceAsDecimal() { return epicChance().value; }

private:
    struct EpicChance
    {
        int value = 1;
    };
    static EpicChance& epicChance() { return engine::processState<EpicChance>(); }
};
