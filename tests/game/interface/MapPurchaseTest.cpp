// Buying on the map: a business with the displayed city's cash, a city with the cash of the city
// before it, the tutorial's free demonstration. Prices from the unlock tables: B1 7.6e19, Chicago
// (its A2) 7.37e36 paid in New York's cash.
#include "MapFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/CoinChanger.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"
#include "game/interface/MapPurchases.h"
#include "platform/sdk/Attribution.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"
#include "support/CasePrinter.h"

#include <filesystem>

namespace
{
using City = GameManager::Location;

class MapPurchaseTest : public MapFixture
{
protected:
    ~MapPurchaseTest() override { ZylLogger::LogLevel = ZylLogger::LError; }

    void buyB1With(double cash)
    {
        openBusiness();
        setCash(City::Location1, cash);
        openMap();
        tapAndWait(button("B1"));
    }
    void openNewYorkComplete(double cash)
    {
        openBusiness();
        unlock({"B1", "D1", "E1", "F1"});
        setCash(City::Location1, cash);
        openMap();
        tapAndWait("Canvas/Top/Image/ButtonChicago");
    }
};

TEST_F(MapPurchaseTest, EnoughCashBuysTheBusinessOnceSavesItAtOnceAndOpensIt)
{
    platform::Settings::current().setString(platform::SettingKey::kAttributionTokenUnlockedLocation, "ul4ckd");
    buyB1With(1e20);
    ASSERT_TRUE(shown("Canvas/Dialog"));
    EXPECT_EQ(text(std::string(kDialog) + "money_needed"), "76ab");
    EXPECT_TRUE(shown(std::string(kDialog) + "TEXT_enough_money"));
    EXPECT_FALSE(shown(std::string(kDialog) + "TEXT_not_enough_money"));

    // Time runs fast so that the second tap comes after the click debounce, while the load runs.
    engine::Time::setTimeScale(60.0);
    ASSERT_TRUE(input->tap(std::string(kDialog) + "UnlockButton").clicked());
    frames(1);
    // 1e20 - 7.6e19 = 2.4e19
    EXPECT_DOUBLE_EQ(cashIn(City::Location1), 2.4e19);
    EXPECT_EQ(IdleNumber(cashIn(City::Location1)).ToString(), "24ab");
    EXPECT_TRUE(savedRecord("B1")) << "the game save holds B1 before the business opens";
    EXPECT_FALSE(sceneLoaded("Scene_B1")) << "still loading";
    // The loading panel covers the map now; the unlock button's handler as a tap reaching it calls it.
    input->tap(std::string(kDialog) + "UnlockButton");
    map().OnUnlockButtonClicked();
    frames(1);
    EXPECT_DOUBLE_EQ(cashIn(City::Location1), 2.4e19) << "a second purchase during the load pays nothing";
    EXPECT_EQ(tracking.records.size(), 1u);
    engine::Time::setTimeScale(1.0);
    frames(engine::SceneManager::kPrepareFrames + 2);
    EXPECT_TRUE(sceneLoaded("Scene_B1"));
    EXPECT_DOUBLE_EQ(cashIn(City::Location1), 2.4e19);

    ASSERT_EQ(tracking.records.size(), 1u);
    EXPECT_EQ(tracking.records[0].gameProgress, GameProgress::UnlockedLocation);
    EXPECT_EQ(tracking.records[0].scene, "B1");
    EXPECT_EQ(tracking.records[0].specialIndicator, 1);
    EXPECT_EQ(profile.lastUnlocked, std::vector<std::string>{"B1"});
    std::ifstream attribution(dataDir.path() / platform::Attribution::kFileName);
    std::string line;
    ASSERT_TRUE(std::getline(attribution, line));
    EXPECT_NE(line.find("ul4ckd"), std::string::npos);
}

TEST_F(MapPurchaseTest, TooLittleCashShowsTheNotEnoughStateAndChangesNothing)
{
    buyB1With(7e19);
    ASSERT_TRUE(shown("Canvas/Dialog"));
    EXPECT_TRUE(shown(std::string(kDialog) + "TEXT_not_enough_money"));
    EXPECT_FALSE(shown(std::string(kDialog) + "TEXT_enough_money"));
    EXPECT_FALSE(shown(std::string(kDialog) + "UnlockButton"));
    EXPECT_EQ(map().unlockButtonOrFakeButton, "");
    map().OnUnlockButtonClicked();
    frames(engine::SceneManager::kPrepareFrames + 2);
    EXPECT_DOUBLE_EQ(cashIn(City::Location1), 7e19);
    EXPECT_EQ(game().getSceneInfo("B1", false), nullptr);
    EXPECT_TRUE(sceneLoaded(MapController::kSceneName));
    EXPECT_TRUE(tracking.records.empty());
}

TEST_F(MapPurchaseTest, ChicagosLockIsPaidWithNewYorksCashOnceNewYorkIsComplete)
{
    openNewYorkComplete(8e36);
    ASSERT_TRUE(shown(cityLock(2)));
    EXPECT_EQ(text(cityLock(2) + "/unlock_number"), "7.4ah");
    EXPECT_TRUE(shown(cityLock(2) + "/UnlockButton"));
    EXPECT_FALSE(shown(cityLock(2) + "/unlock_previous_location"));
    EXPECT_EQ(engine::GameObject::find(cityLock(2) + "/unlock_number/CoinImage")->getComponent<CoinChanger>()->Location,
              City::Location1)
        << "a New York coin";
    // New York's map also carries "C1" and (in this test layout) an event button "W1", both
    // locked: they do not count.
    ASSERT_TRUE(onMap("Location1/Map/C1"));
    engine::UiFactory::createButton(*engine::GameObject::find("Canvas/MapController")->findChild("Location1/Map"), "W1",
                                    "", {0.f, 0.f}, {100.f, 100.f});
    ASSERT_TRUE(tap(cityLock(2) + "/UnlockButton").clicked());
    // 8e36 - 7.37e36 = 6.3e35
    EXPECT_NEAR(cashIn(City::Location1), 6.3e35, 1e21);
    EXPECT_EQ(IdleNumber(cashIn(City::Location1)).ToString(), "630ag");
    EXPECT_NE(game().getSceneInfo("A2", false), nullptr);
    EXPECT_TRUE(savedRecord("A2"));
    frames(engine::SceneManager::kPrepareFrames + 2);
    EXPECT_TRUE(sceneLoaded("Scene_A2"));
    ASSERT_EQ(tracking.records.size(), 1u);
    EXPECT_EQ(tracking.records[0].scene, "A2");
}

TEST_F(MapPurchaseTest, ChicagosLockIgnoresATapWhileABusinessOfNewYorkIsLocked)
{
    openBusiness();
    unlock({"B1", "D1", "E1"});
    setCash(City::Location1, 8e36);
    openMap();
    tapAndWait("Canvas/Top/Image/ButtonChicago");
    ASSERT_TRUE(shown(cityLock(2)));
    EXPECT_TRUE(shown(cityLock(2) + "/unlock_previous_location"));
    tapAndWait(cityLock(2));
    EXPECT_FALSE(shown("Canvas/Dialog"));
    EXPECT_DOUBLE_EQ(cashIn(City::Location1), 8e36);
    EXPECT_EQ(game().getSceneInfo("A2", false), nullptr);
}

TEST_F(MapPurchaseTest, ChicagosLockWithTooLittleNewYorkCashOpensTheDialog)
{
    openNewYorkComplete(7e36);
    tapAndWait(cityLock(2) + "/UnlockButton");
    ASSERT_TRUE(shown("Canvas/Dialog"));
    EXPECT_DOUBLE_EQ(cashIn(City::Location1), 7e36);
    EXPECT_EQ(game().getSceneInfo("A2", false), nullptr);
    EXPECT_TRUE(sceneLoaded(MapController::kSceneName));
}

// The map tutorial's demonstration: a button carrying "fake_unlock_number" (the tutorials place one
// on the laundry; here, without them, the test layout adds it) offers the business named there for free.
class MapFakeOfferTest : public MapPurchaseTest
{
protected:
    void addFakeOffer(const std::string& id, const std::string& fakeId)
    {
        engine::UiFactory::createText(*engine::GameObject::find(button(id)), "fake_unlock_number", fakeId, {0.f, 0.f},
                                      {100.f, 50.f});
        map().HandleButtons(false);
    }
};

TEST_F(MapFakeOfferTest, TheDemonstrationTakesNoCashUnlocksNothingAndHandsOverToTheTutorial)
{
    ZylLogger::LogLevel = ZylLogger::LInfo;
    openBusiness();
    setCash(City::Location1, 1e20);
    openMap();
    // D1 stands two places after the owned A1: it offers B1.
    addFakeOffer("D1", "B1");
    EXPECT_TRUE(shown(button("D1") + "/Name"));
    EXPECT_EQ(text(button("D1") + "/unlock_number"), "76ab");
    tapAndWait(button("D1"));
    EXPECT_EQ(map().unlockButtonOrFakeButton, "B1");
    tapAndWait(std::string(kDialog) + "UnlockButton");
    EXPECT_DOUBLE_EQ(cashIn(City::Location1), 1e20);
    EXPECT_EQ(game().getSceneInfo("B1", false), nullptr);
    EXPECT_EQ(game().getSceneInfo("D1", false), nullptr);
    EXPECT_EQ(TutorialSettings::getInstance().GetInt("ActiveTutorial"), 2);
    EXPECT_TRUE(sceneLoaded("TutorialScene")) << "the tutorial scene opened over the map";
    EXPECT_TRUE(tracking.records.empty());
    // Redrawn with the offer over: D1 is an ordinary locked business again.
    EXPECT_FALSE(shown(button("D1") + "/Name"));
    EXPECT_FALSE(shown(button("D1") + "/unlock_number"));
    EXPECT_TRUE(shown(button("D1") + "/Locked"));
}

TEST_F(MapFakeOfferTest, TheOfferNeedsTheButtonTwoPlacesBeforeItUnlocked)
{
    openBusiness();
    openMap();
    // B1 stands directly after A1: the button two places before it does not exist, no offer.
    addFakeOffer("B1", "A1");
    EXPECT_FALSE(shown(button("B1") + "/Name"));
    EXPECT_FALSE(shown(button("B1") + "/unlock_number"));
    EXPECT_TRUE(shown(button("B1") + "/Locked"));
}

TEST_F(MapFakeOfferTest, AfterARestartTheOfferIsBackWhileItsButtonIsStillLocked)
{
    openBusiness();
    setCash(City::Location1, 1e20);
    openMap();
    addFakeOffer("D1", "B1");
    tapAndWait(button("D1"));
    tapAndWait(std::string(kDialog) + "UnlockButton");
    ASSERT_FALSE(shown(button("D1") + "/unlock_number"));

    reopen(10.0);
    openMap();
    addFakeOffer("D1", "B1");
    EXPECT_EQ(text(button("D1") + "/unlock_number"), "76ab") << "a new run works the offer out again";
}
// What the map's purchases answer for a business (paid with New York's cash) and for Chicago's
// lock, in a game that owns A1 and the businesses listed.
struct OfferCase
{
    const char* name;
    bool cityLock;
    const char* id;
    std::vector<const char*> owned;
    double newYorkCash;
    MapPurchases::Status status;
};

void PrintTo(const OfferCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"id", std::string(c.id)}, {"cash", c.newYorkCash}});
}

