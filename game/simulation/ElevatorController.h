#pragma once
// The elevator stage (object "Elevator"): its value tables (speed in floors per second, capacity,
// load speed, level-up cost by level), boost levels, manager effects and Don factor. MOVE_TIME is
// a speed: 0.5 plus the speed summands of the shown levels reached. The trips, halts and doors
// build on this class.
#include "game/simulation/IdleBase.h"

class ElevatorController : public IdleBase
{
public:
    static constexpr int kMaxLevel = 2399;
    static constexpr double FloorDeliverFactor = 3.0;

    /// The tables by the shown level L (the 0-based level + 1).
    static double getLoadAndSpeedFactors(int shownLevel);
    static double getLevelUpFactors(int shownLevel);
    static double speedSummand(int shownLevel);
    static double sceneCostFactor(const std::string& sceneId);

    IdleType getIdleType() const override { return IdleType::Elevator; }
    double getDonFactorForIdleValue(IdleTypeIds type) override;
    double getEffectTimeSkillFactor() override;
    IdlePropsBaseClass* getIdleManagerIdle() override;
    std::vector<IdleTypeIds> getSupportedIdleTypeIds() const override;
    IdleNumber getCorrectValueForIdleTypAndLevel(const IdleNumber& value, IdleTypeIds, int) override { return value; }
    IdleNumber getStartValueForIdleId(IdleTypeIds type, int level) override;
    double getStartValueCostsFactorForScene(const std::string& sceneId) override { return sceneCostFactor(sceneId); }
    IdleNumber getAbsoluteIdleValueForIdleTypeIdAndLevel(IdleTypeIds, int) override { return IdleNumber(0.0); }
    IdleNumber getFactorForIdleTypeIdAndLevel(IdleTypeIds type, int level) override;
    IdleNumber getSummandForIdleTypeIdAndLevel(IdleTypeIds type, int level) override;
    std::string getIdleName(IdleTypeIds type) override;
    int getAmountMoneyWorkers(int) override { return 1; }
    IdleNumber calcManagerEffect(Effect effect, const IdleNumber& value, float effectValue) override;
    IdleNumber getBossMoney4Boost() override { return IdleNumber(15.0); }
    const std::vector<int>& GetBoostLevels() const override;
    int GetMaxLevel() const override { return kMaxLevel; }
    std::string getBaseTitle(bool baseNameOnly, bool translate) override;
    std::vector<Effect> getAllowedEffectTypes() const override;
    float getMinEffectValue(Titles title, Effect effect) override;
    float getMaxEffectValue(Titles title, Effect effect) override { return getMinEffectValue(title, effect); }

    /// Seconds for a trip over numFloors2Use floors and back: (1 / speed) x floors x 2.
    float calcElevatorTimeTopToBottomToTop(float numFloors2Use);
};
