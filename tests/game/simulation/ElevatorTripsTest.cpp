/*
 * Drives the lift through whole trips and follows the money from the floors' baskets into the lift
 * and on to the entrance. Tests that need special records fill them before open(), which builds
 * the scene from them; then a tap or an assigned manager starts the lift and run() lets time pass.
 * Results are read back both from the records and from the controller. The durations passed to
 * run() are derived from trip time and load speed, so a change to either moves the moments at
 * which the checks hold.
 */
#include "BuildingFlowFixture.h"
#include "game/simulation/DoorController.h"
#include "game/simulation/ElevatorIdleProps.h"
#include "platform/json/JsonRecord.h"

namespace
{
using ElevatorTripsTest = BuildingFlowFixture;
using Direction = ElevatorController::Direction;

const char* kLift = "Hell/Shaft/Elevator/Lift";

TEST_F(ElevatorTripsTest, ATapSendsTheLiftDownToTheLastFloorAndUpToHandTheMoneyToTheEntrance)
{
    records.floors[0].basketMoney = IdleNumber(400.0);
    open();
    ElevatorController& lift = elevator();
    int stops = 0;
    bed.engine().bus().subscribe(ElevatorController::kLiftStoppedEvent, [&] { ++stops; });
    ASSERT_TRUE(tap(kLift).clicked());
    run(kFrame);
    EXPECT_EQ(lift.getLiftDirection(), Direction::Down);
    // One floor: 4 s for the bottom trip at speed 0.5; at floor -1 (after 2 s) a halt of 400 / 150 s
    // (the load speed) + 0.5 s.
    run(5.5);
    // The halt starts after 2 s and lasts 400 / 150 + 0.5 = 3.17 s, so it ends at about 5.17 s. At
    // 5.5 s the basket is empty, the money is in the lift and the door has closed again.
    EXPECT_EQ(lift.lastIdleVisitedByLift, -1);
    EXPECT_DOUBLE_EQ(records.floors[0].basketMoney.getValue(), 0.0);
    EXPECT_DOUBLE_EQ(records.elevator.getTotalMoneyInLift().getValue(), 400.0);
    EXPECT_GE(stops, 1);
    EXPECT_FALSE(object(floorPath(1) + "/door").getComponent<DoorController>()->isDoorOpen());
    // The trip turned at floor -1; then a top trip hands everything to the entrance.
    run(12.0);
    EXPECT_FALSE(lift.tripRunning());
    EXPECT_DOUBLE_EQ(records.elevator.getTotalMoneyInLift().getValue(), 0.0);
    // The transport may already have taken some of the money onward by now, so the entrance alone
    // need not hold 400. The sum over entrance, transfer station and worker shows that nothing was
    // lost or doubled.
    EXPECT_DOUBLE_EQ(records.base.getSkyScraperEntranceMoney().getValue() +
                         GameSceneManager::getMoneyInTransferStation().getValue() +
                         records.base.getTransportWorkerMoney(0).getValue(),
                     400.0);
    EXPECT_TRUE(lift.liftIsAtRest());
}

// Three floors of 250 offer 750 to a lift that holds 600. It takes 250 + 250, then 100 of the
// third basket, which leaves 150 there.
TEST_F(ElevatorTripsTest, AFloorStopNeverFillsTheLiftBeyondItsCapacity)
{
    unlockFloors(3);
    // With a manager assigned the lift sets off by itself, so this test needs no tap.
    records.elevator.managerIndex = 0;
    const double capacity = 600.0; // level 0
    for (FloorIdleProps& f : records.floors)
        f.basketMoney = IdleNumber(250.0);
    open();
    double most = 0.0;
    // Samples the load after every frame, as the peak matters and not just the end. The loop
    // leaves once the lift is moving up, before the money is handed over; 600 frames bound it if
    // that never happens.
    for (int i = 0; i < 600; ++i)
    {
        run(kFrame);
        most = std::max(most, records.elevator.getTotalMoneyInLift().getValue());
        if (elevator().getLiftDirection() == Direction::Up && !elevator().isHalted())
            break;
    }
    EXPECT_DOUBLE_EQ(elevator().getCurrentCapacity().getValue(), capacity);
    EXPECT_DOUBLE_EQ(most, capacity);
    EXPECT_DOUBLE_EQ(records.floors[2].basketMoney.getValue(), 150.0);
}

TEST_F(ElevatorTripsTest, AFloorUnlockedWhileTheLiftGoesDownLengthensTheTripWithoutAJump)
{
    unlockFloors(1);
    open();
    ASSERT_TRUE(tap(kLift).clicked());
    run(0.5);
    ElevatorController& lift = elevator();
    const float before = lift._liftTransform->transform().position().y;
    // The record is changed before the event goes out, so that a listener counting unlocked floors
    // already finds two. The event carries the floor's negative number.
    records.floors[1].unlocked = true;
    bed.engine().bus().broadcast(ElevatorController::kNewFloorEvent, -2);
    run(kFrame);
    const float after = lift._liftTransform->transform().position().y;
    EXPECT_NEAR(after, before, 5.f);
    EXPECT_EQ(lift._numUnlockedFloors2UseInCurrentAnimation, 2);
    run(20.0);
    // Reaching floor -2 shows that the running trip itself was extended and not just the stored
    // floor count.
    EXPECT_EQ(lift.lastIdleVisitedByLift, -2);
}

TEST_F(ElevatorTripsTest, ATripSavedHalfWayDownResumesWhereItWasAfterTheSceneIsBuiltAgain)
{
    records.floors[0].basketMoney = IdleNumber(100.0);
    open();
    ASSERT_TRUE(tap(kLift).clicked());
    run(1.0);
    const float saved = records.elevator.getLiftProgress();
    ASSERT_GT(saved, 0.1f);
    ASSERT_LT(saved, 0.5f);
    const ElevatorController& before = elevator();
    // Both ends of the path are copied as plain numbers, because the second open() replaces the
    // controller they come from.
    const float start = before._liftAnimationControllerStartPosY;
    const float turn = before._liftAnimationControllerDestinationPosY;

    // The scene save holds the record as JSON; the scene is built anew from it.
    const std::string text = platform::JsonRecord::write(records.elevator);
    // Wiping the record first makes the JSON the sole source of the resumed trip.
    records.elevator = ElevatorIdleProps();
    ASSERT_TRUE(platform::JsonRecord::read(text, records.elevator));
    open();
    ElevatorController& lift = elevator();
    ASSERT_TRUE(lift.tripRunning());
    EXPECT_EQ(lift.getLiftDirection(), Direction::Down);
    const float resumed = records.elevator.getLiftProgress();
    EXPECT_GE(resumed, saved);
    // The few frames that open() may run are allowed to move the trip on, by less than 0.03 of its
    // progress.
    EXPECT_LT(resumed, saved + 0.03f);
    const float y = lift._liftTransform->transform().position().y;
    // The turn lies at progress 0.5, so the way down is covered in the first half: a saved 0.25
    // means 0.25 / 0.5 = half the distance. The tolerance below follows from the same scale, as
    // 0.03 of progress is 0.06 of the distance.
    const float expected = start + (turn - start) * saved / 0.5f;
    EXPECT_NEAR(y, expected, std::fabs(turn - start) * 0.06f);
    run(10.0);
    EXPECT_DOUBLE_EQ(records.floors[0].basketMoney.getValue(), 0.0);
}

TEST_F(ElevatorTripsTest, TheDoorOpensWhenMoneyMovesAndClosesWhenTheLiftMovesOn)
{
    records.floors[0].basketMoney = IdleNumber(300.0);
    open();
    DoorController& door = *object(floorPath(1) + "/door").getComponent<DoorController>();
    ASSERT_TRUE(tap(kLift).clicked());
    bool opened = false;
    // Stops at the first frame with an open door, so the halt is checked at that very moment.
    // Loading 300 at 150 per second plus 0.5 s takes 2.5 s, well within the 5 s that follow.
    for (int i = 0; i < 200 && !opened; ++i)
    {
        run(kFrame);
        opened = door.isDoorOpen();
    }
    EXPECT_TRUE(opened);
    EXPECT_TRUE(elevator().isHalted());
    run(5.0);
    EXPECT_FALSE(door.isDoorOpen());
}
} // namespace
