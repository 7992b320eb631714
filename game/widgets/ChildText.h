#pragma once
// The screens' way to fill a text below their object.
#include "engine/core/ChildLookup.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

/// Sets the text of the descendant at `path` below `root` when it has one.
inline void setChildText(const engine::GameObject& root, std::string_view path, const std::string& text)
{
    if (engine::Text* t = engine::componentAt<engine::Text>(root, path))
        t->setText(text);
}
