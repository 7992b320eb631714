#pragma once
// The base stage (object "Sky"): its value tables (car move time, capacity, load speed, number of
// transport workers, level-up cost by level), boost levels, manager effects and Don factor. The
// load speed grows with the number of workers. The transport workers, the get-away car and the
// payment into cash build on this class.
#include "game/simulation/IdleBase.h"

class MoneyTransportController : public IdleBase
{
public:
    static constexpr int kMaxLevel = 2399;

    /// The tables by the 0-based level.
    static double capacityAndLoadFactor(int level);
    static double levelUpFactor(int level);
    static double moveTimeFactor(int level) { return level == 699 ? 0.75 : 1.0; }
    static int transportWorkers(int level);
    static double sceneCostFactor(const std::string& sceneId);

    IdleType getIdleType() const override { return IdleType::Base; }
    double getDonFactorForIdleValue(IdleTypeIds type) override;
    double getEffectTimeSkillFactor() override;
    double getCoolDownTimeSkillFactor() override;
    double getUpgradeCostDecreaseFactor() override;
    IdlePropsBaseClass* getIdleManagerIdle() override;
    std::vector<IdleTypeIds> getSupportedIdleTypeIds() const override;
    /// LOAD_SPEED x the number of workers at the same level.
    IdleNumber getCorrectValueForIdleTypAndLevel(const IdleNumber& value, IdleTypeIds type, int level) override;
    IdleNumber getStartValueForIdleId(IdleTypeIds type, int level) override;
    double getStartValueCostsFactorForScene(const std::string& sceneId) override { return sceneCostFactor(sceneId); }
    IdleNumber getAbsoluteIdleValueForIdleTypeIdAndLevel(IdleTypeIds, int) override { return IdleNumber(0.0); }
    IdleNumber getFactorForIdleTypeIdAndLevel(IdleTypeIds type, int level) override;
    std::string getIdleName(IdleTypeIds type) override;
    int getAmountMoneyWorkers(int level) override { return transportWorkers(level); }
    IdleNumber calcManagerEffect(Effect effect, const IdleNumber& value, float effectValue) override;
    IdleNumber getBossMoney4Boost() override { return IdleNumber(15.0); }
    const std::vector<int>& GetBoostLevels() const override;
    int GetMaxLevel() const override { return kMaxLevel; }
    std::string getBaseTitle(bool baseNameOnly, bool translate) override;
    std::vector<Effect> getAllowedEffectTypes() const override;
    float getMinEffectValue(Titles title, Effect effect) override;
    float getMaxEffectValue(Titles title, Effect effect) override { return getMinEffectValue(title, effect); }

    IdleNumber getCurrentIdleCapacity() { return getIdleValue(IdleTypeIds::CAPACITY, getIdleLevel(), true); }
    IdleNumber getCurrentIdleLoadSpeed() { return getIdleValue(IdleTypeIds::LOAD_SPEED, getIdleLevel(), true); }
    IdleNumber getCurrentIdleAmountOfMoneyMovers()
    {
        return getIdleValue(IdleTypeIds::AMOUNT_MONEY_MOVERS, getIdleLevel(), true);
    }
};
