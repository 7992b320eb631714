#pragma once
// One key's text as ScriptTexts::Localize gives it, looked up when first asked and again only once
// the current language is another: for a label that every frame writes, without a lookup a frame.
#include <string>

class LocalizedWord
{
public:
    explicit LocalizedWord(std::string key) : _key(std::move(key)) {}

    /// Looks the text up when it never was or the language changed since; true when it did.
    bool update();
    /// The text in the current language.
    const std::string& text();

private:
    std::string _key;
    std::string _text;
    /// The language _text was looked up in; empty before the first lookup.
    std::string _language;
};
