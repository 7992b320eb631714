/*
 * Plays the lower part of the building's money flow: transport workers bring the entrance money to
 * the transfer station, the getaway car loads it there, and the base pays it into cash multiplied
 * by the boost. The tests put amounts into the records or the station, build the scene with
 * open(), let game time pass with run() and read the same places again. open(true) turns the flow
 * round, so that the floor workers are the ones who pay into cash. The two summing helpers serve
 * the long runs, where money earned, money on its way and cash have to agree.
 */
#include "BuildingFlowFixture.h"
#include "game/simulation/BaseIdleProps.h"
#include "game/simulation/CashMoneyTransferer.h"
#include "game/simulation/IdleManager.h"

#include <numeric>

namespace
{
using BaseTransportTest = BuildingFlowFixture;

// Hands out plain pointers while the controller keeps its workers. They hold only as long as the
// built scene does, so they must be fetched again after another open().
std::vector<TransportWorker*> transportWorkers(MoneyTransportController& base)
{
    std::vector<TransportWorker*> all;
    for (const auto& w : base.transportWorkers())
        all.push_back(w.get());
    return all;
}

TEST_F(BaseTransportTest, WaitingWorkersReserveTheEntranceMoneyUpToTheirCapacityEach)
{
    records.base.idleLevel = 99; // three workers
    records.base._skyScraperEntranceMoney = IdleNumber(2500.0);
    // The capacity is overridden from within open(), because the reservations are already read
    // right after it returns.
    open(false, [this] { base().OverrideIdleValue(IdleBase::IdleTypeIds::CAPACITY, IdleNumber(1030.0)); });
    std::vector<TransportWorker*> all = transportWorkers(base());
    ASSERT_EQ(all.size(), 3u);
    std::vector<double> reserved;
    for (TransportWorker* w : all)
        reserved.push_back(w->moneyToPickUp.getValue());
    // The workers reserve one after the other from what is left: 2500 gives 1030, then 1030, and
    // the third gets the remaining 440.
    EXPECT_EQ(reserved, (std::vector<double>{1030.0, 1030.0, 440.0}));
    // The amounts stay in the entrance until each worker arrives there, then go to the station.
    EXPECT_DOUBLE_EQ(records.base.getSkyScraperEntranceMoney().getValue(), 2500.0);
    run(10.0);
    EXPECT_DOUBLE_EQ(records.base.getSkyScraperEntranceMoney().getValue(), 0.0);
    EXPECT_DOUBLE_EQ(GameSceneManager::getMoneyInTransferStation().getValue(), 2500.0);
    for (TransportWorker* w : all)
        EXPECT_TRUE(w->WaitingAtHomePosition());
}

TEST_F(BaseTransportTest, WorkersAndTheCarMoveAtTheStageSpeeds)
{
    records.base._skyScraperEntranceMoney = IdleNumber(500.0);
    GameSceneManager::setMoneyInTransferStation(IdleNumber(0.0));
    open();
    MoneyTransportController& b = base();
    // The distance from the worker's lift position to "Base" is covered in 2.5 x MOVE_TIME.
    EXPECT_GT(b.movingDistanceX, 0.f);
    // The factor 0.4 is 1 / 2.5 and the 2 stands for MOVE_TIME. A distance of 10 would thus take 5
    // seconds, a speed of 2.
    EXPECT_FLOAT_EQ(b.GetTransporterSpeed(), b.movingDistanceX * 0.4f / 2.f);
    TransportWorker& w = *transportWorkers(b).at(0);
    // Lets the worker get under way first, so that the next frame is one of plain movement.
    // Direction -1 means that x falls, hence the difference taken as old minus new.
    run(0.1);
    ASSERT_EQ(w.transportWorkerDirection, -1);
    const float x0 = w.transform().position().x;
    run(kFrame);
    EXPECT_NEAR(x0 - w.transform().position().x, b.GetTransporterSpeed() * kFrame, 1e-3);

    // One worker: the car drives at its minimum speed.
    EXPECT_LT(car().GetAwayCarSpeed(), GetAwayCar::kMinimumSpeed);
    GameSceneManager::setMoneyInTransferStation(IdleNumber(100.0));
    ASSERT_TRUE(tap("Sky/GetAwayCar").clicked());
    // The first frame after the tap belongs to the loading, so the distance is measured over the
    // frame after it.
    run(kFrame);
    const float c0 = car().transform().position().x;
    run(kFrame);
    EXPECT_NEAR(car().transform().position().x - c0, GetAwayCar::kMinimumSpeed * kFrame, 1e-3);
}

TEST_F(BaseTransportTest, ACarTapLoadsUpToItsLoadAndTheBasePaysItIntoCashTimesTheBoostIn15Coins)
{
    GameSceneManager::setMoneyInTransferStation(IdleNumber(5000.0));
    open();
    // Less than the 5000 in the station, so the load is cut: 3000 go into the car and 2000 stay
    // behind.
    base().OverrideIdleValue(IdleBase::IdleTypeIds::CAPACITY, IdleNumber(3000.0));
    EXPECT_DOUBLE_EQ(car().getMoneyToPickUp().getValue(), 3000.0);
    int announced = 0;
    // Subscribed before the tap, so that no announcement of this trip is missed.
    bed.engine().bus().subscribe<IdleNumber>(GameManager::kCashChangedEvent, [&](const IdleNumber&) { ++announced; });
    ASSERT_TRUE(tap("Sky/GetAwayCar").clicked());
    run(kFrame);
    EXPECT_DOUBLE_EQ(records.base.getGetAwayCarMoney(0).getValue(), 3000.0);
    EXPECT_DOUBLE_EQ(GameSceneManager::getMoneyInTransferStation().getValue(), 2000.0);
    run(40.0);
    auto* payer = engine::GameObject::find(IdleManager::kBaseObject)->getComponent<CashMoneyTransferer>();
    ASSERT_NE(payer, nullptr);
    EXPECT_EQ(payer->payments, 1);
    // The base received 3000, the boost makes it 6000, and 15 equal coins carry 400 each.
    EXPECT_EQ(payer->lastPayment.coins, std::vector<double>(15, 400.0)); // 3000 x boost 2 in 15 coins
    EXPECT_EQ(announced, 1) << "the 15 coins announce the new cash once";
    EXPECT_DOUBLE_EQ(cash(), 6000.0);
    EXPECT_DOUBLE_EQ(records.base.getBaseMoney().getValue(), 0.0);
    EXPECT_DOUBLE_EQ(records.base.getGetAwayCarMoney(0).getValue(), 0.0);
    EXPECT_TRUE(car().WaitingAtHomePosition());
    // A tap with an empty station is used up without effect.
    GameSceneManager::setMoneyInTransferStation(IdleNumber(0.0));
    ASSERT_TRUE(tap("Sky/GetAwayCar").clicked());
    run(5.0);
    EXPECT_FALSE(car().buttonClicked);
    EXPECT_TRUE(car().WaitingAtHomePosition());
}

TEST_F(BaseTransportTest, CashFoundInTheCarAfterALoadGoesBackIntoTheStation)
{
    // Money in the car's record at the moment the scene is built, with no trip running to deliver
    // it. It has to return to the station, where 50 + 700 make 750.
    records.base.setGetAwayCarMoney(0, IdleNumber(700.0));
    GameSceneManager::setMoneyInTransferStation(IdleNumber(50.0));
    open();
    run(10.0);
    EXPECT_DOUBLE_EQ(records.base.getGetAwayCarMoney(0).getValue(), 0.0);
    EXPECT_DOUBLE_EQ(GameSceneManager::getMoneyInTransferStation().getValue(), 750.0);
}

/// Everything the building holds on the way to cash.
double held(FlowRecords& r)
{
    double sum = GameSceneManager::getMoneyInTransferStation().getValue();
    for (FloorIdleProps& f : r.floors)
        sum += f.basketMoney.getValue();
    sum += r.elevator.getTotalMoneyInLift().getValue();
    sum += r.base.getSkyScraperEntranceMoney().getValue() + r.base.getBaseMoney().getValue();
    // Loads under way with the car and the workers count too. Cash stays out of the sum, because
    // the boost has already multiplied it; the caller divides that out.
    for (const IdleNumber& m : r.base._getAwayCarMoneyList)
        sum += m.getValue();
    for (const IdleNumber& m : r.base._transportWorkerMoneyList)
        sum += m.getValue();
    return sum;
}

// Adds up what the workers of floors 1 to 3 have dropped since the scene was built. The totals
// only grow, so they can be compared with the cash gathered over the same time.
double earnedByFloorWorkers(BuildingFlowFixture& f)
{
    double sum = 0.0;
    for (int n = 1; n <= 3; ++n)
        for (Worker* w : f.workers(n))
            sum += w->moneyDroppedTotal;
    return sum;
}

TEST_F(BaseTransportTest, TenMinutesWithManagersEverywhereNeitherMakeNorLoseMoney)
{
    unlockFloors(3);
    managersEverywhere();
    // Station and cash both start from nothing. Any amount already there would count as money that
    // no floor worker earned.
    GameSceneManager::setMoneyInTransferStation(IdleNumber(0.0));
    open();
    setCashZero();
    for (int minute = 1; minute <= 10; ++minute)
    {
        run(60.0);
        const double earned = earnedByFloorWorkers(*this);
        // Cash is divided by the boost to bring it back to earned money. With 100 earned, 40 still
        // on the way and a boost of 2, cash must be 120, since 40 + 120 / 2 is 100. Checking after
        // each minute shows when a difference first appears.
        EXPECT_NEAR(held(records) + cash() / records.boost, earned, 0.01) << "after minute " << minute;
    }
    EXPECT_GT(cash(), 0.0);
    EXPECT_GT(earnedByFloorWorkers(*this), cash() / records.boost); // money is still on its way
}

TEST_F(BaseTransportTest, TheDeliverModeRunsTheBuildingBackwards)
{
    unlockFloors(2);
    managersEverywhere();
    GameSceneManager::setMoneyInTransferStation(IdleNumber(0.0));
    open(true);
    setCashZero();
    EXPECT_EQ(car().getOpMode(), GetAwayCar::OpMode::Deliver);
    EXPECT_EQ(object("Sky").getComponent<CashMoneyTransferer>(), nullptr);
    // The highest amount seen at each stop. The stops fill and empty again, so a reading at the
    // end could be 0 although money had passed through.
    double station = 0.0, entrance = 0.0, lift = 0.0, bucket = 0.0;
    for (int i = 0; i < 180 * 30; ++i)
    {
        run(kFrame);
        station = std::max(station, GameSceneManager::getMoneyInTransferStation().getValue());
        entrance = std::max(entrance, records.base.getSkyScraperEntranceMoney().getValue());
        lift = std::max(lift, records.elevator.getTotalMoneyInLift().getValue());
        // The index counts from 0, so this is the bucket of floor 2, the farther of the two
        // unlocked floors.
        bucket = std::max(bucket, records.floors[1].basketMoney.getValue());
    }
    EXPECT_GT(station, 0.0);
    EXPECT_GT(entrance, 0.0);
    EXPECT_GT(lift, 0.0);
    EXPECT_GT(bucket, 0.0);
    // The lift's fullest moment must stay within its capacity, which a check at the end alone
    // could not show.
    EXPECT_LE(lift, elevator().getCurrentCapacity().getValue());
    // Only the floor workers pay into cash, each payment times the boost.
    const double paid = earnedByFloorWorkers(*this);
    EXPECT_GT(paid, 0.0);
    EXPECT_NEAR(cash(), paid * records.boost, 1e-6);
    EXPECT_DOUBLE_EQ(records.base.getBaseMoney().getValue(), 0.0);
}

TEST_F(BaseTransportTest, InTheDeliverModeABucketWithLessThanATripGivesOnlyWhatItHolds)
{
    // Less than one trip would take, so the worker must hand over 7.5 and not a full load. The
    // boost of 2 turns that into 15 in cash.
    records.floors[0].basketMoney = IdleNumber(7.5);
    open(true);
    setCashZero();
    Worker& worker = *workers(1).at(0);
    ASSERT_TRUE(tap(floorPath(1) + "/FloorWorker").clicked());
    // One whole cycle of earning and walking, with two seconds to spare.
    run(floor(1).getEarnTime() + floor(1).getWalkTime() + 2.0);
    EXPECT_DOUBLE_EQ(worker.moneyDroppedTotal, 7.5);
    EXPECT_DOUBLE_EQ(cash(), 15.0);
    EXPECT_DOUBLE_EQ(records.floors[0].basketMoney.getValue(), 0.0);
    // An empty bucket: the tap is used up and no cycle starts.
    ASSERT_TRUE(tap(floorPath(1) + "/FloorWorker").clicked());
    run(kFrame);
    EXPECT_FALSE(worker.Activated(true));
    EXPECT_FALSE(worker.workerButtonClicked);
}

// The money a deliver-mode worker has taken stays in the bucket's record until it pays it out, so a
// scene saved and rebuilt mid-cycle keeps it.
TEST_F(BaseTransportTest, InTheDeliverModeMoneyTakenByAWorkerSurvivesARebuildMidCycle)
{
    records.floors[0].basketMoney = IdleNumber(300.0);
    open(true);
    ASSERT_TRUE(tap(floorPath(1) + "/FloorWorker").clicked());
    run(1.0);
    // The cycle must really be running here. With an idle worker the full bucket below would prove
    // nothing.
    ASSERT_TRUE(workers(1).at(0)->Activated(false));
    EXPECT_DOUBLE_EQ(records.floors[0].basketMoney.getValue(), 300.0);
    // Builds the scene a second time from the same records, in the middle of the worker's cycle.
    // Had the 300 been deducted when they were taken, they would be lost with the old worker.
    open(true);
    EXPECT_DOUBLE_EQ(records.floors[0].basketMoney.getValue(), 300.0);
}
} // namespace
