/*
 * Writes the translation of a key into the Text on the same object, listening for language changes
 * only between onEnable and onDisable.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/Localization.h"
#include "engine/ui/Text.h"

namespace engine
{

void LocalizedText::setKey(std::string key)
{
    _key = std::move(key);
    // While disabled, only the key is stored; onEnable fills the Text later.
    if (isActiveAndEnabled())
        refresh();
}

void LocalizedText::refresh()
{
    Text* text = getComponent<Text>();
    if (!text || _key.empty())
        return;
    Localization::Lookup found = Localization::instance().lookup(_key);
    text->setText(found.found ? found.text : _key);
}

void LocalizedText::onEnable()
{
    _listener = Localization::instance().addChangedListener([this](const std::string&) { refresh(); });
    refresh();
}

void LocalizedText::onDisable()
{
    // The listener captured this, so it is removed before the label can go away.
    Localization::instance().removeChangedListener(_listener);
    _listener = 0;
}

} // namespace engine
