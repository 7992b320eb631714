#pragma once
// What the rewards add to every business scene: the chest manager on "Scripts", the HUD button
// "ChestInventory" (with its "ExclamationMark") that opens the chest inventory, and the reward
// fly-in on the counters "CASH", "SUPERCASH BACKGROUND" (whose tap opens the shop on "Diamonds")
// and "ChestInventory"; and the template of a flying reward icon.
namespace engine
{
class GameObject;
} // namespace engine

class RewardsHud
{
public:
    static constexpr const char* kChestButton = "ChestInventory";
    static constexpr const char* kMark = "ExclamationMark";

    static void addTo(engine::GameObject& scripts, engine::GameObject& hud);
};
