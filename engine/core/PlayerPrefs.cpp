/*
 * Forwards each call to the preference store of the current engine and keeps no state of its own.
 */
#include "engine/core/PlayerPrefs.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
// Asked for anew on each call, so after a change of engine the calls reach the new engine's store.
PreferenceStore& store()
{
    return Engine::current().prefs();
}
} // namespace

void PlayerPrefs::SetInt(const std::string& key, int value)
{
    store().setInt(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value)
{
    store().setFloat(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value)
{
    store().setString(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int fallback)
{
    return store().getInt(key, fallback);
}
float PlayerPrefs::GetFloat(const std::string& key, float fallback)
{
    return store().getFloat(key, fallback);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback)
{
    return store().getString(key, fallback);
}
bool PlayerPrefs::HasKey(const std::string& key)
{
    return store().hasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key)
{
    store().deleteKey(key);
}
void PlayerPrefs::DeleteAll()
{
    store().deleteAll();
}
// The store's success flag is not passed on, so a caller here learns of a failed write only from
// the log.
void PlayerPrefs::Save()
{
    store().save();
}

} // namespace engine
