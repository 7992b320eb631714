/*
 * Checks that tweens reach their targets and report their end through onComplete, with true for
 * reached and false for cut short. The static calls on TweenRunner start a tween on an object and
 * return a handle; engine frames then move it on.
 */
#include "AnimTestComponents.h"
#include "support/MediaFixture.h"

#include "engine/anim/TweenRunner.h"

using namespace engine;

namespace
{

constexpr double kFrame = 1.0 / 60.0;

class TweenTest : public testsupport::MediaFixture
{
};

TEST_F(TweenTest, MoveScaleAndFadeReachTheirTargetsExactlyOnce)
{
    GameObject& coin = createObject("Coin");
    auto& tint = coin.addComponent<animtest::TestTintable>();
    std::vector<bool> completions;
    auto record = [&](bool reached) { completions.push_back(reached); };
    TweenRunner::move(coin, {100, 0, 0}, 1.0)->onComplete(record);
    TweenRunner::scale(coin, {2, 2, 1}, 1.0, Ease::OutQuad)->onComplete(record);
    // Lasts half as long as the others, so it ends first.
    TweenRunner::fade(coin, 0.f, 0.5)->onComplete(record);

    engine->runGameSeconds(0.5, kFrame);
    EXPECT_NEAR(coin.transform().position().x, 50.f, 0.01f);
    EXPECT_NEAR(coin.transform().localScale().x, 1.75f, 0.01f); // 1 + (1 - 0.5^2)
    // 1.1 s in all, past the 1 s end. The values are compared exactly, so a tween must land on its
    // target and not overshoot.
    engine->runGameSeconds(0.6, kFrame);
    EXPECT_EQ(coin.transform().position().x, 100.f);
    EXPECT_EQ(coin.transform().localScale().x, 2.f);
    EXPECT_EQ(tint.color().a, 0.f);
    EXPECT_EQ(completions, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(coin.getComponent<TweenRunner>()->running(), 0u);
}

TEST_F(TweenTest, KilledDestroyedAndImpossibleTweensReportNotReached)
{
    GameObject& a = createObject("A");
    GameObject& b = createObject("B");
    std::vector<std::string> calls;
    auto killed = TweenRunner::move(a, {10, 0, 0}, 1.0);
    killed->onComplete([&](bool reached) { calls.push_back(reached ? "killed:reached" : "killed"); });
    // The object has nothing to tint, so this fade cannot run. It is reported as not reached,
    // ahead of the kill, even though the callback is attached only after the call returns.
    TweenRunner::fade(a, 0.f, 1.0)->onComplete([&](bool r) { calls.push_back(r ? "fade:reached" : "fade"); });
    TweenRunner::moveLocal(b, {5, 0, 0}, 1.0)
        ->onComplete([&](bool r) { calls.push_back(r ? "gone:reached" : "gone"); });
    engine->runFrames(3, kFrame);
    killed->kill();
    GameObject::destroy(&b);
    engine->runFrames(3, kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"fade", "killed", "gone"}));
    // The handle can still be asked after its tween has ended.
    EXPECT_TRUE(killed->isDone());
}

} // namespace
