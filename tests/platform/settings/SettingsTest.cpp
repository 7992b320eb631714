/*
 * Loads Settings from the shipped assets folder, with or without an override file, and checks
 * values, load status and log lines. Each test gets its own scratch folder and its own Settings
 * object, so an override written by one test does not reach another. loadWithOverride() writes the
 * file and then loads, and the tests without an override call load() directly. Tests about logging
 * place a LogCapture before the call they watch, because it collects only lines written while it
 * exists.
 */
#include "platform/settings/Settings.h"
#include "engine/core/Resources.h"
#include "platform/crypto/Aes128Ecb.h"
#include "platform/settings/SettingKey.h"
#include "support/CasePrinter.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

using platform::Settings;
namespace Key = platform::SettingKey;

// The members are declared so that the folder outlives the settings loaded from it: members are
// destroyed in reverse order.
class SettingsTest : public ::testing::Test
{
protected:
    // The file has to be in the data folder before load() runs, since load() gets only the two
    // folder paths and not the text. The returned status may be ignored by tests that look only at
    // values or at the log.
    Settings::LoadStatus loadWithOverride(const std::string& overrideText)
    {
        data.write(Settings::kFileName, overrideText);
        return settings.load(engine::Resources::assetsDir(), data.path());
    }

    testsupport::ScratchFolder data;
    Settings settings;
};

TEST_F(SettingsTest, BuildDefaultsKeepTheCipherValuesAndConfigureNoServer)
{
    const auto status = settings.load(engine::Resources::assetsDir(), data.path());
    // An ASSERT, because without defaults every check below would fail too and hide the cause; the
    // status error is printed with it.
    ASSERT_TRUE(status.defaultsLoaded) << status.error;
    EXPECT_FALSE(status.overrideApplied);
    EXPECT_EQ(settings.getString(Key::kPrivateKey), "qwemnrtz??xxpp;hgfa8k2mzupwqeeyr#R#)R4pzmcwery27h5pqmx4k1b3");
    EXPECT_EQ(settings.getString(Key::kStringSalt), "qweytrmp8 k4dzxvcu27");
    EXPECT_EQ(settings.getString(Key::kIntSalt), "pqrwzmtyhcxg572");
    // has() and getString() are both needed here: an absent key gives empty text as well, so only
    // has() shows that these keys are present and deliberately empty.
    for (const char* server : {Key::kGameServerUrl, Key::kTrackingGatewayUrl, Key::kGeolocationUrl})
    {
        EXPECT_TRUE(settings.has(server)) << server;
        EXPECT_EQ(settings.getString(server), "") << server;
    }

    // Files written by earlier versions stay readable: the key from the setting gives the known answer.
    const auto key = platform::Aes128Key::fromPassPhrase(settings.getString(Key::kPrivateKey));
    // The key is dereferenced on the next line, so the test has to stop here if none was made.
    ASSERT_TRUE(key);
    // The fixed answer pins the setting, the derivation of the key from it and the cipher
    // together: a change to one of them that alters the result shows up here.
    EXPECT_EQ(platform::Aes128Ecb::encryptToBase64(*key, "{}"), "cUrwVPtyQVImo0tYfYORrA==");
}

TEST_F(SettingsTest, EveryNamedKeyHasADefault)
{
    settings.load(engine::Resources::assetsDir(), data.path());
    // The list is kept by hand, so a newly named key is covered only once it is added here.
    // Presence is checked and not content, as some defaults are empty texts. The loop goes on
    // after a failure, so one run names all missing keys.
    for (const char* key : {Key::kGameServerUrl,
                            Key::kTrackingGatewayUrl,
                            Key::kGeolocationUrl,
                            Key::kGeolocationAccessKey,
                            Key::kReachabilityProbeAddress,
                            Key::kOutroVideoBaseUrl,
                            Key::kGatewayTestUserId,
                            Key::kGatewayTestSecret,
                            Key::kGameWebAddress,
                            Key::kMakerWebAddress,
                            Key::kSupportMailAddress,
                            Key::kFacebookPageUrl,
                            Key::kTwitterPageUrl,
                            Key::kInstagramPageUrl,
                            Key::kDiscordInviteUrl,
                            Key::kStoreBaseUrl,
                            Key::kStoreId,
                            Key::kGameLogoUrl,
                            Key::kAdMediationSdkKey,
                            Key::kRewardedAdUnitId,
                            Key::kCrashReporterApiKey,
                            Key::kSocialNetworkAppId,
                            Key::kAttributionAppToken,
                            Key::kAttributionTokenRewardedVideo,
                            Key::kAttributionTokenFloorProgress,
                            Key::kAttributionTokenUnlockedLocation,
                            Key::kAttributionTokenPurchase,
                            Key::kMysteryBoostButtons,
                            Key::kPrivateKey,
                            Key::kStringSalt,
                            Key::kIntSalt})
        EXPECT_TRUE(settings.has(key)) << key;
}

