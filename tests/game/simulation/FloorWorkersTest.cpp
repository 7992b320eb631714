/*
 * Runs the workers of an opened building frame by frame and checks when and how much cash reaches
 * records.floors[0].basketMoney. A test opens the building, starts the workers by a tap or by a
 * manager index in the floor's record, lets game time pass and reads the record and the Worker
 * back. The last test works without workers and sends bucket-to-lift transfers over the bus. Floor
 * 1 is records.floors[0] in the save records and index -1 in transfers.
 */
#include "BuildingFlowFixture.h"

#include <algorithm>
#include <set>

namespace
{
using FloorWorkersTest = BuildingFlowFixture;

TEST_F(FloorWorkersTest, ATappedWorkerDropsItsCapacityIntoTheBucketHalfWayThroughItsWalk)
{
    open();
    Worker& worker = *workers(1).at(0);
    const double capacity = floor(1).getMoneyPerTrip().getValue();
    const float walk = floor(1).getWalkTime();
    ASSERT_TRUE(worker.WorkerReady());
    ASSERT_TRUE(tap(floorPath(1) + "/FloorWorker").clicked());
    run(kFrame);
    EXPECT_TRUE(worker.Activated(true));

    // Run frame by frame until the drop: it comes in the first frame of the walk's second half.
    double walkStarted = -1.0;
    // Negative means not seen yet. The loop ends at the first drop, and after 3000 frames at the
    // latest, so a worker that stays idle fails the assertions below instead of hanging the test.
    double dropped = -1.0;
    for (int i = 0; i < 3000 && dropped < 0.0; ++i)
    {
        run(kFrame);
        // The direction is 0 while the worker stands, so the first other value marks the start of
        // the walk.
        if (walkStarted < 0.0 && worker.getDirection() != 0)
            walkStarted = engine::Time::time();
        if (records.floors[0].basketMoney.getValue() > 0.0)
            dropped = engine::Time::time();
    }
    ASSERT_GT(walkStarted, 0.0);
    ASSERT_GT(dropped, 0.0);
    EXPECT_DOUBLE_EQ(records.floors[0].basketMoney.getValue(), capacity);
    // Both times are read after a whole frame has run, so each can be late by up to one frame.
    EXPECT_NEAR(dropped - walkStarted, walk / 2.0, 2 * kFrame);
    EXPECT_EQ(worker.getDirection(), 1);
    EXPECT_TRUE(worker.workerReachedMoneyBasket());

    // The walk ends where it started; no manager and no tap: the worker waits for ever.
    run(walk + 1.0);
    EXPECT_EQ(worker.getDirection(), 0);
    EXPECT_FLOAT_EQ(worker.transform().position().x, worker.getStartPosition().x);
    run(30.0);
    EXPECT_DOUBLE_EQ(records.floors[0].basketMoney.getValue(), capacity);
    EXPECT_FALSE(worker.Activated(true));
}

TEST_F(FloorWorkersTest, TwoTapsDuringACycleQueueOnlyOneMoreCycle)
{
    open();
    Worker& worker = *workers(1).at(0);
    const double capacity = floor(1).getMoneyPerTrip().getValue();
    const double cycle = floor(1).getEarnTime() + floor(1).getWalkTime();
    ASSERT_TRUE(tap(floorPath(1) + "/FloorWorker").clicked());
    run(0.8);
    ASSERT_TRUE(worker.Activated(false));
    ASSERT_TRUE(tap(floorPath(1) + "/FloorWorker").clicked());
    ASSERT_TRUE(tap(floorPath(1) + "/FloorWorker").clicked());
    // Long enough for three cycles: if both extra taps were queued, the basket would hold 3 x
    // capacity instead of 2 x.
    run(3.0 * cycle + 2.0);
    EXPECT_DOUBLE_EQ(records.floors[0].basketMoney.getValue(), 2.0 * capacity);
    EXPECT_FALSE(worker.Activated(true));
}

TEST_F(FloorWorkersTest, AManagerStartsEveryWaitingWorkerAfterItsOwnDelay)
{
    records.floors[0].idleLevel = 49; // three workers
    open();
    run(1.0);
    std::vector<Worker*> all = workers(1);
    ASSERT_EQ(all.size(), 3u);
    for (Worker* w : all)
        ASSERT_FALSE(w->Activated(true));

    // Setting the index in the record of the running building is enough; the floor reacts within
    // the next frame.
    records.floors[0].managerIndex = 0;
    const double before = engine::Time::time();
    run(kFrame);
    std::set<double> starts;
    for (Worker* w : all)
    {
        ASSERT_GT(w->workerStartTime, 0.0);
        EXPECT_GE(w->workerStartTime, before + Worker::kStartDelay);
        // The upper bound adds one frame to the fixed and the greatest random delay, because the
        // manager is noticed somewhere within the frame just run.
        EXPECT_LE(w->workerStartTime, before + kFrame + Worker::kStartDelay + Worker::kMaxRandomStartDelay);
        starts.insert(w->workerStartTime);
    }
    // A set drops duplicates, so three entries prove three different start times.
    EXPECT_EQ(starts.size(), 3u);
    const double cycle = floor(1).getEarnTime() + floor(1).getWalkTime();
    // The extra second covers the start delays but is too short for a second drop, which leaves
    // one capacity per worker.
    run(cycle + 1.0);
    EXPECT_DOUBLE_EQ(records.floors[0].basketMoney.getValue(), 3.0 * floor(1).getMoneyPerTrip().getValue());
}

TEST_F(FloorWorkersTest, AWorkerWithoutABucketNeverWorks)
{
    open();
    engine::GameObject* bucket = object(floorPath(1)).findChild(MoneyBucket::kObjectName);
    Worker& worker = *workers(1).at(0);
    worker._moneyBucket = nullptr; // as a floor laid out without "MoneyBucket"
    (void)bucket;
    // The tap itself still lands; it is the working cycle that must not start.
    ASSERT_TRUE(tap(floorPath(1) + "/FloorWorker").clicked());
    run(10.0);
    EXPECT_FALSE(worker.Activated(true));
    EXPECT_DOUBLE_EQ(records.floors[0].basketMoney.getValue(), 0.0);
}

TEST_F(FloorWorkersTest, TheBucketAnswersOnlyTransfersOfItsFloorAndBuilding)
{
    open();
    MoneyBucket& bucket = *object(floorPath(1) + "/MoneyBucket").getComponent<MoneyBucket>();
    records.floors[0].basketMoney = IdleNumber(500.0);
    EXPECT_DOUBLE_EQ(bucket.RemoveAtMostSoMuchMoney(IdleNumber(200.0)).getValue(), 200.0);
    // The answer is the smaller of request and content. It is 500 and not 300, so the call before
    // did not take its 200 out of the basket.
    EXPECT_DOUBLE_EQ(bucket.RemoveAtMostSoMuchMoney(IdleNumber(900.0)).getValue(), 500.0);

    double lift = 0.0;
    auto mth = std::make_shared<MoneyTransferHandler>();
    engine::GameObject& other = bed.engine().scenes().keptScene().createRoot("OtherHouse");
    // The first pair has the right floor in another building, the second the right building with
    // floor 2. Neither may start the bucket.
    for (auto [house, floorIndex] : {std::pair{&other, -1}, std::pair{engine::GameObject::find(kHouse), -2}})
    {
        mth->Reset(house, IdleNumber(100.0), 0.f, IdleNumber(100.0), nullptr);
        mth->to = {[&] { return IdleNumber(lift); }, [&](const IdleNumber& m) { lift = m.getValue(); }, nullptr};
        mth->floorIdle = floorIndex;
        bed.engine().bus().broadcast(MoneyBucket::kBucketToLiftEvent, mth);
        EXPECT_FALSE(bucket.IsAnimating());
    }
    // The handler still carries the bucket's own building from the last pass, so the floor index
    // is all that has to change for a match.
    mth->floorIdle = -1;
    bed.engine().bus().broadcast(MoneyBucket::kBucketToLiftEvent, mth);
    EXPECT_TRUE(bucket.IsAnimating());
    // 100 at a speed of 100 lasts 1 s, so 1.5 s cover the whole transfer from 500 down to 400.
    run(1.5);
    EXPECT_DOUBLE_EQ(records.floors[0].basketMoney.getValue(), 400.0);
    EXPECT_DOUBLE_EQ(lift, 100.0);
}
} // namespace
