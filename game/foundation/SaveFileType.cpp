/*
 * Translates save file types to names and back. The names before the scenes come from a list
 * indexed by value and the scene names from a table built at compile time; the way back searches
 * through name(), so the two directions cannot disagree.
 */
#include "game/foundation/SaveFileType.h"

#include <array>

namespace
{
constexpr int kSceneTypes = 24;
constexpr int kNamedBeforeScenes = static_cast<int>(SaveFileTypes::kFirstSceneType);
// The position is the enum value, so a type added before A1 needs its name at the same place here.
constexpr std::array<std::string_view, kNamedBeforeScenes> kNames{
    "Undefined", "Game",          "EventData",   "CardList", "TutorialSettings", "Skilltree",
    "ShopItems", "EventTracking", "PosterCards", "Player",   "QuestCounter",     "FriendRequests"};
constexpr std::string_view kSceneLetters = "ABCDEF";

// "A1".."F4" in value order: four cities per letter.
constexpr std::array<std::array<char, 2>, kSceneTypes> sceneNames()
{
    std::array<std::array<char, 2>, kSceneTypes> names{};
    // For i = 6 the letter is 6 / 4 = 1, "B", and the digit '1' + 6 % 4 = '3', giving "B3", whose
    // enum value is 12 + 6 = 18.
    for (int i = 0; i < kSceneTypes; ++i)
        names[i] = {kSceneLetters[i / 4], static_cast<char>('1' + i % 4)};
    return names;
}
constexpr auto kSceneNames = sceneNames();
} // namespace

std::string_view SaveFileTypes::name(SaveFileType type)
{
    const int value = static_cast<int>(type);
    if (value >= 0 && value < kNamedBeforeScenes)
        return kNames[value];
    // The table's pairs have no terminating null, so the view is given its length of 2.
    if (isSceneType(type))
        return std::string_view(kSceneNames[value - kNamedBeforeScenes].data(), 2);
    return {};
}

SaveFileType SaveFileTypes::fromName(std::string_view text)
{
    for (int value = static_cast<int>(SaveFileType::Game); value <= static_cast<int>(kLast); ++value)
        if (name(static_cast<SaveFileType>(value)) == text)
            return static_cast<SaveFileType>(value);
    return SaveFileType::Undefined;
}