class MapOfferTest : public MapPurchaseTest, public ::testing::WithParamInterface<OfferCase>
{
};

TEST_P(MapOfferTest, ThePurchaseAnswersWhetherItSells)
{
    const OfferCase& c = GetParam();
    openBusiness();
    for (const char* id : c.owned)
        game().getSceneInfo(id, true);
    setCash(City::Location1, c.newYorkCash);
    MapPurchases purchases(&game());
    const MapPurchases::Status status =
        c.cityLock ? purchases.cityStatus(c.id) : purchases.businessStatus(c.id, City::Location1);
    EXPECT_EQ(status, c.status);
}

using Status = MapPurchases::Status;
const std::vector<const char*> kNewYork{"B1", "D1", "E1", "F1"};

INSTANTIATE_TEST_SUITE_P(
    Offers, MapOfferTest,
    ::testing::Values(OfferCase{"B1ForExactlyItsPrice", false, "B1", {}, 7.6e19, Status::ForSale},
                      OfferCase{"B1WithTooLittle", false, "B1", {}, 7e19, Status::NotEnoughCash},
                      OfferCase{"B1Owned", false, "B1", {"B1"}, 1e20, Status::Owned},
                      OfferCase{"NoBusiness", false, "B", {}, 1e40, Status::NotOffered},
                      OfferCase{"ChicagoWithNewYorkComplete", true, "A2", kNewYork, 8e36, Status::ForSale},
                      OfferCase{"ChicagoWithTooLittle", true, "A2", kNewYork, 7e36, Status::NotEnoughCash},
                      OfferCase{"ChicagoWithoutF1", true, "A2", {"B1", "D1", "E1"}, 8e36, Status::NotOffered},
                      OfferCase{"ChicagoOwned", true, "A2", {"B1", "D1", "E1", "F1", "A2"}, 8e36, Status::Owned},
                      OfferCase{"NewYorkHasNoLock", true, "A1", kNewYork, 1e40, Status::NotOffered}),
    [](const auto& c) { return std::string(c.param.name); });
} // namespace
