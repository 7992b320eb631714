#pragma once
// Obscured preferences: entries of the engine's preference store whose key and value are enciphered
// (SecureVrax). The stored key is the enciphered name, the same for every run (ECB has no initial
// vector), so entries of earlier runs are found again. The stored value is the enciphered
// stringSalt + value; an integer is kept as the text intSalt + its decimal digits. Both salts are
// settings (SettingKey::kStringSalt, kIntSalt); on reading, as many leading characters as the salt
// has are dropped without being compared.
//
// An entry that does not decipher or whose integer text is not a number is logged (by name only) and
// read as absent; ReadString and ReadInt tell that case apart from a missing entry.
#include <string>

class SecurePlayerPrefs
{
public:
    enum class ReadStatus
    {
        Found,
        Missing,
        Damaged
    };
    template <class T> struct Read
    {
        ReadStatus status = ReadStatus::Missing;
        T value{};
        /// Why a damaged entry was refused; never holds the entry's text.
        std::string error;
        bool found() const { return status == ReadStatus::Found; }
    };

    static bool HasKey(const std::string& name);
    static std::string GetString(const std::string& name, const std::string& defaultValue = "");
    static void SetString(const std::string& name, const std::string& value);
    static int GetInt(const std::string& name, int defaultValue = 0);
    static void SetInt(const std::string& name, int value);
    static void DeleteKey(const std::string& name);

    static Read<std::string> ReadString(const std::string& name);
    static Read<int> ReadInt(const std::string& name);

    /// The key under which the entry of `name` is stored; empty when there is no cipher key.
    static std::string storedKey(const std::string& name);
};
