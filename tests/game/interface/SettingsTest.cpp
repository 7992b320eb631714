// The settings dialog "SettingsScene" opened from the HUD of the real business "Scene_A1": its
// switches, the tutorial switch, the sign-in, the links and the mail through a recording opener,
// and the language page.
#include "platform/settings/Settings.h"
#include "engine/core/Localization.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/foundation/GameSaveData.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IInternetConnectionHandler.h"
#include "game/foundation/MessageSceneController.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/TutorialSettings.h"
#include "game/interface/MenuManager.h"
#include "game/online/SocialUser.h"
#include "game/progression/ProgressionFixture.h"
#include "platform/device/DeviceInfo.h"
#include "platform/json/JsonRecord.h"
#include "platform/net/UriEscape.h"
#include "platform/sdk/GameServices.h"
#include "platform/settings/SettingKey.h"

#include "RecordingOpener.h"
#include "ScreenshotChecks.h"

#include <gtest/gtest.h>

namespace
{
// Both are plain character pointers, which cannot be joined with +, so one side has to be wrapped
// in std::string first, as entry does.
constexpr const char* kPanel = "SettingsCanvas/Settings";
constexpr const char* kContent = "SettingsCanvas/Settings/Settings_UI/Scroll View/Viewport/Content";

std::string entry(const std::string& name)
{
    return std::string(kContent) + "/" + name;
}

// Reports no connection and notes the name of the object the not-connected panel was asked for,
// instead of showing one. Only the last part of the link test installs it.
class Offline : public IInternetConnectionHandler
{
public:
    bool playerIsConnected() const override { return false; }
    void activateNotConnectedPanel(engine::GameObject& parent) override { panelsUnder.push_back(parent.name()); }
    std::vector<std::string> panelsUnder;
};

// Keeps the events in the order they were requested, so a test can check both their number and
// their content.
class RecordingTracking : public IEventTrackingBase
{
public:
    void startTutorialEventRequest(TutorialStep step, const std::string& sceneId) override
    {
        tutorialSteps.push_back({step, sceneId});
    }
    void startRateGameEventRequest(const std::string& rateValue) override { rateAnswers.push_back(rateValue); }
    std::vector<std::pair<TutorialStep, std::string>> tutorialSteps;
    std::vector<std::string> rateAnswers;
};

// Runs the real dialog against recording services that live in the fixture itself. Each test calls
// openBusiness on its own, so it can put addresses and stored values in place before the business
// loads.
class SettingsTest : public ProgressionFixture
{
protected:
    void SetUp() override { installStandIns(); }
    ~SettingsTest() override
    {
        if (engine)
            uninstallStandIns();
    }
    // Offline is left out on purpose: the other tests need the links and the sign-in to work as
    // with a connection.
    void installStandIns()
    {
        Service<ILinkOpener>::install(opener);
        Service<IEventTrackingBase>::install(tracking);
    }
    void uninstallStandIns()
    {
        Service<ILinkOpener>::uninstall(opener);
        Service<IEventTrackingBase>::uninstall(tracking);
        Service<IInternetConnectionHandler>::uninstall(offline);
    }
    // Needs an open business whose HUD buttons are not gated by the first tutorial. A failed
    // ASSERT ends only this helper, and the calling test runs on.
    void openSettings()
    {
        ASSERT_TRUE(tap("Game_UI/Settings Button").clicked());
        settleScenes();
        ASSERT_TRUE(sceneLoaded("SettingsScene"));
        gameSeconds(0.6); // past the click debounce
    }
    // An object under a hidden parent counts as not shown. A path that finds nothing also gives
    // false, so a mistyped path would satisfy an EXPECT_FALSE.
    bool shown(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    // A missing object, image or sprite gives a readable text instead of a crash, so the
    // comparison in the test fails with a hint.
    std::string sprite(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : std::string("<no picture>");
    }
    // Reads the game save back through the SaveLoadManager, so a test sees what was written and
    // not just the value in memory. If loading or parsing fails, the test is marked as failed and
    // goes on with whatever data holds.
    GameSaveData savedGame()
    {
        GameSaveData data;
        SaveFileText text = SaveLoadManager::find()->LoadJSon(SaveFileType::Game);
        EXPECT_TRUE(text.loaded());
        EXPECT_TRUE(platform::JsonRecord::read(text.text, data).ok);
        return data;
    }
    static void setAddress(const char* key, const std::string& value)
    {
        platform::Settings::current().setString(key, value);
    }

    /// No text over another, and every entry button in the view drawn over its rectangle with its
    /// own text (the sign-in holds its button one level down).
    void expectEntriesDrawn(const interfacetest::Screenshot& screen)
    {
        EXPECT_EQ(screen.overlaps(), "");
        const engine::Rect view = engine::test::screenRect(std::string(kPanel) + "/Settings_UI/Scroll View/Viewport");
        // Counts the buttons that were really checked. Without it the loop would also pass on a
        // page whose entries are all hidden, since hidden children are skipped.
        int drawn = 0;
        for (const auto& child : engine::GameObject::find(kContent)->children())
        {
            const std::string path = entry(child->name());
            if (!child->activeInHierarchy() || !child->getComponent<engine::Button>())
                continue;
            const engine::Rect area = engine::test::screenRect(path);
            // The part shared with the view equals the whole rectangle only if nothing sticks out;
            // an entry half scrolled away would give a smaller one. Pixels outside the view would
            // say nothing about the entry, so the check comes before the fill.
            ASSERT_EQ(engine::Rect::intersect(area, view), area) << path << " lies in the view";
            EXPECT_GT(screen.fill(path), 0.9) << path;
            // textIn takes only texts lying wholly inside the rectangle and joins wrapped lines
            // with a blank, so a label that runs over the edge of its button makes the two sides
            // differ.
            EXPECT_EQ(screen.textIn(path), text(path + "/Text")) << path;
            ++drawn;
        }
        // Sound, music, tutorial, language, statistics, two restores, nine links, the mail and the reset.
        EXPECT_EQ(drawn, 17);
        EXPECT_EQ(screen.textIn(std::string(kPanel) + "/Settings_UI/TopBarHolder1/CloseButton"), "X");
    }

    RecordingOpener opener;
    RecordingTracking tracking;
    Offline offline;
};

TEST_F(SettingsTest, SoundTapsAreDebouncedMusicTapsAreNotAndEachIsSavedAtOnce)
{
    openBusiness();
    openSettings();
    EXPECT_EQ(text(entry("Sound_Button/Text")), "ON");
    tap(entry("Sound_Button"));
    // If this tap counted as well, the sound would be back on and the three checks below would
    // fail.
    tap(entry("Sound_Button")); // 3 frames later: within 0.5 s
    EXPECT_FALSE(GameManager::statics().soundOn) << "toggled once";
    EXPECT_EQ(text(entry("Sound_Button/Text")), "OFF");
    EXPECT_EQ(sprite(entry("Sound_Button")), "SwitchOff");
    EXPECT_FALSE(savedGame().savedSoundOn);

    tap(entry("Music_Button"));
    EXPECT_FALSE(savedGame().savedMusicOn);
    // Follows the first music tap with no wait. Were it held back like the second sound tap, the
    // music would stay off and the save would still say so.
    tap(entry("Music_Button"));
    EXPECT_TRUE(GameManager::statics().musicOn) << "toggled twice";
    EXPECT_TRUE(savedGame().savedMusicOn);
}

TEST_F(SettingsTest, TheDrawnPagesShowEveryEntryInItsRectangleWithItsTextInEnglishAndGerman)
{
    openBusiness();
    openSettings();
    // With the sound off and the music still on, the page holds a switch in each state when the
    // picture is taken.
    tap(entry("Sound_Button"));
    expectEntriesDrawn(interfacetest::takeScreenshot(*engine, dataDir.path(), "settings.png"));

    tap(entry("LanguageButton"));
    const interfacetest::Screenshot languages =
        interfacetest::takeScreenshot(*engine, dataDir.path(), "settings_languages.png");
    EXPECT_EQ(languages.overlaps(), "");
    // The operation of a choice is also the name of its button under LanguagePanel, and the label
    // has to be the name of the language it stands for.
    for (const MenuManager::Choice& choice : MenuManager::choices())
    {
        const std::string button = std::string(kPanel) + "/LanguagePanel/" + std::string(choice.operation);
        EXPECT_GT(languages.fill(button), 0.9) << button;
        EXPECT_EQ(languages.textIn(button), platform::SystemLanguage::name(choice.language));
    }
    // The page covers the main page: a tap where the chat's entry lies below it opens nothing.
    gameSeconds(0.6);
    // tap aims at the entry's rectangle but reports what lies on top there. The wait before it
    // makes sure that the page, and not the debounce, kept the link from opening.
    EXPECT_EQ(tap(entry("DiscordButton")).hitPath, std::string(kPanel) + "/LanguagePanel");
    EXPECT_TRUE(opener.opened.empty());

    tap(std::string(kPanel) + "/LanguagePanel/SetGerman");
    tap(std::string(kPanel) + "/TopBarHolder2/BackButton");
    // Checked before the picture, so the entries are compared on the main page and in German,
    // whose texts have other lengths than the English ones.
    ASSERT_EQ(text(std::string(kPanel) + "/Settings_UI/TopBarHolder1/Title"), "Einstellungen");
    expectEntriesDrawn(interfacetest::takeScreenshot(*engine, dataDir.path(), "settings_german.png"));
}

TEST_F(SettingsTest, TutorialOffIsHiddenOnceFinishedAndEndsTheTutorial)
{
    openBusiness();
    // 41 is the value the TutorialOff entry stores itself, as checked further down, so the
    // tutorial counts as finished here and the entry is hidden.
    TutorialSettings::getInstance().SetInt("A1", 41);
    openSettings();
    EXPECT_FALSE(shown(entry("TutorialOff")));
    EXPECT_FALSE(shown(entry("RestorePurchases"))) << "always hidden";
    EXPECT_TRUE(shown(entry("RestoreScore")));
    EXPECT_TRUE(shown(entry("RestoreConsumables")));
    tap("SettingsCanvas/Settings/Settings_UI/TopBarHolder1/CloseButton");
    settleScenes();
    ASSERT_FALSE(sceneLoaded("SettingsScene"));

    // The HUD keeps its buttons gated during the first tutorial: the dialog opens as the button opens it.
    TutorialSettings::getInstance().SetInt("A1", 10);
    // Loaded on top of the business, which has to stay in place as the tutorial that is being
    // ended belongs to it.
    SceneChangeManager::find()->LoadSceneAdditive("SettingsScene");
    settleScenes();
    gameSeconds(0.6);
    ASSERT_TRUE(shown(entry("TutorialOff")));
    ASSERT_TRUE(tap(entry("TutorialOff")).clicked());
    // Reads the stored values again, so the 41 below comes from storage and not from what the tap
    // left in memory.
    TutorialSettings::getInstance().Reload();
    EXPECT_EQ(TutorialSettings::getInstance().GetInt("A1"), 41) << "stored before the scene change";
    // The size is asserted first, because the next two lines read element 0.
    ASSERT_EQ(tracking.tutorialSteps.size(), 1u);
    EXPECT_EQ(tracking.tutorialSteps[0].first, TutorialStep::TutorialSkipped);
    EXPECT_EQ(tracking.tutorialSteps[0].second, "A1");
    settleScenes();
    gameSeconds(1.0);
    EXPECT_FALSE(sceneLoaded("SettingsScene"));
    EXPECT_EQ(activeScene(), "Scene_A1");
}

TEST_F(SettingsTest, AFailedSignInIsShownAndTheSwitchFallsBackWhenTheMessageCloses)
{
    openBusiness();
    TutorialSettings::getInstance().SetInt(SocialUser::kAuthenticateKey, 0);
    openSettings();
    const std::string button = entry("GooglePlay/Button");
    EXPECT_EQ(sprite(button), "SwitchOff");
    // Has to come before the tap, since it sets the outcome of the next sign-in only. The second
    // sign-in below is not scripted and succeeds.
    platform::GameServices::instance().scriptNextSignIn(platform::GameServices::failure("cancelled"));
    ASSERT_TRUE(tap(button).clicked());
    EXPECT_EQ(sprite(button), "SwitchOn") << "on at once while the sign-in runs";
    // Waits up to 100 steps of 0.1 s, so 10 s of game time, and stops as soon as the message is
    // open. Running out of steps is caught by the ASSERT after it.
    for (int i = 0; i < 100 && !MessageSceneController::isPanelOpen(); ++i)
        gameSeconds(0.1);
    settleScenes();
    ASSERT_TRUE(MessageSceneController::isPanelOpen());
    EXPECT_EQ(text("MessageCanvas/SafeAreaPanel/MessagePanel/MessageText"), "Game Services: Could not sign in.");
    gameSeconds(0.6);
    ASSERT_TRUE(tap("MessageCanvas/SafeAreaPanel/MessagePanel/OKButton").clicked());
    settleScenes();
    frames(3);
    // The switch is read only after the message is closed, as the fall back to off belongs to the
    // closing and not to the failure itself.
    EXPECT_EQ(sprite(button), "SwitchOff");
    EXPECT_EQ(TutorialSettings::getInstance().GetInt(SocialUser::kAuthenticateKey), 0);

    // A successful sign-in, then a press while on signs out.
    gameSeconds(0.6);
    tap(button);
    // Gives the sign-in 3 s of game time. There is no message to wait for this time, and the lack
    // of one is checked below.
    for (int i = 0; i < 30; ++i)
        gameSeconds(0.1);
    EXPECT_TRUE(platform::GameServices::instance().isAuthenticated());
    EXPECT_FALSE(MessageSceneController::isPanelOpen());
    EXPECT_EQ(sprite(button), "SwitchOn");
    gameSeconds(0.6);
    // Signing out has no waiting loop: the account, the stored flag and the switch are all checked
    // right after the tap.
    tap(button);
    EXPECT_FALSE(platform::GameServices::instance().isAuthenticated());
    EXPECT_EQ(TutorialSettings::getInstance().GetInt(SocialUser::kAuthenticateKey), 0);
    EXPECT_EQ(sprite(button), "SwitchOff");
}

// The name of an entry in the dialog's list and the complete address its tap has to hand to the
// opener.
struct LinkCase
{
    const char* button;
    const char* address;
};

TEST_F(SettingsTest, EachLinkOpensItsAddressOnceAndOfflineTheNotConnectedPanel)
{
    namespace key = platform::SettingKey;
    // Each setting gets an address of its own, so a button that read the wrong key would open a
    // different one and be noticed.
    setAddress(key::kFacebookPageUrl, "https://social.example/ravelwick");
    setAddress(key::kTwitterPageUrl, "https://birds.example/ravelwick");
    setAddress(key::kInstagramPageUrl, "https://pictures.example/ravelwick");
    setAddress(key::kMakerWebAddress, "https://maker.example/");
    setAddress(key::kGameWebAddress, "https://ravelwick.example/");
    setAddress(key::kStoreBaseUrl, "https://store.example/");
    // The blank in the id is there to be escaped: the rate link below has to carry it as %20.
    setAddress(key::kStoreId, "com.maker.ravel wick");
    setAddress(key::kDiscordInviteUrl, "https://chat.example/invite");
    const LinkCase links[] = {
        {"FacebookButton", "https://social.example/ravelwick"},
        {"TwitterButton", "https://birds.example/ravelwick"},
        {"InstagramButton", "https://pictures.example/ravelwick"},
        {"TermsButton", "https://maker.example/privacy-settings-app/"},
        {"HelpButton", "https://maker.example/"},
        {"TipsButton", "https://ravelwick.example/faq"},
        {"RateButton", "https://store.example/store/apps/details?id=com.maker.ravel%20wick"},
        {"DiscordButton", "https://chat.example/invite"},
    };
    openBusiness();
    openSettings();
    for (const LinkCase& link : links)
    {
        SCOPED_TRACE(link.button);
        // Emptied in each round, so comparing the whole list proves that the two taps opened
        // exactly one address and the right one.
        opener.opened.clear();
        ASSERT_TRUE(tap(entry(link.button)).clicked());
        tap(entry(link.button)); // a second tap within the debounce
        EXPECT_EQ(opener.opened, std::vector<std::string>{link.address});
        // Lets the debounce run out, so the first tap of the next round counts.
        gameSeconds(0.6);
    }

    // Installed only now, as the loop above needs a connection. The mail is held back like a link,
    // and each of the two taps asks for one panel under Settings_UI.
    Service<IInternetConnectionHandler>::install(offline);
    opener.opened.clear();
    tap(entry("FacebookButton"));
    gameSeconds(0.6);
    tap(entry("EmailButton"));
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(offline.panelsUnder, (std::vector<std::string>{"Settings_UI", "Settings_UI"}));
}

TEST_F(SettingsTest, AnEmptyAddressOpensNothing)
{
    setAddress(platform::SettingKey::kFacebookPageUrl, "");
    openBusiness();
    openSettings();
    tap(entry("FacebookButton"));
    EXPECT_TRUE(opener.opened.empty());
    // The log line names the link, which shows that the tap did reach the button and that the
    // missing address stopped it.
    EXPECT_TRUE(log.contains("no address is set for Facebook"));
}

TEST_F(SettingsTest, TheFeedbackMailEscapesEveryValueItCarries)
{
    setAddress(platform::SettingKey::kSupportMailAddress, "support@maker.example");
    engine::PlayerPrefs::SetString("userid", "abc");
    openBusiness();
    openSettings();
    // The dialog shows the stored id with RVK in front, and the mail has to carry the same form.
    EXPECT_EQ(text(entry("UserID")), "RVKabc");
    tap(entry("EmailButton"));
    ASSERT_EQ(opener.opened.size(), 1u);
    const std::string mail = opener.opened[0];
    const std::string start = "mailto:support@maker.example?subject=Ravelwick%20%2F%20FEEDBACK%2FSUGGESTION&body=";
    // Asserted, because the substr below would throw if the mail were shorter than start.
    ASSERT_EQ(mail.substr(0, start.size()), start);
    const std::string body = mail.substr(start.size());
    // rfind from position 0 can match only at the very beginning, so this tests for a prefix. The
    // codes are %20 for a blank and %0A for a line break.
    EXPECT_EQ(body.rfind("Please%20Enter%20your%20message%20here%0A%0A%0A%0A________%0A%0A", 0), 0u);
    const size_t user = body.find("Userid%3A%20RVKabc%0A%0A");
    // Version, model and system differ between machines, so the expected text is escaped here with
    // UriEscape instead of being written out.
    const size_t build = body.find("Build%3A%20" + platform::UriEscape::escape(platform::DeviceInfo::appVersion()));
    const size_t model = body.find("Model%3A%20" + platform::UriEscape::escape(platform::DeviceInfo::deviceModel()));
    const size_t os = body.find("OS%3A%20" + platform::UriEscape::escape(platform::DeviceInfo::operatingSystem()));
    // A text that is not found gives npos, the largest size_t, so a missing OS would pass the
    // order checks below; hence these come first.
    ASSERT_NE(user, std::string::npos);
    ASSERT_NE(build, std::string::npos);
    ASSERT_NE(model, std::string::npos);
    ASSERT_NE(os, std::string::npos);
    EXPECT_LT(user, build);
    EXPECT_LT(build, model);
    EXPECT_LT(model, os);
    // A plus sign stands for itself in a mailto address, so a blank written as one would show up
    // in the mail. It has to be %20.
    EXPECT_EQ(mail.find('+'), std::string::npos);
    EXPECT_EQ(mail.find(' '), std::string::npos);

    // A stored id cannot add parts to the address.
    engine::PlayerPrefs::SetString("userid", "x&cc=evil@example?");
    gameSeconds(0.6);
    // The dialog stays open while the stored id changes, so the mail has to be built from the id
    // at the time of the tap. Its &, =, @ and ? become %26, %3D, %40 and %3F.
    tap(entry("EmailButton"));
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_NE(opener.opened[1].find("RVKx%26cc%3Devil%40example%3F"), std::string::npos);
    EXPECT_EQ(opener.opened[1].find("&cc="), std::string::npos);
}

TEST_F(SettingsTest, GermanSwitchesTheLabelsKeepsThePageAndLastsAfterARestart)
{
    openBusiness();
    openSettings();
    const std::string title = "SettingsCanvas/Settings/Settings_UI/TopBarHolder1/Title";
    EXPECT_EQ(text(title), "Settings");
    tap(entry("LanguageButton"));
    EXPECT_TRUE(shown("SettingsCanvas/Settings/LanguagePanel"));
    // The main page's title bar gives way to TopBarHolder2, which carries the title and the back
    // button of the language page.
    EXPECT_FALSE(shown("SettingsCanvas/Settings/Settings_UI/TopBarHolder1"));
    tap("SettingsCanvas/Settings/LanguagePanel/SetGerman");
    EXPECT_TRUE(shown("SettingsCanvas/Settings/LanguagePanel")) << "the page stays";
    EXPECT_EQ(text("SettingsCanvas/Settings/TopBarHolder2/Title"), "Sprache");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("locale"), 15) << "German's number";
    tap("SettingsCanvas/Settings/TopBarHolder2/BackButton");
    EXPECT_FALSE(shown("SettingsCanvas/Settings/LanguagePanel"));
    EXPECT_EQ(text(title), "Einstellungen");

