#pragma once
// While it lives (when asked to), the business scenes and the map are built without the tutorials'
// parts: the tests of the other subsystems play a business as a player whose tutorial is over finds
// it, with every control shown. The tutorials' own tests keep them.
#include "game/interface/MapScene.h"
#include "game/simulation/BusinessScene.h"

#include <vector>

class ScopedTutorialsOff
{
public:
    explicit ScopedTutorialsOff(bool off = true)
    {
        if (!off)
            return;
        _parts = BusinessScene::takeSceneParts(BusinessScene::kTutorialsPartOrder);
        _mapParts = MapScene::takeSceneParts(MapScene::kTutorialsPart);
    }
    ~ScopedTutorialsOff()
    {
        for (BusinessScene::ScenePart& part : _parts)
            BusinessScene::addScenePart(BusinessScene::kTutorialsPartOrder, std::move(part));
        for (MapScene::ScenePart& part : _mapParts)
            MapScene::addScenePart(std::move(part), MapScene::kTutorialsPart);
    }
    ScopedTutorialsOff(const ScopedTutorialsOff&) = delete;
    ScopedTutorialsOff& operator=(const ScopedTutorialsOff&) = delete;

private:
    std::vector<BusinessScene::ScenePart> _parts;
    std::vector<MapScene::ScenePart> _mapParts;
};
