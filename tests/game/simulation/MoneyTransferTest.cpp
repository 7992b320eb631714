/*
 * Tests how cash and objects move over game time. A MoneyTransferHandler holds amount, speed and
 * the accessors of both sides, and its AnimationController moves portions frame by frame and
 * settles the end values when the run is over. TwoHolders sets up such a transfer, and FrameHook
 * drives it from inside the engine's update, where the frame's game time is valid. The later tests
 * cover the controller's back-and-forth moves, payments split into coins, the policeman's price
 * and components that blink, fall or measure the world scale.
 */
#include "SimulationFixture.h"
#include "engine/core/Bus.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/TutorialSettings.h"
#include "game/simulation/ActivateManagerGlow.h"
#include "game/simulation/AnimationController.h"
#include "game/simulation/CashMoneyTransferer.h"
#include "game/simulation/FallIntoDestposAnimation.h"
#include "game/simulation/Local2WorldCalculator.h"
#include "game/simulation/MoneyTransferHandler.h"
#include "game/simulation/PayCop.h"

#include <functional>

namespace
{
/// Calls a function in every frame's update, where the frame time is the scaled game time.
class FrameHook : public engine::Component
{
public:
    // May be empty, in which case the frame does nothing. Whatever the function captures has to
    // outlive the frames it is called in.
    std::function<void()> each;

protected:
    void update() override
    {
        if (each)
            each();
    }
};

/// Two holders and the transfer between them, driven every frame while it runs.
struct TwoHolders
{
    double from = 0.0;
    double to = 0.0;
    // Holds the accessors that begin() sets. They capture this object's address, so it must not be
    // copied or moved while the transfer is in use.
    MoneyTransferHandler mth;