    uninstallStandIns();
    reopen(0.0);
    installStandIns();
    // Nothing has chosen a language since the restart, so German can only come from what was
    // stored before it.
    EXPECT_EQ(engine::Localization::instance().currentLanguage(), "German");
    openSettings();
    EXPECT_EQ(text(title), "Einstellungen");
}

TEST_F(SettingsTest, EveryLanguageButtonSwitchesToItsLanguage)
{
    openBusiness();
    openSettings();
    tap(entry("LanguageButton"));
    // The page stays open after a choice, so all the buttons can be tapped one after the other
    // without going back to the main page.
    for (const MenuManager::Choice& choice : MenuManager::choices())
    {
        const std::string operation(choice.operation);
        SCOPED_TRACE(operation);
        ASSERT_TRUE(tap(std::string(kPanel) + "/LanguagePanel/" + operation).clicked());
        EXPECT_EQ(engine::Localization::instance().currentLanguage(), platform::SystemLanguage::name(choice.language));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("locale"), static_cast<int>(choice.language));
    }
    EXPECT_FALSE(log.contains("Languages:")) << "every language has its table";
    // The loop leaves the last entry of choices in force, which is Czech. A language added after
    // it changes what this line and the next have to expect.
    EXPECT_EQ(engine::Localization::instance().currentLanguage(), "Czech");
    EXPECT_EQ(text("SettingsCanvas/Settings/TopBarHolder2/Title"), "Language") << "English where untranslated";
}
} // namespace
