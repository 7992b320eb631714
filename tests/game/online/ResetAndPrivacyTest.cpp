// The settings' reset entry and the consent panel of the business scenes, in the real "Scene_A1":
// five taps within 1.5 s start the game anew, slower taps only count down; the consent panel
// covers the HUD until it is confirmed and opens the maker's two pages.
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSaveData.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/ServerIdentity.h"
#include "game/online/DataPrivacy.h"
#include "game/online/ResetButtonHandler.h"
#include "game/progression/ProgressionFixture.h"
#include "game/simulation/FloorBuilder.h"
#include "game/simulation/FloorController.h"
#include "platform/device/SystemLanguage.h"
#include "platform/settings/SettingKey.h"

#include "../interface/RecordingOpener.h"
#include "../interface/ScreenshotChecks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
// Drives the reset entry and the consent panel with taps in the running game, then compares what
// the scene shows with what the data folder holds. playABit first moves money, floors, account and
// preferences away from their starting values, so that a reset, or its absence, can be seen. The
// helpers read those facts back from the running game, the save file and the preferences file.
// Links go to a recording opener that stays installed for the life of each test.
constexpr const char* kResetButton = "SettingsCanvas/Settings/Settings_UI/Scroll View/Viewport/Content/ResetButton";
constexpr const char* kConsent = "Game_UI/DataPrivacyPanel";
constexpr const char* kGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid";

class ResetAndPrivacyTest : public ProgressionFixture
{
protected:
    // The opener member exists before this body runs and is destroyed after the destructor's body,
    // so the service refers to a living object for as long as it is installed.
    ResetAndPrivacyTest() { Service<ILinkOpener>::install(opener); }
    ~ResetAndPrivacyTest() override { Service<ILinkOpener>::uninstall(opener); }

