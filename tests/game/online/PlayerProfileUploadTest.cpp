// The own profile as the game server gets it: one default profile per installation, uploaded at
// each start until the server took it, the cash figures with two decimals, the name as valid JSON,
// and the business bought last.
#include "ProfileFixture.h"

#include "game/foundation/NameGenerator.h"
#include "game/online/PlayerProfileRequests.h"

#include <algorithm>

namespace
{
using ravelwick::test::LoopbackResponse;

class PlayerProfileUploadTest : public ProfileFixture
{
protected:
    static constexpr const char* kUploads = "create_player_profile";

    PlayerProfileUploadTest() { storeIdentity(); }

    /// A forename and a surname of the name lists, one blank between, the id right after.
    static bool isDefaultName(const std::string& name, const std::string& id)
    {
        const NameGenerator& names = NameGenerator::getInstance();
        if (!name.ends_with(id))
            return false;
        const std::string both = name.substr(0, name.size() - id.size());
        const auto& fore = names.getForeNames();
        const auto& sur = names.getSurNames();
        return std::any_of(fore.begin(), fore.end(),
                           [&](const std::string& f) {
                               return both.starts_with(f + " ") &&
                                      std::find(sur.begin(), sur.end(), both.substr(f.size() + 1)) != sur.end();
                           });
    }
    std::string uploadedName(size_t index)
    {
        return nlohmann::json::parse(requestsOf(kUploads).at(index).body).at("name").get<std::string>();
    }
    std::string savedName() { return file(SaveFileType::Player)["playerProfile"]["name"].get<std::string>(); }
};

TEST_F(PlayerProfileUploadTest, OneDefaultProfilePerInstallationIsUploadedUntilTheServerTookIt)
{
    openBusiness();
    ASSERT_TRUE(waitForRequests(kUploads, 1));
    const auto first = requestsOf(kUploads);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].method, "POST");
    EXPECT_EQ(first[0].path, path("create_player_profile/1234/s3cret"));
    EXPECT_EQ(first[0].header("Content-Type"), "application/json");
    const std::string name = uploadedName(0);
    EXPECT_TRUE(isDefaultName(name, kUserId)) << name;
    EXPECT_EQ(first[0].body, R"({"name":")" + name +
                                 R"(","picture":1,"NewYorkIC":0.00,"ChicagoIC":0.00,"HollywoodIC":0.00,)"
                                 R"("LasVegasIC":0.00,"lastUnlockedLocation":"A1"})");
    EXPECT_EQ(savedName(), name) << "the default profile is written when it is made";

    // The server did not take it ("{}" has no status): the next start sends the same profile.
    restart();
    ASSERT_TRUE(waitForRequests(kUploads, 2));
    EXPECT_EQ(uploadedName(1), name);

    // "added": the flag reaches the file, and from then on a start keeps the profile and sends none.
    respond("create_player_profile/", LoopbackResponse::json(R"({"status":"added"})"));
    restart();
    ASSERT_TRUE(waitForRequests(kUploads, 3));
    EXPECT_EQ(uploadedName(2), name);
    EXPECT_TRUE(file(SaveFileType::Player)["playerProfileUploaded"].get<bool>());
    restart();
    gameSeconds(1.0);
    EXPECT_EQ(requestsOf(kUploads).size(), 3u);
    EXPECT_EQ(controller()._playerProfile->name, name);

    // A damaged file: its previous generation keeps the same profile.
    restartWith([&] { dataDir.write("PlayerProfile.dat", "not a cipher text"); });
    gameSeconds(1.0);
    ASSERT_TRUE(controller()._playerProfile);
    EXPECT_EQ(controller()._playerProfile->name, name);
    EXPECT_TRUE(controller().playerProfileUploaded);
    EXPECT_EQ(requestsOf(kUploads).size(), 3u);
    log.errors(); // the damaged file's own report
}

TEST_F(PlayerProfileUploadTest, NoUserIdMeansNoProfileUntilOneIsStored)
{
    engine::PlayerPrefs::DeleteKey("userid");
    openBusiness();
    gameSeconds(1.0);
    EXPECT_FALSE(controller()._playerProfile);
    EXPECT_TRUE(file(SaveFileType::Player).is_null());
    // A scene change without a profile refreshes and sends nothing.
    openMap();
    EXPECT_TRUE(requestsOf(kUploads).empty());
    storeIdentity();
    ASSERT_TRUE(waitForRequests(kUploads, 1)) << "the next frame makes the profile";
    EXPECT_TRUE(isDefaultName(uploadedName(0), kUserId));
}