    void begin(double amount, double speed)
    {
        // Amount and speed together give the duration: 100 at a speed of 50 lasts 2 s.
        mth.Reset(nullptr, IdleNumber(amount), 0.f, IdleNumber(speed), nullptr);
        mth.from = {[this] { return IdleNumber(from); }, [this](const IdleNumber& m) { from = m.getValue(); }, nullptr};
        mth.to = {[this] { return IdleNumber(to); }, [this](const IdleNumber& m) { to = m.getValue(); }, nullptr};
        mth.animationController.startAnimation(nullptr, 0.f);
    }
    void frame()
    {
        // The driver may go on calling after the end, so a finished transfer is left alone here.
        if (mth.animationController.animationInProgress())
            mth.animationController.animateMoneyTransfer(mth, false);
    }
};

class MoneyTransferTest : public SimulationFixture
{
protected:
    FrameHook& hook()
    {
        // Each call creates another object, and a hook made earlier goes on calling its function
        // until that is cleared. The kept scene serves as its home, apart from the active scene.
        engine::GameObject& o = engine->scenes().keptScene().createRoot("Hook");
        return o.addComponent<FrameHook>();
    }
    /// Runs frames of `dt` until the transfer has ended; returns the game seconds it took.
    double runTransfer(TwoHolders& h, double dt = 1.0 / 60.0)
    {
        FrameHook& f = hook();
        f.each = [&h] { h.frame(); };
        double seconds = 0.0;
        // The limit of 100 s ends the loop for a transfer that never finishes, so the test fails
        // instead of hanging.
        while (h.mth.animationController.animationInProgress() && seconds < 100.0)
        {
            engine->step(dt);
            seconds += dt;
        }
        // The function refers to the caller's holders, while the hook object lives on, so it is
        // cleared before they go out of scope.
        f.each = nullptr;
        return seconds;
    }
};

TEST_F(MoneyTransferTest, ATransferLastsAmountOverSpeedAndEndsExact)
{
    struct Case
    {
        double amount, speed, frame, seconds;
    };
    // The second case lasts 100 / 200 = 0.5 s, which frames of 0.3 s can end no sooner than 0.6 s.
    // The third would need 0.015 s and is over within a single frame of 0.1 s.
    for (const Case c : {Case{100, 50, 1.0 / 60.0, 2.0}, Case{100, 200, 0.3, 0.6}, Case{0.015, 1, 0.1, 0.1}})
    {
        TwoHolders h;
        h.from = 250.0;
        h.to = 7.0;
        h.begin(c.amount, c.speed);
        const double took = runTransfer(h, c.frame);
        EXPECT_NEAR(took, std::max(c.seconds, c.amount / c.speed), c.frame + 1e-9) << c.amount << " at " << c.speed;
        // Exact even where the last frame runs past the end: the surplus time must not move
        // surplus cash.
        EXPECT_DOUBLE_EQ(h.from, 250.0 - c.amount);
        EXPECT_DOUBLE_EQ(h.to, 7.0 + c.amount);
    }
}

TEST_F(MoneyTransferTest, PortionsMoveAtMostOncePer5PercentAndNeverMoreThanTheSourceHolds)
{
    TwoHolders h;
    h.from = 40.0; // less than the amount: portions take only what is there
    h.begin(100, 50);
    int writes = 0;
    // The original setter is copied before it is replaced, so the new one can count the call and
    // pass it on.
    auto setter = h.mth.from.setter;
    h.mth.from.setter = [&](const IdleNumber& m)
    {
        ++writes;
        setter(m);
    };
    FrameHook& f = hook();
    double lowest = 40.0;
    f.each = [&]
    {
        h.frame();
        // Taken in each frame, since the final balance would not show that a portion had overdrawn
        // the source on the way.
        lowest = std::min(lowest, h.from);
    };
    // The run lasts 100 / 50 = 2 s, so this stops just before the end and the checks see the
    // portions alone. The 0.2 s further down go past the end and bring in the final settlement.
    engine->runGameSeconds(1.9);
    EXPECT_GE(lowest, 0.0);
    // One portion per 5 percent makes 20 writes in a full run; 21 leaves room for one more.
    EXPECT_LE(writes, 21);
    engine->runGameSeconds(0.2);
    EXPECT_DOUBLE_EQ(h.from, -60.0); // the end value settles the whole amount
    EXPECT_DOUBLE_EQ(h.to, 100.0);
}

// A worker dropping cash into a bucket while the lift empties it: the drop stays in the bucket,
// also when it comes after the last portion (as the last 5 % of the run would otherwise lose it).
TEST_F(MoneyTransferTest, ChangesByOthersDuringATransferStayInTheirHolder)
{
    // With frames of 0.03 s the last portion comes at progress 0.96 and the run ends at 1.005
    // without a portion: a drop at 1.97 s falls between them.
    for (const auto& [dropAt, frame] : {std::pair{0.5, 1.0 / 60.0}, std::pair{1.0, 1.0 / 60.0}, std::pair{1.97, 0.03}})
    {
        TwoHolders h;
        h.from = 500.0;
        h.begin(100, 50);
        FrameHook& f = hook();
        double t = 0.0;
        bool dropped = false;
        // The foreign change is made before the transfer's own step, so the step of the same frame
        // already meets the new balances.
        f.each = [&]
        {
            t += engine::Time::deltaTime();
            if (!dropped && t >= dropAt)
            {
                h.from += 30.0;
                h.to -= 5.0; // and someone takes 5 from the destination
                dropped = true;
            }
            h.frame();
        };
        engine->runGameSeconds(2.5, frame);
        f.each = nullptr;
        EXPECT_TRUE(dropped);
        // 500 - 100 + 30 = 430 and 100 - 5 = 95, no matter when the drop comes. An end that wrote
        // back the values planned at the start would lose both changes.
        EXPECT_DOUBLE_EQ(h.from, 500.0 - 100.0 + 30.0) << dropAt;
        EXPECT_DOUBLE_EQ(h.to, 100.0 - 5.0) << dropAt;
    }
}

TEST_F(MoneyTransferTest, AZeroFrameRestartsTheTransferWithoutMovingCash)
{
    TwoHolders h;
    h.from = 100.0;
    h.begin(100, 50);
    FrameHook& f = hook();
    f.each = [&] { h.frame(); };
    // A frame of length 0 gives the first step no time to advance, so progress and cash stay where
    // they were.
    engine->step(0.0);
    EXPECT_FLOAT_EQ(h.mth.animationController.getProgress(), 0.f);
    EXPECT_DOUBLE_EQ(h.from, 100.0);
    // The planned end of the source matches 100 - 100, while its balance is still 100.
    EXPECT_DOUBLE_EQ(h.mth.endValueFrom.getValue(), 0.0);
    runTransfer(h);
    EXPECT_DOUBLE_EQ(h.from, 0.0);
    EXPECT_DOUBLE_EQ(h.to, 100.0);
}

TEST_F(MoneyTransferTest, AZeroTimeTransferEndsInItsFirstFrameAndChangesNothing)
{
    TwoHolders h;
    h.from = 10.0;
    // 0 / 50 is a duration of 0 s, for which elapsed time over duration has no usable value. The
    // run has to end without writing a new balance.
    h.begin(0, 50);
    engine->runFrames(1);
    runTransfer(h);
    EXPECT_FALSE(h.mth.animationController.animationInProgress());
    EXPECT_DOUBLE_EQ(h.from, 10.0);
    EXPECT_DOUBLE_EQ(h.to, 0.0);
}

TEST_F(MoneyTransferTest, AGoAndReturnMoveStandsAtTheDestinationAndEndsAtItsStart)
{
    engine::Scene& kept = engine->scenes().keptScene();
    engine::GameObject& mover = kept.createRoot("Mover");
    engine::GameObject& reference = kept.createRoot("Reference");
    mover.transform().setPosition({100.f, 5.f, 0.f});
    AnimationController ac(nullptr, false);
    ac.startAnimation(&reference, 0.f);
    FrameHook& f = hook();
    std::vector<std::pair<float, float>> track; // progress before the step, x after
    f.each = [&]
    {
        if (!ac.animationInProgress())
            return;
        // Read before the step, because the step places the mover for this progress and then moves
        // on to the next.
        const float p = ac.getProgress();
        // The share 0.2 of the 10 s is used for each way: out until progress 0.2, standing at x =
        // 300 until 0.8, then back to 100.
        ac.animateXaxisAndReturnNextProgress({100.f, 5.f, 0.f}, {300.f, 5.f, 0.f}, 0.2f, mover.transform(), 10.f,
                                             nullptr);
        track.emplace_back(p, mover.transform().position().x);
    };
    engine->runGameSeconds(10.5, 0.1);
    ASSERT_FALSE(track.empty());
    for (auto [p, x] : track)
    {
        if (p >= 0.2f && p <= 0.8f)
        {
            EXPECT_FLOAT_EQ(x, 300.f) << p;
        }
    }
    EXPECT_FLOAT_EQ(track.back().second, 100.f);
    EXPECT_FLOAT_EQ(mover.transform().position().y, 5.f);

    // With the view scrolled by 40 during a run, the mover keeps its place relative to the reference.
    ac.startAnimation(&reference, 0.f);
    // The reference moves after the start, so the shift counts as scrolling. After 5 of 10 s the
    // mover stands at its destination, 300 + 40 = 340.
    reference.transform().setPosition({40.f, 0.f, 0.f});
    engine->runGameSeconds(5.0, 0.1);
    EXPECT_FLOAT_EQ(mover.transform().position().x, 340.f);
}

TEST_F(MoneyTransferTest, TheLiftPathAndItsTurn)
{
    AnimationController ac(nullptr, false);
    ac.setProgress(0.25f);
    // The way down takes the first half of the run, so progress 0.25 is half of the way to -100.
    EXPECT_FLOAT_EQ(ac.getPositionOfProgress(0.f, -100.f, 0.5f), -50.f);
    ac.changeDirectionBySettingProgress(0.5f);
    // Turning mirrors the progress, 1 - 0.25 = 0.75, which is the same place on the way back, so
    // the lift does not jump.
    EXPECT_FLOAT_EQ(ac.getProgress(), 0.75f);
    EXPECT_FLOAT_EQ(ac.getPositionOfProgress(0.f, -100.f, 0.5f), -50.f);
    ac.changeDirectionBySettingProgress(0.5f); // already coming back: unchanged
    EXPECT_FLOAT_EQ(ac.getProgress(), 0.75f);
}

class CashPaymentTest : public MoneyTransferTest
{
protected:
    CashMoneyTransferer& payer()
    {
        // Adds a fresh component per call, so its payment count tells about this payment alone.
        return engine::GameObject::find(GameManager::kScriptsObject)->addComponent<CashMoneyTransferer>();
    }
    /// The coins of one payment; the cash change is announced once for all of them.
    std::vector<double> coinsOf(double amount, double factor, int coins)
    {
        int announced = 0;
        // The handler refers to a local counter, so it is unsubscribed again before the function
        // returns.
        int id = engine->bus().subscribe<IdleNumber>(GameManager::kCashChangedEvent,
                                                     [&](const IdleNumber&) { ++announced; });
        CashMoneyTransferer& paying = payer();
        paying.transferMoneyToCash({}, IdleNumber(amount), IdleNumber(factor), coins, false);
        engine->bus().unsubscribe(id);
        // lastPayment is read only after a payment was made; otherwise the result is an empty
        // list.
        std::vector<double> seen = paying.payments > 0 ? paying.lastPayment.coins : std::vector<double>{};
        EXPECT_EQ(announced, seen.empty() ? 0 : 1) << "one cash broadcast per payment";
        return seen;
    }
};

TEST_F(CashPaymentTest, APaymentIsSplitIntoCoinsThatAddUpExactly)
{
    setCash(1000.0);
    // 150 x 2 = 300 in 15 coins of 20 each, which raises the cash from 1000 to 1300.
    EXPECT_EQ(coinsOf(150.0, 2.0, 15), std::vector<double>(15, 20.0));
    EXPECT_DOUBLE_EQ(cash(), 1300.0);

    // The base's 15 coins of an amount that does not divide evenly: the last coin pays the rest.
    setCash(0.0);
    const std::vector<double> odd = coinsOf(1000.0 / 3.0, 1.0, 15);
    EXPECT_EQ(odd.size(), 15u);
    EXPECT_NEAR(cash(), 1000.0 / 3.0, 1e-9);
}

TEST_F(CashPaymentTest, TinyPaymentsUseFewerCoinsAndZeroCoinsPayNothing)
{
    struct Case
    {
        double amount;
        int coins;
        size_t used;
    };
    // The coin count is an upper limit: 0.1 goes out in 5 coins instead of 15, and 0.015 in a
    // single one. A count of 0 pays nothing at all, even for an amount of 3.
    for (const Case c : {Case{0.1, 15, 5}, Case{0.05, 1, 1}, Case{3.0, 0, 0}, Case{0.015, 15, 1}})
    {
        setCash(0.0);
        EXPECT_EQ(coinsOf(c.amount, 1.0, c.coins).size(), c.used) << c.amount;
        EXPECT_NEAR(cash(), c.coins ? c.amount : 0.0, 1e-12) << c.amount;
    }
}

TEST_F(CashPaymentTest, TheTutorialStepMarksCashEarned)
{
    // The value 16 for "A1" is the state in which a payment sets the key.
    TutorialSettings::getInstance().SetInt("A1", 16);
    setCash(0.0);
    coinsOf(10.0, 1.0, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CashMoneyTransferer::kCashEarnedKey), 1);
    // The settings are a shared instance, so the value is put back for whatever uses them next.
    TutorialSettings::getInstance().SetInt("A1", 0);
}

