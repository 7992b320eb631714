#pragma once
// The base stage (object "Sky"): its value tables (car move time, capacity, load speed, number of
// transport workers, level-up cost by level), boost levels, manager effects and Don factor. The
// load speed grows with the number of workers.
//
// It receives the lift's money at the entrance ("ALTEMT"), dispatches the transport workers
// between the entrance and the transfer station, keeps their number up to the level's value,
// opens the base door while there is money to carry, and pays the base money into cash times the
// total boost factor (normal mode). In the deliver mode the money runs from the station to the
// entrance and on into the lift. Nothing happens before the game has started.
#include "engine/core/Bus.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/foundation/LocalizedWord.h"
#include "game/simulation/BuildingMode.h"
#include "game/simulation/IdleBase.h"
#include "game/simulation/MoneyTransferHandler.h"
#include "game/simulation/NumberLabel.h"

#include <functional>
#include <memory>

class BaseIdleProps;
class CashMoneyTransferer;
class DoorController;
class TransportWorker;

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
    engine::GameObject* getManagerTransform() override;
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

    using TransferRecord = std::shared_ptr<MoneyTransferHandler>;
    /// Makes a new transport worker object like `original` (same parent and world position).
    using WorkerCloner = std::function<engine::GameObject*(engine::GameObject& original)>;
    static constexpr float kTransporterSpeedFactor = 0.5f * 0.8f;
    static constexpr int kBaseCashCoins = 15;

    /// The building: the parent of "Sky".
    engine::GameObject* getHouseTransform() const { return gameObject().parent(); }
    /// The transport workers' speed in world units per second.
    float GetTransporterSpeed();
    void OnMoneyTransferFromLiftToEntrance(const TransferRecord& mth);
    void OnLiftReachedGround() {}
    void transferMoneyFromBaseToCash();
    int getWorkerNumberIndex(const engine::GameObject& worker) const;
    int getCarNumberIndex(const engine::GameObject& car) const;
    void transportWorkerReachedHome(int workerNumber);
    void getAwayCarReachedHome(int) {}
    bool deliverMode() const;
    BuildingMode _buildingMode;
    BaseIdleProps* baseRecord();
    bool entranceTransferRunning() const;
    const std::vector<engine::Ref<TransportWorker>>& transportWorkers() const { return transportWorkerTransforms; }

    /// Set by the building set-up; without it the worker count does not grow.
    WorkerCloner cloneTransportWorker;
    engine::Ref<CashMoneyTransferer> _cashMoneyTransferer;
    engine::Ref<DoorController> _doorController;
    TransferRecord _skyScraperEntranceMoneyTransferHandler;
    MoneyTransferHandler::MoneyManipulator baseMoneyManipulator;
    MoneyTransferHandler::MoneyManipulator elevatorMoneyCollectotManipulator;
    engine::Ref<engine::GameObject> baseTransform;
    engine::Ref<engine::GameObject> entranceTransform;
    engine::Ref<engine::GameObject> elevatorMoneyAmountTransform;
    engine::Ref<engine::GameObject> baseMoneyText;
    std::vector<engine::Ref<engine::GameObject>> getAwayCarTransforms;
    std::vector<engine::Ref<TransportWorker>> transportWorkerTransforms;
    engine::Vec3 startPositionForMoneyToCashAnimation;
    float movingDistanceX = 0.f;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool allWorkersWaitAtHome() const;
    /// Clones workers up to the level's count; true when one was added.
    bool updateWorkerCount();
    void dispatchWorkers();
    void doorFollowsMoney();
    void refreshTexts();

    NumberLabel _entranceMoneyLabel;
    NumberLabel _baseMoneyLabel;
    engine::Ref<engine::GameObject> _levelText;
    LocalizedWord _levelWord{"Level"};
    int _shownLevel = -1;
    engine::Bus::SubscriptionId _entranceSubscription = 0;
    int _levelButtonListener = 0;
};