TEST_F(PlayerProfileUploadTest, TheCashOfEachCityGoesWithTwoDecimalsAndTheNameAsValidJson)
{
    respond("create_player_profile/", LoopbackResponse::json(R"({"status":"added"})"));
    openBusiness();
    ASSERT_TRUE(waitForRequests(kUploads, 1));
    // New York: B1's 0.125 (A1 earns nothing); Chicago 0.375; Hollywood a million thirds; Las Vegas 0.
    game().getSceneInfo("B1", true)->IdleCash = IdleNumber(0.125);
    game().getSceneInfo("A2", true)->IdleCash = IdleNumber(0.375);
    game().getSceneInfo("A3", true)->IdleCash = IdleNumber(1e6 / 3);
    controller().changeProfileName(R"(Al "Q" \)");
    ASSERT_TRUE(waitForRequests(kUploads, 2)) << "a new name is uploaded";
    openMap(); // a full scene change refreshes the figures and uploads
    ASSERT_TRUE(waitForRequests(kUploads, 3));
    const std::string body = requestsOf(kUploads).at(2).body;
    EXPECT_EQ(body, R"({"name":"Al \"Q\" \\","picture":1,"NewYorkIC":0.12,"ChicagoIC":0.38,)"
                    R"("HollywoodIC":333333.33,"LasVegasIC":0.00,"lastUnlockedLocation":"B1"})");
    EXPECT_EQ(nlohmann::json::parse(body).at("name"), R"(Al "Q" \)");
    EXPECT_EQ(savedName(), R"(Al "Q" \)") << "a new name is written at once";
}

TEST_F(PlayerProfileUploadTest, ABusinessBoughtOnTheMapIsInTheFileAndTheNextUpload)
{
    respond("create_player_profile/", LoopbackResponse::json(R"({"status":"added"})"));
    openBusiness();
    ASSERT_TRUE(waitForRequests(kUploads, 1));
    setCash(GameManager::Location::Location1, 1e20);
    openMap();
    ASSERT_TRUE(waitForRequests(kUploads, 2));
    tapAndWait(button("B1"));
    ASSERT_TRUE(tap(std::string(kDialog) + "UnlockButton").clicked());
    EXPECT_EQ(file(SaveFileType::Player)["playerProfile"]["sceneIdLastUnlockedLocation"], "B1");
    frames(engine::SceneManager::kPrepareFrames + 2);
    ASSERT_TRUE(sceneLoaded("Scene_B1"));
    gameSeconds(0.6);
    EXPECT_EQ(requestsOf(kUploads).size(), 2u) << "the map opens the business without a scene change's upload";
    openMap();
    ASSERT_TRUE(waitForRequests(kUploads, 3));
    EXPECT_EQ(nlohmann::json::parse(requestsOf(kUploads).at(2).body).at("lastUnlockedLocation"), "B1");
}

TEST_F(PlayerProfileUploadTest, AFailedUploadIsLoggedWithoutTheSecretAndChangesNothing)
{
    respond("create_player_profile/", LoopbackResponse::failure(500, "s3cret went wrong"));
    openBusiness();
    ASSERT_TRUE(waitForRequests(kUploads, 1));
    // The answer may come some frames after the request arrived, on a loaded machine.
    ASSERT_TRUE(stepUntil([&] { return !log.errors().empty(); }));
    expectErrorLine(PlayerProfileRequests::kUploadFailedError);
    expectNoLineHolds(kSecret);
    EXPECT_FALSE(controller().playerProfileUploaded);
}
TEST_F(PlayerProfileUploadTest, AnUpdatedAnswerCountsAsTakenToo)
{
    respond("create_player_profile/", LoopbackResponse::json(R"({"status":"updated"})"));
    openBusiness();
    ASSERT_TRUE(waitForRequests(kUploads, 1));
    EXPECT_TRUE(controller().playerProfileUploaded);
    EXPECT_TRUE(controller().profileHasBeenUpdated);
    EXPECT_TRUE(file(SaveFileType::Player)["playerProfileUploaded"].get<bool>());
    restart();
    gameSeconds(1.0);
    EXPECT_EQ(requestsOf(kUploads).size(), 1u) << "a start after \"updated\" sends none";
}
} // namespace