    // A failed ASSERT returns from this helper alone; the calling test goes on with its next
    // statement.
    void openSettings()
    {
        ASSERT_TRUE(tap("Game_UI/Settings Button").clicked());
        settleScenes();
        ASSERT_TRUE(sceneLoaded("SettingsScene"));
    }
    /// A game well on its way: a second floor, boss money, an account, a switched-off reminder.
    void playABit()
    {
        // The floor is bought with the cash button, so the money has to be there before the tap.
        game().addCashMoney(IdleNumber(5000.0));
        ASSERT_TRUE(tap(std::string(kGrid) + "/Floor -2/FloorLockedSymbol/UnlockPanel/" + FloorController::kCashButton)
                        .clicked());
        gameSeconds(FloorBuilder::kBuySeconds + 0.5); // the new floor's animation
        // Comes on top of the starting 20, which makes 500 in all.
        GameManager::addBossMoney(IdleNumber(480.0));
        ServerIdentity::set("u-17", "s3cret");
        // This entry and the next give the reset something to clear; afterwards the language is
        // expected to be the sole key left.
        engine::PlayerPrefs::SetInt(SaveLoadManager::kNotificationsKey, 1);
        SecurePlayerPrefs::SetInt("AdsReady", 1);
        engine::PlayerPrefs::Save();
    }
    // Reads the amount from the save file, not from the running GameManager. The manager is used
    // without a null check, so a business scene must be loaded.
    double savedBossMoney()
    {
        return SaveLoadManager::find()
            ->LoadFromJSon<GameSaveData>(SaveFileType::Game)
            .record.savedSuperCacheMoney.getValue();
    }
    int floors() { return engine::GameObject::find(kGrid)->getComponent<FloorController>()->getNumUnlockedFloors(); }
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::string fileText(const std::string& name) const
    {
        std::ifstream in(dataDir.path() / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Saving first brings the file up to date with memory. Text that is no valid JSON gives a
    // discarded value instead of an exception, and is_object() is false for it.
    nlohmann::json preferences()
    {
        engine::PlayerPrefs::Save();
        return nlohmann::json::parse(fileText("prefs.json"), nullptr, false);
    }
    // A missing object counts as not shown, just like an inactive one.
    bool shown(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    void tapReset(int times)
    {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(tap(kResetButton).clicked()) << "tap " << i + 1;
    }
    /// Runs until the reset's load of the first business has finished.
    void settleReset()
    {
        frames(engine::SceneManager::kPrepareFrames + 4);
        gameSeconds(0.6);
    }

    RecordingOpener opener;
};

TEST_F(ResetAndPrivacyTest, FiveTapsWithinTheWindowStartTheGameAnewKeepingTheShopAndTheLanguage)
{
    openBusiness();
    playABit();
    ASSERT_EQ(floors(), 2);
    const std::string shopItems = fileText("ShopItems.dat");
    // Without this check, a file missing both before and after the reset would compare as equal.
    ASSERT_FALSE(shopItems.empty());
    openSettings();
    EXPECT_EQ(text(std::string(kResetButton) + "/Text"), "Reset game");

    tapReset(5); // three frames apart: well within 1.5 s
    settleReset();

    EXPECT_EQ(activeScene(), "Scene_A1");
    EXPECT_FALSE(sceneLoaded("SettingsScene"));
    EXPECT_EQ(GameManager::getBossMoney(), 20);
    EXPECT_EQ(savedBossMoney(), 20.0);
    EXPECT_EQ(floors(), 1);
    EXPECT_EQ(fileText("ShopItems.dat"), shopItems) << "the shop items are kept";
    EXPECT_FALSE(ServerIdentity::stored()) << "the next start makes a new account";
    const nlohmann::json prefs = preferences();
    ASSERT_TRUE(prefs.is_object());
    // An empty object would pass this loop too, so the locale's own value is checked after it,
    // with -1 standing for a missing key.
    for (const auto& [key, value] : prefs.items())
        EXPECT_EQ(key, "locale") << "left: " << key;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("locale", -1), static_cast<int>(platform::SystemLanguage::current()));

    // The consent panel is back and takes the HUD's taps until it is confirmed.
    ASSERT_TRUE(shown(kConsent));
    // The tap aims at the HUD's button; the path it really hit shows that the panel lies in front.
    EXPECT_EQ(tap("Game_UI/Settings Button").hitPath, kConsent);
    ASSERT_TRUE(tap(std::string(kConsent) + "/ConfirmButton").clicked());
    EXPECT_FALSE(shown(kConsent));
    EXPECT_EQ(engine::PlayerPrefs::GetString(DataPrivacy::dataPrivacyPlayerPrefsKey), "checked");
    EXPECT_EQ(preferences()["dataPrivacy"]["s"], "checked") << "saved at once";
}

TEST_F(ResetAndPrivacyTest, TheOutrosResetStartsWithItsBossMoney)
{
    openBusiness();
    playABit();
    // Called directly, without the settings or any taps. The amount replaces the 500 of playABit
    // and is not added to it: 18000 is expected, not 18500.
    ResetButtonHandler::Reset(18000);
    settleReset();
    EXPECT_EQ(activeScene(), "Scene_A1");
    EXPECT_EQ(GameManager::getBossMoney(), 18000);
    EXPECT_EQ(savedBossMoney(), 18000.0);
    EXPECT_EQ(floors(), 1);
}

TEST_F(ResetAndPrivacyTest, SlowTapsOnlyCountDownAndResetNothing)
{
    openBusiness();
    playABit();
    openSettings();
    const std::string label = std::string(kResetButton) + "/Text";
    tapReset(1);
    EXPECT_EQ(text(label), "4...");
    // One tap and three more make four of five, so the label shows 5 - 4 = 1. A fifth tap inside
    // the window would start the reset.
    tapReset(3);
    EXPECT_EQ(text(label), "1...");
    gameSeconds(2.0);
    EXPECT_EQ(text(label), "Reset game") << "the window has passed";
    // This is the fifth tap overall. Had the old count outlived the pause, the game would be reset
    // here; a new count shows 5 - 1 = 4.
    tapReset(1);
    EXPECT_EQ(text(label), "4...") << "a new count";
    gameSeconds(2.0);
    EXPECT_TRUE(sceneLoaded("SettingsScene"));
    // The starting 20 plus the 480 of playABit; a reset would have left 20.
    EXPECT_EQ(GameManager::getBossMoney(), 500);
    EXPECT_EQ(floors(), 2);
    EXPECT_TRUE(ServerIdentity::stored());
}

TEST_F(ResetAndPrivacyTest, TheConsentPanelCoversAFreshGameAndOpensTheMakersPages)
{
    // Removed before the scene opens, because the panel is expected as soon as the business is up.
    engine::PlayerPrefs::DeleteKey(DataPrivacy::dataPrivacyPlayerPrefsKey);
    // The setting ends in a slash; the expected pages are this text with their own path directly
    // behind it.
    platform::Settings::current().setString(platform::SettingKey::kMakerWebAddress, "https://maker.example/");
    openBusiness();
    ASSERT_TRUE(shown(kConsent));

    const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), "consent.png");
    EXPECT_EQ(screen.overlaps(), "");
    for (const char* button : {"TermsButton", "PrivacyPolicyButton", "ConfirmButton"})
    {
        const std::string path = std::string(kConsent) + "/" + button;
        EXPECT_GT(screen.fill(path), 0.9) << path;
        // Compares the text found in the picture with the label's own string, so the wording is
        // not repeated here.
        EXPECT_EQ(screen.textIn(path), text(path + "/Text")) << path;
    }
    EXPECT_EQ(screen.textIn(std::string(kConsent) + "/Title"), "Your data");
    EXPECT_FALSE(screen.textIn(std::string(kConsent) + "/Text").empty());

    ASSERT_TRUE(tap(std::string(kConsent) + "/TermsButton").clicked());
    gameSeconds(0.6);
    ASSERT_TRUE(tap(std::string(kConsent) + "/PrivacyPolicyButton").clicked());
    // The whole list is compared, so the order counts and a page opened twice would fail.
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://maker.example/privacy-settings-app/",
                                                       "https://maker.example/website-privacy-policy/"}));
    EXPECT_TRUE(shown(kConsent)) << "reading the pages confirms nothing";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(DataPrivacy::dataPrivacyPlayerPrefsKey));

    ASSERT_TRUE(tap(std::string(kConsent) + "/ConfirmButton").clicked());
    EXPECT_FALSE(shown(kConsent));
    gameSeconds(0.6);
    EXPECT_TRUE(tap("Game_UI/Settings Button").clicked()) << "the HUD takes taps again";
}
} // namespace
