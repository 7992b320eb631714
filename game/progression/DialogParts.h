#pragma once
// Parts the progression dialogs' layouts share: the panels' colours and the sound
// objects whose audio source the controllers play (a silent clip of the path until a file exists).
#include "engine/ui/Text.h"

#include <string>

class DialogParts
{
public:
    static constexpr engine::Color kPanelColor{0.93f, 0.9f, 0.82f, 1.f};
    static constexpr engine::Color kDarkText{0.1f, 0.1f, 0.1f, 1.f};
    /// A child `name` with an audio source of the clip "Sounds/" + name that does not play on its own.
    static void addSound(engine::GameObject& parent, const std::string& name);
};
