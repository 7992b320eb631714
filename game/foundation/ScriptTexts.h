#pragma once
// Localized texts that code shows (messages, labels, notification texts), by key. The keys are
// those of the English text table; their texts come from the current language's table, with the
// English text where a translation is missing. A key that English lacks reads as
// "(english: " + key + ")". The component lives on the persistent object "ScriptTexts", made
// from the template "Prefabs/ScriptTextPrefab" on first use.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

class ScriptTexts : public engine::Component
{
public:
    static constexpr const char* kObjectName = "ScriptTexts";
    static constexpr const char* kTemplatePath = "Prefabs/ScriptTextPrefab";

    /// The persistent instance; made from the template when no object "ScriptTexts" exists.
    /// nullptr only while no scene is loaded to make it in.
    static ScriptTexts* getInstance();
    static std::string Localize(const std::string& key);
    static bool HasKey(const std::string& key);
    static std::string fallbackText(const std::string& key) { return "(english: " + key + ")"; }

    std::string getString(const std::string& key) const;
    /// The text of the key in the current language, or none when the key is unknown.
    std::optional<std::string> getText(const std::string& key) const;
    bool hasKey(const std::string& key) const { return HasKey(key); }

private:
    static inline engine::Ref<ScriptTexts> _instance;
};
