#pragma once
// The real business scene (and the map) with the player's profile on "Scripts", talking to a
// loopback game server set as gameServerUrl; the identity 1234 / "s3cret" is stored unless a test
// asks for none. Helpers read the requests of a key, the Player and FriendRequests files and the
// profile controller of the open scene.
#include "game/interface/MapFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/online/PlayerProfileController.h"
#include "platform/settings/SettingKey.h"
#include "support/FrameLoop.h"
#include "support/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

class ProfileFixture : public MapFixture
{
protected:
    static constexpr const char* kApi = "api/V1/";
    static constexpr const char* kUserId = "1234";
    static constexpr const char* kSecret = "s3cret";

    ProfileFixture()
    {
        // The real profile answers here, not the map tests' recording stand-in.
        Service<IPlayerProfileController>::uninstall(profile);
        server.setDefault(ravelwick::test::LoopbackResponse::json("{}"));
        connect();
    }

    void connect() { platform::Settings::current().setString(platform::SettingKey::kGameServerUrl, server.url(kApi)); }
    static void storeIdentity(const std::string& id = kUserId, const std::string& secret = kSecret)
    {
        engine::PlayerPrefs::SetString("userid", id);
        SecurePlayerPrefs::SetString("secret", secret);
    }
    void respond(const std::string& key, ravelwick::test::LoopbackResponse response)
    {
        server.respond(std::string("/") + kApi + key, std::move(response), true);
    }
    /// The app quits and starts again on the same data folder; the business opens again.
    void restart()
    {
        restartWith([] {});
    }
    /// The same, `whileClosed` touching the data folder between the two runs.
    template <class F> void restartWith(F whileClosed)
    {
        engine->quit();
        engine.reset();
        whileClosed();
        restartEngine(false);
        prepareEngine();
        connect();
        openBusiness();
    }

    std::vector<ravelwick::test::RecordedRequest> requestsOf(const std::string& key) const
    {
        std::vector<ravelwick::test::RecordedRequest> found;
        for (ravelwick::test::RecordedRequest& request : server.requests())
            if (request.path.starts_with(std::string("/") + kApi + key + "/"))
                found.push_back(std::move(request));
        return found;
    }
    std::vector<std::string> pathsOf(const std::string& key) const
    {
        std::vector<std::string> paths;
        for (const auto& request : requestsOf(key))
            paths.push_back(request.path);
        return paths;
    }
    static std::string path(const std::string& rest) { return std::string("/") + kApi + rest; }
    /// Steps frames until `count` requests of the key have come and been answered (a few frames more).
    bool waitForRequests(const std::string& key, size_t count)
    {
        const bool arrived = stepUntil([&] { return requestsOf(key).size() >= count; });
        gameSeconds(0.2);
        return arrived;
    }
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0)
    {
        return ravelwick::test::stepUntil(*engine, done, seconds);
    }

    /// The error lines so far are exactly one, holding `text`; none when `text` is empty.
    void expectErrorLine(const std::string& text)
    {
        const std::vector<std::string> errors = log.errors();
        if (text.empty())
        {
            EXPECT_TRUE(errors.empty()) << errors.front();
            return;
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(text), std::string::npos) << errors[0];
    }
    void expectNoLineHolds(const std::string& text)
    {
        for (const auto& line : log.lines())
            EXPECT_EQ(line.text.find(text), std::string::npos) << line.text;
    }

    PlayerProfileController& controller()
    {
        PlayerProfileController* found = PlayerProfileController::find();
        if (!found)
            throw std::runtime_error("no PlayerProfileController on Scripts");
        return *found;
    }
    /// The save file of that type as JSON; null when it is missing.
    nlohmann::ordered_json file(SaveFileType type)
    {
        const SaveFileText text = SaveLoadManager::find()->LoadJSon(type);
        return text.loaded() ? nlohmann::ordered_json::parse(text.text) : nlohmann::ordered_json();
    }

    ravelwick::test::LoopbackServer server;
};
