/*
 * Builds an EC key and a certificate signed with that same key through OpenSSL, and writes the
 * certificate out as PEM. The destructor frees both, so the pointers handed out are valid only as
 * long as the object.
 */
#include "support/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace ravelwick::test
{
namespace
{
constexpr long kValiditySeconds = 24L * 3600L;

void require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("self-signed certificate: ") + what);
}

void addExtension(X509* certificate, int nid, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    require(extension != nullptr, "extension");
    // X509_add_ext appends a copy (-1 is the end), so the extension made here is still freed
    // below.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}
} // namespace

SelfSignedCertificate::SelfSignedCertificate(const std::string& subjectAltName)
    : _key(EVP_EC_gen("P-256")), _certificate(X509_new())
{
    require(_key && _certificate, "allocation");
    // Versions count from zero: 2 means X.509 v3, which extensions need.
    X509_set_version(_certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(_certificate), 1);
    // Starting a minute in the past tolerates a clock that runs slightly late.
    X509_gmtime_adj(X509_getm_notBefore(_certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(_certificate), kValiditySeconds);
    X509_set_pubkey(_certificate, _key);
    X509_NAME* name = X509_get_subject_name(_certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    X509_set_issuer_name(_certificate, name);
    addExtension(_certificate, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(_certificate, NID_subject_alt_name, subjectAltName);
    // Signing comes last, as the signature covers the fields set above.
    require(X509_sign(_certificate, _key, EVP_sha256()) > 0, "signing");
}

SelfSignedCertificate::~SelfSignedCertificate()
{
    X509_free(_certificate);
    EVP_PKEY_free(_key);
}

void SelfSignedCertificate::writeCertificate(const std::filesystem::path& path) const
{
    // unique_ptr does not call fclose on null, so a failed open can be checked afterwards.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    require(file != nullptr, "cannot open the file");
    require(PEM_write_X509(file.get(), _certificate) == 1, "cannot write the file");
}

} // namespace ravelwick::test
