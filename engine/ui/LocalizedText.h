#pragma once
// A label that shows the text of a key in the current language: it keeps its key, fills the Text
// on its object when enabled, and fills it anew whenever the current language changes. A key that
// no table has shows the key itself, so a missing text is visible rather than blank.
#include "engine/core/Component.h"

#include <string>

namespace engine
{

class LocalizedText : public Component
{
public:
    explicit LocalizedText(std::string key = {}) : _key(std::move(key)) {}

    const std::string& key() const { return _key; }
    /// A new key shows at once when the label is enabled.
    void setKey(std::string key);
    /// Writes the current language's text of the key into the Text on this object.
    void refresh();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::string _key;
    int _listener = 0;
};

} // namespace engine
