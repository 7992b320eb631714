#pragma once
// AES with a 128-bit key in ECB mode with PKCS#7 padding (OpenSSL libcrypto). ECB has no initial
// vector, so the same text always gives the same cipher text: obscured preference keys rely on it.
// Deciphering refuses cipher text that is not a whole number of blocks or whose padding is wrong
// (most often: a different key); nothing throws.
#include "platform/crypto/Aes128Key.h"
#include "platform/crypto/CryptoResult.h"

#include <string>
#include <string_view>

namespace platform
{

class Aes128Ecb
{
public:
    static constexpr size_t kBlockSize = 16;

    /// The cipher text bytes: always a whole number of blocks, one more when the text fills them.
    static std::string encrypt(const Aes128Key& key, std::string_view plaintext);
    static CryptoResult decrypt(const Aes128Key& key, std::string_view ciphertext);

    /// Base64 of the cipher text of the text: the form of enciphered files and preferences.
    static std::string encryptToBase64(const Aes128Key& key, std::string_view plaintext);
    static CryptoResult decryptFromBase64(const Aes128Key& key, std::string_view base64);
};

} // namespace platform
