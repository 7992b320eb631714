// The game save and the scene save are two files: whichever of their writes is lost, the
// welcome-back earnings are paid exactly once.
#include "BusinessSceneFixture.h"

#include "engine/core/AtomicFile.h"
#include "game/simulation/WelcomeBackPanelController.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char* kCollect = "WelcomeBackCanvas/SafeAreaPanel/WelcomeBackPanel/ButtonX1";

enum class Loss
{
    /// The app is killed after the game save of the payout and before its scene save.
    KilledBetweenTheWrites,
    /// The disk fills up after the game save: every later write fails, the quit's too.
    DiskFullAfterTheFirst
};

std::string testName(Loss loss)
{
    return loss == Loss::KilledBetweenTheWrites ? "KilledBetween" : "DiskFull";
}

void PrintTo(Loss loss, std::ostream* out)
{
    testsupport::printCase(out, testName(loss));
}

class SettlementTest : public BusinessSceneFixture, public ::testing::WithParamInterface<Loss>
{
protected:
    SettlementTest() { openBusiness(); }
    ~SettlementTest() override { engine::AtomicFile::setWriteFault({}); }

    /// Managers earn while the app is away; the app ends once with the dialog open, so both files
    /// hold the earnings still to pay. Returns them.
    double pendingEarningsOnDisk()
    {
        hireManagers();
        reopen(600.0);
        frames(2);
        reopen(0.0);
        frames(2);
        return offline().calculatedOfflineEarnings;
    }

    /// From now on the game save's next write goes through and every later write fails.
    void loseWritesAfterTheGameSave()
    {
        engine::AtomicFile::setWriteFault(
            [passed = false](const std::filesystem::path& file) mutable -> std::string
            {
                if (!passed && file.filename() == "Game_save.dat")
                    return passed = true, std::string();
                return passed ? "no space left on device" : "";
            });
    }

    void restartWithoutQuitting()
    {
        restartEngine(false);
        prepareEngine();
        openBusiness();
        frames(2);
    }
};

TEST_P(SettlementTest, ThePairReadBackPaysTheWelcomeBackEarningsExactlyOnce)
{
    const double pending = pendingEarningsOnDisk();
    ASSERT_GT(pending, 0.0);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    const double before = cash();

    loseWritesAfterTheGameSave();
    ASSERT_TRUE(tap(kCollect).clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    ASSERT_EQ(coins.transfers.size(), 1u);
    EXPECT_DOUBLE_EQ(cash(), before + pending);
    ASSERT_TRUE(log.contains("Scene_A1_save.dat could not be written", engine::LogLevel::Error))
        << "the scene save of the payout was lost";

    if (GetParam() == Loss::KilledBetweenTheWrites)
    {
        engine::AtomicFile::setWriteFault({});
        restartWithoutQuitting();
    }
    else
    {
        reopen(0.0);
        frames(2);
        engine::AtomicFile::setWriteFault({});
        // The full disk refused every save of the quit, and said so.
        EXPECT_TRUE(log.contains("no space left on device", engine::LogLevel::Error));
        EXPECT_TRUE(log.contains("notifications: could not write", engine::LogLevel::Error));
    }
    EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene)) << "nothing is left to pay";
    EXPECT_EQ(offline().calculatedOfflineEarnings, 0.0);
    EXPECT_DOUBLE_EQ(cash(), before + pending) << "paid once, and not lost";
    EXPECT_EQ(coins.transfers.size(), 1u);
    EXPECT_TRUE(log.contains("was not written after the game save", engine::LogLevel::Warning));

    // Time away after that counts from the payout, not from the stale scene save.
    reopen(600.0);
    frames(2);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    EXPECT_DOUBLE_EQ(offline().calculatedOfflineEarnings, pending);
}

INSTANTIATE_TEST_SUITE_P(Losses, SettlementTest,
                         ::testing::Values(Loss::KilledBetweenTheWrites, Loss::DiskFullAfterTheFirst),
                         [](const auto& param) { return testName(param.param); });

} // namespace
