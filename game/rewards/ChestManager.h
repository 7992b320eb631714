#pragma once
// The owned chests per rarity and the opened-chests list of the open-chests daily quest, on
// "Scripts" of a business scene. When it wakes it takes over the record that the game save gave
// the neutral store and serves Service<IChestManager>; when it goes it hands the record back, so a
// save written with no business open holds the live counts. Every grant and every opening writes
// the game save at once. Each frame it shows the HUD button's mark ("ChestInventory" /
// "ExclamationMark") exactly while a chest or an unopened card set is owned.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/IChestManager.h"

class ChestManager : public engine::Component, public IChestManager
{
public:
    static constexpr const char* kButtonObject = "ChestInventory";
    static constexpr const char* kMarkChild = "ExclamationMark";

    /// The ChestManager on the active "Scripts", or nullptr.
    static ChestManager* find();

    int chestsOf(int rarity) const { return _info.countAt(rarity); }
    /// Counts an opened chest for the daily quest, then takes one chest of the rarity and saves;
    /// the caller makes sure one is owned.
    void removeChest(int rarity);
    void removeCommonChest() { removeChest(ChestInfo::Common); }
    void removeRareChest() { removeChest(ChestInfo::Rare); }
    void removeEpicChest() { removeChest(ChestInfo::Epic); }
    void removeLegendaryChest() { removeChest(ChestInfo::Legendary); }
    /// For each active open-chests daily quest: an empty (or short) list becomes four entries
    /// with 1 at `index`, otherwise the entry at `index` rises by 1 when it is the quest's indicator.
    void addOpenedChestAtIndex(int index);
    /// The mark rule, run every frame.
    void checkIfChestOrCardDeckExists();

protected:
    void awake() override;
    void update() override { checkIfChestOrCardDeckExists(); }
    void onDestroy() override;

private:
    engine::Ref<engine::GameObject> _exclamationMark;
};
