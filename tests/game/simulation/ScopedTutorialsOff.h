#pragma once
// While it lives (when asked to), the business scenes are built without the tutorials' part: the
// tests of the other subsystems play a business as a player whose tutorial is over finds it, with
// every control shown. The tutorials' own tests keep it.
#include "game/simulation/BusinessScene.h"

#include <vector>

class ScopedTutorialsOff
{
public:
    explicit ScopedTutorialsOff(bool off = true)
    {
        if (off)
            _parts = BusinessScene::takeSceneParts(BusinessScene::kTutorialsPartOrder);
    }
    ~ScopedTutorialsOff()
    {
        for (BusinessScene::ScenePart& part : _parts)
            BusinessScene::addScenePart(BusinessScene::kTutorialsPartOrder, std::move(part));
    }
    ScopedTutorialsOff(const ScopedTutorialsOff&) = delete;
    ScopedTutorialsOff& operator=(const ScopedTutorialsOff&) = delete;

private:
    std::vector<BusinessScene::ScenePart> _parts;
};
