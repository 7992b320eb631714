/*
 * Checks that the client verifies both the issuer and the host name of an HTTPS peer before
 * sending anything. The fixture starts a loopback server with a fresh self-signed certificate and
 * writes that certificate to a temporary file; each test decides whether the client trusts it,
 * then pings.
 */
#include "NetFixture.h"

#include "support/SelfSignedCertificate.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace nettest
{
namespace
{

/// An HTTPS loopback server with a certificate the system does not trust, and that certificate
/// as a PEM file a client can be told to trust.
class TlsTest : public ::testing::Test
{
protected:
    // Initialisation follows member order: the server needs the identity, and the file name needs
    // the server's port. Process id and port together keep test processes running side by side
    // from sharing a file.
    explicit TlsTest(const std::string& subjectAltName = "IP:127.0.0.1")
        : identity(subjectAltName), tlsServer(identity),
          trustFile(std::filesystem::temp_directory_path() / ("ravelwick-loopback-" + std::to_string(::getpid()) + "-" +
                                                              std::to_string(tlsServer.port()) + ".pem"))
    {
        identity.writeCertificate(trustFile);
        tlsServer.respond("/api/V1/ping", LoopbackResponse::json(R"({"status":"ok"})"));
    }
    ~TlsTest() override { std::filesystem::remove(trustFile); }

    std::shared_ptr<HttpRequest> ping()
    {
        auto request = client.get(tlsServer.url("api/V1/ping"));
        EXPECT_TRUE(stepUntil(engine, [&] { return request->isDone(); }));
        return request;
    }

    SelfSignedCertificate identity;
    LoopbackServer tlsServer;
    std::filesystem::path trustFile;
    engine::Engine engine{testEngineOptions()};
    HttpClient& client = engine.addModule<HttpClient>();
};

class TlsOtherNameTest : public TlsTest
{
protected:
    // The ping goes to the loopback host, which this certificate does not name.
    TlsOtherNameTest() : TlsTest("DNS:elsewhere.example") {}
};

TEST_F(TlsTest, AnUntrustedPeerIsRefused)
{
    auto request = ping();
    EXPECT_EQ(request->outcome(), HttpOutcome::NetworkError);
    // The word tells a failed verification apart from other network errors, such as a refused
    // connection.
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    EXPECT_EQ(tlsServer.requestCount(), 0u) << "nothing may be sent to an unverified peer";
}

TEST_F(TlsTest, ATrustedPeerIsAnswered)
{
    client.setCaBundle(trustFile.string());
    auto request = ping();
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->text(), R"({"status":"ok"})");
}

TEST_F(TlsOtherNameTest, ATrustedCertificateForAnotherHostIsRefused)
{
    // Trusting the certificate leaves the wrong host name as the only reason for refusal.
    client.setCaBundle(trustFile.string());
    auto request = ping();
    EXPECT_EQ(request->outcome(), HttpOutcome::NetworkError);
    EXPECT_EQ(tlsServer.requestCount(), 0u);
}

} // namespace
} // namespace nettest
