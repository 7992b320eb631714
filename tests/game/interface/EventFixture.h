#pragma once
// An event scene for the special-event tests: a headless engine whose data folder holds the
// event's image files and "EventData.json" as a test writes them, and a scene with a canvas.
#include "WidgetFixture.h"

#include "engine/core/Color.h"
#include "game/interface/EventInfoContainer.h"
#include "game/interface/EventInfos.h"

#include <filesystem>
#include <string>
#include <vector>

namespace interfacetest
{

class EventFixture : public WidgetFixture
{
protected:
    EventFixture() { std::filesystem::create_directories(dataDir()); }

    std::filesystem::path dataDir() { return bed.engine().options().dataDir; }
    std::filesystem::path eventFile() { return dataDir() / EventInfos::kFileName; }
    /// Writes a PNG of that size in vertical bands of the colours (left to right, equal widths).
    std::string writePng(const std::string& name, int width, int height, const std::vector<engine::Color>& bands);
    void writeText(const std::filesystem::path& file, const std::string& text);
    std::string readText(const std::filesystem::path& file) const;
    /// The holder of the running game, made without reading the file (as the start-up makes it).
    EventInfos& holder() { return EventInfos::getInstance(false); }
    /// Runs frames until the sprites of (event, url) are there or `limit` frames have passed;
    /// returns the frames run.
    int framesUntilLoaded(const std::string& event, const std::string& url, int n, int limit = 120);
};

} // namespace interfacetest
