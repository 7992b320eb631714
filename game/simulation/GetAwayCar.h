#pragma once
// The get-away car (child "GetAwayCar" of "Sky"). Normal mode: on a tap, or by itself with a base
// manager, it loads up to CAPACITY x movers from the transfer station, drives to the base, unloads
// into the base money, which is paid into cash, and drives back. Deliver mode: it starts at its
// delivery point with a full load, unloads it into the station, drives on empty to the base point
// and starts over at the delivery point with a new load. Where the car stands in the scene decides
// the mode: left of its parent means deliver.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/foundation/IGetAwayCar.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/SpriteController.h"
#include "game/simulation/MoneyTransferHandler.h"

#include <memory>
#include <optional>

class MoneyTransportController;

class GetAwayCar : public engine::Component, public IGetAwayCar
{
public:
    using OpMode = GameSceneOpMode;
    static constexpr float kMinimumSpeed = 260.f;
    static constexpr float kHomeTolerance = 1.f;

    /// The mode of the building the object belongs to (Normal without a car).
    static OpMode opModeOf(const engine::GameObject& inBuilding);
    /// Decided once, from where the car stood when first asked.
    OpMode getOpMode() const override;
    bool GetAwayCarIsInHomePosition() const;
    bool CanStartMoving();
    bool WaitingAtHomePosition() const;
    void OnGetAwayCarButtonClicked();
    IdleNumber getGetAwayCarMoney();
    void setGetAwayCarMoney(const IdleNumber& money);
    IdleNumber getMoneyToPickUp();
    float GetAwayCarSpeed();
    bool transferRunning() const { return getAwayCarMoneyTransferHandler.animationController.animationInProgress(); }

    engine::Ref<MoneyTransportController> _moneyTransportController;
    engine::Ref<engine::GameObject> baseTransform;
    int carNumber = 0;
    engine::Vec3 getAwayCarBasePosition;
    engine::Vec3 getAwayCarDeliverStartPosition;
    int getAwayCarDirection = 0;
    MoneyTransferHandler::MoneyManipulator getAwayCarMoneyManipulator;
    engine::Ref<engine::GameObject> coinTransform;
    engine::Ref<engine::GameObject> textTransform;
    MoneyTransferHandler getAwayCarMoneyTransferHandler;
    engine::Vec3 getAwayCarTransferStationMoneyReceivingPosition;
    std::unique_ptr<SpriteController> getAwayCarSpriteController;
    float getAwayCarWidth = 0.f;
    engine::Ref<engine::GameObject> transferStationTransform;
    bool buttonClicked = false;
    bool leavingTransferStation = false;
    MoneyTransferHandler::MoneyManipulator transferStationMoneyManipulator;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool deliver() { return getOpMode() == OpMode::Deliver; }
    bool baseHasManager();
    bool hasCash() { return getGetAwayCarMoney().getValue() > 0.0; }
    void startCarToStationTransfer();
    void startCarToBaseTransfer();
    void handleStandingAtHome(bool clicked);
    void handleGetAwayCarMovement();
    void placeAtX(float x);
    void animateSprite();
    void refreshDisplay();

    mutable std::optional<OpMode> _opMode;
    bool _transferToBase = false;
    int _buttonListener = 0;
};
