#pragma once
// While it lives (when asked to), the named screens are built without the parts later subsystems
// add to them (the tutorials'): the collection's tests play the crafting and poster screens as a
// player whose tutorials are over finds them. The tutorials' own tests keep them.
#include "game/foundation/ScreenParts.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class ScopedScreenPartsOff
{
public:
    ScopedScreenPartsOff(bool off, std::initializer_list<const char*> sceneNames)
    {
        if (off)
            for (const char* name : sceneNames)
                _parts.emplace_back(name, ScreenParts::take(name));
    }
    ~ScopedScreenPartsOff()
    {
        for (auto& [name, parts] : _parts)
            for (ScreenParts::Part& part : parts)
                ScreenParts::add(name, std::move(part));
    }
    ScopedScreenPartsOff(const ScopedScreenPartsOff&) = delete;
    ScopedScreenPartsOff& operator=(const ScopedScreenPartsOff&) = delete;

private:
    std::vector<std::pair<std::string, std::vector<ScreenParts::Part>>> _parts;
};
