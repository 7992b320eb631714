#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace engine
{
namespace
{
bool continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

/// The byte length of the first `n` code points.
size_t prefixBytes(const std::string& s, size_t n)
{
    size_t i = 0, count = 0;
    while (i < s.size())
    {
        if (!continuation(s[i]))
        {
            if (count == n)
                return i;
            ++count;
        }
        ++i;
    }
    return s.size();
}
} // namespace

std::string InputField::limited(const std::string& text) const
{
    // Control characters never enter a one-line field.
    std::string clean;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            clean += c;
    if (_characterLimit <= 0)
        return clean;
    return clean.substr(0, prefixBytes(clean, static_cast<size_t>(_characterLimit)));
}

void InputField::apply(std::string text, bool notify)
{
    text = limited(text);
    bool changed = text != _text;
    _text = std::move(text);
    refreshDisplay();
    if (changed && notify)
        onValueChanged.invoke(_text);
}

void InputField::setText(const std::string& text)
{
    apply(text, true);
}

void InputField::setTextWithoutNotify(const std::string& text)
{
    apply(text, false);
}

void InputField::setCharacterLimit(int limit)
{
    _characterLimit = limit;
    apply(_text, true);
}

void InputField::setTextComponent(Text* text)
{
    _textComponent = text;
    refreshDisplay();
}

void InputField::setPlaceholder(Graphic* placeholder)
{
    _placeholder = placeholder;
    refreshDisplay();
}

void InputField::refreshDisplay()
{
    if (Text* t = _textComponent.get())
        t->setText(_text);
    if (Graphic* p = _placeholder.get())
        p->setEnabled(_text.empty());
}

void InputField::activateInputField()
{
    if (isInteractable())
        _focused = true;
}

void InputField::deactivateInputField()
{
    if (!_focused)
        return;
    _focused = false;
    onEndEdit.invoke(_text);
}

void InputField::receiveText(const std::string& utf8)
{
    if (_focused)
        apply(_text + utf8, true);
}

bool InputField::receiveKey(Key key)
{
    if (!_focused)
        return false;
    if (key == Key::Backspace && !_text.empty())
    {
        size_t cut = _text.size() - 1;
        while (cut > 0 && continuation(_text[cut]))
            --cut;
        apply(_text.substr(0, cut), true);
        return true;
    }
    if (key == Key::Return)
    {
        deactivateInputField();
        return true;
    }
    return key == Key::Backspace;
}

bool InputField::onPointerClick(const PointerEvent&)
{
    if (!isActiveAndEnabled() || !isInteractable())
        return false;
    activateInputField();
    return true;
}

void InputField::onDeselect()
{
    Selectable::onDeselect();
    deactivateInputField();
}

void InputField::onDisable()
{
    Selectable::onDisable();
    deactivateInputField();
}

} // namespace engine
