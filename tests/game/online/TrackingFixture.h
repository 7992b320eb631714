#pragma once
// The real game (start scene, then the business "Scene_A1") with three loopback servers, plain or
// TLS by the test's parameter: the game server at gameServerUrl, the tracking gateway at
// trackingGatewayUrl and the country lookup at geolocationUrl. The gateway takes every record with
// 200 unless a test says otherwise; records() reads what it got, by stream.
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/online/OnlineFixture.h"
#include "game/simulation/BusinessSceneFixture.h"
#include "platform/net/HttpClient.h"
#include "platform/settings/SettingKey.h"
#include "support/FrameLoop.h"
#include "support/LoopbackServer.h"
#include "support/SelfSignedCertificate.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

class TrackingFixture : public BusinessSceneFixture, public ::testing::WithParamInterface<Transport>
{
protected:
    using Server = ravelwick::test::LoopbackServer;
    using Response = ravelwick::test::LoopbackResponse;
    static constexpr const char* kGateway = "prod/eventracking/";
    static constexpr const char* kAccessKey = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kUserId = "4711";
    static constexpr const char* kSecret = "s3cr3t-of-the-player";

    // Made before the servers that present it.
    ravelwick::test::SelfSignedCertificate identity;

    /// With `withTutorials` the business keeps its tutorial (the tutorials' tests of their records).
    explicit TrackingFixture(bool withTutorials = false)
        : BusinessSceneFixture(withTutorials), gameServer(makeServer()), gateway(makeServer()), geo(makeServer())
    {
        identity.writeCertificate(dataDir / "trust.pem");
        gateway->respond(std::string("/") + kGateway, Response::json("{}"), true);
        geo->respond("/check", Response::json(R"({"ip":"1.2.3.4","country_code":"DE","latitude":52.5})"));
        gameServer->respond("/api/V1/create_user/",
                            Response::json(std::string(R"({"id":")") + kUserId + R"(","secret":")" + kSecret + "\"}"),
                            true);
        gameServer->setDefault(Response::json(R"({"status":"updated"})"));
        connect();
    }

    std::unique_ptr<Server> makeServer()
    {
        return GetParam() == Transport::Tls ? std::make_unique<Server>(identity) : std::make_unique<Server>();
    }
    /// Points the running engine at the servers (again after a restart).
    void connect()
    {
        platform::HttpClient::instance().setCaBundle((dataDir / "trust.pem").string());
        platform::Settings& settings = platform::Settings::current();
        settings.setString(platform::SettingKey::kGameServerUrl, gameServer->url("api/V1/"));
        settings.setString(platform::SettingKey::kTrackingGatewayUrl, gateway->url(kGateway));
        settings.setString(platform::SettingKey::kGeolocationUrl, geo->url(""));
        settings.setString(platform::SettingKey::kGeolocationAccessKey, kAccessKey);
    }
    void storeIdentity()
    {
        engine::PlayerPrefs::SetString("userid", kUserId);
        SecurePlayerPrefs::SetString("secret", kSecret);
        engine::PlayerPrefs::Save(); // as the account's creation stores it: a kill keeps it
    }

    /// Quits (or, with kill, ends without a quit) and starts the game again on the same folder.
    void restart(bool kill = false)
    {
        if (!kill)
            engine->quit();
        restartEngine(false);
        prepareEngine();
        connect();
    }
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0)
    {
        return ravelwick::test::stepUntil(*engine, done, seconds);
    }
    void run(double seconds)
    {
        stepUntil([] { return false; }, seconds);
    }

    /// The bodies the gateway got on that stream kind ("Login"), in arrival order.
    std::vector<nlohmann::json> records(const std::string& kind) const
    {
        std::vector<nlohmann::json> found;
        for (const auto& request : gateway->requests())
            if (request.path == std::string("/") + kGateway + kind + "EventTrackingStreamRavelwick")
                found.push_back(nlohmann::json::parse(request.body, nullptr, false)["Data"]);
        return found;
    }
    size_t count(const std::string& kind) const { return records(kind).size(); }
    /// The stream kinds of the gateway's requests in arrival order.
    std::vector<std::string> kinds() const
    {
        std::vector<std::string> found;
        const std::string prefix = std::string("/") + kGateway;
        for (const auto& request : gateway->requests())
            found.push_back(request.path.substr(prefix.size(), request.path.size() - prefix.size() -
                                                                   std::string("EventTrackingStreamRavelwick").size()));
        return found;
    }
    void expectNoLineHolds(const std::string& text)
    {
        for (const auto& line : log.lines())
            EXPECT_EQ(line.text.find(text), std::string::npos) << line.text;
    }

    std::unique_ptr<Server> gameServer;
    std::unique_ptr<Server> gateway;
    std::unique_ptr<Server> geo;
};
