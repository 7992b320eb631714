/*
 * Checks the saved records of the lift, the base and the floors. They are written to JSON, read
 * into new objects and written again, and equal texts prove that the saved members survive.
 * Further tests cover the limits of the lift progress and the money lists, and the overrides kept
 * in the secure store, which are read when the building is opened again.
 */
#include "SimulationFixture.h"

#include "game/foundation/ISecurePlayerPrefs.h"
#include "platform/json/JsonRecord.h"

#include <map>

namespace
{
using T = IdleBase::IdleTypeIds;

class PropsRecordsTest : public SimulationFixture
{
};

/// The positions of the member names in the text, which must rise.
void expectMembersInOrder(const std::string& text, const std::vector<std::string>& names)
{
    // Zero works as the start because a JSON object begins with its brace, so no member name can
    // stand at position 0.
    size_t last = 0;
    for (const std::string& name : names)
    {
        // The quotes keep value from matching inside effectValue. Only the first occurrence
        // counts, so a name that also appears in an earlier nested record is found there.
        size_t at = text.find("\"" + name + "\"");
        ASSERT_NE(at, std::string::npos) << name << " in " << text;
        EXPECT_GT(at, last) << name << " out of order";
        last = at;
    }
}

// Sets all nine members that the round-trip test looks up by name, so one dropped in reading
// changes the text when the record is written again.
ManagerObject sampleManager()
{
    ManagerObject m;
    m.activationTimeTicks = 638'000'000'000'000'000;
    m.coolDownTime = 720;
    m.effectTime = 120;
    m.effectType = ManagerObject::Effect::UpgradeCostDecrease;
    m.effectValue = 0.4f;
    m.managerName = "Vito Rossi";
    m.priceOfManager = IdleNumber(2500.0);
    m.spriteIndex = 3;
    m.title = ManagerObject::Titles::Senior;
    return m;
}

TEST_F(PropsRecordsTest, RecordsRoundTripThroughJsonWithTheirMemberNames)
{
    ElevatorIdleProps lift;
    lift.setFromDefault();
    lift.idleLevel = 41;
    lift.managerIndex = 0;
    lift.setLiftProgress(0.3f, true);
    lift.buyPrice = IdleNumber(500.0);
    lift.IdleManagerList.push_back(sampleManager());
    lift.totalMoneyInLift = IdleNumber(1234.5);
    std::string text = platform::JsonRecord::write(lift);
    expectMembersInOrder(text, {"idleLevel", "idleName", "managerIndex", "_liftProgress", "buyPrice",
                                "destinationIsLiftTop", "IdleManagerList", "totalMoneyInLift"});
    expectMembersInOrder(text, {"activationTimeTicks", "coolDownTime", "effectTime", "effectType", "effectValue",
                                "managerName", "priceOfManager", "spriteIndex", "title"});
    expectMembersInOrder(text, {"stringRepresentation", "value"});
    ElevatorIdleProps back;
    ASSERT_TRUE(platform::JsonRecord::read(text, back));
    // The direction is worked out from the stored progress, so this call has to come after reading
    // and before the destination is asked for.
    back.init_LiftDestinationIsLiftTop_FromProgessValue();
    // Comparing the two texts covers every saved member at once, including the nested manager and
    // its price.
    EXPECT_EQ(platform::JsonRecord::write(back), text);
    EXPECT_TRUE(back.liftDestinationIsLiftTop());
    EXPECT_FLOAT_EQ(back.getLiftProgress(), 0.3f);
    EXPECT_EQ(back.IdleManagerList.at(0).managerName, "Vito Rossi");
    EXPECT_EQ(back.totalMoneyInLift.ToString(), "1.2K");

    BaseIdleProps base;
    base.setFromDefault();
    base.setGetAwayCarMoney(0, IdleNumber(77.0));
    base.setTransportWorkerMoney(1, IdleNumber(0.004));
    text = platform::JsonRecord::write(base);
    expectMembersInOrder(text,
                         {"idleLevel", "idleName", "managerIndex", "_baseMoney", "_getAwayCarMoneyList",
                          "_transportWorkerMoneyList", "_skyScraperEntranceMoney", "buyPrice", "IdleManagerList"});
    BaseIdleProps baseBack;
    ASSERT_TRUE(platform::JsonRecord::read(text, baseBack));
    EXPECT_EQ(platform::JsonRecord::write(baseBack), text);
    EXPECT_EQ(baseBack.idleName, "Base");

    FloorIdleProps floor;
    floor.setFromDefault();
    floor.idleName = "Floor -2";
    floor.basketMoney = IdleNumber(99.5);
    floor.unlocked = true;
    // Set before writing, so that its absence from the text and from the record read back means
    // something.
    floor.SetTriggerUpgradeFlag();
    text = platform::JsonRecord::write(floor);
    expectMembersInOrder(text, {"idleLevel", "idleName", "managerIndex", "basketMoney", "unlocked"});
    EXPECT_EQ(text.find("trigger"), std::string::npos) << "the unlock request is not saved";
    FloorIdleProps floorBack;
    ASSERT_TRUE(platform::JsonRecord::read(text, floorBack));
    EXPECT_EQ(platform::JsonRecord::write(floorBack), text);
    EXPECT_FALSE(floorBack.triggerUpgrade());
}

TEST_F(PropsRecordsTest, LiftProgressAndMoneyListEdges)
{
    ElevatorIdleProps lift;
    lift.setLiftProgress(-1.f, true);
    EXPECT_EQ(lift._liftProgress, -1.f) << "an idle lift stores -1 whatever the flag";
    EXPECT_FALSE(lift.liftIsMoving());
    // The sign of the stored progress carries the direction. Minus zero compares equal to zero, so
    // at progress 0 the direction is lost, unlike at 0.3 in the round trip.
    lift.setLiftProgress(0.f, true);
    lift.init_LiftDestinationIsLiftTop_FromProgessValue();
    EXPECT_FALSE(lift.liftDestinationIsLiftTop()) << "minus zero reads back as not bound for the top";

    BaseIdleProps base;
    // A slot never set reads as zero, and after asking for index 3 the list holds the four entries
    // 0 to 3.
    EXPECT_EQ(base.getGetAwayCarMoney(3).getValue(), 0);
    EXPECT_EQ(base._getAwayCarMoneyList.size(), 4u);
    // A negative index answers zero instead of reaching outside the list, and a negative sum is
    // kept as zero.
    EXPECT_EQ(base.getTransportWorkerMoney(-1).getValue(), 0);
    base.setGetAwayCarMoney(1, IdleNumber(-5.0));
    EXPECT_EQ(base.getGetAwayCarMoney(1).getValue(), 0);
}

// Keeps the secure store in memory with its map open to the test, which can plant an override and
// count what is left.
struct MapSecurePrefs : ISecurePlayerPrefs
{
    std::map<std::string, std::string> values;
    bool HasKey(const std::string& name) const override { return values.count(name) > 0; }
    std::string GetString(const std::string& name, const std::string& fallback) const override
    {
        auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
    void SetString(const std::string& name, const std::string& value) override { values[name] = value; }
    void DeleteKey(const std::string& name) override { values.erase(name); }
};

TEST_F(PropsRecordsTest, StoredOverridesApplyOnlyBehindTheTestSwitch)
{
    MapSecurePrefs prefs;
    prefs.values["Override:Floor 1:LEVEL_UP_COST"] = "123";
    securePrefs = &prefs;
    // The switch is off: nothing is read or deleted.
    restartAndReopen();
    // At level 40 the value must equal the floor's own cost formula, and the next check makes sure
    // that this is not 123 by chance.
    EXPECT_DOUBLE_EQ(floor(1).getIdleValue(T::LEVEL_UP_COST, 40, true).getValue(),
                     floor(1).getLevelUpCost(40, 1).getValue());
    EXPECT_NE(floor(1).getIdleValue(T::LEVEL_UP_COST, 40, true).getValue(), 123);
    EXPECT_EQ(prefs.values.size(), 1u);

    saveLoad.testMode = true;
    saveLoad.deleteThem = false;
    // Overrides are picked up while the building opens, so a changed switch shows only after a
    // restart.
    restartAndReopen();
    EXPECT_EQ(floor(1).getIdleValue(T::LEVEL_UP_COST, 40, true).getValue(), 123);
    EXPECT_EQ(prefs.values.size(), 1u);

    // Deleting wins over applying: the stored 123 is removed and no longer used in the same start.
    saveLoad.deleteThem = true;
    restartAndReopen();
    EXPECT_NE(floor(1).getIdleValue(T::LEVEL_UP_COST, 40, true).getValue(), 123);
    EXPECT_TRUE(prefs.values.empty()) << "deleted";
    // The store is a local of this test, so the fixture must let go of it before it is destroyed.
    securePrefs = nullptr;
}
} // namespace
