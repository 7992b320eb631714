#pragma once
// A running engine on a fresh data folder with a loopback game server (plain or TLS, by the
// test's parameter) set as gameServerUrl, its certificate trusted by the web client.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/ZylLogger.h"
#include "platform/net/HttpClient.h"
#include "platform/settings/SettingKey.h"
#include "support/EngineFixture.h"
#include "support/FrameLoop.h"
#include "support/LoopbackServer.h"
#include "support/SelfSignedCertificate.h"

#include <memory>
#include <string>

enum class Transport
{
    Plain,
    Tls
};

inline std::string transportName(const ::testing::TestParamInfo<Transport>& info)
{
    return info.param == Transport::Tls ? "Tls" : "Plain";
}

class OnlineFixture : public testsupport::EngineFixture, public ::testing::WithParamInterface<Transport>
{
protected:
    static constexpr const char* kApi = "api/V1/";

    OnlineFixture()
        : server(GetParam() == Transport::Tls ? std::make_unique<ravelwick::test::LoopbackServer>(identity)
                                              : std::make_unique<ravelwick::test::LoopbackServer>())
    {
        identity.writeCertificate(dataDir / "trust.pem");
        connect();
    }

    ~OnlineFixture() override
    {
        ZylLogger::LogLevel = ZylLogger::LError;
        engine::Log::setStderrLevel(engine::LogLevel::Warning);
    }

    /// Points the running engine's client and settings at the server (again after a restart).
    void connect()
    {
        platform::HttpClient::instance().setCaBundle((dataDir / "trust.pem").string());
        platform::Settings::current().setString(platform::SettingKey::kGameServerUrl, server->url(kApi));
    }
    std::string path(const std::string& rest) const { return std::string("/") + kApi + rest; }
    void respond(const std::string& key, ravelwick::test::LoopbackResponse response)
    {
        server->respond(path(key), std::move(response), true);
    }
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0)
    {
        return ravelwick::test::stepUntil(*engine, done, seconds);
    }
    /// Runs about `seconds` of real time (requests and the sign-in stand-in advance meanwhile).
    void run(double seconds)
    {
        stepUntil([] { return false; }, seconds);
    }
    /// Paths of the requests of that key so far.
    std::vector<std::string> pathsOf(const std::string& key) const
    {
        std::vector<std::string> paths;
        for (const ravelwick::test::RecordedRequest& request : server->requests())
            if (request.path.starts_with(path(key)))
                paths.push_back(request.path);
        return paths;
    }
    /// No log line holds the text.
    void expectNoLineHolds(const std::string& text)
    {
        for (const auto& line : log.lines())
            EXPECT_EQ(line.text.find(text), std::string::npos) << line.text;
    }

    ravelwick::test::SelfSignedCertificate identity;
    std::unique_ptr<ravelwick::test::LoopbackServer> server;
};
