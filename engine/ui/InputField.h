#pragma once
// A one-line text entry: a tap focuses it, typed text is appended (up to characterLimit code
// points; 0 means no limit), Backspace removes the last character, Return or a tap elsewhere ends
// the edit. onValueChanged gets the text after each change, onEndEdit when the edit ends. The text
// component shows the text; the placeholder graphic shows while it is empty.
#include "engine/ui/Selectable.h"
#include "engine/ui/TextReceiver.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine
{

class Text;

class InputField : public Selectable, public TextReceiver
{
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    /// Sets the text (cut to the character limit) and notifies when it changed.
    void setText(const std::string& text);
    void setTextWithoutNotify(const std::string& text);
    int characterLimit() const { return _characterLimit; }
    void setCharacterLimit(int limit);
    void setTextComponent(Text* text);
    Text* textComponent() const { return _textComponent.get(); }
    void setPlaceholder(Graphic* placeholder);

    bool isFocused() const override { return _focused; }
    void activateInputField();
    void deactivateInputField();

    void receiveText(const std::string& utf8) override;
    bool receiveKey(Key key) override;
    bool handlesClick() const override { return true; }
    bool onPointerClick(const PointerEvent&) override;
    void onDeselect() override;

protected:
    void onDisable() override;

private:
    void apply(std::string text, bool notify);
    std::string limited(const std::string& text) const;
    void refreshDisplay();

    std::string _text;
    int _characterLimit = 0;
    bool _focused = false;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
};

} // namespace engine
