/*
 * Builds the id list on the first call and hands every caller the same static list by reference
 * from then on.
 */
#include "game/foundation/IMapController.h"

#include <string_view>

const std::vector<std::string>& IMapController::businessSceneIds()
{
    static const std::vector<std::string> ids = []
    {
        std::vector<std::string> list;
        for (char city = '1'; city <= '4'; ++city)
            for (char letter : std::string_view("ABDEF"))
                list.push_back({letter, city});
        return list;
    }();
    return ids;
}
