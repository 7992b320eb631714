#pragma once
// A throw-away TLS identity for tests: an EC key and a self-signed certificate for the names in
// `subjectAltName` ("IP:127.0.0.1", "DNS:elsewhere.example"), valid for one day.
#include <filesystem>
#include <string>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace ravelwick::test
{

class SelfSignedCertificate
{
public:
    explicit SelfSignedCertificate(const std::string& subjectAltName = "IP:127.0.0.1");
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    X509* certificate() const { return _certificate; }
    EVP_PKEY* key() const { return _key; }
    /// Writes the certificate as PEM (a file a client can trust); throws when it cannot.
    void writeCertificate(const std::filesystem::path& path) const;

private:
    EVP_PKEY* _key = nullptr;
    X509* _certificate = nullptr;
};

} // namespace ravelwick::test
