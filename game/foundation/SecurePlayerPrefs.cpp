/*
 * Stores strings and integers in the engine's preferences with both name and value enciphered.
 * Writing goes through SetString, which salts and enciphers; SetInt only adds a salt of its own
 * and passes the text on. Reading reverses this in ReadString, on which ReadInt builds, and the
 * Get methods turn any result other than Found into the caller's default. The salts are fetched
 * from the settings on each call, so an entry reads back correctly only while the salts have the
 * lengths they had when it was written.
 */
#include "game/foundation/SecurePlayerPrefs.h"

#include "engine/core/PlayerPrefs.h"
#include "game/foundation/SecureVrax.h"
#include "game/foundation/ZylLogger.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <charconv>

namespace
{
std::string salt(const char* settingKey)
{
    return platform::Settings::current().getString(settingKey);
}

SecurePlayerPrefs::Read<std::string> damaged(const std::string& name, const std::string& why)
{
    ZylLogger::Error("SecurePlayerPrefs: the entry " + name + " cannot be read (" + why + ")");
    return {SecurePlayerPrefs::ReadStatus::Damaged, {}, why};
}

/// The text after the first `length` characters, or none when the text is shorter.
bool dropPrefix(std::string& text, size_t length)
{
    if (text.size() < length)
        return false;
    text.erase(0, length);
    return true;
}
} // namespace

std::string SecurePlayerPrefs::storedKey(const std::string& name)
{
    // Padding makes even an empty name encipher to a full block, so an empty result here can only
    // mean that there is no key.
    platform::CryptoResult key = SecureVrax::getInstance().EncryptString(name);
    return key ? key.value : std::string();
}

bool SecurePlayerPrefs::HasKey(const std::string& name)
{
    const std::string key = storedKey(name);
    return !key.empty() && engine::PlayerPrefs::HasKey(key);
}

void SecurePlayerPrefs::DeleteKey(const std::string& name)
{
    const std::string key = storedKey(name);
    if (!key.empty())
        engine::PlayerPrefs::DeleteKey(key);
}

void SecurePlayerPrefs::SetString(const std::string& name, const std::string& value)
{
    const std::string key = storedKey(name);
    platform::CryptoResult stored =
        SecureVrax::getInstance().EncryptString(salt(platform::SettingKey::kStringSalt) + value);
    // Enciphering fails only for want of a key, which also leaves the stored key empty, so
    // stored.error names the reason in both cases. An earlier entry is left as it was.
    if (key.empty() || !stored)
    {
        ZylLogger::Error("SecurePlayerPrefs: the entry " + name + " was not stored (" + stored.error + ")");
        return;
    }
    engine::PlayerPrefs::SetString(key, stored.value);
}

void SecurePlayerPrefs::SetInt(const std::string& name, int value)
{
    // The value ends up behind two salts: with a string salt "ab" and an integer salt "cd", 42 is
    // enciphered as "abcd42". ReadString strips this to "cd42" and ReadInt to "42", so an integer
    // entry has to be read with ReadInt.
    SetString(name, salt(platform::SettingKey::kIntSalt) + std::to_string(value));
}

SecurePlayerPrefs::Read<std::string> SecurePlayerPrefs::ReadString(const std::string& name)
{
    const std::string key = storedKey(name);
    // Without a cipher key the entry counts as Missing, not Damaged, and nothing is logged here.
    if (key.empty() || !engine::PlayerPrefs::HasKey(key))
        return {};
    platform::CryptoResult plain = SecureVrax::getInstance().DecryptString(engine::PlayerPrefs::GetString(key));
    if (!plain)
        return damaged(name, plain.error);
    if (!dropPrefix(plain.value, salt(platform::SettingKey::kStringSalt).size()))
        return damaged(name, "shorter than its salt");
    return {ReadStatus::Found, std::move(plain.value), {}};
}

SecurePlayerPrefs::Read<int> SecurePlayerPrefs::ReadInt(const std::string& name)
{
    Read<std::string> text = ReadString(name);
    // Missing and Damaged pass through unchanged; ReadString has already logged the damage.
    if (!text.found())
        return {text.status, 0, std::move(text.error)};
    int value = 0;
    std::string& digits = text.value;
    bool whole = dropPrefix(digits, salt(platform::SettingKey::kIntSalt).size());
    const char* end = digits.data() + digits.size();
    auto [stop, ec] = std::from_chars(digits.data(), end, value);
    // The whole remainder must be one number in the range of int: "-7" is accepted, while "42x"
    // stops before the end and an empty text has no digits. A text shorter than the salt is
    // refused through `whole`, even if it happens to parse as a number.
    if (!whole || digits.empty() || ec != std::errc{} || stop != end)
    {
        Read<std::string> refused = damaged(name, "not an integer");
        return {refused.status, 0, std::move(refused.error)};
    }
    return {ReadStatus::Found, value, {}};
}

std::string SecurePlayerPrefs::GetString(const std::string& name, const std::string& defaultValue)
{
    Read<std::string> read = ReadString(name);
    return read.found() ? read.value : defaultValue;
}

int SecurePlayerPrefs::GetInt(const std::string& name, int defaultValue)
{
    Read<int> read = ReadInt(name);
    return read.found() ? read.value : defaultValue;
}