TEST_F(MoneyTransferTest, ThePolicemanIsPaidOnlyAboveHisPrice)
{
    PayCop& cop = engine::GameObject::find(GameManager::kScriptsObject)->addComponent<PayCop>();
    frames(1);
    // Exactly the price is not enough: 1e29 is refused, while 3e29 pays 1e29 and leaves 2e29.
    setCash(1e29);
    cop.PayTheCop();
    EXPECT_DOUBLE_EQ(cash(), 1e29);
    EXPECT_TRUE(log.contains(PayCop::kNotEnoughCash));
    setCash(3e29);
    cop.PayTheCop();
    EXPECT_DOUBLE_EQ(cash(), 2e29);
}

TEST_F(MoneyTransferTest, TheManagerGlowBlinksTwoSecondsOnAndTwoOff)
{
    engine::GameObject& badge = engine->scenes().keptScene().createRoot("Badge");
    engine::GameObject& glow = badge.createChild("ManagerGlow");
    // Switched off before the component is added, so the blinking starts from a known state.
    glow.setActive(false);
    badge.addComponent<ActivateManagerGlow>();
    // Sampled every 0.1 s: after the first change the glow stays 2 s (up to one frame more) in each state.
    std::vector<int> runs{0};
    bool last = glow.activeSelf();
    for (int frame = 0; frame < 100; ++frame)
    {
        engine->step(0.1);
        if (glow.activeSelf() != last)
        {
            last = glow.activeSelf();
            runs.push_back(0);
        }
        ++runs.back();
    }
    ASSERT_GE(runs.size(), 4u);
    // The first run is skipped, as it starts with the test and not with a change of the glow. 2 s
    // are 20 frames of 0.1 s, and one more is allowed for rounding.
    for (size_t i = 1; i < 4; ++i)
    {
        EXPECT_GE(runs[i], 20) << i;
        EXPECT_LE(runs[i], 21) << i;
    }
}

