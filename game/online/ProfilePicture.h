#pragma once
// One portrait of the chooser: the character's name, its index (its place in the table) and the
// requirement the chooser shows for it.
#include <cstdint>
#include <string>

struct ProfilePicture
{
    std::string pictureName;
    int32_t pictureIndex = 0;
    std::string unlockText;

    ProfilePicture(std::string name, int32_t index, std::string unlock)
        : pictureName(std::move(name)), pictureIndex(index), unlockText(std::move(unlock))
    {
    }
};
