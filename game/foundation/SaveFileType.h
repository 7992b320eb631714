#pragma once
// The kinds of save file (SaveLoadManager::FileType). The name of a value is also its member name in
// the server upload bundle; values from A1 on name business scenes and are those scenes' ids.
#include <string_view>

enum class SaveFileType : int
{
    Undefined = 0,
    Game = 1,
    EventData = 2,
    CardList = 3,
    TutorialSettings = 4,
    Skilltree = 5,
    ShopItems = 6,
    EventTracking = 7,
    PosterCards = 8,
    Player = 9,
    QuestCounter = 10,
    FriendRequests = 11,
    A1 = 12,
    A2,
    A3,
    A4,
    B1,
    B2,
    B3,
    B4,
    C1,
    C2,
    C3,
    C4,
    D1,
    D2,
    D3,
    D4,
    E1,
    E2,
    E3,
    E4,
    F1,
    F2,
    F3,
    F4
};

class SaveFileTypes
{
public:
    static constexpr SaveFileType kFirstSceneType = SaveFileType::A1;
    static constexpr SaveFileType kLast = SaveFileType::F4;

    /// The value's name ("Game", "A1"); empty for a number that is no value.
    static std::string_view name(SaveFileType type);
    /// The value of exactly that name; Undefined when the text names none.
    static SaveFileType fromName(std::string_view name);
    static bool isSceneType(SaveFileType type) { return type >= kFirstSceneType && type <= kLast; }
};