TEST_F(MoneyTransferTest, AFallingObjectEndsExactlyWhereTheSceneLaidItOut)
{
    engine::GameObject& sign = engine->scenes().keptScene().createRoot("Sign");
    // Position and rotation are set before the component is added, because it takes the object's
    // layout as its destination.
    sign.transform().setLocalPosition({10.f, 20.f, 0.f});
    sign.transform().setLocalRotation(5.f);
    auto& fall = sign.addComponent<FallIntoDestposAnimation>();
    frames(2);
    // After two frames the sign has already been moved away, which proves that the fall changes
    // the position at all.
    EXPECT_NE(sign.transform().localPosition(), (engine::Vec3{10.f, 20.f, 0.f}));
    engine->runGameSeconds(fall.duration + 0.5, 0.1);
    // Compared exactly: the end has to restore the laid-out values and not a sum of small steps
    // that comes close to them.
    EXPECT_EQ(sign.transform().localPosition(), (engine::Vec3{10.f, 20.f, 0.f}));
    EXPECT_EQ(sign.transform().localScale(), (engine::Vec3{1.f, 1.f, 1.f}));
    EXPECT_FLOAT_EQ(sign.transform().localRotation(), 5.f);
}

TEST_F(MoneyTransferTest, TheWorldScaleIsMeasuredOnceOnTheDebugObject)
{
    // The calculator looks for an object of this name, so the probe must exist before the first
    // scale is requested.
    engine::GameObject& probe = engine->scenes().keptScene().createRoot(Local2WorldCalculator::kDebugObject);
    auto& rt = probe.addComponent<engine::RectTransform>();
    rt.setSizeDelta({200.f, 100.f});
    rt.setAnchoredPosition({50.f, 25.f});
    rt.applyLayout();
    EXPECT_FLOAT_EQ(Local2WorldCalculator::GetXScale(), 2.f);
    EXPECT_FLOAT_EQ(Local2WorldCalculator::GetYScale(), 2.f);
    // Doubling the width after the first request changes nothing: the scale stays at 2 for later
    // layouts, so the probe has to have its final size by then.
    rt.setSizeDelta({400.f, 100.f});
    rt.applyLayout();
    EXPECT_FLOAT_EQ(Local2WorldCalculator::GetXScale(), 2.f);
}
} // namespace
