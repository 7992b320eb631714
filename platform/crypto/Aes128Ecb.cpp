#include "platform/crypto/Aes128Ecb.h"

#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace platform
{

namespace
{

struct ContextDeleter
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

/// Runs the cipher over the whole input; false when OpenSSL refuses (for deciphering: bad padding).
bool runCipher(const Aes128Key& key, std::string_view input, bool encrypt, std::string& output)
{
    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.bytes.data(), nullptr, encrypt ? 1 : 0) != 1)
        return false;
    output.resize(input.size() + Aes128Ecb::kBlockSize);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    const bool ok = EVP_CipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                                     static_cast<int>(input.size())) == 1 &&
                    EVP_CipherFinal_ex(ctx.get(), out + written, &finalWritten) == 1;
    output.resize(ok ? static_cast<size_t>(written + finalWritten) : 0);
    return ok;
}

} // namespace

std::string Aes128Ecb::encrypt(const Aes128Key& key, std::string_view plaintext)
{
    std::string out;
    if (!runCipher(key, plaintext, true, out))
        throw std::runtime_error("the AES cipher could not be set up"); // OpenSSL out of memory
    return out;
}

CryptoResult Aes128Ecb::decrypt(const Aes128Key& key, std::string_view ciphertext)
{
    if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0)
        return CryptoResult::failure("cipher text is not a whole number of AES blocks");
    std::string out;
    if (!runCipher(key, ciphertext, false, out))
        return CryptoResult::failure("cipher text does not decipher with this key (bad padding)");
    return CryptoResult::success(std::move(out));
}

std::string Aes128Ecb::encryptToBase64(const Aes128Key& key, std::string_view plaintext)
{
    return Base64::encode(encrypt(key, plaintext));
}

CryptoResult Aes128Ecb::decryptFromBase64(const Aes128Key& key, std::string_view base64)
{
    CryptoResult decoded = Base64::decode(base64);
    if (!decoded)
        return decoded;
    return decrypt(key, decoded.value);
}

} // namespace platform
