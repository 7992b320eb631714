#pragma once
// The sprite sheets the building's figures animate with (workers, collector, lift man, car, doors),
// and the "_color" variants of the workers' sheets that their card-tint overlays show: each a sheet
// of placeholder frames under the name the figure asks for, until real art replaces it. A sheet
// already registered (real art, or another caller) is kept.
#include <string>
#include <vector>

class FigureSheets
{
public:
    static constexpr int kFrames = 4;

    /// The sheet names, in the form the figures load them ("FloorWorker_Idle").
    static const std::vector<std::string>& names();
    /// Registers the placeholder sheets that are missing. Cheap after the first call.
    static void registerPlaceholders();
};
