#pragma once
// The cipher of save files and obscured preferences: AES-128 in ECB mode with PKCS#7 padding, its
// key the first 16 bytes of the pass phrase setting (SettingKey::kPrivateKey), its output Base64.
// One instance per running game, made on first use from the settings of that moment; the same key
// serves every file and preference, so what was written with one pass phrase reads only with it.
// Neither the key nor any text it handles is ever logged.
#include "platform/crypto/Aes128Key.h"
#include "platform/crypto/CryptoResult.h"

#include <optional>
#include <string_view>

class SecureVrax
{
public:
    SecureVrax();

    static SecureVrax& getInstance();

    /// Base64 of the enciphered bytes of the text; refused only when the pass phrase setting is
    /// shorter than 16 bytes (no key).
    platform::CryptoResult EncryptString(std::string_view text) const;
    /// The deciphered bytes of Base64 text; refused for text that is not Base64, not whole blocks, or
    /// not padded as this key pads (a different key, a damaged file).
    platform::CryptoResult DecryptString(std::string_view base64) const;
    bool hasKey() const { return _key.has_value(); }

private:
    std::optional<platform::Aes128Key> _key;
};
