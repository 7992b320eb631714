/*
 * Checks the phases a manager goes through after activation, effect first and cool-down after it,
 * as computed from the device clock and a stored activation stamp. It also covers the time texts
 * and the fallback for an unknown title.
 */
#include "game/foundation/ManagerObject.h"

#include "support/EngineFixture.h"

namespace
{
class ManagerObjectTest : public testsupport::EngineFixture
{
protected:
    // An effect of 30 s and a cool-down of 60 s put the ends of the phases at 30 s and 90 s after
    // activation.
    ManagerObject manager()
    {
        ManagerObject m;
        m.effectTime = 30;
        m.coolDownTime = 60;
        return m;
    }
};

TEST_F(ManagerObjectTest, PhasesByTheDeviceClock)
{
    struct Case
    {
        double secondsAfterActivation;
        bool active;
        bool coolingDown;
        float remainingEffect;
        float remainingCoolDown;
    };
    // Both ends belong to their phase: 30 s is still active and 90 s still cooling down. At 31 s
    // the cool-down has 60 - (31 - 30) = 59 s left while the effect reads its full 30 again. A
    // clock set back by 5 s leaves the manager active with 30 + 5 = 35 s.
    for (const Case& c : std::vector<Case>{{10, true, false, 20, 60},
                                           {30, true, false, 0, 60},
                                           {31, false, true, 30, 59},
                                           {90, false, true, 30, 0},
                                           {91, false, false, 30, 60},
                                           {-5, true, false, 35, 60}})
    {
        ManagerObject m = manager();
        m.activateManager();
        int64_t activated = m.activationTimeTicks;
        clock->advance(c.secondsAfterActivation);
        EXPECT_EQ(m.isActive(), c.active) << c.secondsAfterActivation;
        EXPECT_EQ(m.isCoolingDown(), c.coolingDown) << c.secondsAfterActivation;
        EXPECT_NEAR(m.getRemainingEffectTime(), c.remainingEffect, 1e-3) << c.secondsAfterActivation;
        EXPECT_NEAR(m.getRemainingCoolingDownTime(), c.remainingCoolDown, 1e-3) << c.secondsAfterActivation;
        EXPECT_EQ(m.activationTimeTicks, c.secondsAfterActivation > 90 ? 0 : activated)
            << "only a query past both phases clears the stamp";
        // Undoes the step so that each case activates at the same moment.
        clock->advance(-c.secondsAfterActivation);
    }
    ManagerObject ready = manager();
    EXPECT_FALSE(ready.isActive());
    EXPECT_FALSE(ready.isCoolingDown());
    EXPECT_EQ(ready.getRemainingEffectTime(), 30);
}

TEST_F(ManagerObjectTest, TimeTexts)
{
    struct Case
    {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded: 125.7 s gives 2m05s. Minutes appear from 60 s on, and
    // seconds have two digits.
    for (const Case& c : std::vector<Case>{{125.7f, "2m05s"}, {59.9f, "59s"}, {5, "05s"}, {60, "1m00s"}, {0, "00s"}})
        EXPECT_EQ(ManagerObject::SecondsToTimeString(c.seconds), c.text) << c.seconds;
}

TEST_F(ManagerObjectTest, TitleColoursAndAnUnknownTitle)
{
    ManagerObject m = manager();
    m.title = ManagerObject::Titles::Senior;
    EXPECT_EQ(m.getSpriteColor(), engine::Color::rgba8(227, 204, 46));
    m.title = static_cast<ManagerObject::Titles>(7);
    EXPECT_EQ(m.getSpriteColor(), engine::Color::white());
    EXPECT_EQ(m.getSprite(), nullptr);
}
} // namespace