TEST_F(SettingsTest, OverrideFileReplacesSingleValues)
{
    // Only two keys are given, to show that the override is merged key by key: the salt checked at
    // the end is not in the file and has to keep its default without counting as overridden.
    const auto status = loadWithOverride(R"({"gameServerUrl": "http://127.0.0.1:8080/api/V1/",
                                             "crashReporterApiKey": "0123456789abcdef0123456789abcdef"})");
    EXPECT_TRUE(status.overrideApplied);
    EXPECT_TRUE(status.error.empty()) << status.error;
    EXPECT_EQ(settings.getString(Key::kGameServerUrl), "http://127.0.0.1:8080/api/V1/");
    EXPECT_TRUE(settings.isOverridden(Key::kGameServerUrl));
    EXPECT_EQ(settings.getString(Key::kCrashReporterApiKey), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(settings.isOverridden(Key::kIntSalt));
    EXPECT_EQ(settings.getString(Key::kIntSalt), "pqrwzmtyhcxg572");
}

// One rejected override file. Both pointers refer to string literals, which live as long as the
// program, so cases can be copied freely.
struct BadOverride
{
    const char* name;
    const char* text;
};

void PrintTo(const BadOverride& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"text", c.text}});
}

// Adds the parameter through WithParamInterface, since SettingsTest already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class SettingsBadOverrideTest : public SettingsTest, public ::testing::WithParamInterface<BadOverride>
{
};

TEST_P(SettingsBadOverrideTest, KeepsDefaultsAndLogsNoValue)
{
    // Has to exist before the load, or the lines about the bad file would be missed.
    testsupport::LogCapture log;
    const auto status = loadWithOverride(GetParam().text);
    EXPECT_TRUE(status.defaultsLoaded);
    EXPECT_FALSE(status.error.empty());
    // At least one line is required, as the search for leaked values below would pass trivially on
    // an empty log.
    EXPECT_FALSE(log.lines().empty());
    // These two settings are the ones that the bad files try to set under their right names, apart
    // from the private key in the malformed case.
    EXPECT_EQ(settings.getString(Key::kIntSalt), "pqrwzmtyhcxg572");
    EXPECT_EQ(settings.getString(Key::kGameServerUrl), "");

    // Neither the values of the bad file nor those of the defaults show in any line or in the status.
    for (const std::string secret : {"SECRET-ONE", "SECRET-TWO", "4711", "qwemnrtz", "qweytrmp8", "pqrwzmtyhcxg572"})
    {
        // The defaults are searched for by their first characters where they are long, so a value
        // that is logged in shortened form is found too. 4711 stands in the file as a number, not
        // as a text.
        EXPECT_FALSE(log.contains(secret)) << secret;
        EXPECT_EQ(status.error.find(secret), std::string::npos) << secret;
    }
}

// The first two texts are not valid JSON: a bare word and a string without its closing quote. The
// other three parse but do not fit: an array at the top, values of the wrong type, and misspelt
// keys. The lambda turns the case name into the test name, so names must be unique and made of
// letters, digits or underscores, as in KeepsDefaultsAndLogsNoValue/Malformed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsBadOverrideTest,
    ::testing::Values(BadOverride{"Malformed", R"({"privateKey": "SECRET-ONE", "intSalt": SECRET-TWO})"},
                      BadOverride{"UnclosedString", R"({"gameServerUrl": "SECRET-ONE)"},
                      BadOverride{"NotAnObject", R"(["SECRET-ONE", "SECRET-TWO"])"},
                      BadOverride{"WrongType", R"({"intSalt": 4711, "gameServerUrl": ["SECRET-ONE"]})"},
                      BadOverride{"UnknownKey", R"({"privateKeyTypo": "SECRET-ONE", "stringSalts": "SECRET-TWO"})"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Here a good key and an unknown one share a file: the good one takes effect although the other is
// reported.
TEST_F(SettingsTest, AValidOverrideOfASecretIsNotLoggedEither)
{
    testsupport::LogCapture log;
    loadWithOverride(R"({"privateKey": "SECRET-ONE-0123456789", "unknownKey": "SECRET-TWO"})");
    EXPECT_EQ(settings.getString(Key::kPrivateKey), "SECRET-ONE-0123456789");
    EXPECT_TRUE(log.contains("unknownKey")); // the key is named, its value is not
    // The common start of both values is searched for, so one check covers the accepted and the
    // unknown key.
    EXPECT_FALSE(log.contains("SECRET"));
}

TEST_F(SettingsTest, MissingDefaultsFileIsReported)
{
    // A fresh folder stands in for the assets, so there is no defaults file to find; the load has
    // to report that and leave the settings empty.
    testsupport::ScratchFolder emptyAssets;
    const auto status = settings.load(emptyAssets.path(), data.path());
    EXPECT_FALSE(status.defaultsLoaded);
    EXPECT_FALSE(status.error.empty());
    EXPECT_FALSE(settings.has(Key::kPrivateKey));
    EXPECT_EQ(settings.getString(Key::kPrivateKey), "");
}

TEST_F(SettingsTest, UnknownKeyGivesEmptyTextAndAWarningNamingIt)
{
    settings.load(engine::Resources::assetsDir(), data.path());
    // Created after the load, so that only the lookups below can supply the line that names the
    // key.
    testsupport::LogCapture log;
    EXPECT_EQ(settings.getString("noSuchSetting"), "");
    // The caller's fallback comes back for an unknown key, where getString() has only the empty
    // text to give.
    EXPECT_EQ(settings.getInt("noSuchSetting", 7), 7);
    EXPECT_TRUE(log.contains("noSuchSetting"));
}

} // namespace
