#pragma once
// The idle cash of whole cities and the player's furthest unlocked business, on the persistent
// object "IdleCashProgress" (kept across scene loads). The open business scene counts with its
// live idle cash; every other scene with the idle cash stored in its record (0 while locked).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/GameManager.h"

#include <string>

class IdleCashProgressController : public engine::Component
{
public:
    static constexpr const char* kObjectName = "IdleCashProgress";
    static constexpr const char* kMapScene = "MapScene";

    /// The one instance; the object and the component are made when missing. nullptr only while
    /// no scene is loaded to make it in.
    static IdleCashProgressController* GetInstance();

    double getTotalIdleCashForLocation(GameManager::Location city);
    /// The first non-empty answer of getLastUnlockedLocationInCity for the cities 1, 2 and 3, else "A1".
    std::string getLastUnlockedLocationInGame();
    /// With "A"+n locked, "F" + (n - 1); else the business before the first locked one of B, D, E,
    /// F; empty when all five are unlocked.
    std::string getLastUnlockedLocationInCity(int city);
    /// "1" to "4"; any other city is logged and gives "1".
    static std::string getLocationEndingForLocation(GameManager::Location city);
    double getIdleCashOfScene(const std::string& letter, const std::string& ending);

private:
    void refreshReferences();
    static bool mapIsOpen();

    engine::Ref<GameManager> _gameManager;
};
