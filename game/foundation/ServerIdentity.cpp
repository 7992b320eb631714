/*
 * Reads and writes the user id and secret that identify the player to the game server, each in its
 * own preference store. Reading the secret can also write, because a plain entry is moved on the
 * way, and stored() triggers this too when a user id exists.
 */
#include "game/foundation/ServerIdentity.h"

#include "engine/core/PlayerPrefs.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/ZylLogger.h"
#include "platform/sdk/CrashReporter.h"

std::string ServerIdentity::userId()
{
    return engine::PlayerPrefs::GetString(kUserIdKey);
}

std::string ServerIdentity::secret()
{
    if (engine::PlayerPrefs::HasKey(kSecretKey))
    {
        const std::string older = engine::PlayerPrefs::GetString(kSecretKey);
        SecurePlayerPrefs::SetString(kSecretKey, older);
        engine::PlayerPrefs::DeleteKey(kSecretKey);
        ZylLogger::Info("The stored secret moved into the obscured store");
        // With the plain entry deleted, later calls skip this branch and read the obscured store.
        return older;
    }
    return SecurePlayerPrefs::GetString(kSecretKey);
}

bool ServerIdentity::stored()
{
    return !userId().empty() && !secret().empty();
}

void ServerIdentity::set(const std::string& newUserId, const std::string& newSecret)
{
    engine::PlayerPrefs::SetString(kUserIdKey, newUserId);
    SecurePlayerPrefs::SetString(kSecretKey, newSecret);
    platform::CrashReporter::instance().setUserId(newUserId);
}
