#pragma once
// The layout pieces the screen "PlayerProfile" uses in more than one place: the scrolled friend
// list, the reload parts of a list tab, the progress blocks of a profile (cities reached, number of
// the furthest business, idle cash per city) that the own-profile tab and the friend dialog share,
// a dimmed overlay, and dark texts of server values with rich text off.
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

class PlayerProfileLayout
{
public:
    static constexpr engine::Color kRowColor{0.85f, 0.8f, 0.7f, 1.f};
    static constexpr int kLeastFontSize = 16;

    /// "Scroll View" at `position` with `size`; returns its "Viewport/Content", a column of rows.
    static engine::GameObject& friendList(engine::GameObject& tab, engine::Vec2 position, engine::Vec2 size,
                                          engine::Vec2 rowSize);
    /// "ReloadButton" at `reloadAt`, the animation "RefreshAnimation" over the list at `listAt`
    /// and the notice "NoFriendPanel" there, both hidden.
    static void reloadParts(engine::GameObject& tab, engine::Vec2 reloadAt, engine::Vec2 listAt);
    /// "CityInformations", "LocationInformations" and "TotalIdleCash" from `top` downwards.
    static void progressBlocks(engine::GameObject& content, float top);
    /// A dark text that shows what it is given as typed (no rich-text tags are read), made smaller
    /// down to kLeastFontSize where it would not fit.
    static engine::Text& plainText(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                   engine::Vec2 size, int fontSize,
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    /// A full-screen dim that takes every tap, hidden; `name` under the canvas.
    static engine::GameObject& overlay(engine::GameObject& canvas, const std::string& name);
    /// A centred panel of the dialogs' colour under `parent`.
    static engine::GameObject& panel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                     engine::Vec2 size);
    static engine::Button& button(engine::GameObject& parent, const std::string& name, const std::string& label,
                                  engine::Vec2 position, engine::Vec2 size);
    static engine::SpriteRef sprite(const std::string& name);
};
