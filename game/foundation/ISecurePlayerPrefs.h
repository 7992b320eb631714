#pragma once
// The obscured preference store (keys and values enciphered before they reach the engine's
// preferences); SecurePlayerPrefs implements it (installed through Service<ISecurePlayerPrefs>).
// Neutral answers: nothing is stored, every read gives its default.
#include <string>

class ISecurePlayerPrefs
{
public:
    virtual ~ISecurePlayerPrefs() = default;
    virtual bool HasKey(const std::string& name) const
    {
        (void)name;
        return false;
    }
    virtual std::string GetString(const std::string& name, const std::string& fallback) const
    {
        (void)name;
        return fallback;
    }
    virtual void SetString(const std::string& name, const std::string& value)
    {
        (void)name;
        (void)value;
    }
    virtual void DeleteKey(const std::string& name) { (void)name; }
};
