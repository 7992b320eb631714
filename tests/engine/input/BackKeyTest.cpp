// Escape is the Android back key: one press is seen in one frame only, by update readers and by
// fixed-step readers alike, even when a frame has no fixed step.
#include "engine/input/Input.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
struct BackKeyReader : Component
{
    std::vector<int64_t> updateFrames;
    std::vector<int64_t> fixedFrames;
    void update() override
    {
        if (readInUpdate && Input::getKeyDown(Key::Escape))
            updateFrames.push_back(Time::frameCount());
    }
    void fixedUpdate() override
    {
        if (readInFixed && Input::getKeyDown(Key::Escape))
            fixedFrames.push_back(Time::frameCount());
    }
    bool readInUpdate = true;
    bool readInFixed = true;
};

class BackKeyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bed.loadScene([this](Scene& scene) { reader = &scene.createRoot("Reader").addComponent<BackKeyReader>(); });
    }
    test::UiTestBed bed;
    BackKeyReader* reader = nullptr;
};

TEST_F(BackKeyTest, OnePressIsReadInOneFrameOnly)
{
    bed.input().pressKey(Key::Escape);
    bed.engine().step(0.02);
    int64_t pressFrame = bed.engine().time().frameCount - 1;
    bed.engine().runFrames(3, 0.02);
    EXPECT_EQ(reader->updateFrames, std::vector<int64_t>({pressFrame}));
    EXPECT_EQ(reader->fixedFrames, std::vector<int64_t>({pressFrame}));
    EXPECT_FALSE(Input::getKeyDown(Key::Escape));
}

TEST_F(BackKeyTest, PressWaitsForTheNextFixedStepWhenFramesAreShort)
{
    reader->readInUpdate = false;
    // 5 ms frames: most frames run no fixed step (0.02 s), yet the press must reach one.
    bed.engine().runFrames(4, 0.005); // use up the accumulator
    bed.input().pressKey(Key::Escape);
    bed.engine().runFrames(12, 0.005);
    EXPECT_EQ(reader->fixedFrames.size(), 1u);
}

TEST_F(BackKeyTest, ReadInUpdateConsumesThePressEvenWithoutAFixedStep)
{
    reader->readInFixed = false;
    bed.engine().runFrames(4, 0.005);
    bed.input().pressKey(Key::Escape);
    bed.engine().runFrames(8, 0.005);
    EXPECT_EQ(reader->updateFrames.size(), 1u);
}

TEST_F(BackKeyTest, TwoPressesInTwoFramesAreTwoReads)
{
    bed.input().pressKey(Key::Escape);
    bed.engine().step(0.02);
    bed.input().pressKey(Key::Escape);
    bed.engine().step(0.02);
    bed.engine().step(0.02);
    EXPECT_EQ(reader->updateFrames.size(), 2u);
    EXPECT_EQ(reader->fixedFrames.size(), 2u);
}

TEST(BackKeyWithoutModuleTest, ReadsFalse)
{
    Engine engine;
    EXPECT_FALSE(Input::getKeyDown(Key::Escape));
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
} // namespace engine
