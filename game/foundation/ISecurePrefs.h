#pragma once
// The obscured preference store (keys and values enciphered before they reach the engine's
// preferences); SecurePlayerPrefs answers through an implementation installed with
// Service<ISecurePrefs>. Neutral answer: nothing is stored and nothing is kept.
#include <string>

class ISecurePrefs
{
public:
    virtual ~ISecurePrefs() = default;
    virtual bool HasKey(const std::string& name) const
    {
        (void)name;
        return false;
    }
    /// The stored value, or `fallback` when the name has none.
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
};
