#pragma once
// The keys the game reads. Escape stands for the Android back key.
namespace engine
{

enum class Key
{
    Escape,
    Return,
    Backspace,
    Delete,
    Space,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    Count
};

} // namespace engine
