#pragma once
// The tappable item of the chest inventory, shared by the chest model (ChestPrefab) and the
// card-set model (CardPrefab): it shows the picture of its rarity index (children "Rarity0" to
// "Rarity3"), white while one of that rarity is owned and tinted otherwise, and writes "x{count}"
// into the inventory's counter. A tap (after the click debounce, with one owned) disables the
// button, plays "Open", hides the browse buttons and, 1.2 s x the time scale of game time later,
// has the inventory open one, then refreshes the counts and brings the buttons back.
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

#include <array>
#include <memory>

class ChestInventoryController;

class InventoryItemModel : public engine::Component
{
public:
    static constexpr double kOpenSeconds = 1.2;
    static constexpr const char* kRarityParameter = "Rarity";
    static constexpr const char* kOpenTrigger = "Open";
    static constexpr const char* kReInitializeFlag = "ReInitialize";
    static constexpr engine::Color kInactiveTint{0.35f, 0.35f, 0.35f, 1.f};

    /// The animations the inventory's models play: triggers "Open", "GoLeft", "GoRight", the flag
    /// "ReInitialize" and the integer "Rarity".
    static std::shared_ptr<const engine::AnimatorController> animatorController();

    int rarity() const { return _rarity; }
    void setShownRarity(int rarity) { _rarity = rarity; }
    int ownedOfShownRarity() const { return _available[static_cast<size_t>(_rarity)]; }
    void SetRarity();
    void ClickChest();

protected:
    void awake() override;
    /// Copies the owned counts of the four rarity indexes.
    virtual void refreshCounts() = 0;
    engine::Routine waitForOpen();

    int _rarity = 0;
    std::array<int, 4> _available{};
    engine::Color _inactiveTint = kInactiveTint;
    engine::Ref<engine::Button> currentButton;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<ChestInventoryController> _inventoryController;
};
