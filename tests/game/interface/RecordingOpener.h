#pragma once
// An address opener that records what the game asks to open instead of opening it.
#include "game/foundation/ILinkOpener.h"

#include <string>
#include <vector>

class RecordingOpener : public ILinkOpener
{
public:
    bool open(const std::string& address) override
    {
        opened.push_back(address);
        return true;
    }
    std::vector<std::string> opened;
};
