#pragma once
// The Don's running production boosts that multiply stage values; DonBonusController implements it
// (installed through Service<IDonBonusController>). Neutral answer: no boost runs.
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
};
