#pragma once
// What the save system and the tutorial store read of the map: the business scene ids in the map's
// order. The map's MapController implements it (installed through Service<IMapController>). Neutral
// answer: the twenty business ids of the game, city by city (A1, B1, D1, E1, F1, A2, ...).
#include <string>
#include <vector>

class IMapController
{
public:
    virtual ~IMapController() = default;
    virtual const std::vector<std::string>& GetSceneOrderList() const { return businessSceneIds(); }

    /// Every business scene id: a letter of A, B, D, E, F and the city digit 1 to 4.
    static const std::vector<std::string>& businessSceneIds();
};
