/*
 * Derives one AES key when the instance is made and uses it for all enciphering and deciphering. A
 * missing key is logged once, in the constructor; after that each call returns a failure with the
 * same message instead of throwing, so callers must test the result before they use its value.
 */
#include "game/foundation/SecureVrax.h"

#include "engine/core/ProcessState.h"
#include "game/foundation/ZylLogger.h"
#include "platform/crypto/Aes128Ecb.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

namespace
{
constexpr const char* kNoKey = "no cipher key: the pass phrase setting is shorter than 16 bytes";
}

SecureVrax::SecureVrax()
    : _key(platform::Aes128Key::fromPassPhrase(
          platform::Settings::current().getString(platform::SettingKey::kPrivateKey)))
{
    if (!_key)
        ZylLogger::Error(std::string("SecureVrax: ") + kNoKey);
}

SecureVrax& SecureVrax::getInstance()
{
    return engine::processState<SecureVrax>();
}

platform::CryptoResult SecureVrax::EncryptString(std::string_view text) const
{
    if (!_key)
        return platform::CryptoResult::failure(kNoKey);
    return platform::CryptoResult::success(platform::Aes128Ecb::encryptToBase64(*_key, text));
}

platform::CryptoResult SecureVrax::DecryptString(std::string_view base64) const
{
    if (!_key)
        return platform::CryptoResult::failure(kNoKey);
    // Errors in the text itself come back as the failure result of the cipher code and are not
    // logged here.
    return platform::Aes128Ecb::decryptFromBase64(*_key, base64);
}
