/*
 * Builds the list of sheet names once, then registers a placeholder under each name that loads no
 * frames. The list holds 5 figures times 3 directions, 4 custom sheets and a tint variant for the
 * 12 names that begin with a worker's name, 31 in all.
 */
#include "game/simulation/FigureSheets.h"

#include "engine/anim/SpriteSheets.h"

const std::vector<std::string>& FigureSheets::names()
{
    static const std::vector<std::string> all = []
    {
        std::vector<std::string> list;
        for (const char* figure : {"FloorWorker", "MoneyCollector", "TransportWorker", "GetAwayCar", "Door"})
            for (const char* direction : {"_Idle", "_RightHanded", "_LeftHanded"})
                list.push_back(std::string(figure) + direction);
        for (const char* custom :
             {"FloorWorker_earning", "MoneyCollector_animation", "TransportWorker_filled", "GetAwayCar_Idle_Full"})
            list.emplace_back(custom);
        // The workers' tint overlays follow every frame with the "_color" variant of its sheet.
        const size_t plain = list.size();
        // The bound is the size before any tint name is added; with list.size() the loop would
        // reach its own additions and append "_color" to them without end.
        for (size_t i = 0; i < plain; ++i)
            for (const char* worker : {"FloorWorker", "MoneyCollector", "TransportWorker"})
                if (list[i].rfind(worker, 0) == 0)
                    list.push_back(list[i] + "_color");
        return list;
    }();
    return all;
}

void FigureSheets::registerPlaceholders()
{
    for (const std::string& name : names())
        if (engine::SpriteSheets::loadAll(name).empty())
            engine::SpriteSheets::registerFrames(name, name, kFrames);
}
