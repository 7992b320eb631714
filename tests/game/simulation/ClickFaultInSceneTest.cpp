// Throws in the running business scene: a click handler that throws the game's own "Not enough
// CashMoney" (a boss-money spend the balance cannot pay) ends that handler only, and a component
// whose quit throws does not keep the save from running at the quit.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/foundation/BossMoneyPurchase.h"
#include "game/foundation/SecureVrax.h"
#include "tests/game/simulation/BusinessSceneFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace
{
const std::string kFloor1 = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid/Floor -1";
// The tap path of floor 1's worker. Its click handler in the scene starts the work that fills the
// basket, which both tests use to see that the game still runs.
const std::string kWorker = kFloor1 + "/FloorWorker";

// Throws from the engine's quit callback. The tests search the log for this exact text, so the
// message and the check must change together.
class FailingQuit : public engine::Component
{
public:
    void onApplicationQuit() override { throw std::runtime_error("the quit of a broken behaviour"); }
};

class ClickFaultInSceneTest : public BusinessSceneFixture
{
protected:
    // Reads the scene's save straight from the data folder, as the quit left it. Text that does
    // not decipher gives a null value and text that does not parse gives a discarded one, as parse
    // runs with exceptions off; is_object() is false for both, so callers must check it before
    // indexing.
    nlohmann::json sceneSave() const
    {
        std::ifstream in(dataDir / "Scene_A1_save.dat", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        platform::CryptoResult plain = SecureVrax::getInstance().DecryptString(text.str());
        return plain ? nlohmann::json::parse(plain.value, nullptr, false) : nlohmann::json();
    }
};

TEST_F(ClickFaultInSceneTest, AThrowingClickHandlerIsLoggedAndTheClickAndTheGameGoOn)
{
    openBusiness();
    engine::Button* worker = engine::GameObject::find(kWorker)->getComponent<engine::Button>();
    ASSERT_NE(worker, nullptr);
    int laterHandler = 0;
    // Added before the counting listener, so that a throw which ended the whole click would leave
    // laterHandler at 0. The spend of 1e9 is meant to be far above the balance.
    worker->onClick.addListener(
        [] { GameManager::removeBossMoney(IdleNumber(1e9), BossMoneyPurchase::FloorUnlock, false); });
    worker->onClick.addListener([&laterHandler] { ++laterHandler; });
    const int bossMoney = GameManager::getBossMoney();
    const double basket = idle().HellIdles.at(0).basketMoney.getValue();

    ASSERT_TRUE(tap(kWorker).clicked());
    EXPECT_TRUE(log.contains(GameManager::kNotEnoughBossMoney, engine::LogLevel::Error));
    EXPECT_EQ(laterHandler, 1) << "the click's next handler ran after the throw";
    EXPECT_EQ(GameManager::getBossMoney(), bossMoney) << "the refused spend took nothing";
    // Gives the worker time to finish a round and also carries the test past the click debounce,
    // without which the second tap could be swallowed.
    gameSeconds(30.0);
    EXPECT_GT(idle().HellIdles.at(0).basketMoney.getValue(), basket) << "the worker's own handler ran";
    ASSERT_TRUE(tap(kWorker).clicked());
    EXPECT_EQ(laterHandler, 2) << "later clicks are handled";
    EXPECT_TRUE(log.contains("exception in a listener: Not enough CashMoney", engine::LogLevel::Error))
        << "the second click's throw is logged as well";
}

TEST_F(ClickFaultInSceneTest, AThrowingQuitBeforeTheSaveStillLetsTheSaveRun)
{
    openBusiness();
    engine::GameObject& broken = engine->scenes().activeScene()->createRoot("Broken");
    broken.addComponent<FailingQuit>();
    // The new root would otherwise stand behind the scene's own roots, and a save that ran before
    // the throw would prove nothing. The assertion below confirms the order.
    broken.setSiblingIndex(0);
    ASSERT_EQ(engine->scenes().activeScene()->rootObjects().front(), &broken)
        << "the throwing quit comes before the save's";
    ASSERT_TRUE(tap(kWorker).clicked());
    gameSeconds(30.0);
    // Read directly before the quit with no frame in between, so the saved value must match it
    // exactly.
    const double basket = idle().HellIdles.at(0).basketMoney.getValue();
    ASSERT_GT(basket, 0.0);

    engine->quit();
    EXPECT_TRUE(log.contains("the quit of a broken behaviour", engine::LogLevel::Error));
    const nlohmann::json saved = sceneSave();
    ASSERT_TRUE(saved.is_object());
    EXPECT_DOUBLE_EQ(saved["savedHellIdles"][0]["basketMoney"]["value"].get<double>(), basket)
        << "the quit wrote the building as it stood";
}

} // namespace
