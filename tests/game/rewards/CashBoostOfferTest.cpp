// The cash offer "CashBoostScene" over "Scene_A1": opened after the unlock of every fifth floor, it
// pays one day of the building's idle cash without boosts for a video, once.
#include "game/simulation/BusinessSceneFixture.h"

#include "game/foundation/IIdleManager.h"
#include "game/foundation/ISceneChangeManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/rewards/CashBoostPanelController.h"
#include "game/simulation/FloorController.h"
#include "platform/sdk/RewardedVideoAds.h"

namespace
{
using Ads = platform::RewardedVideoAds;
const std::string kGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid";
const std::string kInfo = "CashBoostCanvas/SafeAreaPanel/CashBoostPanel/PanelImage/InfoPanel";

class RemoveAds : public IShopItemsManager
{
public:
    bool getRemoveAds() const override { return true; }
};

/// A building that earns 50 per second without boosts.
class FiftyPerSecond : public IIdleManager
{
public:
    IdleNumber calculateIdleCashWithoutBoosts() override { return IdleNumber(50.0); }
};

class CashBoostOfferTest : public BusinessSceneFixture
{
protected:
    CashBoostOfferTest() { openBusiness(); }
    ~CashBoostOfferTest() override { Service<IShopItemsManager>::uninstall(removeAds); }

    void waitForOffer()
    {
        for (int i = 0; i < 200 && !sceneLoaded(CashBoostPanelController::kSceneName); ++i)
            frames(1);
        ASSERT_TRUE(sceneLoaded(CashBoostPanelController::kSceneName));
        frames(2);
    }
    void waitUntilClosed()
    {
        for (int i = 0; i < 60 && sceneLoaded(CashBoostPanelController::kSceneName); ++i)
            frames(1);
    }
    /// Opens the offer as the floor view does, while the building earns 50 per second.
    void openOfferAtFiftyPerSecond()
    {
        FiftyPerSecond building;
        Service<IIdleManager>::install(building);
        Service<ISceneChangeManager>::get().LoadSceneAdditive(CashBoostPanelController::kSceneName);
        waitForOffer();
        Service<IIdleManager>::install(idle());
        gameSeconds(0.6);
    }

    RemoveAds removeAds;
};

TEST_F(CashBoostOfferTest, TheUnlockOfTheFifthFloorOffersADayOfIdleCashAndTheVideoPaysIt)
{
    game().addCashMoney(IdleNumber(1e12));
    for (int floor = 2; floor <= 5; ++floor)
    {
        ASSERT_FALSE(sceneLoaded(CashBoostPanelController::kSceneName)) << floor;
        ASSERT_TRUE(
            tap(kGrid + "/Floor -" + std::to_string(floor) + "/FloorLockedSymbol/UnlockPanel/UnlockWithCashButton")
                .clicked())
            << floor;
        gameSeconds(2.5); // the unlock animation
    }
    waitForOffer();
    // No floor has a manager yet: the offer is that of 1,000 per second, 86,400,000.
    EXPECT_EQ(text(kInfo + "/CashText"), "86.4M");
    const double before = cash();
    RewardedVideoInterface::getInstance();
    engine->runRealSeconds(Ads::kInitializeSeconds + Ads::kLoadSeconds + 0.1);
    ASSERT_TRUE(tap(kInfo + "/CashAdButton").clicked());
    engine->runRealSeconds(Ads::kDefaultAdSeconds + 0.1);
    waitUntilClosed();
    EXPECT_FALSE(sceneLoaded(CashBoostPanelController::kSceneName));
    EXPECT_DOUBLE_EQ(cash() - before, 86400000.0);
}

TEST_F(CashBoostOfferTest, FiftyPerSecondShowsAndPaysOnceWhateverTheTaps)
{
    Service<IShopItemsManager>::install(removeAds);
    openOfferAtFiftyPerSecond();
    EXPECT_EQ(text(kInfo + "/CashText"), "4.3M"); // 50 x 86,400 = 4,320,000 in the cash format
    const double before = cash();
    for (int i = 0; i < 3; ++i)
        input->tap(kInfo + "/CashAdButton");
    frames(1);
    input->tap(kInfo + "/CashAdButton");
    waitUntilClosed();
    EXPECT_FALSE(sceneLoaded(CashBoostPanelController::kSceneName));
    EXPECT_DOUBLE_EQ(cash() - before, 4320000.0);
}

TEST_F(CashBoostOfferTest, MissingOutClosesTheOfferWithoutPay)
{
    openOfferAtFiftyPerSecond();
    const double before = cash();
    ASSERT_TRUE(tap(kInfo + "/MissOutButton").clicked());
    waitUntilClosed();
    EXPECT_FALSE(sceneLoaded(CashBoostPanelController::kSceneName));
    EXPECT_EQ(cash(), before);
}
} // namespace
