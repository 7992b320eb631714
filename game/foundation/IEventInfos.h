#pragma once
// Which business scenes the special-event data names as event scenes; EventInfos implements it
// (installed through Service<IEventInfos>), reading its data file when not yet loaded. Neutral
// answer: no event scene.
#include <string>

class IEventInfos
{
public:
    virtual ~IEventInfos() = default;
    virtual bool isEventScene(const std::string& sceneId)
    {
        (void)sceneId;
        return false;
    }
};
