// The validation step of the game save: what it keeps and what it brings into range.
#include "game/foundation/GameSaveCheck.h"
#include "game/foundation/GameSaveData.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

namespace
{

struct BlockadeFloorCase
{
    const char* name;
    int32_t stored;
    int32_t expected;
};

// Declared beside the case type so that GoogleTest can find it by argument-dependent lookup.
void PrintTo(const BlockadeFloorCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"stored", c.stored}, {"expected", c.expected}});
}

class GameSaveCheckBlockadeFloorTest : public ::testing::TestWithParam<BlockadeFloorCase>
{
};

// Validation has to correct an out-of-range floor in place and keep the record, which is why the
// size is asserted before the element is read.
TEST_P(GameSaveCheckBlockadeFloorTest, TheBlockadedFloorKeepsItsDownwardNumber)
{
    GameSaveData data;
    SceneInfo scene;
    scene.SceneId = "A1";
    scene.BlockadeThisIdle = GetParam().stored;
    data.savedSceneInfos.push_back(scene);
    GameSaveCheck::validate(data, GameSaveCheck::kEarliestTicks + 1);
    ASSERT_EQ(data.savedSceneInfos.size(), 1u);
    EXPECT_EQ(data.savedSceneInfos[0].BlockadeThisIdle, GetParam().expected);
}

// Floors below ground are negative and 0 stands for no blockade, so the valid range is -30 to 0.
// -6 and -26 pass unchanged, -99 is raised to -30, and 6 is brought down to 0 rather than having
// its sign flipped.
INSTANTIATE_TEST_SUITE_P(Floors, GameSaveCheckBlockadeFloorTest,
                         ::testing::Values(BlockadeFloorCase{"None", 0, 0}, BlockadeFloorCase{"Floor6", -6, -6},
                                           BlockadeFloorCase{"Floor26", -26, -26},
                                           BlockadeFloorCase{"DeeperThanTheGrid", -99, -30},
                                           BlockadeFloorCase{"AboveGround", 6, 0}),
                         [](const ::testing::TestParamInfo<BlockadeFloorCase>& param) { return param.param.name; });

} // namespace
